// The equals key and the running evaluation: a calculation is evaluated line by line against
// the running result, as a desk calculator does, and filed on the tape.

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorText.h"
#include "calculator/Decimal.h"

#include <algorithm>

namespace velmora {

using namespace calctext;

namespace {

// A plain number ("1,180", "-12.5"), exactly; none for anything else.
std::optional<Decimal> exactNumber(std::string_view text) {
    const std::string plain = withoutCommas(trimmed(text));
    return parsePlainNumber(plain) ? parseDecimal(plain) : std::nullopt;
}

// One operator line applied to the running value exactly: "+ 3", "× -5", "* 2". None for any
// other line and for a division by zero, which the rounded reading then decides.
std::optional<Decimal> applyExactly(const Decimal& running, std::string_view line) {
    const std::vector<std::string_view> p = parts(line);
    if (p.size() != 2)
        return std::nullopt;
    std::optional<Decimal> operand = exactNumber(p[1]);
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

} // namespace

std::string CalculatorEngine::keptExact(const Decimal& value) const {
    return options_.carryFullPrecision ? value.toString() : std::string();
}

std::string CalculatorEngine::valueOfLine(const std::string& line, const std::string& exact) const {
    if (options_.carryFullPrecision && !exact.empty())
        return exact;
    const std::size_t equals = line.find('=');
    return withoutCommas(trimmed(equals == std::string::npos
                                     ? std::string_view(line)
                                     : std::string_view(line).substr(equals + 1)));
}

std::optional<std::string> CalculatorEngine::exactValueOfInput(int index) const {
    if (!options_.carryFullPrecision || !hasCalculationAt(index))
        return std::nullopt;
    const auto at = static_cast<std::size_t>(index);
    if (s_.groups[at].empty() || s_.groups[at].back() != s_.inputLine ||
        s_.exactGroups[at].back().empty())
        return std::nullopt;
    return s_.exactGroups[at].back();
}

CalculatorEngine::Running CalculatorEngine::runningEvaluation(const Calculation& lines,
                                                              const ExactValues& exact,
                                                              std::size_t from,
                                                              bool resultLinesAsValues) const {
    // The running result is a display string, so each step starts from the rounded value:
    // "10", "÷ 3", "× 3" gives 9.99. There is no precedence between lines. With full precision
    // carried, an exact value runs beside it and the shown result is that value rounded; the
    // rounded reading still decides what is "Error" or "∞".
    Running result;
    std::optional<Decimal> value;
    for (std::size_t i = from; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        std::size_t equals = line.find('=');
        if (resultLinesAsValues && equals != std::string_view::npos)
            line = line.substr(equals + 1);
        std::string next = evaluateExpression(result.shown + asArithmetic(line));
        if (options_.carryFullPrecision) {
            if (isNotANumber(next))
                value.reset();
            else if (result.shown.empty())
                value = exactNumber(valueOfLine(lines[i], i < exact.size() ? exact[i] : ""));
            else if (value)
                value = applyExactly(*value, line);
            if (value)
                next = formatResult(value->toDouble());
        }
        result.shown = std::move(next);
    }
    if (value)
        result.exact = keptExact(*value);
    return result;
}

void CalculatorEngine::calculateBtn() {
    const std::string& line = s_.inputLine;
    if (contains(line, "=")) {
        repeatLastOperation();
        return;
    }
    if (line == "+ GST " || line == "- GST " || line == "+ MU ")
        return; // a rate entry without a rate
    if (partCount(line) == 1)
        return;
    if (isBareOperatorLine(line))
        return; // no number after the operator: nothing to compute yet
    finishPending();
}

void CalculatorEngine::repeatLastOperation() {
    if (s_.groups.empty() || s_.isGST || s_.isNGST || s_.isMU)
        return;
    const Calculation& newest = s_.groups.back();
    if (newest.size() < 3 || newest.back() != s_.inputLine)
        return;
    // Only an operator line with its operand is repeated; a GST, percent or mark-up step is not.
    const std::string last = newest[newest.size() - 2];
    if (!isOperatorLine(last) || partCount(last) != 2 || lastPart(last).empty())
        return;
    const std::string_view op = firstPart(last);
    const int tag = op == "+"                ? kTagPlus
                    : op == "-"              ? kTagMinus
                    : op == "×" || op == "*" ? kTagTimes
                    : op == "÷" || op == "/" ? kTagDivide
                                             : -1;
    if (tag < 0)
        return;
    mainMathOperators(tag);
    if (!isFreshOperatorLine(s_.inputLine))
        return; // the result is no number to go on from
    typeOperand(std::string(firstPart(s_.inputLine)), std::string(lastPart(last)));
    finishPending();
}

bool CalculatorEngine::finishRateEntry() {
    if (s_.isMU) {
        s_.isMU = false;
        applyMarkup();
        return true;
    }
    if (s_.isGST || s_.isNGST) {
        applyTypedGst();
        if (s_.isGST)
            s_.isGST = false;
        else
            s_.isNGST = false;
        return true;
    }
    return false;
}

void CalculatorEngine::finishPending() {
    if (finishRateEntry())
        return;
    if (s_.array.size() < 2 && s_.operatorExist)
        return;
    computeEquals();
}

void CalculatorEngine::computeEquals() {
    evaluateAndFile();
}

std::optional<std::size_t> CalculatorEngine::fileArrayAsCalculation() {
    if (s_.array.empty())
        return std::nullopt;
    // An operator key may already have filed the first lines of this calculation; that copy
    // is brought up to date rather than filed twice.
    if (hasCalculationAt(s_.count)) {
        const Calculation& filed = s_.groups[static_cast<std::size_t>(s_.count)];
        if (filed.size() <= s_.array.size() &&
            std::equal(filed.begin(), filed.end(), s_.array.begin())) {
            replaceWithArray(static_cast<std::size_t>(s_.count));
            return static_cast<std::size_t>(s_.count);
        }
    }
    return fileArray();
}

std::optional<std::size_t> CalculatorEngine::evaluateAndFile() {
    if (s_.array.empty() && s_.groups.empty())
        return std::nullopt;

    // Take in the typed line, without a trailing point.
    const std::string typed(withoutTrailingPoint(s_.inputLine));
    if (!s_.calculationString.empty() && !s_.operatorExist)
        appendToArray(typed);

    std::optional<std::size_t> target;
    if (s_.groups.empty()) {
        Running result = runningEvaluation(s_.array, s_.exactArray, 0, false);
        s_.calculationString.clear();
        s_.inputLine = "= " + result.shown;
        appendToArray(s_.inputLine, result.exact);
        target = fileArray();
    } else {
        // A calculation that is not continued is filed once, at count; nothing else on the
        // tape is removed or replaced.
        std::optional<std::size_t> filed;
        if (!s_.isPercentage) {
            if (s_.isContinue) {
                if (!s_.calculationString.empty() && !s_.operatorExist &&
                    hasCalculationAt(s_.count))
                    appendToCalculation(static_cast<std::size_t>(s_.count), typed);
            } else {
                filed = fileArrayAsCalculation();
            }
        }
        s_.calculationString.clear();

        // Continue from the last result line that is not a percent step.
        const std::size_t evaluated = filed.value_or(s_.groups.size() - 1);
        const Calculation& lines = s_.groups[evaluated];
        const ExactValues& exact = s_.exactGroups[evaluated];
        std::size_t from = 0;
        for (std::size_t i = lines.size(); i-- > 0;) {
            if (contains(lines[i], "=") && !contains(lines[i], "%")) {
                from = i;
                break;
            }
        }
        Running result = runningEvaluation(lines, exact, from, from != 0);
        s_.inputLine = "= " + result.shown;
        if (!s_.isPercentage)
            appendToArray(s_.inputLine, result.exact);

        // Write the result line.
        if (s_.isContinue) {
            if (hasCalculationAt(s_.count)) {
                appendToCalculation(static_cast<std::size_t>(s_.count), s_.inputLine, result.exact);
                target = static_cast<std::size_t>(s_.count);
            }
        } else if (filed) {
            replaceWithArray(*filed);
            target = filed;
        } else if (!s_.array.empty()) {
            target = fileArrayAsCalculation(); // a percent step's typed line
        } else {
            // The result ends what was evaluated.
            appendToCalculation(evaluated, s_.inputLine, result.exact);
            target = evaluated;
        }
    }

    clearArray();
    if (!s_.isContinue)
        s_.count = target ? static_cast<int>(*target) + 1 : s_.count + 1;
    reloadTape();
    showTableTip();
    s_.isContinue = !s_.isContinue;
    return target;
}

} // namespace velmora
