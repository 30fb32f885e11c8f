#pragma once
// The kept tape on disk: the calculator's whole state (the tape, the memory, the line being
// typed and the exact values behind the lines) as one versioned JSON document, so that a
// restart carries on exactly where the last run stopped.
//
// {"format": "velmora-tape", "version": 1, "inputLine": "...", "calculationString": "...",
//  "flags": {"pointExist": false, ...}, "count": 0, "groups": [["12", "+ 3", "= 15"]],
//  "array": [], "exactGroups": [["", "", ""]], "exactArray": [], "memory": ["1,250"]}

#include "calculator/CalculatorEngine.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora::TapeDocument {

inline constexpr int kVersion = 1;

std::string encode(const CalculatorState& state);

// None, with `problem` saying why ("not JSON: ...", "of version 2"), when the text is not a
// tape this version can read. Exact values that do not stand beside their lines are dropped
// rather than the tape refused: the lines are what the user sees.
std::optional<CalculatorState> decode(std::string_view text, std::string& problem);

} // namespace velmora::TapeDocument
