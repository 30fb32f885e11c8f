#include "calculator/ClipboardNumber.h"

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorText.h"

#include <algorithm>

namespace velmora {

namespace {

// Spaces a copied number may carry: ASCII blanks, no-break space, thin and narrow no-break space.
constexpr std::string_view kBlanks[] = {" ", "\t", "\r", "\n", "\u00A0", "\u2009", "\u202F"};

std::string withoutBlanksAndGrouping(std::string_view text) {
    std::string out;
    while (!text.empty()) {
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

} // namespace

std::string numberOnInputLine(std::string_view inputLine) {
    return std::string(calctext::lastPart(inputLine));
}

std::optional<std::vector<CalculatorKey>> pastedNumberKeys(std::string_view text,
                                                           const CalculatorEngine& engine) {
    const std::string clean = withoutBlanksAndGrouping(text);
    std::string_view number = clean;
    const bool negative = number.starts_with('-');
    if (negative)
        number.remove_prefix(1);
    const bool digitsAndPoint = std::all_of(
        number.begin(), number.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    const auto points = std::count(number.begin(), number.end(), '.');
    if (!digitsAndPoint || points > 1 || number.size() == static_cast<std::size_t>(points))
        return std::nullopt;
    if (calctext::charCount(engine.formatEntryNumber(clean)) > CalculatorEngine::kEntryLimit)
        return std::nullopt;

    std::vector<CalculatorKey> keys;
    for (char c : number)
        keys.push_back(
            {CalculatorKey::Kind::Digit, c == '.' ? CalculatorEngine::kTagPoint : c - '0'});
    if (negative)
        keys.push_back({CalculatorKey::Kind::Sign});
    return keys;
}

} // namespace velmora
