/*
 * Pins down how a result is shown for combinations of the decimals and rounding switches. One
 * small set of awkward values runs through a table of switch pairs, so a change in one rounding
 * mode shows up beside its neighbours. The remaining tests cover what happens around the rounding:
 * the binary tail removed before it, the overflow mark after it, the names of the switches read
 * back, and typed digits, which are grouped without any rounding.
 */
#include "calculator/NumberDisplay.h"

#include <gtest/gtest.h>

#include <array>

namespace velmora {
namespace {

// Two ties at the third decimal, one after an even digit (2.125) and one after an odd digit
// (2.135), a tie next to zero with either sign, and a number long enough to need grouping.
constexpr std::array<double, 5> kEdgeValues = {2.125, 2.135, 0.005, -0.005, 1234567.891};

// What each decimals × rounding pair shows for kEdgeValues (en_US), in that order.
struct FormatCase {
    Decimals decimals;
    Rounding rounding;
    // Matched to kEdgeValues by index, so the two arrays must keep the same length and order.
    std::array<const char*, 5> shown;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << decimalsName(c.decimals) << " " << roundingName(c.rounding);
}

class DisplayFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(DisplayFormats, RoundTheEdgeCasesAsTheSwitchesSay) {
    const NumberDisplay display("en_US", {GetParam().decimals, GetParam().rounding});
    for (std::size_t i = 0; i < kEdgeValues.size(); ++i)
        EXPECT_EQ(display.formatResult(kEdgeValues[i]), GetParam().shown[i])
            << "value " << kEdgeValues[i];
}

// None of the values has more than three decimals, so with three or more allowed there is nothing
// to round and the rounding switch makes no difference.
constexpr std::array<const char*, 5> kAsTheyAre = {"2.125", "2.135", "0.005", "-0.005",
                                                   "1,234,567.891"};

INSTANTIATE_TEST_SUITE_P(
    EveryPair, DisplayFormats,
    testing::Values(
        // The default: the platform's rounding, half to even on the shortest decimal form.
        FormatCase{Decimals::Two, Rounding::HalfEven, {"2.12", "2.14", "0", "0", "1,234,567.89"}},
        FormatCase{
            Decimals::Two, Rounding::HalfUp, {"2.13", "2.14", "0.01", "-0.01", "1,234,567.89"}},
        FormatCase{Decimals::Two, Rounding::Cut, {"2.12", "2.13", "0", "0", "1,234,567.89"}},
        FormatCase{Decimals::Two, Rounding::Up, {"2.13", "2.14", "0.01", "-0.01", "1,234,567.9"}},
        // Money with both decimals, rounded as the switch says.
        FormatCase{Decimals::TwoFixed,
                   Rounding::HalfEven,
                   {"2.12", "2.14", "0.00", "0.00", "1,234,567.89"}},
        FormatCase{
            Decimals::TwoFixed, Rounding::Up, {"2.13", "2.14", "0.01", "-0.01", "1,234,567.90"}},
        FormatCase{
            Decimals::TwoFixed, Rounding::Cut, {"2.12", "2.13", "0.00", "0.00", "1,234,567.89"}},
        FormatCase{Decimals::Zero, Rounding::HalfEven, {"2", "2", "0", "0", "1,234,568"}},
        FormatCase{Decimals::Zero, Rounding::HalfUp, {"2", "2", "0", "0", "1,234,568"}},
        FormatCase{Decimals::Zero, Rounding::Cut, {"2", "2", "0", "0", "1,234,567"}},
        FormatCase{Decimals::Zero, Rounding::Up, {"3", "3", "1", "-1", "1,234,568"}},
        FormatCase{Decimals::Four, Rounding::HalfEven, kAsTheyAre},
        FormatCase{Decimals::Four, Rounding::HalfUp, kAsTheyAre},
        FormatCase{Decimals::Four, Rounding::Cut, kAsTheyAre},
        FormatCase{Decimals::Four, Rounding::Up, kAsTheyAre},
        FormatCase{Decimals::Three, Rounding::HalfEven, kAsTheyAre},
        FormatCase{Decimals::Three, Rounding::HalfUp, kAsTheyAre},
        FormatCase{Decimals::Three, Rounding::Cut, kAsTheyAre},
        FormatCase{Decimals::Three, Rounding::Up, kAsTheyAre},
        FormatCase{Decimals::Float, Rounding::HalfEven, kAsTheyAre},
        FormatCase{Decimals::Float, Rounding::HalfUp, kAsTheyAre},
        FormatCase{Decimals::Float, Rounding::Cut, kAsTheyAre},
        FormatCase{Decimals::Float, Rounding::Up, kAsTheyAre}));

TEST(DisplayFormat, DropsTheBinaryTailBeforeRounding) {
    // 0.1 + 0.2 is 0.30000000000000004 as a double: rounding up must not see the tail.
    EXPECT_EQ(NumberDisplay("en_US", {Decimals::Two, Rounding::Up}).formatResult(0.1 + 0.2), "0.3");
    // Even Float stops at 15 significant digits, here fifteen threes.
    EXPECT_EQ(NumberDisplay("en_US", {Decimals::Float, Rounding::HalfEven}).formatResult(1.0 / 3),
              "0.333333333333333");
    // Three decimals cut: 2/3 is 0.666, not 0.667.
    EXPECT_EQ(NumberDisplay("en_US", {Decimals::Three, Rounding::Cut}).formatResult(2.0 / 3),
              "0.666");
}

// The cut to 15 significant digits has to come before the switch is applied. Cutting
// -999999999999999.6 straight to a whole number would leave fifteen nines, yet the mark is
// expected with Cut as well.
TEST(DisplayFormat, ShowsTheOverflowMarkWhereTheValueReaches10To15) {
    for (Decimals d : {Decimals::Float, Decimals::Zero})
        for (Rounding r : {Rounding::HalfEven, Rounding::Up, Rounding::Cut}) {
            const NumberDisplay display("en_US", {d, r});
            EXPECT_EQ(display.formatResult(999999999999999.0), "999,999,999,999,999");
            // Rounded to its 15 significant digits, or to a whole number, it is 10^15.
            EXPECT_EQ(display.formatResult(-999999999999999.6), "Error");
        }
}

TEST(DisplayFormat, NamesReadBack) {
    for (Decimals d :
         {Decimals::Float, Decimals::Four, Decimals::Three, Decimals::Two, Decimals::Zero})
        EXPECT_EQ(decimalsNamed(decimalsName(d)), d);
    for (Rounding r : {Rounding::HalfEven, Rounding::HalfUp, Rounding::Cut, Rounding::Up})
        EXPECT_EQ(roundingNamed(roundingName(r)), r);
    // An unknown name gives no setting instead of falling back to a default.
    EXPECT_FALSE(decimalsNamed("5"));
    EXPECT_FALSE(roundingNamed("down"));
}

// These are 20 digits, more than a double holds and past the limit for results, so the grouping
// has to work on the text itself. Neither the Cut switch nor the overflow mark applies.
TEST(DisplayFormat, TypedDigitsAreGroupedNeverRounded) {
    const NumberDisplay display("en_IN", {Decimals::Float, Rounding::Cut});
    EXPECT_EQ(display.groupDigits("12345678901234567890"), "1,23,45,67,89,01,23,45,67,890");
}

} // namespace
} // namespace velmora
