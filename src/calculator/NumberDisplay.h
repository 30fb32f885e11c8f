#pragma once
// How the calculator shows numbers: grouping in the style of the user's region (Western
// 1,234,567 or Indian 12,34,567), always with "," between groups and "." before the
// fraction, because the rest of the calculator strips "," and reads "." when it takes a
// number back from the tape. The number of decimals and the rounding are the desk
// calculator's selector switches (DisplayFormat); the default is two decimals, half to even.
// Backed by ICU; one formatter per locale and format is built once and shared, since building
// one costs far more than formatting with it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The decimal selector: Float shows what the value holds (up to 15 significant digits); the
// others show at most that many decimals, except TwoFixed, which shows money with both
// (12.10, 1,180.00).
enum class Decimals { Float, Four, Three, Two, Zero, TwoFixed };
// The rounding switch: half to even (as the platform's formatter rounds), half up (5/4),
// cut (towards zero) and up (away from zero).
enum class Rounding { HalfEven, HalfUp, Cut, Up };

struct DisplayFormat {
    Decimals decimals = Decimals::Two;
    Rounding rounding = Rounding::HalfEven;
    bool operator==(const DisplayFormat&) const = default;
};

// The names settings and the command line use: "float", "4", "3", "2", "0", "2-fixed"; "half-even",
// "half-up", "cut", "up".
std::string_view decimalsName(Decimals decimals);
std::optional<Decimals> decimalsNamed(std::string_view name);
std::string_view roundingName(Rounding rounding);
std::optional<Rounding> roundingNamed(std::string_view name);

class NumberDisplay {
public:
    // A result this large or larger shows "Error", as a desk calculator shows its overflow mark:
    // a double holds about 15 significant digits, and what it shows beyond them is not real.
    static constexpr double kOverflow = 1e15;

    // An ICU locale id such as "en_IN" or "en_US"; an empty id means the process's default.
    explicit NumberDisplay(std::string_view localeId, DisplayFormat format = {});

    // The display form of a computed value, with grouping: the double's binary tail dropped (15
    // significant digits), then rounded once, as the switches say (by default to at most two
    // decimals, half to even). An infinite value shows as "∞"; a value that is not a number, or
    // whose size reaches kOverflow, as "Error".
    std::string formatResult(double value) const;

    // Groups a run of decimal digits (any length, not limited by a machine integer).
    std::string groupDigits(std::string_view digits) const;

    const std::string& localeId() const;
    DisplayFormat format() const;

    struct Formatter;

private:
    std::shared_ptr<const Formatter> formatter_;
};

} // namespace velmora
