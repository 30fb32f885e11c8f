#include "CalculatorTestSupport.h"

namespace velmora::test {
namespace {

struct EntryCase {
    std::string keys;
    std::string inputLine;
    std::string calculationString;
};

// Shown in test names and failure messages.
void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.keys;
}

class EntryKeys : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryKeys, BuildTheInputLine) {
    const EntryCase& c = GetParam();
    CalculatorEngine engine("en_US");
    press(engine, c.keys);
    EXPECT_EQ(engine.state().inputLine, c.inputLine);
    EXPECT_EQ(engine.state().calculationString, c.calculationString);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EntryKeys,
    testing::Values(
        // Leading zeros are refused on a cleared line.
        EntryCase{"0", "0", ""}, EntryCase{"00", "0", ""}, EntryCase{"0 00 0", "0", ""},
        // The point.
        EntryCase{".", "0.", "."}, EntryCase{". 5", "0.5", ".5"},
        EntryCase{"1 . . 5", "1.5", "1.5"}, EntryCase{"1 + 2 = .", "0.", "0."},
        EntryCase{"1 + 2 = . 5", "0.5", "0.5"},
        // Grouping while typing; the fraction stays as typed.
        EntryCase{"1234567", "1,234,567", "1234567"}, EntryCase{"1234.50", "1,234.50", "1234.50"},
        EntryCase{"12.", "12.", "12."},
        // The number after an operator loses its leading zero, but "00" shows as typed.
        EntryCase{"1 + 0 5", "+ 5", "+ 5"}, EntryCase{"1 + 00", "+ 00", "+ 00"},
        EntryCase{"1 + 00 5", "+ 5", "+ 5"}, EntryCase{"1 + .", "+ 0.", "+ 0."},
        EntryCase{"1 + 0 . 0 5", "+ 0.05", "+ 0.05"},
        // Fifteen significant digits at most, and twenty characters without grouping.
        EntryCase{"12345678901234567890", "123,456,789,012,345", "123456789012345"},
        EntryCase{"1 + 123456789012345678901", "+ 123,456,789,012,345", "+ 123456789012345"},
        EntryCase{"0.0000000000000000000001", "0.0000000000000000000", ".0000000000000000000"},
        EntryCase{"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 00", "123,456,789,012,345", "123456789012345"},
        // Operators: the trailing point is dropped, and an operator right after another
        // replaces it without committing anything.
        EntryCase{"1 2 . +", "+ ", "+ "}, EntryCase{"1 2 + ×", "× ", "× "},
        EntryCase{"1 2 + - ÷", "÷ ", "÷ "},
        // Plus or minus on the cleared line applies to 0; other operators, and any on "0.",
        // are ignored.
        EntryCase{"+", "+ ", "+ "}, EntryCase{"-", "- ", "- "}, EntryCase{"×", "0", ""},
        EntryCase{". +", "0.", "."},
        // Sign.
        EntryCase{"1 + 5 ±", "+ -5", "+ -5"}, EntryCase{"1 + 5 ± ±", "+ 5", "+ 5"},
        EntryCase{"5 ±", "-5", "-5"}, EntryCase{"5 ± ±", "5", "5"},
        EntryCase{"1 2 + 3 = ±", "-15", "-15"}, EntryCase{"1 +", "+ ", "+ "},
        EntryCase{"1 + ±", "+ ", "+ "},
        // The sign follows the number shown, even when the last sign key acted on an earlier
        // line, and a result whose sign changes becomes a plain number.
        EntryCase{"1 0 + 2 ± = ±", "-8", "-8"}, EntryCase{"2 8 ÷ 9 ± = ±", "3.11", "3.11"},
        EntryCase{"2 8 ÷ 9 ± = ± 0", "3.110", "3.110"}, EntryCase{"1 + 5 ± C 5 ±", "+ -5", "+ -5"},
        // Backspace.
        EntryCase{"1 + 5 C", "+ 0", "+ 0"}, EntryCase{"1234 C", "123", "123"},
        EntryCase{"1234 C C C", "1", "1"}, EntryCase{"7 C", "0", ""},
        EntryCase{"1 + C", "+ ", "+ "}, EntryCase{"12345 C", "1,234", "1,234"},
        EntryCase{"5 ± C", "0", ""}, EntryCase{"1 2 + 3 = C", "1", "1"},
        EntryCase{"1 2 . 5 C", "12.", "12."},
        // Clear entry: the number being typed goes, the operator or the rate entry stays; a
        // first number or a result becomes 0; nothing typed yet stays as it is.
        EntryCase{"1 2 + 3 4 CE", "+ ", "+ "}, EntryCase{"1 2 × 3 . 5 ± CE", "× ", "× "},
        EntryCase{"1 2 3 CE", "0", ""}, EntryCase{"1 2 + 3 = CE", "0", ""},
        EntryCase{"1 2 + CE", "+ ", "+ "}, EntryCase{"CE", "0", ""},
        EntryCase{"1 0 0 +GST 1 8 CE", "+ GST ", ""}, EntryCase{"1 0 0 MU 2 5 CE", "+ MU ", ""},
        EntryCase{"1 ÷ 0 = CE", "0", ""},
        // All clear.
        EntryCase{"1 2 + 3 = AC", "0", ""}, EntryCase{"1 2 + 3 CA", "0", ""}));

// Clear entry then a number is the same as typing that number in the first place: the same
// tape, the same line, the same state for the keys that follow.
struct ClearEntryCase {
    std::string withClear;
    std::string without;
};

void PrintTo(const ClearEntryCase& c, std::ostream* out) {
    *out << c.withClear;
}

class ClearEntry : public testing::TestWithParam<ClearEntryCase> {};

TEST_P(ClearEntry, IsAsIfTheNumberWasNeverTyped) {
    const ClearEntryCase& c = GetParam();
    CalculatorEngine cleared("en_IN");
    CalculatorEngine typed("en_IN");
    press(cleared, c.withClear);
    press(typed, c.without);
    const CalculatorState& a = cleared.state();
    const CalculatorState& b = typed.state();
    EXPECT_EQ(a.groups, b.groups);
    EXPECT_EQ(a.array, b.array);
    EXPECT_EQ(a.inputLine, b.inputLine);
    EXPECT_EQ(a.calculationString, b.calculationString);
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.isContinue, b.isContinue);
    EXPECT_EQ(a.operatorExist, b.operatorExist);
    EXPECT_EQ(a.memoryString, b.memoryString);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClearEntry,
    testing::Values(ClearEntryCase{"1 2 + 3 4 CE 5 =", "1 2 + 5 ="},
                    ClearEntryCase{"1 2 + 3 4 CE =", "1 2 + ="},
                    ClearEntryCase{"1 2 + 3 4 CE = 5 + 1 = 2 × 3 =", "1 2 + = 5 + 1 = 2 × 3 ="},
                    ClearEntryCase{"1 2 + 3 4 CE +18% 5 =", "1 2 + +18% 5 ="},
                    ClearEntryCase{"1 2 + 3 4 CE M+ 5 =", "1 2 + M+ 5 ="},
                    ClearEntryCase{"5 + 1 = 2 × 3 CE =", "5 + 1 = 2 × ="},
                    ClearEntryCase{"5 + 1 = 2 × 3 + 4 CE = 7 =", "5 + 1 = 2 × 3 + = 7 ="},
                    ClearEntryCase{"1 2 CE 7 + 1 =", "7 + 1 ="},
                    ClearEntryCase{"1 2 × 3 . 5 ± CE 2 =", "1 2 × 2 ="},
                    ClearEntryCase{"5 + 1 = 2 × 3 CE 4 =", "5 + 1 = 2 × 4 ="},
                    ClearEntryCase{"5 + 1 = 2 × 3 CE 4 + 1 =", "5 + 1 = 2 × 4 + 1 ="},
                    ClearEntryCase{"1 2 + 3 = CE 4 + 1 =", "1 2 + 3 = 4 + 1 ="},
                    ClearEntryCase{"1 0 0 0 +GST 1 8 CE 5 =", "1 0 0 0 +GST 5 ="},
                    ClearEntryCase{"1 0 0 0 +18% 5 0 0 -GST 1 2 CE 5 =",
                                   "1 0 0 0 +18% 5 0 0 -GST 5 ="},
                    ClearEntryCase{"2 0 0 MU 2 5 CE 1 0 =", "2 0 0 MU 1 0 ="},
                    ClearEntryCase{"5 M+ 1 0 + MR CE 2 =", "5 M+ 1 0 + 2 ="},
                    ClearEntryCase{"1 0 0 + 5 CE 1 0 %", "1 0 0 + 1 0 %"}));

TEST(CalculatorEntryKeys, SecondCalculationIsFiledAtTheNextOperator) {
    CalculatorEngine engine("en_US");
    press(engine, "1 2 + 3 = 4 ×");
    EXPECT_EQ(engine.state().groups, (std::vector<Calculation>{{"12", "+ 3", "= 15"}, {"4"}}));
    EXPECT_EQ(engine.state().count, 1);
}

TEST(CalculatorEntryKeys, AllClearEmptiesTheTapeAndTheFlags) {
    RecordingCalculatorListener listener;
    CalculatorEngine engine("en_US", &listener);
    press(engine, "1 2 + 3 = 4 × 2");
    listener.calls.clear();
    press(engine, "AC");
    const CalculatorState& s = engine.state();
    EXPECT_TRUE(s.groups.empty());
    EXPECT_TRUE(s.array.empty());
    EXPECT_EQ(s.count, 0);
    EXPECT_FALSE(s.numberExist);
    EXPECT_FALSE(s.isContinue);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"reloadTape", "resetKeypadPosition"}));
}

TEST(CalculatorEntryKeys, BackspaceThatEmptiesTheLineResetsTheKeypad) {
    RecordingCalculatorListener listener;
    CalculatorEngine engine("en_US", &listener);
    press(engine, "7");
    press(engine, "C");
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"resetKeypadPosition"}));
}

struct GroupingCase {
    std::string locale;
    std::string text;
    std::string shown;
};

// Shown in test names and failure messages.
void PrintTo(const GroupingCase& c, std::ostream* out) {
    *out << c.locale + " " + c.text;
}

class FormatEntryNumber : public testing::TestWithParam<GroupingCase> {};

TEST_P(FormatEntryNumber, GroupsTheIntegerPartOnly) {
    CalculatorEngine engine(GetParam().locale);
    EXPECT_EQ(engine.formatEntryNumber(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatEntryNumber,
    testing::Values(GroupingCase{"en_US", "1234567", "1,234,567"},
                    GroupingCase{"en_IN", "1234567", "12,34,567"},
                    GroupingCase{"en_US", "1234.50", "1,234.50"},
                    GroupingCase{"en_IN", "123456.7890", "1,23,456.7890"},
                    GroupingCase{"en_US", "12.", "12."}, GroupingCase{"en_US", ".5", "0.5"},
                    GroupingCase{"en_US", "-", "-"}, GroupingCase{"en_US", "00", "00"},
                    GroupingCase{"en_US", "", ""}, GroupingCase{"en_US", "-1,234", "-1,234"},
                    GroupingCase{"en_IN", "-12345", "-12,345"},
                    GroupingCase{"en_US", "12345678901234567890", "12,345,678,901,234,567,890"},
                    GroupingCase{"en_US", "Error", "Error"}, GroupingCase{"en_US", "007", "7"}));

} // namespace
} // namespace velmora::test
