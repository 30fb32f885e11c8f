#include "CalculatorTestSupport.h"

namespace velmora::test {
namespace {

using Lines = std::vector<std::string>;

class PercentAndMarkup : public testing::TestWithParam<TapeCase> {};

TEST_P(PercentAndMarkup, WriteTheStepAndResultLines) {
    expectTapeCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, PercentAndMarkup,
    testing::Values(
        // Percent on a running calculation: add-on, discount, share, division.
        TapeCase{"en_US", "120 + 10 %", "= 132", {"120", "+ 10 %  = 12", "= 132"}},
        TapeCase{"en_US", "120 - 10 %", "= 108", {"120", "- 10 %  = 12", "= 108"}},
        TapeCase{"en_US", "120 × 10 %", "= 12", {"120", "× 10 %  = 0.1", "= 12"}},
        TapeCase{"en_US", "120 ÷ 10 %", "= 1,200", {"120", "÷ 10 %  = 0.1", "= 1,200"}},
        TapeCase{"en_IN",
                 "1000000 + 10 %",
                 "= 11,00,000",
                 {"10,00,000", "+ 10 %  = 1,00,000", "= 11,00,000"}},
        // The same on a later calculation: the running result is the base.
        TapeCase{
            "en_US", "1 + 1 = 100 + 20 + 10 %", "= 132", {"100", "+ 20", "+ 10 %  = 12", "= 132"}},
        TapeCase{
            "en_US", "1 + 1 = + 8 %", "= 2.16", {"1", "+ 1", "= 2", "+ 8 %  = 0.16", "= 2.16"}},
        // Percent of a plain number.
        TapeCase{"en_US", "50 %", "= 0.5", {"50 %  = 0.5", "= 0.5"}},
        TapeCase{"en_US", "1 + 2 = %", "= 0.03", {"3 %  = 0.03", "= 0.03"}},
        // Mark-up: the margin is a share of the selling price.
        TapeCase{"en_US", "100 MU 25 =", "= 133.33", {"100", "+ MU 25 %  = 33.33", "= 133.33"}},
        TapeCase{"en_US",
                 "100 + 20 MU 25 =",
                 "= 160",
                 {"100", "+ 20", "= 120", "+ MU 25 %  = 40", "= 160"}},
        TapeCase{"en_US", "100 MU 25 +", "+ ", {"100", "+ MU 25 %  = 33.33", "= 133.33"}},
        TapeCase{"en_US", "100 MU 25 %", "= 133.33", {"100", "+ MU 25 %  = 33.33", "= 133.33"}},
        TapeCase{"en_US", "100 MU 100 =", "= ∞", {"100", "+ MU 100 %  = ∞", "= ∞"}}),
    [](const testing::TestParamInfo<TapeCase>& info) {
        return "Row" + std::to_string(info.index);
    });

struct MemoryCase {
    std::string keys;
    std::string inputLine;
    Lines memory;
};

// Shown in test names and failure messages.
void PrintTo(const MemoryCase& c, std::ostream* out) {
    *out << c.keys;
}

class MemoryKeys : public testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryKeys, AddUpValues) {
    CalculatorEngine engine("en_US");
    press(engine, GetParam().keys);
    EXPECT_EQ(engine.state().inputLine, GetParam().inputLine);
    EXPECT_EQ(engine.state().memoryString, GetParam().memory);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MemoryKeys,
    testing::Values(
        MemoryCase{"200 M+ 50 M- MR", "150", {"200", "-50"}},
        MemoryCase{"1250 M+ 300 M+ 75 M- MR", "1,475", {"1,250", "+300", "-75"}},
        MemoryCase{"5 M- 5 M- MR", "-10", {"-5", "-5"}},
        // M+ while an operator line is typed computes it first.
        MemoryCase{"12 + 3 M+", "= 15", {"15"}}, MemoryCase{"12 + 3 = M+", "= 15", {"15"}},
        // A digit after a memory key starts a fresh number.
        MemoryCase{"200 M+ 7", "7", {"200"}}, MemoryCase{"200 M+ MR 7", "7", {"200"}},
        // Memory clear shows 0; on an empty memory it does nothing.
        MemoryCase{"200 M+ MC", "0", {}}, MemoryCase{"5 MC", "5", {}}, MemoryCase{"MR", "0", {}},
        // "Error" and "∞" are not stored: memory holds numbers only.
        MemoryCase{"5 ÷ 0 = M+ MR", "0", {}}, MemoryCase{"100 MU 100 = M+ 5 M+ MR", "5", {"5"}},
        // AC empties the memory as well.
        MemoryCase{"200 M+ AC", "0", {}}));

TEST(MemoryKeys, RecallFilesTheCalculationInProgressFirst) {
    CalculatorEngine engine("en_US");
    press(engine, "5 M+ 12 + MR");
    EXPECT_EQ(engine.state().groups, (std::vector<Calculation>{{"12"}}));
    EXPECT_TRUE(engine.state().array.empty());
    // The value is the operand of the pending operator.
    EXPECT_EQ(engine.state().inputLine, "+ 5");
}

TEST(MemoryKeysDeathTest, AnUnknownTagStopsTheProgram) {
    CalculatorEngine engine("en_US");
    EXPECT_DEATH(engine.memoryTapped(34), "Unknown button tag");
}

TEST(GrandTotal, AddsTheResultsOfAllCalculations) {
    CalculatorEngine engine("en_US");
    press(engine, "999 + 1 = 250 + . 5 =");
    const std::vector<Calculation> tape = engine.state().groups;
    press(engine, "GT");
    EXPECT_EQ(engine.state().inputLine, "1,250.5");
    EXPECT_EQ(engine.state().groups, tape); // not written to the tape
}

TEST(GrandTotal, TakesNegativeResultsAsTheyAre) {
    CalculatorEngine indian("en_IN");
    press(indian, "12 + 3 = 7 + 2 = 1 - 5 = GT");
    EXPECT_EQ(indian.state().inputLine, "20");
    EXPECT_EQ(indian.state().calculationString, "20");
    press(indian, "AC 1000000 + 1 = 234567 × 1 = GT");
    EXPECT_EQ(indian.state().inputLine, "12,34,568");
}

TEST(GrandTotal, DoesNothingOnAnEmptyTape) {
    CalculatorEngine engine("en_US");
    press(engine, "5 GT");
    EXPECT_EQ(engine.state().inputLine, "5");
}

// Keys that find an operator with no number after it change nothing at all: the tape keeps
// every finished calculation and no "Error" appears.
class OperatorWithoutNumber : public testing::TestWithParam<KeyAfterSetupCase> {};

TEST_P(OperatorWithoutNumber, LeavesTapeLineAndMemory) {
    CalculatorEngine engine("en_US");
    press(engine, GetParam().setup);
    const CalculatorState before = engine.state();
    press(engine, GetParam().key);
    const CalculatorState& after = engine.state();
    EXPECT_EQ(after.groups, before.groups);
    EXPECT_EQ(after.array, before.array);
    EXPECT_EQ(after.inputLine, before.inputLine);
    EXPECT_EQ(after.memoryString, before.memoryString);
    EXPECT_EQ(after.count, before.count);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OperatorWithoutNumber,
    testing::Values(KeyAfterSetupCase{"12 + 3 = +", "M+"}, KeyAfterSetupCase{"12 + 3 = +", "M-"},
                    KeyAfterSetupCase{"12 + 3 = +", "%"}, KeyAfterSetupCase{"12 + 3 = +", "="},
                    KeyAfterSetupCase{"4 +3% -", "%"}, KeyAfterSetupCase{"5 +18% +", "M-"},
                    KeyAfterSetupCase{"7 ×", "%"}, KeyAfterSetupCase{"12 + 3 +", "="},
                    KeyAfterSetupCase{"6 + 0 00 × 2 = ÷", "M+"}),
    [](const testing::TestParamInfo<KeyAfterSetupCase>& info) {
        return "Row" + std::to_string(info.index);
    });

} // namespace
} // namespace velmora::test
