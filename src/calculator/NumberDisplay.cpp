/*
 * Writes numbers through ICU with the grouping pattern of a region but with fixed Latin digits,
 * "," and ".". A NumberDisplay holds a shared pointer to a constant Formatter; formatterFor builds
 * one for each set of locale id, decimals and rounding and keeps it in a map for the whole
 * process, so later displays with the same settings share it. Computed values take the rounding
 * formatter through formatResult, and digits as typed take the other one through groupDigits. The
 * name tables turn the format settings into text and back.
 */
#include "calculator/NumberDisplay.h"

#include "base/NumberText.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace velmora {

struct NumberDisplay::Formatter {
    std::string localeId;
    DisplayFormat format;
    icu::number::LocalizedNumberFormatter icu;
    // Grouping only, for digits as typed: never rounded.
    icu::number::LocalizedNumberFormatter digits;
};

namespace {

// A name's place in its table is the value of its enumerator, in both directions, so the order
// must follow the enum and a new enumerator needs an entry here.
constexpr std::string_view kDecimalsNames[] = {"float", "4", "3", "2", "0", "2-fixed"};
constexpr std::string_view kRoundingNames[] = {"half-even", "half-up", "cut", "up"};

// Float limits the significant digits, the other cases limit the digits after the point. The max
// settings drop zeros at the end, so 2.5 stays 2.5 under Two, while TwoFixed fills it up to 2.50.
icu::number::Precision precisionOf(Decimals decimals) {
    switch (decimals) {
    case Decimals::Float:
        return icu::number::Precision::maxSignificantDigits(15);
    case Decimals::Four:
        return icu::number::Precision::maxFraction(4);
    case Decimals::Three:
        return icu::number::Precision::maxFraction(3);
    case Decimals::Two:
        return icu::number::Precision::maxFraction(2);
    case Decimals::TwoFixed:
        return icu::number::Precision::fixedFraction(2);
    case Decimals::Zero:
        break;
    }
    return icu::number::Precision::integer();
}

// Cut goes towards zero and Up away from it, for both signs: with no decimals, -2.5 becomes -2
// under Cut and -3 under Up. HalfEven leaves the switch for the return at the end.
UNumberFormatRoundingMode roundingModeOf(Rounding rounding) {
    switch (rounding) {
    case Rounding::HalfEven:
        break;
    case Rounding::HalfUp:
        return UNUM_ROUND_HALFUP;
    case Rounding::Cut:
        return UNUM_ROUND_DOWN;
    case Rounding::Up:
        return UNUM_ROUND_UP;
    }
    return UNUM_ROUND_HALFEVEN;
}

// Digits before the point, separators and sign not counted.
std::size_t integerDigits(std::string_view shown) {
    // Counting is done on the formatted text, so a digit gained by rounding is included:
    // "1,234.50" has 4.
    std::size_t digits = 0;
    for (char c : shown.substr(0, shown.find('.')))
        digits += c >= '0' && c <= '9' ? 1 : 0;
    return digits;
}

std::shared_ptr<const NumberDisplay::Formatter> buildFormatter(const std::string& localeId,
                                                               DisplayFormat format) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = localeId.empty() ? icu::Locale::getDefault()
                                          : icu::Locale::createCanonical(localeId.c_str());
    // Latin digits and fixed separators: the tape is read back as plain ASCII numbers.
    locale.setKeywordValue("numbers", "latn", status);
    // ICU calls do nothing when the status they get already holds a failure, so it is cleared; a
    // keyword that could not be set must not block loading the symbols.
    status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    // If the locale's symbols cannot be loaded, the root locale's take their place, and the lines
    // below set the separators either way.
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        symbols = icu::DecimalFormatSymbols(icu::Locale::getRoot(), status);
    }
    // A German locale would write 1.234,50, and removing the commas would then turn it into
    // 1.23450. With these symbols it is 1,234.50. The group sizes still come from the locale, so
    // India keeps 12,34,567.
    symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, u",");
    symbols.setSymbol(icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol, u",");
    symbols.setSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, u".");
    symbols.setSymbol(icu::DecimalFormatSymbols::kMonetarySeparatorSymbol, u".");
    symbols.setSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol, u"-");

    auto formatter = std::make_shared<NumberDisplay::Formatter>();
    // For an empty id the name of the default locale is stored, without the keyword added above.
    formatter->localeId = localeId.empty() ? locale.getBaseName() : localeId;
    formatter->format = format;
    // Aligned grouping ignores a region's minimum-grouping rule, so 1234 always shows 1,234;
    // the "negative" sign display keeps a value that rounds to zero from showing as "-0".
    const auto grouped = icu::number::NumberFormatter::withLocale(locale)
                             .symbols(symbols)
                             .grouping(UNUM_GROUPING_ON_ALIGNED)
                             .sign(UNUM_SIGN_NEGATIVE);
    // Decimals and rounding go into this formatter alone; the one for typed digits branches off
    // the same base with unlimited precision.
    formatter->icu = grouped.precision(precisionOf(format.decimals))
                         .roundingMode(roundingModeOf(format.rounding));
    formatter->digits = grouped.precision(icu::number::Precision::unlimited());
    return formatter;
}

std::shared_ptr<const NumberDisplay::Formatter> formatterFor(std::string_view localeId,
                                                             DisplayFormat format) {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, Decimals, Rounding>,
                    std::shared_ptr<const NumberDisplay::Formatter>>
        cache;
    // The lock is held while a formatter is built too, so two threads asking for the same settings
    // cannot both build it.
    std::lock_guard lock(mutex);
    // The key holds the id as passed in, so an empty id stays with the default locale in force
    // when it was first asked for with these settings.
    auto key = std::make_tuple(std::string(localeId), format.decimals, format.rounding);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, buildFormatter(std::string(localeId), format)).first;
    return it->second;
}

// The conversion can itself set a failure, so callers look at status after this call, not before.
std::string toUtf8(const icu::number::FormattedNumber& formatted, UErrorCode& status) {
    std::string out;
    if (U_SUCCESS(status))
        formatted.toTempString(status).toUTF8String(out);
    return out;
}

} // namespace

std::string_view decimalsName(Decimals decimals) {
    return kDecimalsNames[static_cast<std::size_t>(decimals)];
}

// Names must match exactly, upper and lower case included; an unknown one gives none and leaves
// the choice of a default to the caller.
std::optional<Decimals> decimalsNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kDecimalsNames); ++i)
        if (kDecimalsNames[i] == name)
            return static_cast<Decimals>(i);
    return std::nullopt;
}

std::string_view roundingName(Rounding rounding) {
    return kRoundingNames[static_cast<std::size_t>(rounding)];
}

std::optional<Rounding> roundingNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kRoundingNames); ++i)
        if (kRoundingNames[i] == name)
            return static_cast<Rounding>(i);
    return std::nullopt;
}

NumberDisplay::NumberDisplay(std::string_view localeId, DisplayFormat format)
    : formatter_(formatterFor(localeId, format)) {}

const std::string& NumberDisplay::localeId() const {
    return formatter_->localeId;
}

DisplayFormat NumberDisplay::format() const {
    return formatter_->format;
}

std::string NumberDisplay::formatResult(double value) const {
    // NaN needs its own test, because the comparison with kOverflow below is false for it.
    // Infinity is caught before that limit so that it shows as "∞" and not as "Error".
    if (std::isnan(value))
        return "Error";
    if (std::isinf(value))
        return "∞";
    if (std::fabs(value) >= kOverflow)
        return "Error";
    // The double's binary tail goes first (15 significant digits, read back), so 0.1 + 0.2 is
    // 0.3 and 2.675 is 2.675; then ICU rounds that once, on its shortest decimal form. Rounding
    // to fewer decimals on the way would round some values twice, and the wrong way: 0.125004
    // would become 0.125 and then 0.12.
    const std::string digits15 = significantText(value, 15);
    // Starts as the value itself, which stays in place if the reading stores nothing.
    double rounded = value;
    readNumber(digits15.data(), digits15.data() + digits15.size(), rounded);
    UErrorCode status = U_ZERO_ERROR;
    std::string out = toUtf8(formatter_->icu.formatDouble(rounded, status), status);
    // Rounding up can carry a value just below the limit over it.
    if (U_FAILURE(status) || integerDigits(out) > 15)
        return "Error";
    return out;
}

// The digits go to ICU as decimal text and not as a double, so a long entry keeps all its digits
// while separators are added.
std::string NumberDisplay::groupDigits(std::string_view digits) const {
    UErrorCode status = U_ZERO_ERROR;
    std::string out =
        toUtf8(formatter_->digits.formatDecimal(
                   icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), status),
               status);
    // Text that ICU cannot read as a number comes back as it was typed.
    return U_SUCCESS(status) ? out : std::string(digits);
}

} // namespace velmora
