#pragma once
// The arithmetic reader behind every calculator result. Tape text ("15+ 3", "1,250× 2",
// "12%") is checked against the operator rules of a desk calculator and then read by a small
// recursive-descent parser: "+", "-", "*", "/" with the usual precedence, parentheses and a
// unary minus, all in double precision.

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class NumberDisplay;

// One expression of tape text to a result string: a formatted number, "Error" (not a valid
// expression, or no finite value) or "∞" (when the text already holds "∞").
std::string evaluateExpression(std::string_view text, const NumberDisplay& display);

// The same checks and reading without formatting, for keys that go on computing with the
// value; "%" is not rewritten here and gives none, as does any failure.
std::optional<double> evaluateToNumber(std::string_view text);

// The bare reader, for text that the calculator composed itself (the memory's running sum):
// "," removed, "×"/"÷" accepted, no operator-pair rules, so "300--75" is 300 minus -75.
// Gives none when the text cannot be read; the value may be infinite or not a number.
std::optional<double> readArithmetic(std::string_view text);

} // namespace velmora
