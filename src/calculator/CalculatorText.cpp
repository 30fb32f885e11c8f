/*
 * Cuts, tests and measures lines of tape text without keeping any state between calls. Functions
 * that return a string_view point into the characters they were given, so the caller's string must
 * outlive the result, while withoutCommas, asArithmetic and join build new strings. The operator
 * tests rest on the splitting functions and so share their rule that a space at the end still
 * opens an empty part. Number tests go through parsePlainNumber, which refuses commas, so grouped
 * text has to pass withoutCommas first.
 */
#include "calculator/CalculatorText.h"

#include "base/NumberText.h"

#include <algorithm>
#include <cmath>

namespace velmora::calctext {

namespace {
// In UTF-8 the bytes after a character's first have the form 10xxxxxx. "×" is C3 97: masked with
// C0, 97 gives 80 and C3 gives C0, so just the second byte counts as a continuation.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
bool isTrimmable(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
} // namespace

std::vector<std::string_view> parts(std::string_view line) {
    std::vector<std::string_view> out;
    // The loop pushes one part per space plus a last one, which is just what partCount returns, so
    // the vector does not grow again.
    out.reserve(partCount(line));
    std::size_t start = 0;
    for (;;) {
        std::size_t space = line.find(' ', start);
        // The rest of the line is the last part even when it is empty: for "+ " start has reached
        // 2, the size, and substr gives "". An empty line gives one empty part.
        if (space == std::string_view::npos) {
            out.push_back(line.substr(start));
            return out;
        }
        out.push_back(line.substr(start, space - start));
        start = space + 1;
    }
}

std::size_t partCount(std::string_view line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), ' ')) + 1;
}

std::string_view firstPart(std::string_view line) {
    // Without a space, find returns npos and substr takes the whole line.
    return line.substr(0, line.find(' '));
}

std::string_view lastPart(std::string_view line) {
    std::size_t space = line.rfind(' ');
    return space == std::string_view::npos ? line : line.substr(space + 1);
}

std::string_view beforePoint(std::string_view text) {
    return text.substr(0, text.find('.'));
}

std::string_view withoutTrailingPoint(std::string_view line) {
    // The cut is at the first point, not the last one: "1.2." becomes "1".
    return line.ends_with('.') ? beforePoint(line) : line;
}

std::string withoutCommas(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ',')
            out.push_back(c);
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isTrimmable(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isTrimmable(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isFreshOperatorLine(std::string_view line) {
    return line == "+ " || line == "- " || line == "× " || line == "÷ ";
}

bool isBareOperatorLine(std::string_view line) {
    return isFreshOperatorLine(line) || line == "* " || line == "/ ";
}

bool isOperatorLine(std::string_view line) {
    // Two parts mean exactly one space, so "+ GST 18" with its three parts is no operator line,
    // while "+ " with its empty second part is one.
    if (partCount(line) != 2)
        return false;
    std::string_view op = firstPart(line);
    return op == "+" || op == "-" || op == "×" || op == "÷" || op == "*" || op == "/";
}

std::string_view shownValue(std::string_view line) {
    line = trimmed(line);
    return line.starts_with("= ") ? line.substr(2) : line;
}

bool isNotANumber(std::string_view value) {
    return value == "Error" || value == "∞";
}

bool isZeroNumber(std::string_view text) {
    // Text that cannot be read gives none and so counts as not zero. Negative zero compares equal
    // to 0, so "-0.0" does count.
    std::optional<double> value = parsePlainNumber(withoutCommas(text));
    return value && *value == 0;
}

std::optional<double> parsePlainNumber(std::string_view text) {
    // One sign is taken off here and applied again at the return; a second one, as in "--5",
    // reaches the loop and is refused.
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    bool sawDigit = false;
    int points = 0;
    for (char c : digits) {
        if (c >= '0' && c <= '9')
            sawDigit = true;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    // This turns away "", "-" and "." for want of a digit and "1.2.3" for its second point, but
    // lets "12." and ".5" through.
    if (!sawDigit || points > 1)
        return std::nullopt;
    double value = 0;
    auto [ptr, ec] = readNumber(digits.data(), digits.data() + digits.size(), value);
    // Out of range can mean too large or too small, and the digits before the point tell which:
    // nothing but zeros there, or no digits at all, means a tiny fraction and gives 0, anything
    // else gives infinity.
    if (ec == std::errc::result_out_of_range)
        value = digits.substr(0, digits.find('.')).find_first_not_of('0') == std::string_view::npos
                    ? 0.0
                    : HUGE_VAL;
    else if (ec != std::errc() || ptr != digits.data() + digits.size())
        return std::nullopt;
    return text.starts_with('-') ? -value : value;
}

std::string asArithmetic(std::string_view line) {
    // "- -5" and "× -5" from a line; "--5" and "+-5" from memory.
    std::string_view op;
    std::string_view operand;
    // "- -5" splits at its space into "-" and "-5". "--5" has no space, so the next branch splits
    // it after its first byte.
    if (partCount(line) == 2) {
        op = firstPart(line);
        operand = lastPart(line);
    } else if (line.size() > 1 && (line[0] == '+' || line[0] == '-')) {
        op = line.substr(0, 1);
        operand = line.substr(1);
    }
    // A plain "-5" arrives here as "-" and "5" and is returned unchanged, because its operand has
    // no sign of its own.
    if (op.empty() || !operand.starts_with('-'))
        return std::string(line);
    return std::string(op) + "(" + std::string(operand) + ")";
}

std::size_t significantDigits(std::string_view number) {
    // A zero counts once another digit has been seen; signs, commas and points are passed over. A
    // number made of zeros alone therefore has 0 significant digits, however long it is.
    std::size_t digits = 0;
    for (char c : number)
        if (c >= '1' && c <= '9')
            ++digits;
        else if (c == '0' && digits > 0)
            ++digits;
    return digits;
}

std::size_t charCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isContinuationByte(c); }));
}

std::string_view dropFirstChar(std::string_view text) {
    if (text.empty())
        return text;
    // The first byte goes in any case, then its continuation bytes: for "×5" n stops at 2 and "5"
    // remains.
    std::size_t n = 1;
    while (n < text.size() && isContinuationByte(text[n]))
        ++n;
    return text.substr(n);
}

std::string_view dropLastChar(std::string_view text) {
    if (text.empty())
        return text;
    // Walks back from the last byte to the first byte of that character and cuts there. In "5×"
    // end goes from 2 to 1, which leaves "5".
    std::size_t end = text.size() - 1;
    while (end > 0 && isContinuationByte(text[end]))
        --end;
    return text.substr(0, end);
}

std::string join(const std::vector<std::string>& lines, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += separator;
        out += lines[i];
    }
    return out;
}

} // namespace velmora::calctext
