// Keys that build the line being typed: digits, "00", point, the four operators, the sign
// key, backspace, clear entry and all clear.

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorText.h"

#include <algorithm>
#include <utility>

namespace velmora {

using namespace calctext;

namespace {

bool isDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view keyText(int tag) {
    static constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4",
                                                   "5", "6", "7", "8", "9"};
    if (tag >= 0 && tag <= 9)
        return kDigits[tag];
    return tag == CalculatorEngine::kTagDoubleZero ? "00" : ".";
}

std::string_view operatorTitle(int tag) {
    switch (tag) {
    case CalculatorEngine::kTagPlus:
        return "+";
    case CalculatorEngine::kTagMinus:
        return "-";
    case CalculatorEngine::kTagTimes:
        return "×";
    case CalculatorEngine::kTagDivide:
        return "÷";
    default:
        return "";
    }
}

} // namespace

std::string CalculatorEngine::formatEntryNumber(std::string_view text) const {
    std::string digits = withoutCommas(text);
    if (digits.empty())
        return "";
    std::string_view rest = digits;
    std::string sign;
    if (rest.front() == '-') {
        sign = "-";
        rest.remove_prefix(1);
        if (rest.empty())
            return sign;
    }
    bool endsWithPoint = rest.ends_with('.');
    std::size_t point = rest.find('.');
    std::string_view integer = rest.substr(0, point);
    std::optional<std::string_view> fraction;
    if (point != std::string_view::npos) {
        std::string_view after = rest.substr(point + 1);
        fraction = after.substr(0, after.find('.'));
    }
    if (!isDigits(integer))
        return sign + std::string(rest);

    std::string out = sign;
    if (integer.empty())
        out += "0";
    else if (integer.size() >= 2 && integer.find_first_not_of('0') == std::string_view::npos)
        out += integer; // "00" is shown as typed, not as 0
    else
        out += display_.groupDigits(integer);
    if (endsWithPoint)
        out += ".";
    else if (fraction) {
        out += ".";
        out += *fraction;
    }
    return out;
}

void CalculatorEngine::buttonPressed(int tag) {
    // A digit past what a number can hold is refused whole, leaving the line as it was.
    struct Line {
        std::string inputLine, calculationString;
        bool numberExist, operatorExist, isMemory, pointExist, isContinue;
    };
    Line before{s_.inputLine, s_.calculationString, s_.numberExist, s_.operatorExist,
                s_.isMemory,  s_.pointExist,        s_.isContinue};
    typeKey(tag);
    // A rate is no amount: its entry keeps to the line's length, as it always has.
    const std::string number = withoutCommas(lastPart(s_.calculationString));
    const bool fits = s_.isGST || s_.isNGST || s_.isMU ? charCount(s_.inputLine) <= kEntryLimit
                                                       : significantDigits(number) <= kMostDigits &&
                                                             charCount(number) <= kEntryLimit;
    if (fits)
        return;
    s_.inputLine = std::move(before.inputLine);
    s_.calculationString = std::move(before.calculationString);
    s_.numberExist = before.numberExist;
    s_.operatorExist = before.operatorExist;
    s_.isMemory = before.isMemory;
    s_.pointExist = before.pointExist;
    s_.isContinue = before.isContinue;
    entryRefused();
}

void CalculatorEngine::typeKey(int tag) {
    s_.numberExist = true;
    s_.operatorExist = false;
    if (s_.isMemory) {
        // A digit after a memory key starts a fresh number; a value recalled after an operator
        // is replaced, the operator stays.
        s_.isMemory = false;
        if (isOperatorLine(s_.calculationString) && !s_.isMU && !s_.isGST && !s_.isNGST) {
            s_.calculationString = std::string(firstPart(s_.calculationString)) + " ";
            s_.inputLine = s_.calculationString;
        } else {
            s_.inputLine.clear();
            s_.calculationString.clear();
        }
    } else if (isNotANumber(s_.inputLine)) {
        // Digits never join "Error" or "∞" (a grand total or a failed key): they start afresh.
        s_.inputLine.clear();
        s_.calculationString.clear();
    } else if (s_.inputLine.starts_with("= ")) {
        // Nor do they join a result (one that undo brought back, or "= Error"): a number
        // typed after a result is a new number.
        s_.calculationString.clear();
    }
    // Read after a fresh start, whose line has no point any more.
    s_.pointExist = contains(s_.inputLine, ".");

    if (tag >= 0 && tag <= 9) {
        if (tag == 0 && s_.inputLine == "0") {
            s_.numberExist = false;
            return;
        }
        s_.calculationString += keyText(tag);
    } else if (tag == kTagDoubleZero) {
        if (s_.inputLine == "0" || lastPart(s_.inputLine) == "0") {
            s_.numberExist = false;
            return;
        }
        s_.calculationString += "00";
    } else if (tag == kTagPoint) {
        if (contains(s_.inputLine, "=")) {
            s_.calculationString += "0.";
            s_.pointExist = true;
        } else if (!s_.pointExist) {
            s_.calculationString += ".";
        }
    }

    {
        std::vector<std::string_view> p = parts(s_.calculationString);
        if (p.size() < 2) {
            s_.isContinue = false;
        } else {
            s_.isContinue = true;
            // The number after an operator never keeps a leading zero: "+ 05" becomes "+ 5".
            if (p[1].starts_with('0')) {
                if (tag != kTagDoubleZero && !contains(s_.calculationString, "0."))
                    s_.calculationString = std::string(p[0]) + " " + std::string(keyText(tag));
            } else if (p[1].starts_with('.')) {
                s_.calculationString = std::string(p[0]) + " 0.";
            }
        }
    }

    std::vector<std::string_view> p = parts(s_.calculationString);
    std::string shown;
    if (p.size() < 2) {
        shown = s_.calculationString == "." ? "0." : s_.calculationString;
        s_.inputLine = formatEntryNumber(shown);
    } else {
        shown = std::string(p.back());
        s_.inputLine = std::string(p[0]) + " " + formatEntryNumber(shown);
    }
    // A kept tape from an earlier version may hold a rate key's step as undo once left it
    // ("+ GST  +18"): digits typed onto it make a typed rate.
    if ((s_.isMU || s_.isGST || s_.isNGST) && shown.starts_with('+'))
        shown.erase(0, 1);
    if (s_.isMU)
        s_.inputLine = "+ MU " + formatEntryNumber(shown);
    else if (s_.isGST)
        s_.inputLine = "+ GST " + formatEntryNumber(shown);
    else if (s_.isNGST)
        s_.inputLine = "- GST " + formatEntryNumber(shown);
}

void CalculatorEngine::mainMathOperators(int tag) {
    mainMathOperators(tag, operatorTitle(tag));
}

void CalculatorEngine::mainMathOperators(int tag, std::string_view title) {
    // Plus or minus first applies to 0, as on a desk calculator: "- 500" is a refund of 500.
    // Times or divide there could only ever give 0, and stay ignored.
    if (s_.inputLine == "0" && (tag == kTagPlus || tag == kTagMinus)) {
        s_.calculationString = "0";
        s_.numberExist = true;
        s_.operatorExist = false;
    } else if (s_.inputLine == "0" || s_.inputLine == "0." || s_.inputLine == "= 0") {
        return;
    }
    // "Error" and "∞" are no numbers to calculate with: an operator does nothing on them, and a
    // digit starts afresh.
    if (isNotANumber(shownValue(s_.inputLine)))
        return;

    // An operator finishes a pending rate entry; one without a rate is dropped, and the
    // operator then continues the calculation the entry was opened on.
    const bool rateEntry = s_.isMU || s_.isGST || s_.isNGST;
    const bool emptyEntry = rateEntry && lastPart(s_.inputLine).empty();
    if (emptyEntry) {
        s_.isMU = s_.isGST = s_.isNGST = false;
        s_.calculationString.clear();
    } else if (rateEntry) {
        finishRateEntry();
        // A mark-up or tax that came out as "Error" or "∞" is not continued either.
        if (isNotANumber(shownValue(s_.inputLine)))
            return;
    }

    if (!s_.numberExist && !emptyEntry) {
        // Operator replacement on a line without a number.
        std::vector<std::string_view> p = parts(s_.calculationString);
        if (p.size() >= 2) {
            std::string symbol = title == "÷" ? "/" : title == "×" ? "*" : std::string(title);
            s_.calculationString = symbol + " " + std::string(p[1]);
            s_.inputLine = s_.calculationString;
            lastOperator_ = OperatorMoment{s_.isContinue, tapeShape()};
        }
        return;
    }

    // Hand the typed line over.
    std::size_t typedParts = partCount(s_.calculationString);
    if (s_.calculationString.ends_with('.') &&
        std::count(s_.calculationString.begin(), s_.calculationString.end(), '.') == 1) {
        s_.calculationString.pop_back();
        std::vector<std::string_view> p = parts(s_.calculationString);
        s_.inputLine = p.size() < 2 ? formatEntryNumber(s_.calculationString)
                                    : std::string(p[0]) + " " + formatEntryNumber(p.back());
    }
    if (typedParts == 1)
        s_.operatorExist = false;
    if (typedParts == 1 && !s_.calculationString.empty()) {
        startCalculation(s_.inputLine);
        reloadTape();
    } else if (!s_.operatorExist && !s_.calculationString.empty()) {
        const std::string line = s_.inputLine;
        appendToArray(line);
        if (!s_.groups.empty()) {
            if (s_.isContinue) {
                if (hasCalculationAt(s_.count))
                    appendToCalculation(static_cast<std::size_t>(s_.count), line);
                else
                    fileCalculation({line});
            } else {
                fileArray();
            }
        }
        reloadTape();
    }

    s_.isMemory = false;
    s_.operatorExist = true;
    s_.currentSign = true;
    s_.pointExist = false;
    s_.isPercentage = false;
    s_.inputLine = "0";
    s_.calculationString.clear();
    std::string_view start = tag == kTagPlus     ? "+ "
                             : tag == kTagMinus  ? "- "
                             : tag == kTagTimes  ? "× "
                             : tag == kTagDivide ? "÷ "
                                                 : "";
    if (start.empty())
        return;
    s_.calculationString = start;
    s_.inputLine = s_.calculationString;
    lastOperator_ = OperatorMoment{s_.isContinue, tapeShape()};
}

CalculatorEngine::TapeShape CalculatorEngine::tapeShape() const {
    return {s_.count, s_.groups.size(), s_.array.size()};
}

void CalculatorEngine::signBtn() {
    static constexpr std::string_view kIgnored[] = {"+ GST ", "- GST ", "+ MU ", "+ ",
                                                    "× ",     "÷ ",     "- "};
    if (std::find(std::begin(kIgnored), std::end(kIgnored), s_.inputLine) != std::end(kIgnored))
        return;

    // Before any digit there is no number to sign.
    if (!s_.numberExist)
        return;
    std::vector<std::string> p;
    for (std::string_view piece : parts(s_.inputLine))
        p.emplace_back(piece);
    bool rateEntry = s_.isMU || s_.isGST || s_.isNGST;
    // A rate entry is "+ GST 18": anything else has no rate to sign.
    if (rateEntry && p.size() != 3)
        return;
    // A result line becomes a plain number, whichever way its sign turns.
    bool resultTurnedIntoNumber = p.size() >= 2 && p[0] == "=";
    if (resultTurnedIntoNumber)
        p.erase(p.begin());
    // Follow the sign of the number actually shown: the flag can be left over from an
    // earlier line (a result, a memory value), and toggling by it would drop a digit.
    std::string_view number = rateEntry ? (p.size() >= 3 ? std::string_view(p[2]) : "")
                                        : std::string_view(p.size() >= 2 ? p[1] : p[0]);
    // "Error" and "∞" take no sign, and neither does zero.
    if (isNotANumber(number) || isZeroNumber(number))
        return;
    s_.currentSign = !number.starts_with('-');
    if (s_.currentSign) {
        if (!rateEntry)
            s_.inputLine = p.size() >= 2 ? p[0] + " -" + p[1] : "-" + p[0];
        else if (p.size() >= 3)
            s_.inputLine = p[0] + " " + p[1] + " -" + p[2];
    } else if (!rateEntry) {
        s_.inputLine = p.size() >= 2 ? p[0] + " " + std::string(dropFirstChar(p[1]))
                                     : std::string(dropFirstChar(p[0]));
    } else if (p.size() >= 3) {
        s_.inputLine = p[0] + " " + p[1] + " " + std::string(dropFirstChar(p[2]));
    }
    if (resultTurnedIntoNumber) {
        s_.isContinue = false;
        s_.operatorExist = false;
    }
    s_.calculationString = s_.inputLine;
    s_.currentSign = !s_.currentSign;
}

void CalculatorEngine::clearTapped() {
    const std::string line = s_.inputLine;
    if (isFreshOperatorLine(line))
        return;
    bool rateEntry = s_.isGST || s_.isNGST || s_.isMU;
    if (rateEntry && lastPart(line).empty()) {
        s_.calculationString.clear();
        return;
    }

    auto resetLine = [this] {
        s_.inputLine = "0";
        s_.calculationString.clear();
        resetKeypadPosition();
    };
    auto setBoth = [this](std::string text) {
        s_.inputLine = text;
        s_.calculationString = std::move(text);
    };

    // A result being shortened becomes a plain number, and "Error" or "∞" has no digit to
    // take off: the line starts afresh.
    const bool result = shownValue(line) != trimmed(line);
    if (result)
        s_.isContinue = false;
    if (isNotANumber(shownValue(line)))
        return resetLine();
    const std::string cleaned = withoutCommas(result ? shownValue(line) : trimmed(line));
    if (charCount(cleaned) <= 1)
        return resetLine();
    std::vector<std::string> p;
    for (std::string_view piece : parts(cleaned))
        p.emplace_back(piece);
    const std::string last = p.back();
    if (last.empty())
        return resetLine();
    std::string shortened(charCount(last) < 2 ? std::string_view() : dropLastChar(last));
    if (shortened.starts_with('-') && isZeroNumber(shortened))
        shortened.erase(0, 1); // "-0.5" shortened is "0.", not "-0."

    if (p.size() >= 2) {
        if (shortened.empty() || shortened == "-") {
            setBoth(rateEntry ? p[0] + " " + p[1] + " 0" : p[0] + " 0");
            return;
        }
        std::string number = formatEntryNumber(shortened);
        if (rateEntry)
            setBoth(p[0] + " " + p[1] + " " + number);
        else
            setBoth(p[0] + " " + number);
    } else {
        if (shortened.empty() || shortened == "-")
            return resetLine();
        setBoth(formatEntryNumber(shortened));
    }
    s_.pointExist = false;
    s_.currentSign = true;
}

void CalculatorEngine::clearEntry() {
    const std::string line = s_.inputLine;
    s_.pointExist = false;
    s_.currentSign = true;
    if (s_.isGST || s_.isNGST || s_.isMU) {
        // The rate goes; the entry waits for another.
        s_.inputLine = s_.isMU ? "+ MU " : s_.isGST ? "+ GST " : "- GST ";
        s_.calculationString.clear();
        return;
    }
    if (isOperatorLine(line)) {
        // The operand goes; the operator stays, waiting for another, as right after its key.
        if (isBareOperatorLine(line))
            return;
        s_.inputLine = std::string(firstPart(line)) + " ";
        s_.calculationString = s_.inputLine;
        s_.operatorExist = true;
        s_.isMemory = false;
        if (lastOperator_ && lastOperator_->tape == tapeShape())
            s_.isContinue = lastOperator_->isContinue;
        return;
    }
    // A first number, a result, "Error": the line starts afresh, as backspace leaves it once
    // nothing is left to take off; the tape is not touched.
    if (shownValue(line) != trimmed(line))
        s_.isContinue = false;
    s_.isMemory = false;
    s_.inputLine = "0";
    s_.calculationString.clear();
    resetKeypadPosition();
}

bool CalculatorEngine::hasTypedNumber() const {
    const std::string& line = s_.inputLine;
    return !s_.calculationString.empty() && line != "0" && !line.starts_with("= ") &&
           !lastPart(line).empty();
}

void CalculatorEngine::AllClear() {
    clearAll();
}

void CalculatorEngine::clearAll() {
    // Everything goes, every flag included (one left over, such as a percent step's, would
    // steer the next calculation); what was there is kept for undo.
    const bool anything =
        !s_.groups.empty() || !s_.array.empty() || !s_.memoryString.empty() || s_.inputLine != "0";
    if (anything) {
        cleared_ = std::exchange(s_, CalculatorState());
        clearUndoable_ = true;
    } else {
        s_ = CalculatorState();
    }
    lastOperator_.reset();
    touchTape(0);
    reloadTape();
    resetKeypadPosition();
}

} // namespace velmora
