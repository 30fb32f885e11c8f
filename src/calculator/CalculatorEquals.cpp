// The equals key and the running evaluation: a calculation is evaluated line by line against
// the running result, as a desk calculator does, and filed on the tape.

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorText.h"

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
    finishPending();
}

void CalculatorEngine::finishPending() {
    if (s_.array.size() < 2 && s_.operatorExist)
        return;
    computeEquals();
}

void CalculatorEngine::computeEquals() {
    if (s_.array.empty() && s_.groups.empty())
        return;

    // Take in the typed line.
    if (!s_.calculationString.empty() && !s_.operatorExist)
        appendToArray(std::string(withoutTrailingPoint(s_.inputLine)));

    if (s_.groups.empty()) {
        std::string result = runningEvaluation(s_.array, 0, false);
        s_.calculationString.clear();
        s_.inputLine = "= " + result;
        appendToArray(s_.inputLine);
    } else {
        if (!s_.isPercentage) {
            if (s_.isContinue) {
                if (!s_.calculationString.empty() && !s_.operatorExist &&
                    hasCalculationAt(s_.count))
                    appendToCalculation(static_cast<std::size_t>(s_.count), s_.inputLine);
            } else {
                insertCalculation(static_cast<std::size_t>(s_.count), s_.array);
                if (static_cast<std::size_t>(s_.count) + 1 < s_.groups.size())
                    eraseCalculation(0);
            }
        }
        s_.calculationString.clear();

        // Continue from the last result line that is not a percent step.
        const Calculation& newest = s_.groups.back();
        std::size_t from = 0;
        for (std::size_t i = newest.size(); i-- > 0;) {
            if (contains(newest[i], "=") && !contains(newest[i], "%")) {
                from = i;
                break;
            }
        }
        std::string result = runningEvaluation(newest, from, from != 0);
        s_.inputLine = "= " + result;
        if (!s_.isPercentage)
            appendToArray(s_.inputLine);
    }

    // File the calculation.
    if (s_.groups.empty()) {
        insertCalculation(s_.groups.size(), s_.array);
    } else if (!s_.isContinue) {
        insertCalculation(static_cast<std::size_t>(s_.count), s_.array);
        if (static_cast<std::size_t>(s_.count) + 1 < s_.groups.size())
            eraseCalculation(s_.groups.size() - 1);
    } else if (hasCalculationAt(s_.count)) {
        appendToCalculation(static_cast<std::size_t>(s_.count), s_.inputLine);
    }

    clearArray();
    if (!s_.isContinue)
        ++s_.count;
    reloadTape();
    showTableTip();
    s_.isContinue = !s_.isContinue;
}

} // namespace velmora
