/*
 * Turns the engine's stored lines, kept oldest first, into display rows counted from the newest,
 * and into plain text in stored order. When there are no groups, the loose lines in state_.array
 * stand in for them throughout. The state is held by reference, so it must outlive this object.
 */
#include "calculator/ui/TapePresentation.h"

namespace velmora {

TapePresentation::TapePresentation(const CalculatorState& state, bool tablet)
    : state_(state), tablet_(tablet) {}

std::size_t TapePresentation::rowCount() const {
    if (state_.groups.empty())
        return state_.array.size();
    std::size_t n = 0;
    for (const auto& calculation : state_.groups)
        n += calculation.size();
    return n;
}

TapeRow::Kind TapePresentation::kindOf(const std::string& line) {
    if (line.find("CGST") != std::string::npos || line.find("SGST") != std::string::npos)
        return TapeRow::Kind::Tax;
    // "= 15" has one space and is a result; "12 + 3 = 15" has four and stays plain.
    std::size_t spaces = 0;
    for (char c : line)
        spaces += c == ' ';
    // A result line: "=" and exactly two parts, such as "= 15".
    if (line.find('=') != std::string::npos && spaces == 1)
        return TapeRow::Kind::Result;
    return TapeRow::Kind::Plain;
}

// i must be below rowCount(). With an older group of 3 lines and a newer one of 2, i = 2 skips the
// newer group and becomes 0 in the older: its last line, at index 2, with the 20-point gap. i = 3
// becomes 1 and gives index 1, without a gap.
TapeRow TapePresentation::row(std::size_t i) const {
    const double height = tablet_ ? 55 : 35;
    const std::string* line = nullptr;
    bool firstOfLaterSection = false;
    if (state_.groups.empty()) {
        line = &state_.array[state_.array.size() - 1 - i];
    } else {
        // Walk calculations from the newest; section s > 0 keeps a 20-point gap below its row 0.
        std::size_t section = 0;
        for (auto it = state_.groups.rbegin(); it != state_.groups.rend(); ++it, ++section) {
            if (i < it->size()) {
                line = &(*it)[it->size() - 1 - i];
                firstOfLaterSection = section > 0 && i == 0;
                break;
            }
            i -= it->size();
        }
    }
    TapeRow row;
    row.kind = kindOf(*line);
    row.text = row.kind == TapeRow::Kind::Result ? *line + "  " : *line;
    row.height = height;
    row.gapBelow = firstOfLaterSection ? 20 : 0;
    return row;
}

std::string TapePresentation::shareText() const {
    auto join = [](const Calculation& lines, std::string& out) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                out += '\n';
            out += lines[i];
        }
    };
    std::string out;
    if (state_.groups.empty()) {
        join(state_.array, out);
        return out;
    }
    for (std::size_t i = 0; i < state_.groups.size(); ++i) {
        if (i > 0)
            out += '\n';
        join(state_.groups[i], out);
    }
    return out;
}

} // namespace velmora
