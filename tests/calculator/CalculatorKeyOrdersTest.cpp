// Ordinary key orders a new user tries, each with the whole tape, input line and memory a
// desk calculator leaves: every total right, every calculation in the order it was made.

#include "CalculatorTestSupport.h"

namespace velmora::test {
namespace {

using Lines = std::vector<std::string>;

struct KeyOrderCase {
    std::string keys;
    std::string inputLine;
    std::vector<Calculation> groups;
    Lines memory = {};
};

void PrintTo(const KeyOrderCase& c, std::ostream* out) {
    *out << c.keys;
}

// Every figure here is below 10,000 or written the same way in both locales.
class KeyOrders : public testing::TestWithParam<std::tuple<std::string, KeyOrderCase>> {};

TEST_P(KeyOrders, LeaveTheTapeADeskCalculatorPrints) {
    const auto& [locale, c] = GetParam();
    CalculatorEngine engine(locale);
    press(engine, c.keys);
    EXPECT_EQ(engine.state().inputLine, c.inputLine);
    EXPECT_EQ(engine.state().groups, c.groups);
    EXPECT_EQ(engine.state().memoryString, c.memory);
}

const Calculation kFifteen = {"12", "+ 3", "= 15"};
const Calculation kFive = {"2", "+ 3", "= 5"};

INSTANTIATE_TEST_SUITE_P(
    Table, KeyOrders,
    testing::Combine(
        testing::Values("en_IN", "en_US"),
        testing::Values(
            // Undo after an operator takes the handed-over line back for good.
            KeyOrderCase{"12 + 3 = 7 + 2 UNDO × 3 =", "= 21", {kFifteen, {"7", "× 3", "= 21"}}},
            KeyOrderCase{"12 + 3 = 7 + UNDO + 5 =", "= 12", {kFifteen, {"7", "+ 5", "= 12"}}},
            // MR after an operator is its operand; a digit after it replaces the operand.
            KeyOrderCase{"150 M+ 12 + 3 = 7 + MR + 5 =",
                         "= 162",
                         {kFifteen, {"7", "+ 150", "+ 5", "= 162"}},
                         {"150"}},
            KeyOrderCase{"150 M+ 7 + MR + 5 =", "= 162", {{"7", "+ 150", "+ 5", "= 162"}}, {"150"}},
            KeyOrderCase{"150 M+ 7 × MR 2 =", "= 14", {{"7", "× 2", "= 14"}}, {"150"}},
            // Backspace on a one-digit result empties the line; what follows starts cleanly.
            KeyOrderCase{"2 + 3 = C", "0", {kFive}},
            KeyOrderCase{"2 + 3 = C + 4 =", "= 4", {kFive, {"0", "+ 4", "= 4"}}},
            KeyOrderCase{"2 + 3 = C 7 + 1 =", "= 8", {kFive, {"7", "+ 1", "= 8"}}},
            KeyOrderCase{"2 + 3 = ± C", "0", {kFive}},
            // New calculations go after the older ones, so GT counts each result once.
            KeyOrderCase{"1 + 9 MU % +GST", "+ GST ", {{"1", "+ 9", "= 10"}}},
            KeyOrderCase{"1 + 9 MU % +GST GT", "10", {{"1", "+ 9", "= 10"}}},
            // "Error" is never glued to other text nor taken as a value.
            KeyOrderCase{
                "5 ÷ 0 = GT 7 + 1 =", "= 8", {{"5", "÷ 0", "= Error"}, {"7", "+ 1", "= 8"}}},
            KeyOrderCase{"8 G8 UNDO GT 9", "89", {}},
            KeyOrderCase{"5 ÷ 0 = ±", "= Error", {{"5", "÷ 0", "= Error"}}},
            KeyOrderCase{"5 ÷ 0 = GT ± +", "Error", {{"5", "÷ 0", "= Error"}}},
            KeyOrderCase{"100 MU 100 = ±", "= ∞", {{"100", "+ MU 100 %  = ∞", "= ∞"}}},
            KeyOrderCase{"9 ÷ 0 G1 % -12%", "Error", {{"9", "÷ 0", "= Error"}}},
            KeyOrderCase{"5 ÷ 0 = C", "0", {{"5", "÷ 0", "= Error"}}},
            // Memory only ever holds numbers; M+ on an open GST entry computes it first.
            KeyOrderCase{"5 -GST 18 M+",
                         "= 4.24",
                         {{"5", "- GST 18% =  0.76", "CGST  9.0%  =  0.38", "SGST  9.0%  =  0.38",
                           "= 4.24"}},
                         {"4.24"}},
            // Undo of a rate key gives back its amount, which M+ then stores.
            KeyOrderCase{"5 G8 UNDO M+", "5", {}, {"5"}},
            KeyOrderCase{"5 ÷ 0 = M+ M-", "= Error", {{"5", "÷ 0", "= Error"}}},
            // A rate key on a bare entry taxes the calculation's result, not its last operand.
            KeyOrderCase{"1 + 0 +GST G7",
                         "= 0.89",
                         {{"1", "+ 0", "= 1", "- GST  -12% =  0.11", "CGST  6.0%  =  0.06",
                           "SGST  6.0%  =  0.05", "= 0.89"}}},
            KeyOrderCase{"1 + 0 +GST 18 =",
                         "= 1.18",
                         {{"1", "+ 0", "= 1", "+ GST 18% =  0.18", "CGST  9.0%  =  0.09",
                           "SGST  9.0%  =  0.09", "= 1.18"}}},
            // The halves add up to the tax shown.
            KeyOrderCase{"999 +5%",
                         "= 1,048.95",
                         {{"999", "+ GST  +5% =  49.95", "CGST  2.5%  =  24.98",
                           "SGST  2.5%  =  24.97", "= 1,048.95"}}},
            KeyOrderCase{"999 +GST 5 . =",
                         "= 1,048.95",
                         {{"999", "+ GST 5% =  49.95", "CGST  2.5%  =  24.98",
                           "SGST  2.5%  =  24.97", "= 1,048.95"}}},
            // A margin over 100 % has no selling price.
            KeyOrderCase{"100 MU 150 =", "= Error", {{"100", "+ MU 150 %  = Error", "= Error"}}},
            // An entry of zero has no sign.
            KeyOrderCase{"5 C ±", "0", {}}, KeyOrderCase{"0 . 5 ± C", "0.", {}},
            KeyOrderCase{"1 + 0 ±", "+ 0", {}})),
    [](const testing::TestParamInfo<KeyOrders::ParamType>& info) {
        return std::get<0>(info.param) + "_Row" + std::to_string(info.index);
    });

} // namespace
} // namespace velmora::test
