#pragma once
// How the calculator shows numbers: grouping in the style of the user's region (Western
// 1,234,567 or Indian 12,34,567), always with "," between groups and "." before the
// fraction, because the rest of the calculator strips "," and reads "." when it takes a
// number back from the tape. Backed by ICU; one formatter per locale is built once and
// shared, since building one costs far more than formatting with it.

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class NumberDisplay {
public:
    // An ICU locale id such as "en_IN" or "en_US"; an empty id means the process's default.
    explicit NumberDisplay(std::string_view localeId);

    // The display form of a computed value: rounded to four decimals as "%.4f" does, then to
    // at most two, half to even on the shortest decimal form of the double, with grouping.
    // An infinite value shows as "∞"; a value that is not a number as "Error".
    std::string formatResult(double value) const;

    // Groups a run of decimal digits (any length, not limited by a machine integer).
    std::string groupDigits(std::string_view digits) const;

    const std::string& localeId() const;

    struct Formatter;

private:
    std::shared_ptr<const Formatter> formatter_;
};

} // namespace velmora
