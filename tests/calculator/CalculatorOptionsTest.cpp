// The desk calculator's switches: inter-state sales (IGST), the decimal and rounding selector,
// and full precision carried through chains.
#include "CalculatorTestSupport.h"
#include "TapeInvariant.h"

namespace velmora::test {
namespace {

using Lines = std::vector<std::string>;

CalculatorOptions interState() {
    CalculatorOptions options;
    options.interState = true;
    return options;
}

CalculatorOptions exact() {
    CalculatorOptions options;
    options.carryFullPrecision = true;
    return options;
}

CalculatorOptions display(Decimals decimals, Rounding rounding) {
    CalculatorOptions options;
    options.display = {decimals, rounding};
    return options;
}

struct Outcome {
    std::string inputLine;
    std::vector<Calculation> tape;
    std::string shared;
};

Outcome run(const std::string& keys, const CalculatorOptions& options,
            const std::string& locale = "en_US") {
    CalculatorEngine engine(locale);
    engine.setOptions(options);
    press(engine, keys);
    // (The tape rules read results of two decimals, each the running evaluation of the rounded
    // lines above it.)
    if (!options.carryFullPrecision && options.display == DisplayFormat{}) {
        EXPECT_TRUE(checkState(engine).empty()) << keys;
    }
    return {engine.state().inputLine, engine.state().groups, engine.shareText()};
}

class InterStateSales : public testing::TestWithParam<TapeCase> {};

TEST_P(InterStateSales, WriteOneIgstLineInPlaceOfTheHalves) {
    const TapeCase& c = GetParam();
    Outcome r = run(c.keys, interState(), c.locale);
    EXPECT_EQ(r.inputLine, c.inputLine);
    ASSERT_FALSE(r.tape.empty());
    EXPECT_EQ(r.tape.back(), c.newestCalculation);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InterStateSales,
    testing::Values(TapeCase{"en_US",
                             "1000 +18%",
                             "= 1,180",
                             {"1,000", "+ GST  +18% =  180", "IGST  18%  =  180", "= 1,180"}},
                    TapeCase{"en_IN",
                             "100000 -18%",
                             "= 84,745.76",
                             {"1,00,000", "- GST  -18% =  15,254.24", "IGST  18%  =  15,254.24",
                              "= 84,745.76"}},
                    // Typed entries, a fractional rate, and a rate made negative with ±.
                    TapeCase{"en_US",
                             "100 +GST 12.5 =",
                             "= 112.5",
                             {"100", "+ GST 12.5% =  12.5", "IGST  12.5%  =  12.5", "= 112.5"}},
                    TapeCase{"en_US",
                             "1000 -GST 5 ± =",
                             "= 952.38",
                             {"1,000", "- GST -5% =  47.62", "IGST  5%  =  47.62", "= 952.38"}},
                    // Equals goes on from the total, as after a CGST/SGST pair.
                    TapeCase{"en_US",
                             "1000 +18% + 20 =",
                             "= 1,200",
                             {"1,000", "+ GST  +18% =  180", "IGST  18%  =  180", "= 1,180", "+ 20",
                              "= 1,200"}}));

TEST(InterStateSales, TotalIsTheSameAsWithTheHalves) {
    for (const char* keys : {"1000 +18%", "99.99 +3%", "1000 -12%", "250 +GST 28 ="})
        EXPECT_EQ(run(keys, interState()).inputLine, run(keys, {}).inputLine) << keys;
}

TEST(InterStateSales, UndoTakesBackTheIgstLineWithItsStep) {
    CalculatorEngine engine("en_US");
    engine.setOptions(interState());
    press(engine, "100 +18%");
    press(engine, "UNDO");
    EXPECT_TRUE(engine.state().groups.empty());
    EXPECT_EQ(engine.state().inputLine, "100");
    // The key again writes the same lines.
    press(engine, "+18%");
    EXPECT_EQ(engine.state().groups.back(),
              (Lines{"100", "+ GST  +18% =  18", "IGST  18%  =  18", "= 118"}));

    press(engine, "+ 2 = UNDO");
    EXPECT_EQ(engine.state().groups.back(),
              (Lines{"100", "+ GST  +18% =  18", "IGST  18%  =  18", "= 118"}));
    EXPECT_EQ(engine.state().inputLine, "+ 2");
}

TEST(InterStateSales, ShareTextCarriesTheIgstLines) {
    EXPECT_EQ(run("1000 +18% 500 +5%", interState()).shared,
              "1,000\n+ GST  +18% =  180\nIGST  18%  =  180\n= 1,180\n"
              "500\n+ GST  +5% =  25\nIGST  5%  =  25\n= 525");
}

TEST(InterStateSales, SwitchingTakesEffectFromTheNextKey) {
    CalculatorEngine engine("en_US");
    press(engine, "100 +18%");
    engine.setOptions(interState());
    press(engine, "200 +18%");
    EXPECT_EQ(engine.state().groups[0][3], "SGST  9.0%  =  9");
    EXPECT_EQ(engine.state().groups[1][2], "IGST  18%  =  36");
}

TEST(DecimalsAndRounding, GovernTheRunningEvaluationAndTheGstKeys) {
    const CalculatorOptions cut = display(Decimals::Two, Rounding::Cut);
    // Each intermediate result is cut before the next line: 2/3 → 0.66, × 3 → 1.98.
    EXPECT_EQ(run("2 ÷ 3 × 3 =", cut).inputLine, "= 1.98");
    // Tax 2.9997 is cut to 2.99; the halves share it to the paisa.
    EXPECT_EQ(run("99.99 +3%", cut).tape.back(),
              (Lines{"99.99", "+ GST  +3% =  2.99", "CGST  1.5%  =  1.49", "SGST  1.5%  =  1.5",
                     "= 102.98"}));
    const CalculatorOptions whole = display(Decimals::Zero, Rounding::HalfUp);
    EXPECT_EQ(run("7 ÷ 2 =", whole).inputLine, "= 4");
    const CalculatorOptions four = display(Decimals::Four, Rounding::HalfEven);
    EXPECT_EQ(run("1 ÷ 3 =", four).inputLine, "= 0.3333");
}

TEST(Overflow, ShowsErrorInEveryMode) {
    for (const CalculatorOptions& options :
         {CalculatorOptions{}, exact(), display(Decimals::Float, Rounding::Up)}) {
        EXPECT_EQ(run("12345678901234 × 987654321 =", options).inputLine, "= Error");
        EXPECT_EQ(run("999999999999 × 999 =", options).inputLine, "= 998,999,999,999,001");
        EXPECT_EQ(run("999999999999 × 1001 =", options).inputLine, "= Error");
    }
}

struct ChainCase {
    std::string keys;
    std::string rounded; // input line with each result carried as shown
    std::string exact;   // and with full precision carried
};

void PrintTo(const ChainCase& c, std::ostream* out) {
    *out << c.keys;
}

class ExactChains : public testing::TestWithParam<ChainCase> {};

TEST_P(ExactChains, GoOnFromTheExactValueAndShowTheSameTexts) {
    const Outcome rounded = run(GetParam().keys, {});
    const Outcome carried = run(GetParam().keys, exact());
    EXPECT_EQ(rounded.inputLine, GetParam().rounded);
    EXPECT_EQ(carried.inputLine, GetParam().exact);
    // The lines typed and the steps read the same in both modes; results show their values
    // in the same rounded form.
    ASSERT_EQ(carried.tape.size(), rounded.tape.size());
    for (std::size_t i = 0; i < rounded.tape.size(); ++i) {
        ASSERT_EQ(carried.tape[i].size(), rounded.tape[i].size());
        for (std::size_t j = 0; j < rounded.tape[i].size(); ++j)
            if (!rounded.tape[i][j].starts_with("= ")) {
                EXPECT_EQ(carried.tape[i][j], rounded.tape[i][j]);
            }
    }
    EXPECT_EQ(carried.tape.back().back(), carried.inputLine);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExactChains,
    testing::Values(ChainCase{"10 ÷ 3 × 3 =", "= 9.99", "= 10"},
                    ChainCase{"2.345 × 120 =", "= 280.8", "= 281.4"},
                    ChainCase{"0.1 + 0.2 =", "= 0.3", "= 0.3"},
                    // Continued from a result shown rounded: "= 3.33" stands for 10/3.
                    ChainCase{"10 ÷ 3 = × 3 =", "= 9.99", "= 10"},
                    ChainCase{"1 ÷ 3 = × 3 = × 7 =", "= 6.93", "= 7"},
                    // A GST key and a typed entry on a result take its exact value.
                    ChainCase{"1 ÷ 3 = × 3 = +18%", "= 1.17", "= 1.18"},
                    ChainCase{"1 ÷ 3 = × 3 = +GST 18 =", "= 1.17", "= 1.18"},
                    // What is "Error" stays "Error".
                    ChainCase{"5 ÷ 0 =", "= Error", "= Error"},
                    // Minus a negative number adds it, in both.
                    ChainCase{"10 ÷ 3 = - 5 ± =", "= 8.33", "= 8.33"}));

TEST(ExactChains, GrandTotalAddsTheExactResults) {
    // Three thirds of 10 show 3.33 each: 9.99 as shown, 10 exactly.
    EXPECT_EQ(run("10 ÷ 3 = 10 ÷ 3 = 10 ÷ 3 = GT", {}).inputLine, "9.99");
    EXPECT_EQ(run("10 ÷ 3 = 10 ÷ 3 = 10 ÷ 3 = GT", exact()).inputLine, "10");
}

TEST(ExactChains, SurviveUndo) {
    CalculatorEngine engine("en_US");
    engine.setOptions(exact());
    press(engine, "10 ÷ 3 × 3 = UNDO");
    EXPECT_EQ(engine.state().inputLine, "× 3");
    press(engine, "=");
    EXPECT_EQ(engine.state().inputLine, "= 10");
}

} // namespace
} // namespace velmora::test
