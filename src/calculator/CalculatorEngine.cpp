/*
 * Holds the edits of the tape, and the calls out to the screen and the usage reporter. Each edit
 * changes the text lines and the exact values beside them together, so that the two stay the same
 * length, and goes through touchTape, which lowers the mark takeUnchangedTapePrefix later hands
 * out and resets. While groups is empty, array stands in as calculation 0, so changes to it are
 * marked too.
 */
#include "calculator/CalculatorEngine.h"

#include "base/UsageReporter.h"
#include "calculator/ExpressionEvaluator.h"

#include <algorithm>
#include <limits>

namespace velmora {

CalculatorEngine::CalculatorEngine(std::string_view localeId, CalculatorListener* listener,
                                   UsageReporter* reporter)
    : localeId_(localeId), display_(localeId), listener_(listener), reporter_(reporter) {}

void CalculatorEngine::setOptions(const CalculatorOptions& options) {
    options_ = options;
    display_ = NumberDisplay(localeId_, options.display);
}

std::string CalculatorEngine::evaluateExpression(std::string_view text) const {
    // The qualifier is needed: inside the class the bare name finds this member, which hides the
    // free function.
    return velmora::evaluateExpression(text, display_);
}

bool CalculatorEngine::hasCalculationAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < s_.groups.size();
}

// Every change of groups and array goes through the functions below, which remember the
// oldest calculation touched so that a screen reloads only what changed.

void CalculatorEngine::touchTape(std::size_t index) {
    // Both marks only go down here: edits at 3 and then at 1 leave 1. They are separate because
    // taking the prefix resets the first and must not disturb the one undo relies on.
    unchangedTapePrefix_ = std::min(unchangedTapePrefix_, index);
    editFloor_ = std::min(editFloor_, index);
}

std::size_t CalculatorEngine::takeUnchangedTapePrefix() {
    std::size_t prefix = unchangedTapePrefix_;
    // The largest value means nothing was touched since, so a caller can get a prefix greater than
    // the number of calculations.
    unchangedTapePrefix_ = std::numeric_limits<std::size_t>::max();
    return prefix;
}

std::size_t CalculatorEngine::fileCalculation(Calculation lines, ExactValues exact) {
    const std::size_t index = s_.groups.size();
    touchTape(index);
    // Pads with "" for lines that came without an exact value; later pops take one entry from each
    // list and rely on equal lengths.
    exact.resize(lines.size());
    s_.groups.push_back(std::move(lines));
    s_.exactGroups.push_back(std::move(exact));
    s_.count = static_cast<int>(index);
    return index;
}

std::size_t CalculatorEngine::fileArray() {
    return fileCalculation(s_.array, s_.exactArray);
}

void CalculatorEngine::setAsideUnfinishedLines() {
    if (s_.array.empty())
        return;
    // While the tape is empty, array is the first calculation; otherwise it only repeats
    // lines already filed.
    if (s_.groups.empty())
        fileArray();
    // Must follow the filing, which copies array. By then groups is no longer empty, so this
    // clearing marks nothing further.
    clearArray();
}

// On an empty tape "5" waits in array. If "7" then starts another, "5" is filed as calculation 0
// and "7" as calculation 1, with "7" also left in array.
void CalculatorEngine::startCalculation(const std::string& number) {
    setAsideUnfinishedLines();
    appendToArray(number);
    if (!s_.groups.empty())
        fileArray();
}

void CalculatorEngine::appendToCalculation(std::size_t index, const std::string& line,
                                           std::string exact) {
    if (index >= s_.groups.size())
        return;
    touchTape(index);
    s_.groups[index].push_back(line);
    s_.exactGroups[index].push_back(std::move(exact));
}

void CalculatorEngine::eraseCalculation(std::size_t position) {
    if (position >= s_.groups.size())
        return;
    // Later calculations move down one place, so everything from position on counts as changed.
    // count is not adjusted here.
    touchTape(position);
    s_.groups.erase(s_.groups.begin() + static_cast<std::ptrdiff_t>(position));
    s_.exactGroups.erase(s_.exactGroups.begin() + static_cast<std::ptrdiff_t>(position));
}

void CalculatorEngine::replaceCalculation(std::size_t index, Calculation lines) {
    if (index >= s_.groups.size())
        return;
    touchTape(index);
    // Only ever a shorter or longer form of the same calculation: the lines kept keep their
    // exact values.
    s_.exactGroups[index].resize(lines.size());
    // Moved last, because the resize above still needs the size of lines.
    s_.groups[index] = std::move(lines);
}

void CalculatorEngine::replaceWithArray(std::size_t index) {
    if (index >= s_.groups.size())
        return;
    touchTape(index);
    s_.groups[index] = s_.array;
    s_.exactGroups[index] = s_.exactArray;
}

// Taking the last line leaves an empty calculation in groups; removing the entry itself is
// eraseCalculation's work.
void CalculatorEngine::popFromCalculation(std::size_t index) {
    if (index >= s_.groups.size() || s_.groups[index].empty())
        return;
    touchTape(index);
    s_.groups[index].pop_back();
    s_.exactGroups[index].pop_back();
}

void CalculatorEngine::appendToArray(const std::string& line, std::string exact) {
    if (s_.groups.empty())
        touchTape(0); // array is what the tape shows while groups is empty
    s_.array.push_back(line);
    s_.exactArray.push_back(std::move(exact));
}

void CalculatorEngine::popArray() {
    if (s_.array.empty())
        return;
    if (s_.groups.empty())
        touchTape(0);
    s_.array.pop_back();
    s_.exactArray.pop_back();
}

void CalculatorEngine::clearArray() {
    // Tested before the clearing, so that an array already empty does not mark calculation 0 as
    // changed.
    if (s_.groups.empty() && !s_.array.empty())
        touchTape(0);
    s_.array.clear();
    s_.exactArray.clear();
}

// Empties lines and exact values only; count, the input line and the memory keep their values.
void CalculatorEngine::clearTape() {
    touchTape(0);
    s_.groups.clear();
    s_.exactGroups.clear();
    s_.array.clear();
    s_.exactArray.clear();
}

// The edits above never call this, so one key can make several of them and ask for a single
// reload.
void CalculatorEngine::reloadTape() {
    if (listener_)
        listener_->reloadTape();
}

void CalculatorEngine::showTableTip() {
    if (listener_)
        listener_->showTableTip();
}

void CalculatorEngine::entryRefused() {
    if (listener_)
        listener_->entryRefused();
}

void CalculatorEngine::resetKeypadPosition() {
    if (listener_)
        listener_->resetKeypadPosition();
}

void CalculatorEngine::logEvent(const std::string& name) {
    if (reporter_)
        reporter_->logEvent(name);
}

} // namespace velmora
