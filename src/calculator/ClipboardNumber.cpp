/*
 * Takes the number off the input line for a copy, and turns pasted text into key presses. A paste
 * runs through a fixed order: blanks and commas go first, then one rupee sign, then the rest is
 * checked for digits and a point, then measured against the engine's limits. Keys are built after
 * all of these have passed, so a refusal carries an empty key list.
 */
#include "calculator/ClipboardNumber.h"

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorText.h"

#include <algorithm>
#include <cctype>

namespace velmora {

namespace {

// Spaces a copied number may carry: ASCII blanks, no-break space, thin and narrow no-break space.
constexpr std::string_view kBlanks[] = {" ", "\t", "\r", "\n", "\u00A0", "\u2009", "\u202F"};

// How an invoice writes the rupee in front of an amount, longest first so "Rs." wins over "Rs".
constexpr std::string_view kRupeeSigns[] = {"\u20B9", "Rs.", "Rs", "INR"};

// Blanks and commas are dropped wherever they stand, not just at the ends, and the places of the
// commas are not checked: "1 180" and "11,80" both become "1180".
std::string withoutBlanksAndGrouping(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        // The no-break and thin spaces take two or three bytes in UTF-8, so the text is compared
        // with whole entries and the whole entry is skipped.
        const auto blank = std::find_if(std::begin(kBlanks), std::end(kBlanks),
                                        [text](std::string_view b) { return text.starts_with(b); });
        if (blank != std::end(kBlanks)) {
            text.remove_prefix(blank->size());
            continue;
        }
        if (text.front() != ',')
            out += text.front();
        text.remove_prefix(1);
    }
    return out;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative values other than EOF, and the bytes of "₹" are
               // negative where char is signed, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Drops one rupee sign at the front (after a minus sign, if there is one): "-₹5" and "₹-5" are
// both -5.
std::string withoutRupeeSign(std::string text) {
    const std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::string_view rest = std::string_view(text).substr(at);
    for (std::string_view sign : kRupeeSigns)
        if (startsWithIgnoringCase(rest, sign)) {
            // For "-₹5" at is 1, so the three bytes after the minus go and "-5" remains. The erase
            // changes the text that rest looks into, so the loop has to stop right after it.
            text.erase(at, sign.size());
            break;
        }
    return text;
}

} // namespace

std::string numberOnInputLine(std::string_view inputLine) {
    return std::string(calctext::lastPart(inputLine));
}

PastedNumber pastedNumber(std::string_view text) {
    // Blanks must go before the sign is looked for: " Rs. 1,180" becomes "Rs.1180" and then
    // "1180". number is a view into clean, which therefore has to stay alive to the end.
    const std::string clean = withoutRupeeSign(withoutBlanksAndGrouping(text));
    std::string_view number = clean;
    const bool negative = number.starts_with('-');
    if (negative)
        number.remove_prefix(1);
    const bool digitsAndPoint = std::all_of(
        number.begin(), number.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    const auto points = std::count(number.begin(), number.end(), '.');
    // A length equal to the number of points means there is no digit: 0 and 0 for empty text, 1
    // and 1 for ".".
    if (!digitsAndPoint || points > 1 || number.size() == static_cast<std::size_t>(points))
        return {PastedNumber::Refusal::NotANumber, {}};
    const std::string plain = (negative ? "-" : "") + std::string(number);
    // Both limits are measured without the minus. The length, point included, has to be tested as
    // well, because a long row of zeros has no significant digits.
    if (number.size() > CalculatorEngine::kEntryLimit ||
        calctext::significantDigits(number) > CalculatorEngine::kMostDigits)
        return {PastedNumber::Refusal::TooManyDigits, {}};

    PastedNumber out;
    // A digit key carries its value and the point its own tag: "1.5" gives 1, kTagPoint, 5.
    for (char c : number)
        out.keys.push_back(
            {CalculatorKey::Kind::Digit, c == '.' ? CalculatorEngine::kTagPoint : c - '0'});
    if (negative)
        out.keys.push_back({CalculatorKey::Kind::Sign});
    return out;
}

} // namespace velmora
