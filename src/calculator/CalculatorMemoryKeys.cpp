// The keys of a business desk calculator beyond the four operations: memory (M+, M-, MR and
// memory clear), grand total, a percent key that works like a desk calculator's, and mark-up.

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorText.h"
#include "calculator/Decimal.h"
#include "calculator/ExpressionEvaluator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora {

using namespace calctext;

namespace {

struct PercentStep {
    Decimal amount;
    Decimal result;
};

// A percent step on base `base`: "×" and "÷" work with p/100 itself, "-" takes the share off,
// anything else adds it. None when a division by a zero percentage is asked for.
std::optional<PercentStep> percentStep(std::string_view op, const Decimal& base,
                                       const Decimal& percentage) {
    const Decimal hundred(100);
    if (op == "×" || op == "÷") {
        Decimal amount = percentage / hundred;
        if (op == "×")
            return PercentStep{amount, base * amount};
        if (amount.isZero())
            return std::nullopt;
        return PercentStep{amount, base / amount};
    }
    Decimal amount = base * percentage / hundred;
    return PercentStep{amount, op == "-" ? base - amount : base + amount};
}

} // namespace

void CalculatorEngine::memoryTapped(int tag) {
    switch (tag) {
    case kTagMU:
        s_.isMemory = true;
        markupKey();
        return;
    case kTagMR:
        s_.isMemory = true;
        memoryRecall();
        return;
    case kTagMMinus:
    case kTagMPlus:
        memoryAddOrSubtract(tag);
        return;
    default:
        // Only a faulty keypad layout can send another tag.
        std::fputs("Unknown button tag\n", stderr);
        std::abort();
    }
}

void CalculatorEngine::memoryAddOrSubtract(int tag) {
    // An operator without a number after it has nothing to store; computing there would file
    // the calculation a second time.
    if (isBareOperatorLine(s_.inputLine))
        return;
    s_.isMemory = true;
    const std::size_t typedParts = partCount(s_.calculationString);
    const bool typedNumber = !lastPart(s_.calculationString).empty();
    if (s_.inputLine.ends_with('.'))
        s_.inputLine = std::string(beforePoint(s_.inputLine));
    const bool rateEntry = s_.isGST || s_.isNGST || s_.isMU;
    // An operator line being typed is worked out first; a rate entry is computed instead (as
    // equals would), never evaluated as if it were arithmetic.
    if (!contains(s_.inputLine, "=") && typedParts > 1 && !rateEntry)
        computeEquals();
    if ((s_.operatorExist || rateEntry) && typedNumber)
        finishPending();

    const std::vector<std::string_view> q = parts(s_.inputLine);
    if (q.size() > 2)
        return; // an entry that is still open stores nothing
    const std::string value(q.size() == 2 ? q[1] : q[0]);
    // Memory holds numbers only: "Error" and "∞" cannot be added up later.
    if (!parsePlainNumber(withoutCommas(value)))
        return;
    if (tag == kTagMMinus)
        s_.memoryString.push_back("-" + value);
    else
        s_.memoryString.push_back(s_.memoryString.empty() ? value : "+" + value);
}

void CalculatorEngine::memoryRecall() {
    if (!s_.array.empty() && s_.groups.empty()) {
        // A calculation in progress is filed before the recall.
        fileArray();
        clearArray();
    }
    const bool rateEntry = s_.isMU || s_.isGST || s_.isNGST;
    s_.isMU = s_.isGST = s_.isNGST = false;
    std::string recalled = "0";
    if (!s_.memoryString.empty()) {
        std::string sum;
        for (const std::string& entry : s_.memoryString)
            sum += asArithmetic(withoutCommas(entry));
        std::optional<double> value = readArithmetic(trimmed(sum));
        recalled = value && std::isfinite(*value) ? formatResult(*value) : "Error";
    }
    if (isOperatorLine(s_.inputLine) && !rateEntry && recalled != "Error") {
        // After an operator the value is its operand, as if it had been typed.
        typeOperand(std::string(firstPart(s_.inputLine)), recalled);
        return;
    }
    if (s_.memoryString.empty()) {
        s_.inputLine = "0";
        s_.calculationString = "0";
        clearArray();
    } else {
        s_.inputLine = recalled;
        s_.calculationString = s_.inputLine;
    }
    s_.isContinue = false;
    s_.operatorExist = false;
}

void CalculatorEngine::typeOperand(const std::string& op, const std::string& shown) {
    s_.inputLine = op + " " + shown;
    s_.calculationString = op + " " + withoutCommas(shown);
    s_.numberExist = true;
    s_.isContinue = true;
    s_.operatorExist = false;
}

void CalculatorEngine::clearAllMemery() {
    if (s_.memoryString.empty())
        return;
    s_.memoryString.clear();
    // An operator or rate entry being typed is part of a calculation and stays; wiping it
    // would leave that calculation without its next line.
    if (isOperatorLine(s_.inputLine) || s_.isGST || s_.isNGST || s_.isMU)
        return;
    s_.inputLine = "0";
    s_.calculationString.clear();
}

void CalculatorEngine::markupKey() {
    // There is no selling price for "Error" or "∞", nor for nothing.
    const std::string_view value = shownValue(s_.inputLine);
    if (isNotANumber(value) || value == "0" || value == "0.")
        return;
    s_.isMU = true;
    s_.calculationString.clear();
    const std::string line = s_.inputLine;
    const std::vector<std::string_view> p = parts(line);
    if (line.ends_with('.'))
        s_.inputLine = std::string(beforePoint(line));
    const bool hasNumber = !p.back().empty();
    const bool handOver = (!contains(s_.inputLine, "MU") && hasNumber) || s_.array.size() > 1;
    if (handOver) {
        if (s_.isGST || s_.isNGST) {
            s_.isGST = s_.isNGST = false;
        } else {
            if (hasNumber && p.size() > 1) {
                if (s_.groups.empty())
                    appendToArray(s_.inputLine);
                else if (p[0] != "=")
                    appendToCalculation(static_cast<std::size_t>(std::max(s_.count, 0)),
                                        s_.inputLine);
            }
            if (contains(s_.inputLine, "=")) {
                // The result already stands on the tape.
            } else if (p.size() < 2) {
                startCalculation(s_.inputLine);
                if (!s_.groups.empty())
                    clearArray();
                reloadTape();
            } else {
                // An operator line such as "+ 20": the mark-up applies to its result.
                s_.operatorExist = false;
                computeEquals();
            }
        }
    }
    // The mark-up entry replaces a GST entry that was open without a rate.
    s_.isGST = s_.isNGST = false;
    s_.inputLine = "+ MU ";
}

void CalculatorEngine::applyMarkup() {
    const std::string line = s_.inputLine;
    const std::string marginText(withoutTrailingPoint(lastPart(line)));
    std::optional<double> margin = parsePlainNumber(withoutCommas(marginText));
    std::optional<double> cost;
    if (s_.groups.empty()) {
        if (!s_.array.empty())
            cost = parsePlainNumber(withoutCommas(s_.array.back()));
    } else if (hasCalculationAt(s_.count) &&
               !s_.groups[static_cast<std::size_t>(s_.count)].empty()) {
        const std::string last =
            withoutCommas(s_.groups[static_cast<std::size_t>(s_.count)].back());
        const std::vector<std::string_view> costParts = parts(last);
        cost = parsePlainNumber(costParts.size() > 1 ? costParts[1] : costParts[0]);
    }
    if (!margin || !cost) {
        // Nothing to mark up: "Error" rather than an entry left half open.
        s_.inputLine = "Error";
        s_.calculationString.clear();
        return;
    }

    // Margin pricing: the margin is a share of the selling price. At 100 % there is no price
    // ("∞"); above it the price would turn negative, which is no price either.
    const double factor = *margin / -100 + 1;
    const double price = *cost / factor;
    const double profit = price - *cost;
    const bool undefined = *margin > 100;
    const std::string stepLine =
        "+ MU " + marginText + " %  = " + (undefined ? "Error" : formatResult(profit));
    const std::string resultLine = "= " + (undefined ? std::string("Error") : formatResult(price));
    if (s_.groups.empty()) {
        appendToArray(stepLine);
        appendToArray(resultLine);
        fileArray();
    } else {
        appendToCalculation(static_cast<std::size_t>(s_.count), stepLine);
        appendToCalculation(static_cast<std::size_t>(s_.count), resultLine);
    }
    s_.inputLine = resultLine;
    reloadTape();
    s_.operatorExist = false;
    s_.pointExist = false;
    s_.calculationString.clear();
    clearArray();
}

void CalculatorEngine::GTTapped() {
    if (s_.groups.empty())
        return;
    s_.calculationString.clear();
    bool first = true;
    for (std::size_t c = 0; c < s_.groups.size(); ++c) {
        const Calculation& calculation = s_.groups[c];
        if (calculation.empty())
            continue;
        const std::string& last = calculation.back();
        std::size_t equals = last.find('=');
        if (equals == std::string::npos)
            continue;
        std::string_view value = std::string_view(last).substr(equals + 1);
        value = value.substr(0, value.find('=')); // the second piece of a split at "="
        // With full precision carried the total adds the exact results.
        if (options_.carryFullPrecision && !s_.exactGroups[c].back().empty())
            value = s_.exactGroups[c].back();
        if (first || contains(last, "-"))
            s_.calculationString += value;
        else
            s_.calculationString += "+" + std::string(value);
        first = false;
    }
    s_.isContinue = false;
    // The total replaces the line, so a rate entry that was open is given up.
    s_.isGST = s_.isNGST = s_.isMU = false;
    // The grand total is shown without "= " and is not written to the tape.
    s_.inputLine = evaluateExpression(s_.calculationString);
    s_.calculationString = s_.inputLine;
    // Like a recalled memory it is a figure to calculate with, not digits to type onto: the next
    // digit starts a new number.
    s_.isMemory = true;
    clearArray();
}

void CalculatorEngine::percentBtn() {
    const std::string t(trimmed(s_.inputLine));
    if (t == "0" || t == "0." || t == "= 0")
        return;
    // A percent of nothing: an operator with no number after it changes nothing, and neither
    // does a percent of "Error" or "∞".
    if (isBareOperatorLine(s_.inputLine) || isNotANumber(shownValue(s_.inputLine)))
        return;
    // Nor does a rate entry whose rate is not typed yet: it stays open.
    if ((s_.isMU || s_.isGST || s_.isNGST) && lastPart(s_.inputLine).empty())
        return;
    if (finishRateEntry())
        return;
    if (s_.inputLine.ends_with('.'))
        s_.inputLine = std::string(beforePoint(s_.inputLine));
    const std::string line = s_.inputLine;
    const std::vector<std::string_view> p = parts(line);
    const std::string_view op = p[0];
    auto fail = [this] {
        s_.inputLine = "Error";
        s_.calculationString.clear();
    };

    if (s_.groups.empty()) {
        // A plain number typed after unfinished lines is a number of its own.
        if (s_.array.empty() || p.size() == 1) {
            percentOfNumber();
            return;
        }
        if (p.size() > 1)
            s_.calculationString = withoutCommas(p[1]);
        std::optional<Decimal> percentage = parseDecimal(s_.calculationString);
        std::string lines;
        for (const std::string& line : s_.array)
            lines += asArithmetic(line);
        std::optional<double> base = evaluateToNumber(lines);
        std::optional<PercentStep> step =
            percentage && base ? percentStep(op, Decimal::fromDouble(*base), *percentage)
                               : std::nullopt;
        if (!step)
            return fail();
        appendToArray(std::string(op) + " " + formatEntryNumber(s_.calculationString) +
                      " %  = " + formatResult(step->amount.toDouble()));
        appendToArray("= " + formatResult(step->result.toDouble()));
        s_.inputLine = s_.array.back();
        fileArray();
    } else {
        if (p.size() == 1 || contains(t, "=")) {
            percentOfNumber();
            return;
        }
        s_.isPercentage = true;
        const Decimal percentage = parseDecimal(p[1]).value_or(Decimal());
        // Evaluates the calculation so far without the percentage line and appends its result
        // as the base line, which the step lines below replace.
        const std::optional<std::size_t> target = evaluateAndFile();
        if (partCount(s_.inputLine) > 1)
            s_.calculationString = withoutCommas(parts(s_.inputLine)[1]);
        std::optional<Decimal> base = parseDecimal(s_.calculationString);
        std::optional<PercentStep> step = base ? percentStep(op, *base, percentage) : std::nullopt;
        if (target)
            popFromCalculation(*target);
        if (!step) {
            // The tape goes back to what it was: the base line is gone, and a calculation
            // that held only it goes too.
            if (target && s_.groups[*target].empty()) {
                eraseCalculation(*target);
                s_.count = std::min(s_.count, static_cast<int>(s_.groups.size()));
            }
            reloadTape();
            return fail();
        }
        const std::size_t into = target.value_or(s_.groups.size() - 1);
        appendToCalculation(into, std::string(op) + " " + std::string(p[1]) +
                                      " %  = " + formatResult(step->amount.toDouble()));
        appendToCalculation(into, "= " + formatResult(step->result.toDouble()));
        s_.inputLine = s_.groups[into].back();
    }
    reloadTape();
    showTableTip();
    s_.calculationString.clear();
    clearArray();
}

void CalculatorEngine::percentOfNumber() {
    const std::vector<std::string_view> p = parts(s_.inputLine);
    const std::string number(p.size() < 2 ? std::string_view(s_.inputLine) : p[1]);
    std::optional<double> value = parsePlainNumber(withoutCommas(number));
    if (!value)
        return; // not a number: nothing changes
    s_.calculationString = number;
    setAsideUnfinishedLines();
    const std::string shown = formatResult(*value / 100);
    appendToArray(number + " %  = " + shown);
    appendToArray("= " + shown);
    s_.inputLine = s_.array.back();
    fileArray();
    reloadTape();
    s_.operatorExist = true;
    s_.pointExist = false;
    s_.calculationString.clear();
    clearArray();
}

} // namespace velmora
