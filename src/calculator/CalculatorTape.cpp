// Undo and sharing of the tape.

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorText.h"

#include <iterator>
#include <limits>
#include <utility>

namespace velmora {

using namespace calctext;

namespace {

// A step line turned back into the entry it came from: "+ GST 18% =  18" gives "+ GST 18",
// "+ MU 25 %  = 33.33" gives "+ MU 25", "+ 10 %  = 12" gives "+ 10".
struct TakenBackStep {
    std::string line;
    bool isGST = false;
    bool isNGST = false;
    bool isMU = false;
};

TakenBackStep takeBack(const std::string& line) {
    const std::string beforePercent = line.substr(0, line.find('%'));
    if (contains(line, "- GST"))
        return {beforePercent, false, true, false};
    if (contains(line, "+ GST"))
        return {beforePercent, true, false, false};
    if (contains(line, "MU"))
        return {std::string(dropLastChar(beforePercent)), false, false, true};
    if (contains(line, "%"))
        return {std::string(dropLastChar(beforePercent))};
    return {line};
}

// "+ GST  +18% =  180": the tax line of a rate key (a typed entry has one blank after "GST").
bool isRateKeyStep(std::string_view line) {
    return line.starts_with("+ GST  ") || line.starts_with("- GST  ");
}

// "= 15", "= Error": a result, as equals writes it.
bool isResultLine(std::string_view line) {
    return line.starts_with("= ") && partCount(line) == 2;
}

} // namespace

void CalculatorEngine::reversTapped() {
    s_.isNGST = s_.isGST = s_.isMU = false;
    s_.isPercentage = false;
    if (s_.groups.empty()) {
        if (s_.array.empty()) {
            s_.calculationString = s_.inputLine = "0";
        } else {
            s_.inputLine = s_.array.back();
            s_.calculationString = s_.inputLine;
            popArray();
        }
    } else {
        // Result lines of the newest calculation go; a GST breakdown goes with its CGST and
        // SGST lines (or its IGST line); the step before them comes back to the input line. A line
        // handed over after the last result is itself the last step, and the result of an earlier
        // GST, percent or mark-up step ends the scan: lines before it belong to that step.
        const Calculation& newest = s_.groups.back();
        Calculation w = newest;
        const bool endsWithResult = !newest.empty() && newest.back().starts_with("= ");
        for (std::size_t i = newest.size(); endsWithResult && i-- > 0;) {
            const std::string& line = newest[i];
            if (contains(line, "SGST")) {
                w.resize(w.size() >= 2 ? w.size() - 2 : 0);
                break;
            }
            if (contains(line, "IGST")) {
                w.resize(w.size() >= 1 ? w.size() - 1 : 0);
                break;
            }
            if (contains(line, "%") && contains(line, "="))
                break;
            const bool closesEarlierStep =
                i + 1 < newest.size() && i > 0 &&
                (contains(newest[i - 1], "SGST") || contains(newest[i - 1], "IGST") ||
                 contains(newest[i - 1], "%"));
            if (closesEarlierStep)
                break;
            if (contains(line, "=") && !w.empty())
                w.pop_back();
        }
        // A rate key's step is not an entry a key could have typed: it comes back as the amount
        // it taxed. A result stays on the tape and shows as it did when it was worked out; a
        // number typed as the amount comes back onto the input line like any typed line.
        if (!w.empty() && isRateKeyStep(w.back())) {
            w.pop_back();
            if (!w.empty() && isResultLine(w.back())) {
                clearArray();
                const std::size_t newestIndex = s_.groups.size() - 1;
                replaceCalculation(newestIndex, w);
                s_.count = static_cast<int>(newestIndex);
                s_.inputLine = w.back();
                s_.calculationString.clear();
                s_.isContinue = false;
                s_.numberExist = true;
                s_.operatorExist = false;
                reloadTape();
                return;
            }
        }
        if (!w.empty()) {
            TakenBackStep step = takeBack(w.back());
            s_.inputLine = step.line;
            s_.isGST = step.isGST;
            s_.isNGST = step.isNGST;
            s_.isMU = step.isMU;
            s_.calculationString = s_.inputLine;
            w.pop_back();
            // Lines handed over since the last result are in the tape already; kept here too
            // they would be filed a second time by the next operator.
            clearArray();
            // The step came from the newest calculation, so that is where the rest goes back,
            // and it is the calculation in progress again (count may have moved past it).
            const std::size_t newestIndex = s_.groups.size() - 1;
            s_.count = static_cast<int>(newestIndex);
            replaceCalculation(newestIndex, w);
            s_.isContinue = true;
            if (w.empty()) {
                eraseCalculation(newestIndex);
                if (s_.count > 0)
                    --s_.count;
                s_.isContinue = false;
            }
        }
    }
    s_.numberExist = true;
    s_.operatorExist = false;
    reloadTape();
}

namespace {

// A copy of `state` that holds only its calculations from `from` on: what undo may change.
CalculatorState copyFrom(CalculatorState& state, std::size_t from) {
    std::vector<Calculation> groups = std::move(state.groups);
    std::vector<ExactValues> exactGroups = std::move(state.exactGroups);
    CalculatorState copy = state;
    state.groups = std::move(groups);
    state.exactGroups = std::move(exactGroups);
    const auto first = static_cast<std::ptrdiff_t>(from);
    copy.groups.assign(state.groups.begin() + first, state.groups.end());
    copy.exactGroups.assign(state.exactGroups.begin() + first, state.exactGroups.end());
    return copy;
}

} // namespace

void CalculatorEngine::undo() {
    UndoneStep step;
    if (clearUndoable_) {
        step.wasClear = true;
        clearUndoable_ = false;
        s_ = std::exchange(cleared_, CalculatorState());
        lastOperator_.reset();
        touchTape(0);
        reloadTape();
    } else {
        step.from = s_.groups.empty() ? 0 : s_.groups.size() - 1;
        step.before = copyFrom(s_, step.from);
        editFloor_ = std::numeric_limits<std::size_t>::max();
        reversTapped();
        // Undo only ever works on the newest calculation; should it reach further, the copy
        // could not put the tape back, and nothing is offered for redo.
        if (editFloor_ < step.from) {
            redo_.clear();
            return;
        }
    }
    if (redo_.size() == kRedoDepth)
        redo_.erase(redo_.begin());
    redo_.push_back(std::move(step));
}

void CalculatorEngine::redo() {
    if (redo_.empty())
        return;
    UndoneStep step = std::move(redo_.back());
    redo_.pop_back();
    if (step.wasClear) {
        clearAll();
        return;
    }
    if (s_.groups.size() < step.from) {
        redo_.clear();
        return;
    }
    std::vector<Calculation> groups = std::move(s_.groups);
    std::vector<ExactValues> exactGroups = std::move(s_.exactGroups);
    groups.resize(step.from);
    exactGroups.resize(step.from);
    std::move(step.before.groups.begin(), step.before.groups.end(), std::back_inserter(groups));
    std::move(step.before.exactGroups.begin(), step.before.exactGroups.end(),
              std::back_inserter(exactGroups));
    s_ = std::move(step.before);
    s_.groups = std::move(groups);
    s_.exactGroups = std::move(exactGroups);
    lastOperator_.reset();
    touchTape(step.from);
    reloadTape();
}

void CalculatorEngine::forgetUndone() {
    redo_.clear();
    if (clearUndoable_) {
        clearUndoable_ = false;
        cleared_ = CalculatorState();
    }
}

void CalculatorEngine::restoreState(CalculatorState state) {
    forgetUndone();
    s_ = std::move(state);
    lastOperator_.reset();
    touchTape(0);
    reloadTape();
}

std::string CalculatorEngine::shareText() const {
    if (s_.groups.empty())
        return join(s_.array, "\n");
    std::string text;
    for (std::size_t i = 0; i < s_.groups.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += join(s_.groups[i], "\n");
    }
    return text;
}

} // namespace velmora
