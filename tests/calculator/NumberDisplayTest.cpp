#include "calculator/NumberDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

struct ResultCase {
    double value;
    std::string western; // en_US
    std::string indian;  // en_IN
};

// Shown in test names and failure messages.
void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << std::to_string(c.value);
}

class FormatResult : public testing::TestWithParam<ResultCase> {};

TEST_P(FormatResult, RoundsOnceAndGroupsByRegion) {
    EXPECT_EQ(NumberDisplay("en_US").formatResult(GetParam().value), GetParam().western);
    EXPECT_EQ(NumberDisplay("en_IN").formatResult(GetParam().value), GetParam().indian);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatResult,
    testing::Values(ResultCase{12.5, "12.5", "12.5"}, ResultCase{12.0, "12", "12"},
                    // Half to even on the shortest decimal form of the double.
                    ResultCase{2.125, "2.12", "2.12"}, ResultCase{2.135, "2.14", "2.14"},
                    ResultCase{0.125, "0.12", "0.12"}, ResultCase{0.135, "0.14", "0.14"},
                    ResultCase{1234567.891, "1,234,567.89", "12,34,567.89"},
                    ResultCase{1000000.0, "1,000,000", "10,00,000"},
                    ResultCase{1234.0, "1,234", "1,234"}, ResultCase{133.33333, "133.33", "133.33"},
                    ResultCase{2.99985, "3", "3"}, ResultCase{0.00499, "0", "0"},
                    // Rounded once: no stop at four decimals on the way (0.125004 would be
                    // 0.125 there, and then 0.12).
                    ResultCase{0.125004, "0.13", "0.13"},
                    ResultCase{431458.525004, "431,458.53", "4,31,458.53"},
                    ResultCase{-431348.2897, "-431,348.29", "-4,31,348.29"},
                    // The binary tail does not count: 2.675 and 1.005 are what they were typed.
                    ResultCase{2.675, "2.68", "2.68"}, ResultCase{1.005, "1", "1"},
                    ResultCase{0.1 + 0.2, "0.3", "0.3"},
                    ResultCase{-1234.5, "-1,234.5", "-1,234.5"},
                    // A value that rounds to zero shows no minus sign.
                    ResultCase{-0.001, "0", "0"}, ResultCase{-0.0, "0", "0"},
                    // From 10^15 on a double's digits are not all real: the overflow mark.
                    ResultCase{999999999999999.0, "999,999,999,999,999", "99,99,99,99,99,99,999"},
                    ResultCase{1e15, "Error", "Error"}, ResultCase{-1e15, "Error", "Error"},
                    ResultCase{1e20, "Error", "Error"},
                    ResultCase{std::numeric_limits<double>::infinity(), "∞", "∞"},
                    ResultCase{std::nan(""), "Error", "Error"}));

TEST(FormatResult, ShowsTheOverflowMarkForTheLargestDouble) {
    EXPECT_EQ(NumberDisplay("en_US").formatResult(std::numeric_limits<double>::max()), "Error");
    EXPECT_EQ(NumberDisplay("en_US").formatResult(-std::numeric_limits<double>::max()), "Error");
}

struct SeparatorCase {
    std::string locale;
    std::string shown;
};

// Shown in test names and failure messages.
void PrintTo(const SeparatorCase& c, std::ostream* out) {
    *out << c.locale;
}

class RegionsWithOtherSeparators : public testing::TestWithParam<SeparatorCase> {};

// The calculator reads its own numbers back with "," and ".", so those stay the separators
// whatever the region; the region still decides the grouping and the digits stay Latin.
TEST_P(RegionsWithOtherSeparators, KeepCommaAndPoint) {
    EXPECT_EQ(NumberDisplay(GetParam().locale).formatResult(1234567.5), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, RegionsWithOtherSeparators,
                         testing::Values(SeparatorCase{"de_DE", "1,234,567.5"},
                                         SeparatorCase{"fr_FR", "1,234,567.5"},
                                         SeparatorCase{"ar_EG", "1,234,567.5"},
                                         SeparatorCase{"hi_IN", "12,34,567.5"},
                                         SeparatorCase{"es_ES", "1,234,567.5"}));

TEST(NumberDisplay, GroupsDigitRunsOfAnyLength) {
    NumberDisplay indian("en_IN");
    EXPECT_EQ(indian.groupDigits("123"), "123");
    EXPECT_EQ(indian.groupDigits("12345678901234567890"), "1,23,45,67,89,01,23,45,67,890");
    EXPECT_EQ(NumberDisplay("en_US").groupDigits("1234"), "1,234");
}

TEST(NumberDisplay, SharesOneFormatterPerLocale) {
    NumberDisplay a("en_IN"), b("en_IN");
    EXPECT_EQ(&a.localeId(), &b.localeId());
    EXPECT_EQ(a.localeId(), "en_IN");
}

} // namespace
} // namespace velmora
