/*
 * Checks the decimal number type from reading text through arithmetic to conversion back to
 * double. Parsing takes the number at the start of a text and gives none where there is none. The
 * arithmetic tests then show that sums and quotients carry far more digits than a double, and the
 * last test that the way to and from double loses nothing.
 */
#include "calculator/Decimal.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct ParseCase {
    std::string text;
    std::optional<std::string> value; // plain decimal text of the result
};

class ParseDecimal : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimal, ReadsLeadingNumberWithPointWhateverTheRegion) {
    std::optional<Decimal> d = parseDecimal(GetParam().text);
    ASSERT_EQ(d.has_value(), GetParam().value.has_value());
    if (d) {
        // The expected text is written without commas because std::stod would stop at one and read
        // "1,180" as 1.
        EXPECT_EQ(d->toDouble(), std::stod(*GetParam().value));
    }
}

// Text after the number is ignored ("18%" is 18), but text before it, other than blanks, makes the
// whole reading fail ("abc12").
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDecimal,
    testing::Values(ParseCase{"1,180", "1180"}, ParseCase{"  12.5\n", "12.5"},
                    ParseCase{".5", "0.5"}, ParseCase{"-.5", "-0.5"}, ParseCase{"-12", "-12"},
                    ParseCase{"18%", "18"}, ParseCase{"3+", "3"}, ParseCase{"12.", "12"},
                    ParseCase{"", std::nullopt}, ParseCase{".", std::nullopt},
                    ParseCase{"-", std::nullopt}, ParseCase{"-.", std::nullopt},
                    ParseCase{"= 15", std::nullopt}, ParseCase{"Error", std::nullopt},
                    ParseCase{"∞", std::nullopt}, ParseCase{"abc12", std::nullopt}));

TEST(Decimal, TaxOnADecimalAmountIsExact) {
    // 0.1 + 0.2 in double precision is 0.30000000000000004; in decimal it is 0.3.
    Decimal sum = *parseDecimal("0.1") + *parseDecimal("0.2");
    EXPECT_EQ(sum.toDouble(), 0.3);
    // The removing formula keeps 50 digits in the quotient.
    Decimal amount(1000), hundred(100);
    // 100 / 118 never ends, so 1000 - 847.457... is compared by its first 20 characters only.
    Decimal tax = amount - amount * (hundred / (hundred + Decimal(18)));
    EXPECT_EQ(tax.toString().substr(0, 20), "152.5423728813559322");
}

TEST(Decimal, ConvertsToTheNearestDouble) {
    EXPECT_EQ(parseDecimal("1.49985")->toDouble(), 1.49985);
    EXPECT_EQ(parseDecimal("123456789.123456789")->toDouble(), 123456789.123456789);
    EXPECT_EQ(Decimal::fromDouble(0.1).toDouble(), 0.1);
    EXPECT_EQ(Decimal::fromDouble(-2.5).toString().substr(0, 4), "-2.5");
    EXPECT_TRUE(Decimal().isZero());
    EXPECT_FALSE(Decimal(3).isZero());
}

} // namespace
} // namespace velmora
