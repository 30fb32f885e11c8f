/*
 * Backs a GSTIN text field while the user types. An edit is first turned into the text it would
 * produce, and that text is then judged for length, button state and trimming. Lengths count
 * user-perceived characters through ICU, while edit ranges arrive in UTF-16 units, so the code
 * converts between UTF-8 and UnicodeString where the two meet. The functions share no state.
 */
#include "lookup/GstinInputRules.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace velmora::GstinInputRules {

std::size_t characterCount(std::string_view text) {
    if (text.empty())
        return 0;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // Without a break iterator the count falls back to code points, so a letter plus a combining
    // accent then counts as 2 instead of 1.
    if (U_FAILURE(status))
        return static_cast<std::size_t>(unicode.countChar32());
    breaks->setText(unicode);
    std::size_t count = 0;
    for (int32_t end = breaks->next(); end != icu::BreakIterator::DONE; end = breaks->next())
        ++count;
    return count;
}

std::string prospectiveText(const std::optional<std::string>& current, Utf16Range range,
                            std::string_view replacement) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(current.value_or(""));
    auto size = static_cast<std::size_t>(text.length());
    // The start is cut first so that `size - start` cannot wrap below zero. With 5 units and a
    // range of {3, 10}, start stays 3 and length becomes 2.
    std::size_t start = std::min(range.location, size);
    std::size_t length = std::min(range.length, size - start);
    text.replace(static_cast<int32_t>(start), static_cast<int32_t>(length),
                 icu::UnicodeString::fromUTF8(icu::StringPiece(
                     replacement.data(), static_cast<int32_t>(replacement.size()))));
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool isEditAccepted(std::string_view text) {
    // 15 characters pass and 16 do not; an empty text passes, so the field can be cleared.
    return characterCount(text) < kGstinLength + 1;
}

ActionState actionState(std::string_view text) {
    if (characterCount(text) > kGstinLength - 1)
        return {true, ActionColour::SystemBlue, 1.0};
    return {false, ActionColour::LightGray, 0.6};
}

// `length` characters typed means the next one has index `length`. In a regular GSTIN, 0 and 1 are
// the state code, 7 to 10 the PAN's digits and 12 the entity number; index 11 is a letter and gets
// the full keyboard.
KeyboardKind keyboardFor(std::size_t length) {
    switch (length) {
    case 0:
    case 1:
    case 7:
    case 8:
    case 9:
    case 10:
    case 12:
        return KeyboardKind::DigitPad;
    default:
        return KeyboardKind::Full;
    }
}

std::string trimmedGstin(std::string_view text) {
    // White_Space is exactly the union of the space separators, tab, the line breaks U+000A to
    // U+000D, U+0085 and the line and paragraph separators.
    auto length = static_cast<int32_t>(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t begin = 0;
    while (begin < length) {
        int32_t next = begin;
        UChar32 c;
        U8_NEXT(bytes, next, length, c);
        // Ill-formed UTF-8 gives a negative `c` and ends the trimming, so those bytes stay in the
        // text. `begin` moves only past a character known to be white space.
        if (c < 0 || !u_isUWhiteSpace(c))
            break;
        begin = next;
    }
    int32_t end = length;
    // Bounded by `begin`, so a text of nothing but white space skips this loop and comes out
    // empty.
    while (end > begin) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV(bytes, begin, previous, c);
        if (c < 0 || !u_isUWhiteSpace(c))
            break;
        end = previous;
    }
    return std::string(
        text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
}

} // namespace velmora::GstinInputRules
