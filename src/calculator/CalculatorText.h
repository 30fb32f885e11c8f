#pragma once
// Small readers of tape text. Every line of the calculator is a string of tokens separated by
// single spaces; keys decide what to do by looking at these pieces, so the splitting rules
// (empty pieces kept) matter as much as the tokens themselves. All text is UTF-8: "×", "÷"
// and "∞" are one character each.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::calctext {

// The line split at every single space, empty pieces kept: "+ " gives "+" and "".
std::vector<std::string_view> parts(std::string_view line);
// Number of parts, without building them.
std::size_t partCount(std::string_view line);
std::string_view firstPart(std::string_view line);
std::string_view lastPart(std::string_view line);

// The text before the first "." (the first piece of a split at ".").
std::string_view beforePoint(std::string_view text);
// A line that ends in "." loses everything from its first "." on, so a number typed as
// "12." is taken as "12"; other lines are returned unchanged.
std::string_view withoutTrailingPoint(std::string_view line);

std::string withoutCommas(std::string_view text);
// Trims spaces, tabs and line breaks from both ends.
std::string_view trimmed(std::string_view text);

inline bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// The line an operator key writes: "+ ", "- ", "× " or "÷ ".
bool isFreshOperatorLine(std::string_view line);
// An operator line with no number after it yet: "+ ", "- ", "× ", "÷ ", or "* " / "/ " after
// one operator replaced another.
bool isBareOperatorLine(std::string_view line);

// An operator and what is typed after it: "+ ", "+ 3", "× -5", "* 2" (not a rate entry).
bool isOperatorLine(std::string_view line);

// A line as a piece of arithmetic to join to what comes before it: a negative operand goes in
// parentheses, so "- -5" (minus a number made negative by ±) reads as 15 - (-5) rather than as
// the doubled operator "--" that arithmetic text refuses. Memory entries ("--5") likewise.
std::string asArithmetic(std::string_view line);

// The value a line shows: a result line's text after "= ", otherwise the line itself.
std::string_view shownValue(std::string_view line);
// "Error" and "∞" are results but no numbers: no key may type onto them, sign them or take
// them as an amount.
bool isNotANumber(std::string_view value);
// A number whose digits are all zero ("0", "-0.0", "00"): it has no sign.
bool isZeroNumber(std::string_view text);

// A whole plain number ("1180", "-12.5", "+18", "12."), read exactly and locale-free; none for
// anything else, including text such as "Error", "∞" or "1e5".
std::optional<double> parsePlainNumber(std::string_view text);

// The digits of a number that count towards its precision: all but the zeros before the first
// other digit ("0.0012" has 2, "1,200.50" has 6).
std::size_t significantDigits(std::string_view number);

// Characters (code points), not bytes.
std::size_t charCount(std::string_view text);
std::string_view dropFirstChar(std::string_view text);
std::string_view dropLastChar(std::string_view text);

// Joins lines with `separator` between them.
std::string join(const std::vector<std::string>& lines, std::string_view separator);

} // namespace velmora::calctext
