// The equals key and the running evaluation: a calculation is evaluated line by line against
// the running result, as a desk calculator does, and filed on the tape.

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorText.h"

#include <algorithm>

namespace velmora {

using namespace calctext;

std::string CalculatorEngine::runningEvaluation(const Calculation& lines, std::size_t from,
                                                bool resultLinesAsValues) const {
    // The running result is a display string, so each step starts from the rounded value:
    // "10", "÷ 3", "× 3" gives 9.99. There is no precedence between lines.
    std::string result;
    for (std::size_t i = from; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        std::size_t equals = line.find('=');
        if (resultLinesAsValues && equals != std::string_view::npos)
            line = line.substr(equals + 1);
        result = evaluateExpression(result + std::string(line));
    }
    return result;
}

void CalculatorEngine::calculateBtn() {
    const std::string& line = s_.inputLine;
    if (contains(line, "="))
        return; // the result is already shown
    if (line == "+ GST " || line == "- GST " || line == "+ MU ")
        return; // a rate entry without a rate
    if (partCount(line) == 1)
        return;
    if (isBareOperatorLine(line))
        return; // no number after the operator: nothing to compute yet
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
            replaceCalculation(static_cast<std::size_t>(s_.count), s_.array);
            return static_cast<std::size_t>(s_.count);
        }
    }
    return fileCalculation(s_.array);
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
        std::string result = runningEvaluation(s_.array, 0, false);
        s_.calculationString.clear();
        s_.inputLine = "= " + result;
        appendToArray(s_.inputLine);
        target = fileCalculation(s_.array);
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
        std::size_t from = 0;
        for (std::size_t i = lines.size(); i-- > 0;) {
            if (contains(lines[i], "=") && !contains(lines[i], "%")) {
                from = i;
                break;
            }
        }
        std::string result = runningEvaluation(lines, from, from != 0);
        s_.inputLine = "= " + result;
        if (!s_.isPercentage)
            appendToArray(s_.inputLine);

        // Write the result line.
        if (s_.isContinue) {
            if (hasCalculationAt(s_.count)) {
                appendToCalculation(static_cast<std::size_t>(s_.count), s_.inputLine);
                target = static_cast<std::size_t>(s_.count);
            }
        } else if (filed) {
            replaceCalculation(*filed, s_.array);
            target = filed;
        } else if (!s_.array.empty()) {
            target = fileArrayAsCalculation(); // a percent step's typed line
        } else {
            appendToCalculation(evaluated, s_.inputLine); // the result ends what was evaluated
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
