#include "TapeInvariant.h"

#include "calculator/CalculatorText.h"
#include "calculator/Decimal.h"

#include <algorithm>
#include <optional>

namespace velmora::test {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// Digits with "," only between digits: "12,34,567", "1234".
bool isGroupedInteger(std::string_view text) {
    if (text.empty() || !isDigit(text.front()) || !isDigit(text.back()))
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',' && text[i + 1] == ',')
            return false;
        if (!isDigit(text[i]) && text[i] != ',')
            return false;
    }
    return true;
}

// A number as typed or shown: "-1,250.50", "0.05", "00".
bool isNumber(std::string_view text) {
    if (text.starts_with('-'))
        text.remove_prefix(1);
    std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return isGroupedInteger(text);
    return isGroupedInteger(text.substr(0, point)) && allDigits(text.substr(point + 1));
}

// A computed result: a number in display form, "Error" or "∞".
bool isResultValue(std::string_view text) {
    if (text == "Error" || text == "∞")
        return true;
    if (!isNumber(text))
        return false;
    std::size_t point = text.find('.');
    return point == std::string_view::npos || text.size() - point - 1 <= 2;
}

bool isOperator(std::string_view op) {
    return op == "+" || op == "-" || op == "×" || op == "÷" || op == "*" || op == "/";
}

// "<head><middle><result>": strips `head` and reads the rest up to `middle` with `accept`,
// then requires a result value after it.
template <typename Accept>
bool readsAs(std::string_view line, std::string_view head, std::string_view middle, Accept accept) {
    if (!line.starts_with(head))
        return false;
    line.remove_prefix(head.size());
    std::size_t at = line.find(middle);
    if (at == std::string_view::npos)
        return false;
    return accept(line.substr(0, at)) && isResultValue(line.substr(at + middle.size()));
}

bool isRate(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-'))
        text.remove_prefix(1);
    return isNumber(text);
}

// The value a line leaves behind for later lines: the number itself or the text after "= ".
std::string_view valueOf(std::string_view line) {
    return line.starts_with("= ") ? line.substr(2) : line;
}

std::optional<Decimal> decimalAfterLastEquals(std::string_view line) {
    std::size_t at = line.rfind('=');
    return at == std::string_view::npos ? std::nullopt
                                        : parseDecimal(calctext::trimmed(line.substr(at + 1)));
}

bool isNegativeZero(std::string_view token) {
    if (!token.starts_with('-') || !isNumber(token))
        return false;
    return token.find_first_not_of("-0.,") == std::string_view::npos;
}

void checkLineTexts(const Calculation& calculation, std::vector<Violation>& out) {
    for (const std::string& line : calculation) {
        if (line.empty() || line.front() == ' ')
            out.push_back({TapeRule::Blank, "line '" + line + "'"});
        // "Error" and "∞" may only stand as a result: after "= " or at the end of a step.
        for (std::string_view word : {std::string_view("Error"), std::string_view("∞")}) {
            std::size_t at = line.find(word);
            if (at == std::string::npos)
                continue;
            bool standsAlone =
                at + word.size() == line.size() && at >= 2 && line.compare(at - 2, 2, "= ") == 0;
            if (!standsAlone && !(word == "∞" && line == "∞"))
                out.push_back({TapeRule::ErrorText, "line '" + line + "'"});
        }
        for (std::string_view token : calctext::parts(line))
            if (isNegativeZero(token))
                out.push_back({TapeRule::NegativeZero, "line '" + line + "'"});
    }
}

void checkLineKinds(const Calculation& calculation, std::vector<Violation>& out) {
    for (std::size_t i = 0; i < calculation.size(); ++i) {
        const LineKind kind = classifyLine(calculation[i]);
        if (i == 0) {
            // "∞" is a value a grand total can hand over; "Error" never is.
            bool starts = kind == LineKind::Number || kind == LineKind::Result ||
                          kind == LineKind::PercentOfNumber || calculation[i] == "∞";
            if (!starts)
                out.push_back({TapeRule::Start, "first line '" + calculation[i] + "'"});
            continue;
        }
        if (kind == LineKind::Number && classifyLine(calculation[i - 1]) == LineKind::Number)
            out.push_back({TapeRule::NumbersInARow,
                           "'" + calculation[i - 1] + "' then '" + calculation[i] + "'"});
        else if (kind == LineKind::Number || kind == LineKind::PercentOfNumber ||
                 kind == LineKind::Unknown)
            out.push_back({TapeRule::LineKind, "line '" + calculation[i] + "'"});
    }
}

// A result that follows a value and operator lines only is their running evaluation: each
// line applied to the rounded result before it, with no precedence between lines.
void checkRunningResults(const CalculatorEngine& engine, const Calculation& calculation,
                         std::vector<Violation>& out) {
    std::optional<std::size_t> anchor;
    bool plain = true;
    for (std::size_t i = 0; i < calculation.size(); ++i) {
        const std::string& line = calculation[i];
        const LineKind kind = classifyLine(line);
        if (kind == LineKind::Result) {
            if (anchor && plain && i > *anchor + 1) {
                std::string running =
                    engine.evaluateExpression(std::string(valueOf(calculation[*anchor])));
                for (std::size_t j = *anchor + 1; j < i; ++j)
                    running = engine.evaluateExpression(running + calculation[j]);
                if (line != "= " + running)
                    out.push_back({TapeRule::RunningResult,
                                   "'" + line + "' where the lines give '= " + running + "'"});
            }
            anchor = i;
            plain = true;
        } else if (i == 0 && (kind == LineKind::Number || line == "∞")) {
            anchor = i;
        } else if (kind != LineKind::Operator) {
            anchor.reset(); // a step's own result line follows; it starts a new run
        }
    }
}

// The CGST and SGST lines after a GST line add up to its tax; an IGST line is the whole tax.
void checkHalves(const Calculation& calculation, std::vector<Violation>& out) {
    for (std::size_t i = 0; i + 1 < calculation.size(); ++i) {
        if (classifyLine(calculation[i]) != LineKind::GstStep ||
            classifyLine(calculation[i + 1]) != LineKind::InterState)
            continue;
        auto tax = decimalAfterLastEquals(calculation[i]);
        auto whole = decimalAfterLastEquals(calculation[i + 1]);
        if (tax && whole && !(*whole - *tax).isZero())
            out.push_back(
                {TapeRule::HalvesAddUp, "'" + calculation[i] + "', '" + calculation[i + 1] + "'"});
    }
    for (std::size_t i = 0; i + 2 < calculation.size(); ++i) {
        if (classifyLine(calculation[i]) != LineKind::GstStep ||
            !calculation[i + 1].starts_with("CGST") || !calculation[i + 2].starts_with("SGST"))
            continue;
        auto tax = decimalAfterLastEquals(calculation[i]);
        auto central = decimalAfterLastEquals(calculation[i + 1]);
        auto state = decimalAfterLastEquals(calculation[i + 2]);
        if (tax && central && state && !(*central + *state - *tax).isZero())
            out.push_back({TapeRule::HalvesAddUp, "'" + calculation[i] + "', '" +
                                                      calculation[i + 1] + "', '" +
                                                      calculation[i + 2] + "'"});
    }
}

void checkInputLine(const std::string& line, std::vector<Violation>& out) {
    if (line.empty() || line.front() == ' ')
        out.push_back({TapeRule::Blank, "input line '" + line + "'"});
    for (std::string_view word : {std::string_view("Error"), std::string_view("∞")})
        if (line.find(word) != std::string::npos && line != word &&
            line != "= " + std::string(word))
            out.push_back({TapeRule::ErrorText, "input line '" + line + "'"});
    for (std::string_view token : calctext::parts(line))
        if (isNegativeZero(token))
            out.push_back({TapeRule::NegativeZero, "input line '" + line + "'"});
}

void checkMemory(const std::vector<std::string>& memory, std::vector<Violation>& out) {
    for (std::size_t i = 0; i < memory.size(); ++i) {
        std::string_view entry = memory[i];
        // Later entries carry the sign of their key: "+1,250", "-75", "+-5".
        if (i > 0 || entry.starts_with('-')) {
            if (!entry.starts_with('+') && !entry.starts_with('-'))
                entry = "?";
            else
                entry.remove_prefix(1);
        }
        if (!isNumber(entry))
            out.push_back({TapeRule::MemoryNumbers, "memory entry '" + memory[i] + "'"});
    }
}

} // namespace

const char* ruleName(TapeRule rule) {
    switch (rule) {
    case TapeRule::Start:
        return "starts with a number or a carried result";
    case TapeRule::LineKind:
        return "every later line is a known kind";
    case TapeRule::NumbersInARow:
        return "no two bare numbers in a row";
    case TapeRule::Blank:
        return "no empty line, none starting with a blank";
    case TapeRule::ErrorText:
        return "\"Error\" and \"∞\" only as a whole result";
    case TapeRule::RunningResult:
        return "results equal the running evaluation";
    case TapeRule::HalvesAddUp:
        return "CGST + SGST = GST = IGST";
    case TapeRule::NegativeZero:
        return "no \"-0\"";
    case TapeRule::Order:
        return "calculations in the order made";
    case TapeRule::MemoryNumbers:
        return "memory holds numbers only";
    }
    return "?";
}

LineKind classifyLine(std::string_view line) {
    if (isNumber(line))
        return LineKind::Number;
    if (line.starts_with("= "))
        return isResultValue(line.substr(2)) ? LineKind::Result : LineKind::Unknown;
    // A rate key writes "+ GST  +18% =  180", a typed entry "+ GST 18% =  180".
    for (std::string_view head : {"+ GST  ", "- GST  ", "+ GST ", "- GST "})
        if (readsAs(line, head, "% =  ", isRate))
            return LineKind::GstStep;
    for (std::string_view head : {"CGST  ", "SGST  "})
        if (readsAs(line, head, "%  =  ", isNumber))
            return LineKind::Half;
    if (readsAs(line, "IGST  ", "%  =  ", isNumber))
        return LineKind::InterState;
    if (readsAs(line, "+ MU ", " %  = ", isRate))
        return LineKind::MarkupStep;
    std::size_t space = line.find(' ');
    if (space != std::string_view::npos && isOperator(line.substr(0, space))) {
        std::string_view rest = line.substr(space + 1);
        if (isNumber(rest))
            return LineKind::Operator;
        if (readsAs(rest, "", " %  = ", isNumber))
            return LineKind::PercentStep;
    }
    if (readsAs(line, "", " %  = ", isNumber))
        return LineKind::PercentOfNumber;
    return LineKind::Unknown;
}

std::vector<Violation> checkState(const CalculatorEngine& engine) {
    const CalculatorState& s = engine.state();
    std::vector<Violation> out;
    // What the tape shows: the first calculation while nothing is filed yet, else the filed ones.
    std::vector<const Calculation*> shown;
    if (s.groups.empty())
        shown.push_back(&s.array);
    for (const Calculation& calculation : s.groups)
        shown.push_back(&calculation);
    for (const Calculation* calculation : shown) {
        if (calculation->empty())
            continue;
        checkLineTexts(*calculation, out);
        checkLineKinds(*calculation, out);
        checkRunningResults(engine, *calculation, out);
        checkHalves(*calculation, out);
    }
    checkInputLine(s.inputLine, out);
    checkMemory(s.memoryString, out);
    return out;
}

std::vector<Violation> checkTapeChange(const std::vector<Calculation>& before,
                                       const std::vector<Calculation>& after, bool undo) {
    auto startsWith = [](const Calculation& whole, const Calculation& prefix) {
        return whole.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), whole.begin());
    };
    std::vector<Violation> out;
    // Only the newest calculation may change, and only by lines added at its end (undo takes
    // lines off it instead, or removes it); anything new goes after it.
    const std::size_t closed = before.empty() ? 0 : before.size() - 1;
    for (std::size_t i = 0; i < closed; ++i) {
        if (i >= after.size() || after[i] != before[i]) {
            out.push_back({TapeRule::Order, "calculation " + std::to_string(i) + " of " +
                                                std::to_string(before.size()) + " changed"});
            return out;
        }
    }
    if (before.empty())
        return out;
    const Calculation& newest = before.back();
    if (after.size() <= closed) {
        if (!undo)
            out.push_back({TapeRule::Order, "the newest calculation was removed"});
        return out;
    }
    const bool kept = undo ? startsWith(newest, after[closed]) || startsWith(after[closed], newest)
                           : startsWith(after[closed], newest);
    if (!kept)
        out.push_back({TapeRule::Order, "the newest calculation was replaced"});
    return out;
}

} // namespace velmora::test
