#pragma once
// Numbers to text and back, the same in every build: {fmt} finds the shortest digits that read
// back as the same number and fast_float reads them, correctly rounded. (The WebAssembly build's
// C++ library has neither half of <charconv> for floating point.)

#include <string>
#include <string_view>
#include <system_error>

namespace velmora {

// The shortest text that reads back as exactly `value`, in positional or scientific form,
// whichever is shorter (positional on a tie): "0.1", "100", "1e+06", "1.5e-07".
std::string shortestText(double value);

// The same digits always in positional form: "1000000", "0.00000015". A float is written with
// the digits that read back as that float ("1.1", not "1.100000023841858").
std::string shortestFixedText(double value);
std::string shortestFixedText(float value);

// `value` rounded to `digits` significant digits, as printf's "%.*g" writes it.
std::string significantText(double value, int digits);

struct NumberRead {
    const char* end;
    std::errc error; // std::errc() when read
};

// Reads a number ("12", "-0.5", ".5", "5.", "1e-3") from the start of [first, last), without a
// leading "+", locale-free and correctly rounded, as std::from_chars does: a number too large for
// the type, or one so small that it would read as zero, gives std::errc::result_out_of_range and
// leaves `value` as it was; std::errc::invalid_argument when no number starts there.
NumberRead readNumber(const char* first, const char* last, double& value);
NumberRead readNumber(const char* first, const char* last, float& value);

} // namespace velmora
