#pragma once
// What velmora-calc prints: the tape as a printing calculator would, or the engine's state as
// one JSON object.

#include "calculator/CalculatorEngine.h"

#include <string>

namespace velmora::cli {

// The tape's calculations right-aligned, a blank line between them, a rule, the input line.
std::string renderTape(const CalculatorState& state);

// {"inputLine", "groups", "array", "memory", "count"}, lines exactly as the engine holds them.
std::string renderJson(const CalculatorState& state);

} // namespace velmora::cli
