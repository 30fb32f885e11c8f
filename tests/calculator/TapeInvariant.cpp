#include "TapeInvariant.h"

#include "calculator/CalculatorText.h"
#include "calculator/Decimal.h"
#include "calculator/ExpressionEvaluator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

// A computed result: a number in display form, "Error" or "∞". (How many decimals it may
// show depends on the display; RoundedOnce and GstAddsUp check the figures themselves.)
bool isResultValue(std::string_view text) {
    if (text == "Error" || text == "∞")
        return true;
    if (!isNumber(text) || text.ends_with('.'))
        return false;
    std::size_t point = text.find('.');
    return point == std::string_view::npos || point + 1 < text.size();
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

// The display's rounding, written here from its definition rather than taken from the
// calculator: the double's binary tail dropped (15 significant digits), then rounded once to
// the decimals shown, by the rounding switch. "Error" from 10^15 on, "∞" for infinity;
// otherwise a plain number ("-12.5").
std::string roundOnce(double value, DisplayFormat format) {
    if (std::isnan(value) || std::fabs(value) >= 1e15)
        return "Error";
    if (std::isinf(value))
        return "∞";
    if (value == 0)
        return "0";
    // d.dddddddddddddde±x: fifteen significant digits and the power of ten of the first.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, 14);
    const std::string text(buffer, ec == std::errc() ? end : buffer);
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int power = std::stoi(text.substr(e + 1));
    // Keep the digits down to the place 10^-decimals.
    int decimals = 0;
    switch (format.decimals) {
    case Decimals::Float:
        decimals = 14 - power; // all fifteen
        break;
    case Decimals::Four:
        decimals = 4;
        break;
    case Decimals::Three:
        decimals = 3;
        break;
    case Decimals::Two:
    case Decimals::TwoFixed:
        decimals = 2;
        break;
    case Decimals::Zero:
        decimals = 0;
        break;
    }
    // Pad with leading zeros so that the kept digits and the rounded place line up.
    const int leading = std::max(0, decimals - power);
    digits.insert(0, static_cast<std::size_t>(leading), '0');
    const int firstPlace = power + leading; // place value 10^firstPlace of digits[0]
    const int kept = firstPlace + decimals + 1;
    if (kept > static_cast<int>(digits.size()))
        digits.append(static_cast<std::size_t>(kept) - digits.size(), '0');
    std::string whole = digits.substr(0, static_cast<std::size_t>(std::max(0, kept)));
    const std::string rest = kept < static_cast<int>(digits.size())
                                 ? digits.substr(static_cast<std::size_t>(std::max(0, kept)))
                                 : std::string();
    const bool restZero = rest.find_first_not_of('0') == std::string::npos;
    const bool odd = !whole.empty() && (whole.back() - '0') % 2 == 1;
    bool up = false;
    switch (format.rounding) {
    case Rounding::HalfEven:
        up = !rest.empty() &&
             (rest[0] > '5' ||
              (rest[0] == '5' && (rest.find_first_not_of('0', 1) != std::string::npos || odd)));
        break;
    case Rounding::HalfUp:
        up = !rest.empty() && rest[0] >= '5';
        break;
    case Rounding::Cut:
        break;
    case Rounding::Up:
        up = !restZero;
        break;
    }
    if (whole.empty())
        whole = "0";
    if (up) {
        int i = static_cast<int>(whole.size()) - 1;
        for (; i >= 0 && whole[static_cast<std::size_t>(i)] == '9'; --i)
            whole[static_cast<std::size_t>(i)] = '0';
        if (i < 0)
            whole.insert(0, "1");
        else
            ++whole[static_cast<std::size_t>(i)];
    }
    // Put the point back, drop the zeros it leaves at either end.
    if (decimals > 0) {
        if (static_cast<int>(whole.size()) <= decimals)
            whole.insert(0, static_cast<std::size_t>(decimals - whole.size() + 1), '0');
        whole.insert(whole.size() - static_cast<std::size_t>(decimals), ".");
        while (whole.back() == '0')
            whole.pop_back();
        if (whole.back() == '.')
            whole.pop_back();
    }
    const std::size_t nonZero = whole.find_first_not_of('0');
    if (nonZero == std::string::npos)
        return "0";
    whole.erase(0, whole[nonZero] == '.' ? nonZero - 1 : nonZero);
    if (whole.substr(0, whole.find('.')).size() > 15)
        return "Error";
    return value < 0 ? "-" + whole : whole;
}

// The same figure: "Error" and "∞" as words, numbers by value ("1,180" is 1180).
bool sameFigure(std::string_view shown, std::string_view expected) {
    if (calctext::isNotANumber(shown) || calctext::isNotANumber(expected))
        return shown == expected;
    std::optional<Decimal> a = parseDecimal(shown);
    std::optional<Decimal> b = parseDecimal(expected);
    return a && b && (*a - *b).isZero();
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

// One line applied to an exact running value: "+ 3", "× -5", "* 2"; none for anything else and
// for a division by zero.
std::optional<Decimal> applyExactly(const Decimal& running, std::string_view line) {
    const std::vector<std::string_view> p = calctext::parts(line);
    if (p.size() != 2 || !isNumber(p[1]))
        return std::nullopt;
    std::optional<Decimal> operand = parseDecimal(p[1]);
    if (!operand)
        return std::nullopt;
    if (p[0] == "+")
        return running + *operand;
    if (p[0] == "-")
        return running - *operand;
    if (p[0] == "×" || p[0] == "*")
        return running * *operand;
    if ((p[0] == "÷" || p[0] == "/") && !operand->isZero())
        return running / *operand;
    return std::nullopt;
}

// The running evaluation of lines[from..to), the first being a value: each line applied to the
// result before it as shown, with no precedence between lines, each result rounded by `round`.
// With full precision carried an exact value runs beside it (the exact value kept behind the
// first line, if any) and each shown result is that value rounded; the shown reading still
// decides what is "Error" or "∞".
template <typename Round>
std::string runningResult(const CalculatorEngine& engine, const Calculation& lines,
                          const ExactValues* exact, std::size_t from, std::size_t to, Round round) {
    const bool carry = engine.options().carryFullPrecision;
    std::string shown;
    std::optional<Decimal> value;
    for (std::size_t j = from; j < to; ++j) {
        const std::string_view line = j == from ? valueOf(lines[j]) : std::string_view(lines[j]);
        // Minus a negative operand is arithmetic on paper: 15 - (-5).
        const std::vector<std::string_view> p = calctext::parts(line);
        const std::string text = shown + (p.size() == 2 && p[1].starts_with('-')
                                              ? std::string(p[0]) + "(" + std::string(p[1]) + ")"
                                              : std::string(line));
        std::string next = engine.evaluateExpression(text);
        if (!calctext::isNotANumber(next))
            next = round(evaluateToNumber(text).value_or(NAN));
        if (carry) {
            if (calctext::isNotANumber(next)) {
                value.reset();
            } else if (j == from) {
                const bool kept = exact && j < exact->size() && !(*exact)[j].empty();
                value = parseDecimal(kept ? std::string_view((*exact)[j]) : line);
            } else if (value) {
                value = applyExactly(*value, line);
            }
            if (value)
                next = round(value->toDouble());
        }
        shown = std::move(next);
    }
    return shown;
}

// A result that follows a value and operator lines only is their running evaluation: each
// line applied to the rounded result before it, with no precedence between lines. It matches
// the calculator's own evaluation (RunningResult), and the value rounded once, as the display
// rounds (RoundedOnce).
void checkRunningResults(const CalculatorEngine& engine, const Calculation& calculation,
                         const ExactValues* exact, std::vector<Violation>& out) {
    const DisplayFormat format = engine.display().format();
    // The line a run of operator lines starts from; none while there is no such run.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t anchor = kNone;
    bool plain = true;
    for (std::size_t i = 0; i < calculation.size(); ++i) {
        const std::string& line = calculation[i];
        const LineKind kind = classifyLine(line);
        if (kind == LineKind::Result) {
            if (anchor != kNone && plain && i > anchor + 1) {
                const std::string running =
                    runningResult(engine, calculation, exact, anchor, i,
                                  [&](double value) { return engine.formatResult(value); });
                if (line != "= " + running)
                    out.push_back({TapeRule::RunningResult,
                                   "'" + line + "' where the lines give '= " + running + "'"});
                const std::string once =
                    runningResult(engine, calculation, exact, anchor, i,
                                  [&](double value) { return roundOnce(value, format); });
                if (!sameFigure(calctext::withoutCommas(valueOf(line)), once))
                    out.push_back({TapeRule::RoundedOnce,
                                   "'" + line + "' where rounding once gives '" + once + "'"});
            }
            anchor = i;
            plain = true;
        } else if (i == 0 && (kind == LineKind::Number || line == "∞")) {
            anchor = i;
        } else if (kind != LineKind::Operator) {
            anchor = kNone; // a step's own result line follows; it starts a new run
        }
    }
}

// A GST step stands on its amount (a number or a result) and ends in its total: amount + tax
// = total when GST is added, and total + tax = the amount as the display rounds it when GST is
// taken out of an inclusive price. Figures as the tape shows them, as a person adds on paper.
void checkGstSteps(const CalculatorEngine& engine, const Calculation& calculation,
                   std::vector<Violation>& out) {
    const DisplayFormat format = engine.display().format();
    for (std::size_t i = 0; i < calculation.size(); ++i) {
        if (classifyLine(calculation[i]) != LineKind::GstStep)
            continue;
        const LineKind amountKind = i > 0 ? classifyLine(calculation[i - 1]) : LineKind::Unknown;
        std::size_t end = i + 1;
        if (end < calculation.size() && classifyLine(calculation[end]) == LineKind::InterState)
            end += 1;
        else if (end + 1 < calculation.size() && classifyLine(calculation[end]) == LineKind::Half &&
                 classifyLine(calculation[end + 1]) == LineKind::Half)
            end += 2;
        if ((amountKind != LineKind::Number && amountKind != LineKind::Result) ||
            end >= calculation.size() || classifyLine(calculation[end]) != LineKind::Result) {
            out.push_back({TapeRule::GstAddsUp,
                           "'" + calculation[i] + "' has no amount before it or no total"});
            continue;
        }
        const std::string amountText = calctext::withoutCommas(valueOf(calculation[i - 1]));
        const std::string totalText = calctext::withoutCommas(valueOf(calculation[end]));
        std::optional<Decimal> amount = parseDecimal(amountText);
        std::optional<Decimal> tax = decimalAfterLastEquals(calculation[i]);
        std::optional<Decimal> total = parseDecimal(totalText);
        if (calctext::isNotANumber(amountText) || calctext::isNotANumber(totalText) || !amount ||
            !tax || !total)
            continue; // "Error" or "∞" somewhere: nothing to add up
        const bool removing = calculation[i].starts_with("- GST");
        const bool addsUp =
            removing ? sameFigure(roundOnce((*total + *tax).toDouble(), format),
                                  roundOnce(amount->toDouble(), format))
                     : sameFigure(totalText, roundOnce((*amount + *tax).toDouble(), format));
        if (!addsUp)
            out.push_back({TapeRule::GstAddsUp, "'" + calculation[i - 1] + "', '" + calculation[i] +
                                                    "', '" + calculation[end] + "'"});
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

// A number as the keys type it: the engine's own display of its digits ("1,250.5", "12.",
// "-0.5", "00" after an operator), or a result shown bare.
bool isTypedNumber(const CalculatorEngine& engine, std::string_view text) {
    if (!isNumber(text) && !(text.ends_with('.') && isNumber(text.substr(0, text.size() - 1))))
        return false;
    return engine.formatEntryNumber(calctext::withoutCommas(text)) == text;
}

// What a key may leave on the input line: a number, an operator with the number typed after it
// so far, a rate entry ("+ GST 18", "- GST ", "+ MU 25"), a result ("= 15", "= Error"), "Error"
// or "∞".
bool isInputForm(const CalculatorEngine& engine, std::string_view line) {
    if (line == "Error" || line == "∞" || isTypedNumber(engine, line))
        return true;
    if (line.starts_with("= "))
        return isResultValue(line.substr(2)) &&
               (calctext::isNotANumber(line.substr(2)) || isTypedNumber(engine, line.substr(2)));
    for (std::string_view entry : {"+ GST ", "- GST ", "+ MU "})
        if (line.starts_with(entry)) {
            line.remove_prefix(entry.size());
            return line.empty() || isTypedNumber(engine, line);
        }
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos || !isOperator(line.substr(0, space)))
        return false;
    const std::string_view operand = line.substr(space + 1);
    return operand.empty() || isTypedNumber(engine, operand);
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
    case TapeRule::GstAddsUp:
        return "amount ± GST = total";
    case TapeRule::RoundedOnce:
        return "results rounded once";
    case TapeRule::InputForm:
        return "the input line is what a key types";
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
    std::vector<std::pair<const Calculation*, const ExactValues*>> shown;
    if (s.groups.empty())
        shown.emplace_back(&s.array, &s.exactArray);
    for (std::size_t i = 0; i < s.groups.size(); ++i)
        shown.emplace_back(&s.groups[i], i < s.exactGroups.size() ? &s.exactGroups[i] : nullptr);
    for (const auto& [calculation, exact] : shown) {
        if (calculation->empty())
            continue;
        checkLineTexts(*calculation, out);
        checkLineKinds(*calculation, out);
        checkRunningResults(engine, *calculation, exact, out);
        checkHalves(*calculation, out);
        checkGstSteps(engine, *calculation, out);
    }
    checkInputLine(s.inputLine, out);
    if (!isInputForm(engine, s.inputLine))
        out.push_back({TapeRule::InputForm, "input line '" + s.inputLine + "'"});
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
