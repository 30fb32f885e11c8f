#include "calculator/NumberDisplay.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <charconv>
#include <cmath>
#include <map>
#include <mutex>

namespace velmora {

struct NumberDisplay::Formatter {
    std::string localeId;
    icu::number::LocalizedNumberFormatter icu;
};

namespace {

std::shared_ptr<const NumberDisplay::Formatter> buildFormatter(const std::string& localeId) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = localeId.empty() ? icu::Locale::getDefault()
                                          : icu::Locale::createCanonical(localeId.c_str());
    // Latin digits and fixed separators: the tape is read back as plain ASCII numbers.
    locale.setKeywordValue("numbers", "latn", status);
    status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        symbols = icu::DecimalFormatSymbols(icu::Locale::getRoot(), status);
    }
    symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, u",");
    symbols.setSymbol(icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol, u",");
    symbols.setSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, u".");
    symbols.setSymbol(icu::DecimalFormatSymbols::kMonetarySeparatorSymbol, u".");
    symbols.setSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol, u"-");

    auto formatter = std::make_shared<NumberDisplay::Formatter>();
    formatter->localeId = localeId.empty() ? locale.getBaseName() : localeId;
    // Aligned grouping ignores a region's minimum-grouping rule, so 1234 always shows 1,234;
    // the "negative" sign display keeps a value that rounds to zero from showing as "-0".
    formatter->icu = icu::number::NumberFormatter::withLocale(locale)
                         .symbols(symbols)
                         .grouping(UNUM_GROUPING_ON_ALIGNED)
                         .precision(icu::number::Precision::maxFraction(2))
                         .roundingMode(UNUM_ROUND_HALFEVEN)
                         .sign(UNUM_SIGN_NEGATIVE);
    return formatter;
}

std::shared_ptr<const NumberDisplay::Formatter> formatterFor(std::string_view localeId) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const NumberDisplay::Formatter>, std::less<>>
        cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(localeId);
    if (it == cache.end())
        it = cache.emplace(std::string(localeId), buildFormatter(std::string(localeId))).first;
    return it->second;
}

std::string toUtf8(const icu::number::FormattedNumber& formatted, UErrorCode& status) {
    std::string out;
    if (U_SUCCESS(status))
        formatted.toTempString(status).toUTF8String(out);
    return out;
}

} // namespace

NumberDisplay::NumberDisplay(std::string_view localeId) : formatter_(formatterFor(localeId)) {}

const std::string& NumberDisplay::localeId() const {
    return formatter_->localeId;
}

std::string NumberDisplay::formatResult(double value) const {
    if (std::isnan(value))
        return "Error";
    if (std::isinf(value))
        return "∞";
    // Four decimals first (std::to_chars rounds exactly as "%.4f" does), read back, then ICU
    // rounds the shortest decimal form of that to at most two decimals.
    char buffer[400];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    double rounded = value;
    if (ec == std::errc())
        std::from_chars(buffer, end, rounded);
    UErrorCode status = U_ZERO_ERROR;
    std::string out = toUtf8(formatter_->icu.formatDouble(rounded, status), status);
    return U_SUCCESS(status) ? out : "Error";
}

std::string NumberDisplay::groupDigits(std::string_view digits) const {
    UErrorCode status = U_ZERO_ERROR;
    std::string out =
        toUtf8(formatter_->icu.formatDecimal(
                   icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), status),
               status);
    return U_SUCCESS(status) ? out : std::string(digits);
}

} // namespace velmora
