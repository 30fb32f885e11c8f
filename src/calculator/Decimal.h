#pragma once
// Decimal arithmetic for the GST and percent keys: 50 significant digits, so tax on a typed
// amount is exact and only the final display conversion rounds. The multiprecision library
// behind it is heavy to compile, so it is included in Decimal.cpp alone.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class Decimal {
public:
    Decimal(); // zero
    explicit Decimal(int value);
    // The shortest decimal text that reads back as `value` (so 0.1 stays 0.1); value is finite.
    static Decimal fromDouble(double value);
    Decimal(const Decimal& other);
    Decimal& operator=(const Decimal& other);
    ~Decimal();

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    // Callers check for a zero divisor first.
    Decimal operator/(const Decimal& other) const;

    bool isZero() const;
    // The nearest double (correctly rounded from all 50 digits).
    double toDouble() const;
    // Plain decimal text, for tests and diagnostics.
    std::string toString() const;

private:
    friend std::optional<Decimal> parseDecimal(std::string_view text);
    friend struct DecimalAccess;
    struct FromText {};
    Decimal(FromText, const std::string& plainNumber);

    static constexpr std::size_t kStorageSize = 64;
    alignas(8) unsigned char storage_[kStorageSize];
};

// Reads a number written with "." as the decimal point and optional "," grouping, whatever
// the user's region. Leading text that is not a number gives none; text after the number is
// ignored ("12.5%" reads 12.5).
std::optional<Decimal> parseDecimal(std::string_view text);

} // namespace velmora
