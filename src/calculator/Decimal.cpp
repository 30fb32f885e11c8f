#include "calculator/Decimal.h"

#include "base/NumberText.h"
#include "calculator/CalculatorText.h"

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <cmath>
#include <new>

namespace velmora {

namespace {
using Value = boost::multiprecision::cpp_dec_float_50;
// The header sets size and alignment without seeing Value, so the build stops here if the
// library's type does not fit. The two numbers repeat kStorageSize and the alignas there and must
// change with them.
static_assert(sizeof(Value) <= 64 && alignof(Value) <= 8, "grow Decimal's storage");

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

// A friend of Decimal, so that the helpers below can reach the private storage_. launder is needed
// because a pointer to the byte array is not by itself a pointer to the Value created in it.
struct DecimalAccess {
    static Value& of(Decimal& d) { return *std::launder(reinterpret_cast<Value*>(d.storage_)); }
    static const Value& of(const Decimal& d) {
        return *std::launder(reinterpret_cast<const Value*>(d.storage_));
    }
};

namespace {
Value& value(Decimal& d) {
    return DecimalAccess::of(d);
}
const Value& value(const Decimal& d) {
    return DecimalAccess::of(d);
}
} // namespace

Decimal::Decimal() {
    new (storage_) Value(0);
}

Decimal::Decimal(int value) {
    new (storage_) Value(value);
}

Decimal::Decimal(FromText, const std::string& plainNumber) {
    // Boost throws on text it cannot read, so callers must pass a well-formed number; parseDecimal
    // builds its text to meet this.
    new (storage_) Value(plainNumber.c_str());
}

Decimal Decimal::fromDouble(double value) {
    // Going through text keeps 0.1 at exactly 0.1. Building the Value from the double itself would
    // bring in its binary tail, 0.1000000000000000055 and so on.
    return Decimal(FromText{}, shortestText(value));
}

Decimal::Decimal(const Decimal& other) {
    // The storage holds no object yet, so the copy is constructed here; operator= finds a live
    // Value and assigns to it instead.
    new (storage_) Value(value(other));
}

Decimal& Decimal::operator=(const Decimal& other) {
    value(*this) = value(other);
    return *this;
}

Decimal::~Decimal() {
    value(*this).~Value();
}

Decimal Decimal::operator+(const Decimal& other) const {
    // The default constructor puts a zero Value in place first, because the next line assigns and
    // needs a live object.
    Decimal out;
    value(out) = value(*this) + value(other);
    return out;
}

Decimal Decimal::operator-(const Decimal& other) const {
    Decimal out;
    value(out) = value(*this) - value(other);
    return out;
}

Decimal Decimal::operator*(const Decimal& other) const {
    Decimal out;
    value(out) = value(*this) * value(other);
    return out;
}

Decimal Decimal::operator/(const Decimal& other) const {
    Decimal out;
    value(out) = value(*this) / value(other);
    return out;
}

bool Decimal::isZero() const {
    return value(*this).is_zero();
}

double Decimal::toDouble() const {
    // All digits in scientific form, then a correctly rounded reading.
    std::string text = value(*this).str(0, std::ios_base::scientific);
    double out = 0;
    auto [ptr, ec] = readNumber(text.data(), text.data() + text.size(), out);
    // The text fits no finite double other than zero. A magnitude above 1 means overflow and gives
    // infinity, anything else gives 0, and both keep the sign.
    if (ec == std::errc::result_out_of_range) {
        const Value& v = value(*this);
        bool huge = abs(v) > 1;
        return std::copysign(huge ? HUGE_VAL : 0.0, v.sign() < 0 ? -1.0 : 1.0);
    }
    // If no character was read, Boost's own conversion takes over.
    return ptr == text.data() ? value(*this).convert_to<double>() : out;
}

std::string Decimal::toString() const {
    return value(*this).str(0, std::ios_base::fixed);
}

std::optional<Decimal> parseDecimal(std::string_view text) {
    // t below is a view into cleaned, so this copy has to live as long as the reading does.
    std::string cleaned = calctext::withoutCommas(text);
    std::string_view t = calctext::trimmed(cleaned);
    if (t.empty() || t == "." || t == "-" || t == "-.")
        return std::nullopt;

    std::string number;
    std::size_t i = 0;
    if (t[0] == '-' || t[0] == '+') {
        if (t[0] == '-')
            number.push_back('-');
        ++i;
    }
    // Puts a zero before a leading point: "-.5%" is built up as "-", "-0", "-0.5", and the "%"
    // ends the reading.
    if (i < t.size() && t[i] == '.')
        number.push_back('0');
    // Counts typed digits on both sides of the point. The zero added above is left out, so ".x"
    // still ends with no digits and gives none.
    std::size_t digits = 0;
    for (; i < t.size() && isDigit(t[i]); ++i, ++digits)
        number.push_back(t[i]);
    if (i < t.size() && t[i] == '.') {
        number.push_back('.');
        for (++i; i < t.size() && isDigit(t[i]); ++i, ++digits)
            number.push_back(t[i]);
    }
    if (digits == 0)
        return std::nullopt;
    // "12." would leave a bare point at the end, so it is taken off and "12" is read.
    if (number.back() == '.')
        number.pop_back();
    return Decimal(Decimal::FromText{}, number);
}

} // namespace velmora
