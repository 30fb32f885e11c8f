#include "base/DateText.h"

#include <memory>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/udat.h>

namespace velmora {
namespace {

// Both formatters work in UTC: the text is re-written, not converted between zones, and in a
// zone whose daylight saving starts at midnight the device's zone would reject that midnight,
// so a valid date would come back unchanged.
std::unique_ptr<icu::SimpleDateFormat> formatter(std::string_view pattern,
                                                 const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern),
                                                          locale, status);
    if (U_FAILURE(status))
        return nullptr;
    format->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    return format;
}

} // namespace

std::optional<std::string> reformatDate(std::string_view text, std::string_view fromPattern,
                                        std::string_view toPattern, std::string_view locale) {
    icu::Locale device =
        locale.empty() ? icu::Locale::getDefault() : icu::Locale(std::string(locale).c_str());
    // The reading side uses ASCII digits but keeps the device's calendar.
    icu::Locale reading = device;
    UErrorCode status = U_ZERO_ERROR;
    reading.setKeywordValue("numbers", "latn", status);
    auto parser = formatter(fromPattern, reading);
    auto writer = formatter(toPattern, device);
    if (U_FAILURE(status) || !parser || !writer)
        return std::nullopt;

    // Lenient parsing would take "2019-02-30" as March 2nd and "13-2023" as January 2024.
    parser->setLenient(false);
    for (auto attribute :
         {UDAT_PARSE_ALLOW_WHITESPACE, UDAT_PARSE_ALLOW_NUMERIC, UDAT_PARSE_PARTIAL_LITERAL_MATCH,
          UDAT_PARSE_MULTIPLE_PATTERNS_FOR_MATCH})
        parser->setBooleanAttribute(attribute, false, status);
    icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    icu::ParsePosition position(0);
    UDate date = parser->parse(input, position);
    if (U_FAILURE(status) || position.getErrorIndex() >= 0 || position.getIndex() != input.length())
        return std::nullopt;
    // ICU still skips leading blanks and takes more digits than the pattern has ("2019-07-011");
    // a date in the pattern writes back as the very same text.
    icu::UnicodeString again;
    parser->format(date, again);
    if (again != input)
        return std::nullopt;

    icu::UnicodeString output;
    writer->format(date, output);
    std::string result;
    output.toUTF8String(result);
    return result;
}

} // namespace velmora
