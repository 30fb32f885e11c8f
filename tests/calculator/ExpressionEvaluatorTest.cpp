/*
 * Checks three ways of working out an expression given as text, which differ in what they accept
 * and how they report failure. evaluateExpression gives display text, rounded and grouped, with
 * "Error" or "∞" where there is no number. evaluateToNumber gives the unrounded value or none, and
 * readArithmetic reads sums such as the memory's and lets a division by zero through as infinity.
 * The same input can therefore succeed in one and fail in another, as "15--3" and "5/0" do, so
 * each has its own cases.
 */
#include "calculator/ExpressionEvaluator.h"
#include "calculator/NumberDisplay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

struct ExpressionCase {
    std::string text;
    std::string western; // en_US
    std::string indian;  // en_IN
};

class EvaluateExpression : public testing::TestWithParam<ExpressionCase> {};

// Each text is evaluated for both regions, which may differ in grouping but not in value.
TEST_P(EvaluateExpression, GivesTheDisplayedResult) {
    const ExpressionCase& c = GetParam();
    EXPECT_EQ(evaluateExpression(c.text, NumberDisplay("en_US")), c.western);
    EXPECT_EQ(evaluateExpression(c.text, NumberDisplay("en_IN")), c.indian);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EvaluateExpression,
    testing::Values(
        ExpressionCase{"15+ 3", "18", "18"},
        ExpressionCase{"1,234,567× 10", "12,345,670", "1,23,45,670"},
        ExpressionCase{"7÷ 2", "3.5", "3.5"}, ExpressionCase{"2+3*4", "14", "14"},
        ExpressionCase{"(2+3)*4", "20", "20"}, ExpressionCase{"-3+5", "2", "2"},
        ExpressionCase{"15*-3", "-45", "-45"}, ExpressionCase{"15+ -5", "10", "10"},
        ExpressionCase{"2-+3", "-1", "-1"}, ExpressionCase{"  12.5 \n", "12.5", "12.5"},
        ExpressionCase{"12.", "12", "12"}, ExpressionCase{"1/3", "0.33", "0.33"},
        ExpressionCase{"10/4/5", "0.5", "0.5"}, ExpressionCase{"8-2-1", "5", "5"},
        // Percent tokens are a hundredth; a number preceded by a digit or point is not one.
        ExpressionCase{"50%", "0.5", "0.5"}, ExpressionCase{"200*10%", "20", "20"},
        ExpressionCase{"12.5%", "0.12", "0.12"}, ExpressionCase{"1.5%", "0.02", "0.02"},
        ExpressionCase{"5 %", "Error", "Error"}, ExpressionCase{"5%5%", "Error", "Error"},
        // Failures.
        ExpressionCase{"", "Error", "Error"}, ExpressionCase{".", "Error", "Error"},
        ExpressionCase{"5/0", "Error", "Error"}, ExpressionCase{"0/0", "Error", "Error"},
        ExpressionCase{"15--3", "Error", "Error"}, ExpressionCase{"2++3", "Error", "Error"},
        ExpressionCase{"2*/3", "Error", "Error"}, ExpressionCase{"2-*3", "Error", "Error"},
        ExpressionCase{"+5", "Error", "Error"}, ExpressionCase{"*5", "Error", "Error"},
        ExpressionCase{"5+", "Error", "Error"}, ExpressionCase{"(5", "Error", "Error"},
        ExpressionCase{"1..5", "Error", "Error"}, ExpressionCase{"Error+ 3", "Error", "Error"},
        ExpressionCase{"= 15", "Error", "Error"}, ExpressionCase{"2 3", "Error", "Error"},
        ExpressionCase{"()", "Error", "Error"}, ExpressionCase{"1e5", "Error", "Error"},
        ExpressionCase{"nan", "Error", "Error"}, ExpressionCase{"inf", "Error", "Error"},
        // "∞" carries forward.
        ExpressionCase{"∞+ 3", "∞", "∞"}, ExpressionCase{"Error∞", "∞", "∞"}));

// The product of two numbers near 10^201 is beyond the largest double, about 1.8 × 10^308, and so
// is the 401-digit number by itself. Both must end as "Error" and not as "∞", although floating
// point would make them infinite.
TEST(EvaluateExpression, OverflowIsAnError) {
    std::string huge = "9" + std::string(200, '0');
    EXPECT_EQ(evaluateExpression(huge + "*" + huge, NumberDisplay("en_US")), "Error");
    EXPECT_EQ(evaluateExpression("1" + std::string(400, '0'), NumberDisplay("en_US")), "Error");
}

struct NumberCase {
    std::string text;
    std::optional<double> value;
};

class EvaluateToNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(EvaluateToNumber, GivesTheUnroundedValueOrNone) {
    std::optional<double> value = evaluateToNumber(GetParam().text);
    // Stops here on a mismatch, so that the expected value is not dereferenced when it is empty.
    ASSERT_EQ(value.has_value(), GetParam().value.has_value());
    if (value) {
        EXPECT_DOUBLE_EQ(*value, *GetParam().value);
    }
}

// Percent is not understood at this level, and a division by zero gives none instead of an
// infinite value.
INSTANTIATE_TEST_SUITE_P(
    Table, EvaluateToNumber,
    testing::Values(NumberCase{"1,000+ 200", 1200.0}, NumberCase{"10÷ 3", 10.0 / 3.0},
                    NumberCase{"12.", 12.0}, NumberCase{"15--3", 18.0}, // no pair rules here
                    NumberCase{"50%", std::nullopt}, NumberCase{"5/0", std::nullopt},
                    NumberCase{"", std::nullopt}, NumberCase{"+5", std::nullopt},
                    NumberCase{"5-", std::nullopt}, NumberCase{"1..2", std::nullopt},
                    NumberCase{"(1", std::nullopt}, NumberCase{"∞", std::nullopt}));

TEST(ReadArithmetic, ReadsTheMemorySumWithUnaryMinusAfterAnOperator) {
    // The second minus belongs to the operand: 1250 + 300 - (-75) is 1625.
    EXPECT_EQ(readArithmetic("1,250+300--75"), 1625.0);
    EXPECT_EQ(readArithmetic("200-50"), 150.0);
    EXPECT_EQ(readArithmetic("-5+-5"), -10.0);
    EXPECT_FALSE(readArithmetic("Error+5").has_value());
    EXPECT_FALSE(readArithmetic("∞").has_value());
    EXPECT_FALSE(readArithmetic("5+").has_value());
    // The infinite value is handed on, so a caller has to test for it; having a value does not
    // mean the value is finite.
    EXPECT_TRUE(std::isinf(*readArithmetic("1/0")));
}

// The depth is far beyond what a reader that calls itself for each sign or bracket could take from
// the stack, so it has to give up at a limit and return none. Long runs of minus signs count as
// nesting just as brackets do.
TEST(ReadArithmetic, RefusesNestingDeeperThanItCanRead) {
    EXPECT_FALSE(readArithmetic(std::string(100000, '-') + "5").has_value());
    EXPECT_FALSE(
        readArithmetic(std::string(100000, '(') + "5" + std::string(100000, ')')).has_value());
}

} // namespace
} // namespace velmora
