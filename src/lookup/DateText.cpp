/*
 * Parses and writes dates through ICU formatters that share one strict set-up. reformatDate chains
 * the other three: build both formatters, parse the whole text to a point in time, write that out
 * again. Failure at a step gives an empty result, not an exception.
 */
#include "lookup/DateText.h"

#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace velmora {

std::unique_ptr<icu::SimpleDateFormat> strictDateFormat(const char* pattern) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(pattern),
                                                          icu::Locale::getDefault(), status);
    // A pattern or locale data that ICU cannot use ends here, so callers have to check for null.
    if (U_FAILURE(status))
        return nullptr;
    format->setLenient(false);
    // Turned off one by one, because with such allowances on, a text that departs from the
    // pattern's literals or field forms could still parse.
    for (auto attribute :
         {UDAT_PARSE_ALLOW_WHITESPACE, UDAT_PARSE_ALLOW_NUMERIC, UDAT_PARSE_PARTIAL_LITERAL_MATCH,
          UDAT_PARSE_MULTIPLE_PATTERNS_FOR_MATCH})
        format->setBooleanAttribute(attribute, false, status);
    format->setTimeZone(*icu::TimeZone::getGMT());
    return format;
}

std::optional<UDate> parseWhole(const icu::SimpleDateFormat& format, std::string_view text) {
    if (text.empty())
        return std::nullopt;
    // The parser skips leading white space even when strict; a date text has none.
    UChar32 first;
    int32_t offset = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), offset,
            static_cast<int32_t>(text.size()), first);
    // U8_NEXT gives a negative value for malformed UTF-8, so a text that starts with broken bytes
    // is refused too.
    if (first < 0 || u_isUWhiteSpace(first))
        return std::nullopt;

    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::ParsePosition position(0);
    UDate date = format.parse(unicode, position);
    // The position has to be checked because a failed parse returns 0, which is also a valid date,
    // the start of 1970. It also catches leftovers: with dd/MM/yyyy, "01/07/2017x" stops at index
    // 10 of 11.
    if (position.getErrorIndex() != -1 || position.getIndex() != unicode.length())
        return std::nullopt;
    return date;
}

std::string formatDate(const icu::DateFormat& format, UDate date) {
    icu::UnicodeString text;
    format.format(date, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::optional<std::string> reformatDate(std::string_view text, const char* fromPattern,
                                        const char* toPattern) {
    auto from = strictDateFormat(fromPattern);
    auto to = strictDateFormat(toPattern);
    // A pattern that gives no formatter looks to the caller just like a text that does not parse.
    if (!from || !to)
        return std::nullopt;
    auto date = parseWhole(*from, text);
    if (!date)
        return std::nullopt;
    return formatDate(*to, *date);
}

} // namespace velmora
