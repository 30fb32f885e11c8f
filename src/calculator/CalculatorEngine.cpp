#include "calculator/CalculatorEngine.h"

#include "calculator/ExpressionEvaluator.h"

#include <algorithm>

namespace velmora {

CalculatorEngine::CalculatorEngine(std::string_view localeId, CalculatorListener* listener)
    : display_(localeId), listener_(listener) {}

std::string CalculatorEngine::evaluateExpression(std::string_view text) const {
    return velmora::evaluateExpression(text, display_);
}

bool CalculatorEngine::hasCalculationAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < s_.groups.size();
}

void CalculatorEngine::insertCalculation(std::size_t position, Calculation lines) {
    position = std::min(position, s_.groups.size());
    s_.groups.insert(s_.groups.begin() + static_cast<std::ptrdiff_t>(position), std::move(lines));
}

void CalculatorEngine::appendToCalculation(std::size_t index, const std::string& line) {
    if (index < s_.groups.size())
        s_.groups[index].push_back(line);
}

void CalculatorEngine::eraseCalculation(std::size_t position) {
    if (position < s_.groups.size())
        s_.groups.erase(s_.groups.begin() + static_cast<std::ptrdiff_t>(position));
}

void CalculatorEngine::appendToArray(const std::string& line) {
    s_.array.push_back(line);
}

void CalculatorEngine::clearArray() {
    s_.array.clear();
}

void CalculatorEngine::clearTape() {
    s_.groups.clear();
    s_.array.clear();
}

void CalculatorEngine::reloadTape() {
    if (listener_)
        listener_->reloadTape();
}

void CalculatorEngine::showTableTip() {
    if (listener_)
        listener_->showTableTip();
}

void CalculatorEngine::resetKeypadPosition() {
    if (listener_)
        listener_->resetKeypadPosition();
}

} // namespace velmora
