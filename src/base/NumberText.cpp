#include "base/NumberText.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace velmora {

namespace {

// A finite number as its shortest significant digits and a decimal exponent:
// value = 0.<digits> × 10^point, with a sign.
struct Digits {
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty for zero
    int point = 0;
};

// {fmt}'s shortest round-trip text ("1.5e-07", "123.25", "1e+21"), taken apart.
Digits digitsOf(std::string_view text) {
    Digits out;
    if (!text.empty() && text.front() == '-') {
        out.negative = true;
        text.remove_prefix(1);
    }
    int exponent = 0;
    if (std::size_t e = text.find('e'); e != std::string_view::npos) {
        std::string_view power = text.substr(e + 1);
        if (!power.empty() && power.front() == '+')
            power.remove_prefix(1);
        std::from_chars(power.data(), power.data() + power.size(), exponent);
        text = text.substr(0, e);
    }
    const std::size_t dot = text.find('.');
    int point = static_cast<int>(dot == std::string_view::npos ? text.size() : dot);
    for (char c : text)
        if (c != '.')
            out.digits += c;
    const std::size_t first = out.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return Digits{out.negative, {}, 0};
    out.digits.erase(0, first);
    point -= static_cast<int>(first);
    out.digits.erase(out.digits.find_last_not_of('0') + 1);
    out.point = point + exponent;
    return out;
}

std::string fixedForm(const Digits& d) {
    std::string out = d.negative ? "-" : "";
    if (d.digits.empty())
        return out + "0";
    if (d.point <= 0)
        return out + "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    if (d.point >= static_cast<int>(d.digits.size()))
        return out + d.digits;
    return out + d.digits.substr(0, static_cast<std::size_t>(d.point)) + "." +
           d.digits.substr(static_cast<std::size_t>(d.point));
}

// As <charconv> writes it: "1.5e-07", at least two exponent digits.
std::string scientificForm(const Digits& d) {
    std::string out = d.negative ? "-" : "";
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        out.append(".").append(d.digits, 1);
    const int exponent = d.point - 1;
    return out + fmt::format("e{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
}

template <typename T> std::string special(T value) {
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    return value < 0 ? "-inf" : "inf";
}

// Positional: the shortest digits, except that a whole number too long for them is written
// exactly, every digit, as it is the closest text of that length.
template <typename T> std::string fixedText(T value) {
    if (!std::isfinite(value))
        return special(value);
    const Digits d = digitsOf(fmt::format("{}", value));
    if (d.point > static_cast<int>(d.digits.size()))
        return fmt::format("{:.0f}", static_cast<double>(value));
    return fixedForm(d);
}

// True when [first, end) holds a digit other than zero before any exponent.
bool hasNonZeroDigit(const char* first, const char* end) {
    for (const char* p = first; p != end && *p != 'e' && *p != 'E'; ++p)
        if (*p >= '1' && *p <= '9')
            return true;
    return false;
}

template <typename T> NumberRead readText(const char* first, const char* last, T& value) {
    T read = 0;
    const auto [end, error] = fast_float::from_chars(first, last, read);
    if (error != std::errc())
        return {first, error};
    // fast_float gives infinity or zero where the number is out of range, and says nothing.
    const char* number = first != end && *first == '-' ? first + 1 : first;
    const bool written = number != end && (*number == '.' || (*number >= '0' && *number <= '9'));
    if (written && (std::isinf(read) || (read == 0 && hasNonZeroDigit(number, end))))
        return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
}

} // namespace

std::string shortestText(double value) {
    if (!std::isfinite(value))
        return special(value);
    const Digits d = digitsOf(fmt::format("{}", value));
    if (d.digits.empty())
        return d.negative ? "-0" : "0";
    std::string fixed = shortestFixedText(value);
    std::string scientific = scientificForm(d);
    return scientific.size() < fixed.size() ? scientific : fixed;
}

std::string shortestFixedText(double value) {
    return fixedText(value);
}

std::string shortestFixedText(float value) {
    return fixedText(value);
}

std::string significantText(double value, int digits) {
    if (!std::isfinite(value))
        return special(value);
    return fmt::format("{:.{}g}", value, digits);
}

NumberRead readNumber(const char* first, const char* last, double& value) {
    return readText(first, last, value);
}

NumberRead readNumber(const char* first, const char* last, float& value) {
    return readText(first, last, value);
}

} // namespace velmora
