#pragma once
// The kept tape on disk: the calculator's whole state (the tape, the memory, the line being
// typed and the exact values behind the lines) as one versioned JSON document, so that a
// restart carries on exactly where the last run stopped.
//
// {"format": "velmora-tape", "version": 1, "inputLine": "...", "calculationString": "...",
//  "flags": {"pointExist": false, ...}, "count": 0, "groups": [["12", "+ 3", "= 15"]],
//  "array": [], "exactGroups": [["", "", ""]], "exactArray": [], "memory": ["1,250"]}

#include "calculator/CalculatorEngine.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::TapeDocument {

inline constexpr int kVersion = 1;
// Longer than any line the calculator makes (its numbers stop at 15 digits before the point,
// its typing at 20 characters): a document with such a line was not written by Velmora, and
// showing a line of megabytes would hold up every start.
inline constexpr std::size_t kMaxLineBytes = 256;
// An exact value behind a line is never shown; one longer than this is left out, as exact values
// that do not stand beside their lines are.
inline constexpr std::size_t kMaxExactBytes = 4096;

std::string encode(const CalculatorState& state);

// None, with `problem` saying why ("not JSON: ...", "of version 2"), when the text is not a
// tape this version can read. Exact values that do not stand beside their lines are dropped
// rather than the tape refused: the lines are what the user sees.
std::optional<CalculatorState> decode(std::string_view text, std::string& problem);

} // namespace velmora::TapeDocument
