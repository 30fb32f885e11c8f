#include "CalculatorTestSupport.h"

namespace velmora::test {
namespace {

using Lines = std::vector<std::string>;
using Tape = std::vector<Lines>;

// The worked sequence: each row presses more keys on the same engine.
struct SequenceStep {
    std::string keys;
    std::string inputLine;
    Lines array;
    Tape groups;
    int count;
    bool isContinue;
};

TEST(CalculatorEquals, WorkedSequenceContinuesAndStartsCalculations) {
    const Lines first = {"12", "+ 3", "= 15"};
    const Lines continued = {"12", "+ 3", "= 15", "+ 5", "= 20"};
    const std::vector<SequenceStep> steps = {
        {"1 2", "12", {}, {}, 0, false},
        {"+", "+ ", {"12"}, {}, 0, false},
        {"3", "+ 3", {"12"}, {}, 0, true},
        {"=", "= 15", {}, {first}, 0, false},
        {"+ 5", "+ 5", {}, {first}, 0, true},
        {"=", "= 20", {}, {continued}, 0, false},
        {"7", "7", {}, {continued}, 0, false},
        {"+", "+ ", {"7"}, {continued, {"7"}}, 1, false},
        {"2 =", "= 9", {}, {continued, {"7", "+ 2", "= 9"}}, 1, false},
    };
    CalculatorEngine engine("en_US");
    for (const SequenceStep& step : steps) {
        SCOPED_TRACE("after keys: " + step.keys);
        press(engine, step.keys);
        const CalculatorState& s = engine.state();
        EXPECT_EQ(s.inputLine, step.inputLine);
        EXPECT_EQ(s.array, step.array);
        EXPECT_EQ(s.groups, step.groups);
        EXPECT_EQ(s.count, step.count);
        EXPECT_EQ(s.isContinue, step.isContinue);
    }
}

class EqualsCases : public testing::TestWithParam<TapeCase> {};

TEST_P(EqualsCases, GiveTheResultLine) {
    expectTapeCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, EqualsCases,
    testing::Values(
        TapeCase{"en_US", "7 ÷ 2 =", "= 3.5", {"7", "÷ 2", "= 3.5"}},
        TapeCase{"en_US", "5 ÷ 0 =", "= Error", {"5", "÷ 0", "= Error"}},
        // Minus a negative number adds it; "+ -5" is a plain subtraction.
        TapeCase{"en_US", "1 5 - 5 ± =", "= 20", {"15", "- -5", "= 20"}},
        TapeCase{"en_US", "1 5 + 5 ± =", "= 10", {"15", "+ -5", "= 10"}},
        // Each line applies to the rounded running result, with no precedence between lines.
        TapeCase{"en_US", "1 ÷ 3 =", "= 0.33", {"1", "÷ 3", "= 0.33"}},
        TapeCase{"en_US", "1 ÷ 3 = × 3 =", "= 0.99", {"1", "÷ 3", "= 0.33", "× 3", "= 0.99"}},
        TapeCase{"en_US", "2 + 3 × 4 =", "= 20", {"2", "+ 3", "× 4", "= 20"}},
        TapeCase{"en_US", "1 0 ÷ 3 × 3 =", "= 9.99", {"10", "÷ 3", "× 3", "= 9.99"}},
        TapeCase{"en_US", "1000000 + 1 =", "= 1,000,001", {"1,000,000", "+ 1", "= 1,000,001"}},
        TapeCase{"en_IN", "1000000 + 1 =", "= 10,00,001", {"10,00,000", "+ 1", "= 10,00,001"}},
        TapeCase{"en_IN",
                 "1234567.891 × 1 =",
                 "= 12,34,567.89",
                 {"12,34,567.891", "× 1", "= 12,34,567.89"}},
        // A trailing point is dropped from the line handed over.
        TapeCase{"en_US", "1 2 . + 3 . =", "= 15", {"12", "+ 3", "= 15"}},
        // An operator replaced on a line without a number is written "*" or "/".
        TapeCase{"en_US", "6 + 0 00 × 2 =", "= 12", {"6", "* 2", "= 12"}},
        TapeCase{"en_US", "6 + 0 00 ÷ 4 =", "= 1.5", {"6", "/ 4", "= 1.5"}},
        // A negated result is a number that the next operator files as a new calculation.
        TapeCase{"en_US", "1 2 + 3 = ± + 2 0 =", "= 5", {"-15", "+ 20", "= 5"}}),
    [](const testing::TestParamInfo<TapeCase>& info) {
        return "Row" + std::to_string(info.index);
    });

// Keys that must change nothing.
class EqualsChangesNothing : public testing::TestWithParam<KeyAfterSetupCase> {};

TEST_P(EqualsChangesNothing, LeavesStateAsItWas) {
    CalculatorEngine engine("en_US");
    press(engine, GetParam().setup);
    const CalculatorState before = engine.state();
    press(engine, GetParam().key);
    const CalculatorState& after = engine.state();
    EXPECT_EQ(after.inputLine, before.inputLine);
    EXPECT_EQ(after.groups, before.groups);
    EXPECT_EQ(after.array, before.array);
    EXPECT_EQ(after.count, before.count);
    EXPECT_EQ(after.isContinue, before.isContinue);
}

INSTANTIATE_TEST_SUITE_P(Table, EqualsChangesNothing,
                         testing::Values(KeyAfterSetupCase{"", "="},             // cleared
                                         KeyAfterSetupCase{"1 2", "="},          // only a number
                                         KeyAfterSetupCase{"1 2 +18%", "="},     // after GST
                                         KeyAfterSetupCase{"1 2 MU 5 =", "="},   // mark-up
                                         KeyAfterSetupCase{"5 ÷ 0 =", "="},      // after Error
                                         KeyAfterSetupCase{"1 2 +", "="},        // bare operator
                                         KeyAfterSetupCase{"1 2 + 3 = +", "="}), // continued, bare
                         [](const testing::TestParamInfo<KeyAfterSetupCase>& info) {
                             return "Row" + std::to_string(info.index);
                         });

TEST(CalculatorEquals, TellsTheScreenToReloadAndShowTheTip) {
    RecordingCalculatorListener listener;
    CalculatorEngine engine("en_US", &listener);
    press(engine, "1 2 + 3");
    listener.calls.clear();
    press(engine, "=");
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"reloadTape", "showTableTip"}));
}

TEST(CalculatorEquals, NothingGoesOnFromAnError) {
    CalculatorEngine engine("en_US");
    press(engine, "5 ÷ 0 = +");
    EXPECT_EQ(engine.state().inputLine, "= Error");
    // The digit starts afresh, and a lone number has nothing to work out.
    press(engine, "3 =");
    EXPECT_EQ(engine.state().inputLine, "3");
    EXPECT_EQ(engine.state().groups.back(), (Lines{"5", "÷ 0", "= Error"}));
}

} // namespace
} // namespace velmora::test
