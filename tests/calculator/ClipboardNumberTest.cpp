/*
 * Checks both directions of clipboard traffic for the calculator's input line. Pasted text is
 * turned into key presses or refused with a reason; the accepted keys are then typed into a real
 * engine, so the rows state what a user would see and not which keys were produced. In the copy
 * direction, a line from the display is reduced to the number on it. The paste cases share one
 * table and one test body, while copying needs only a few direct checks.
 */
#include "calculator/ClipboardNumber.h"

#include "CalculatorTestSupport.h"

namespace velmora::test {
namespace {

using Refusal = PastedNumber::Refusal;

// A refused row leaves `shown` empty and needs a fourth value only when the reason is not
// NotANumber. An accepted row keeps that default too, but the test does not read it there.
struct PasteCase {
    const char* name;
    std::string text;
    // The input line after the keys are typed on a fresh calculator; none: refused.
    std::optional<std::string> shown;
    // Why it is refused.
    Refusal refusal = Refusal::NotANumber;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PasteCase.
void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << c.name;
}

class Paste : public testing::TestWithParam<PasteCase> {};

TEST_P(Paste, TypesAPlainNumberAndRefusesTheRest) {
    CalculatorEngine engine("en_IN");
    const PastedNumber pasted = pastedNumber(GetParam().text);
    // A refusal must also come without keys, so that a caller who types whatever it gets cannot
    // enter half a number.
    if (!GetParam().shown) {
        EXPECT_EQ(pasted.refusal, GetParam().refusal);
        EXPECT_TRUE(pasted.keys.empty());
        return;
    }
    ASSERT_EQ(pasted.refusal, Refusal::None);
    for (const CalculatorKey& key : pasted.keys)
        pressKey(engine, key);
    // The engine groups the digits anew for en_IN, so the commas of the pasted text do not
    // survive: "1,234,567" ends up as "12,34,567".
    EXPECT_EQ(engine.state().inputLine, *GetParam().shown);
}

// The limit of fifteen counts digits from the first nonzero one, on both sides of the point:
// "₹1,23,45,67,89,01,234.56" has 14 before it and 2 after, 16 in all, and is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, Paste,
    testing::Values(
        PasteCase{"plain", "1234", "1,234"},
        PasteCase{"Indian grouping", "1,23,456.78", "1,23,456.78"},
        PasteCase{"Western grouping", "1,234,567", "12,34,567"},
        PasteCase{"blanks around and inside", " 12 345\n", "12,345"},
        PasteCase{"no-break and narrow spaces", "1\u00A0234\u202F567", "12,34,567"},
        PasteCase{"negative", "-45.5", "-45.5"}, PasteCase{"point first", ".5", "0.5"},
        PasteCase{"fifteen digits are what a number holds", "123456789012345",
                  "12,34,56,78,90,12,345"},
        PasteCase{"sixteen are too many", "1234567890123456", std::nullopt, Refusal::TooManyDigits},
        PasteCase{"and so after the point", "0.0001234567890123456", std::nullopt,
                  Refusal::TooManyDigits},
        PasteCase{"zeros before the first digit do not count", "-0.000123456789012345",
                  "-0.000123456789012345"},
        PasteCase{"a long amount with a rupee sign", "₹1,23,45,67,89,01,234.56", std::nullopt,
                  Refusal::TooManyDigits},
        // An amount copied from an invoice carries the rupee in front of it.
        PasteCase{"rupee sign", "₹1,234.50", "1,234.50"},
        PasteCase{"rupee sign and a blank", "₹ 1,234.50", "1,234.50"},
        PasteCase{"Rs.", "Rs. 1,234.50", "1,234.50"}, PasteCase{"Rs", "Rs 500", "500"},
        PasteCase{"rs. in small letters", "rs.75", "75"},
        PasteCase{"INR", "INR 1234.50", "1,234.50"},
        PasteCase{"minus before the rupee sign", "-₹45.5", "-45.5"},
        PasteCase{"minus after the rupee sign", "Rs.-45.5", "-45.5"},
        PasteCase{"only a rupee sign", "₹", std::nullopt},
        PasteCase{"two rupee signs", "₹₹5", std::nullopt},
        PasteCase{"a rupee sign after the number", "5₹", std::nullopt},
        PasteCase{"another currency", "$5", std::nullopt},
        PasteCase{"two points", "1.2.3", std::nullopt}, PasteCase{"letters", "12a", std::nullopt},
        PasteCase{"a word", "total", std::nullopt}, PasteCase{"exponent", "1e5", std::nullopt},
        PasteCase{"two minus signs", "--5", std::nullopt},
        PasteCase{"minus at the end", "5-", std::nullopt},
        PasteCase{"plus sign", "+5", std::nullopt}, PasteCase{"an expression", "2+3", std::nullopt},
        PasteCase{"a result line", "= 1,180", std::nullopt}, PasteCase{"empty", "", std::nullopt},
        PasteCase{"only a minus", "-", std::nullopt}, PasteCase{"only a point", ".", std::nullopt},
        PasteCase{"only separators", " , ", std::nullopt},
        PasteCase{"other digits", "\u0661\u0662", std::nullopt}));

TEST(Copy, TakesTheNumberOnTheInputLineAsShown) {
    EXPECT_EQ(numberOnInputLine("= 1,180"), "1,180");
    EXPECT_EQ(numberOnInputLine("12,34,567.5"), "12,34,567.5");
    // The operator goes but the operand's own sign stays.
    EXPECT_EQ(numberOnInputLine("+ -5"), "-5");
    EXPECT_EQ(numberOnInputLine("+ GST 18"), "18");
    EXPECT_EQ(numberOnInputLine("× "), "");
}

} // namespace
} // namespace velmora::test
