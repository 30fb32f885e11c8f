// Tapes that add up as a person adds them on paper: a GST step's amount, tax and total; results
// rounded once; undo that leaves only what a key could have typed; and no calculation going on
// from "Error" or "∞". Each row is a key sequence that once gave a tape or a line that was wrong,
// except those marked "as before", which guard what the mends keep.

#include "CalculatorTestSupport.h"

#include <tuple>

namespace velmora::test {
namespace {

CalculatorOptions mode(Decimals decimals = Decimals::Two, Rounding rounding = Rounding::HalfEven,
                       bool interState = false, bool carry = false) {
    CalculatorOptions options;
    options.display = {decimals, rounding};
    options.interState = interState;
    options.carryFullPrecision = carry;
    return options;
}

const CalculatorOptions kDefault = mode();
const CalculatorOptions kIgst = mode(Decimals::Two, Rounding::HalfEven, true);
const CalculatorOptions kCarry = mode(Decimals::Two, Rounding::HalfEven, false, true);

struct AddsUpCase {
    const char* what;
    CalculatorOptions options;
    std::string keys;
    // The input line and the whole tape (lines joined by "\n") in a Western region; the Indian
    // region's where its grouping differs.
    std::string inputLine;
    std::string tape;
    std::string indianInputLine = "";
    std::string indianTape = "";
};

void PrintTo(const AddsUpCase& c, std::ostream* out) {
    *out << c.what << ": " << c.keys;
}

class AddsUp : public testing::TestWithParam<std::tuple<AddsUpCase, const char*>> {};

TEST_P(AddsUp, AsOnPaper) {
    const auto& [c, locale] = GetParam();
    const bool indian = std::string(locale) == "en_IN";
    CalculatorEngine engine(locale);
    engine.setOptions(c.options);
    press(engine, c.keys);
    EXPECT_EQ(engine.state().inputLine,
              indian && !c.indianInputLine.empty() ? c.indianInputLine : c.inputLine);
    EXPECT_EQ(engine.shareText(), indian && !c.indianTape.empty() ? c.indianTape : c.tape);
}

const AddsUpCase kCases[] = {
    // A GST step adds up: the tax is rounded once and the total follows from it.
    {"added GST", kDefault, "10.25 +18%", "= 12.09",
     "10.25\n+ GST  +18% =  1.84\nCGST  9.0%  =  0.92\nSGST  9.0%  =  0.92\n= 12.09"},
    {"added GST", kDefault, "125.25 +18%", "= 147.79",
     "125.25\n+ GST  +18% =  22.54\nCGST  9.0%  =  11.27\nSGST  9.0%  =  11.27\n= 147.79"},
    {"added GST", kDefault, "0.25 +18%", "= 0.29",
     "0.25\n+ GST  +18% =  0.04\nCGST  9.0%  =  0.02\nSGST  9.0%  =  0.02\n= 0.29"},
    {"added GST, no decimals", mode(Decimals::Zero), "25 +18%", "= 29",
     "25\n+ GST  +18% =  4\nCGST  9.0%  =  2\nSGST  9.0%  =  2\n= 29"},
    {"added GST, money with both decimals", mode(Decimals::TwoFixed), "1000 +18%", "= 1,180.00",
     "1,000\n+ GST  +18% =  180.00\nCGST  9.0%  =  90.00\nSGST  9.0%  =  90.00\n= 1,180.00"},
    {"a sum, money with both decimals", mode(Decimals::TwoFixed), "12.1 + 0.45 - 0.45 =", "= 12.10",
     "12.1\n+ 0.45\n- 0.45\n= 12.10"},
    {"added GST, four decimals", mode(Decimals::Four), "0.12345 +18%", "= 0.1456",
     "0.12345\n+ GST  +18% =  0.0222\nCGST  9.0%  =  0.0111\nSGST  9.0%  =  0.0111\n= 0.1456"},
    {"added GST, inter-state", kIgst, "10.25 +18%", "= 12.09",
     "10.25\n+ GST  +18% =  1.84\nIGST  18%  =  1.84\n= 12.09"},
    {"typed GST", kDefault, "10.25 +GST 18 =", "= 12.09",
     "10.25\n+ GST 18% =  1.84\nCGST  9.0%  =  0.92\nSGST  9.0%  =  0.92\n= 12.09"},
    // Taken out of an inclusive price: base + tax = the price.
    {"removed GST (as before)", kDefault, "2360 -18%", "= 2,000",
     "2,360\n- GST  -18% =  360\nCGST  9.0%  =  180\nSGST  9.0%  =  180\n= 2,000"},
    {"removed GST, cut", mode(Decimals::Two, Rounding::Cut), "10.25 -18%", "= 8.69",
     "10.25\n- GST  -18% =  1.56\nCGST  9.0%  =  0.78\nSGST  9.0%  =  0.78\n= 8.69"},
    {"removed GST, up", mode(Decimals::Two, Rounding::Up), "10.25 -18%", "= 8.68",
     "10.25\n- GST  -18% =  1.57\nCGST  9.0%  =  0.79\nSGST  9.0%  =  0.78\n= 8.68"},
    {"removed GST, cut, inter-state", mode(Decimals::Two, Rounding::Cut, true), "10.25 -18%",
     "= 8.69", "10.25\n- GST  -18% =  1.56\nIGST  18%  =  1.56\n= 8.69"},
    {"removed GST, typed, cut", mode(Decimals::Two, Rounding::Cut), "10.25 -GST 18 =", "= 8.69",
     "10.25\n- GST 18% =  1.56\nCGST  9.0%  =  0.78\nSGST  9.0%  =  0.78\n= 8.69"},
    // With full precision carried the total is still the amount shown plus the tax shown, and
    // what is carried behind it is the figure printed.
    {"typed GST on a carried result", kCarry, "10 ÷ 3 = +GST 1 =", "= 3.36",
     "10\n÷ 3\n= 3.33\n+ GST 1% =  0.03\nCGST  0.5%  =  0.02\nSGST  0.5%  =  0.01\n= 3.36"},
    {"GST total carried as printed", kCarry, "10 ÷ 3 = +GST 1 = × 3 =", "= 10.08",
     "10\n÷ 3\n= 3.33\n+ GST 1% =  0.03\nCGST  0.5%  =  0.02\nSGST  0.5%  =  0.01\n= 3.36\n× 3\n"
     "= 10.08"},

    // Results are rounded once, from the value itself.
    {"rounded once", kDefault, "0.125004 + 0 =", "= 0.13", "0.125004\n+ 0\n= 0.13"},
    {"rounded once", kDefault, "431458.525004 + 0 =", "= 431,458.53",
     "431,458.525004\n+ 0\n= 431,458.53", "= 4,31,458.53", "4,31,458.525004\n+ 0\n= 4,31,458.53"},
    {"rounded once", kDefault, "371 ÷ 1577 - 431403.525004 + 0 + 55 =", "= -431,348.29",
     "371\n÷ 1,577\n- 431,403.525004\n+ 0\n+ 55\n= -431,348.29", "= -4,31,348.29",
     "371\n÷ 1,577\n- 4,31,403.525004\n+ 0\n+ 55\n= -4,31,348.29"},
    {"each line still starts from the rounded result (as before)", kDefault,
     "10 ÷ 3 × 3 =", "= 9.99", "10\n÷ 3\n× 3\n= 9.99"},
    {"binary noise is not a digit (as before)", mode(Decimals::Two, Rounding::Up),
     "0.1 + 0.2 =", "= 0.3", "0.1\n+ 0.2\n= 0.3"},

    // Undo of a rate key's step brings back the amount it taxed, never a half-made entry.
    {"undo of a rate key", kDefault, "5 +5% UNDO", "5", ""},
    {"undo of a rate key, then a digit", kDefault, "5 +5% UNDO 3 =", "53", ""},
    {"undo of a rate key, inter-state", kIgst, "5 +5% UNDO", "5", ""},
    {"undo after a number was typed", kDefault, "1000 +18% 55 UNDO", "1,000", ""},
    {"undo of a removing key", kDefault, "7 + 2 = 1180 -18% UNDO", "1,180", "7\n+ 2\n= 9"},
    {"undo of a rate key on a result", kDefault, "12 + 3 = +18% UNDO", "= 15", "12\n+ 3\n= 15"},
    {"a result brought back is taxed again (as before)", kDefault, "12 + 3 = +18% UNDO +5%",
     "= 15.75",
     "12\n+ 3\n= 15\n+ GST  +5% =  0.75\nCGST  2.5%  =  0.38\nSGST  2.5%  =  0.37\n= 15.75"},
    {"a result brought back is continued", kDefault, "12 + 3 = +18% UNDO + 5 =", "= 20",
     "12\n+ 3\n= 15\n+ 5\n= 20"},
    {"a result undo took off the tape is put back before the tax", kDefault,
     "12 + 3 = + 5 = UNDO +18%", "= 17.7",
     "12\n+ 3\n= 15\n+ GST  +18% =  2.7\nCGST  9.0%  =  1.35\nSGST  9.0%  =  1.35\n= 17.7"},
    {"the same for a typed rate", kDefault, "12 + 3 = + 5 = UNDO +GST 18 =", "= 17.7",
     "12\n+ 3\n= 15\n+ GST 18% =  2.7\nCGST  9.0%  =  1.35\nSGST  9.0%  =  1.35\n= 17.7"},
    {"undo of a typed entry keeps it typed (as before)", kDefault, "100 +GST 5 = UNDO", "+ GST 5",
     "100"},
    // Undo of a percent step on a continued calculation brings back its entry, which equals
    // then adds as it would have before the percent key.
    {"undo of a percent step after a GST step", kDefault, "100 +18% + 5 % UNDO =", "= 123",
     "100\n+ GST  +18% =  18\nCGST  9.0%  =  9\nSGST  9.0%  =  9\n= 118\n+ 5\n= 123"},
    {"and undo after it leaves the GST step whole", kDefault, "100 +18% + 5 % UNDO = UNDO", "+ 5",
     "100\n+ GST  +18% =  18\nCGST  9.0%  =  9\nSGST  9.0%  =  9\n= 118"},

    // Nothing goes on from "Error" or "∞"; a digit starts afresh.
    {"operator after a mark-up error", kDefault, "9.336 MU 183 ×", "= Error",
     "9.336\n+ MU 183 %  = Error\n= Error"},
    {"a mark-up error from an operator", kDefault, "600 % MU 884 +", "= Error",
     "600 %  = 6\n= 6\n+ MU 884 %  = Error\n= Error"},
    {"operator after a division by zero", kDefault, "5 ÷ 0 = +", "= Error", "5\n÷ 0\n= Error"},
    {"percent after a division by zero (as before)", kDefault, "5 ÷ 0 = %", "= Error",
     "5\n÷ 0\n= Error"},
    {"rate key after a division by zero", kDefault, "5 ÷ 0 = +18%", "= Error", "5\n÷ 0\n= Error"},
    {"operator after infinity", kDefault, "100 MU 100 = ×", "= ∞", "100\n+ MU 100 %  = ∞\n= ∞"},
    {"a digit after an error starts afresh", kDefault, "5 ÷ 0 = + 7", "7", "5\n÷ 0\n= Error"},
    {"a typed rate whose tax is past the display", kDefault, "500000000000000 +GST 869 =", "Error",
     "500,000,000,000,000", "", "50,00,00,00,00,00,000"},

    // Minus a number made negative adds it, as on paper.
    {"minus a negative number", kDefault, "15 - 5 ± =", "= 20", "15\n- -5\n= 20"},
    {"minus a negative number, full precision", kCarry, "10 ÷ 3 = - 2 ± =", "= 5.33",
     "10\n÷ 3\n= 3.33\n- -2\n= 5.33"},
    {"a percent after minus a negative number", kDefault, "100 - 20 ± + 10 %", "= 132",
     "100\n- -20\n+ 10 %  = 12\n= 132"},
    {"memory less a negative number", kDefault, "10 M+ 5 ± M- MR", "15", ""},

    // A digit after GT starts a new number, as after MR; an operator goes on from the total.
    {"a digit after GT", kDefault, "12 + 3 = 7 + 2 = GT 5 + 1 =", "= 6",
     "12\n+ 3\n= 15\n7\n+ 2\n= 9\n5\n+ 1\n= 6"},
    {"a digit after GT, inter-state", kIgst, "1000 +18% GT 5 + 1 =", "= 6",
     "1,000\n+ GST  +18% =  180\nIGST  18%  =  180\n= 1,180\n5\n+ 1\n= 6"},
    {"a digit after GT, full precision", kCarry, "10 ÷ 3 = GT 2 × 3 =", "= 6",
     "10\n÷ 3\n= 3.33\n2\n× 3\n= 6"},
    {"an operator after GT (as before)", kDefault, "12 + 3 = 7 + 2 = GT + 1 =", "= 25",
     "12\n+ 3\n= 15\n7\n+ 2\n= 9\n24\n+ 1\n= 25"},

    // Plus or minus first applies to 0: a refund typed as -500 counts as -500.
    {"a leading minus", kDefault, "- 5 + 3 =", "= -2", "0\n- 5\n+ 3\n= -2"},
    {"a leading minus, cut", mode(Decimals::Two, Rounding::Cut), "- 10 ÷ 3 =", "= -3.33",
     "0\n- 10\n÷ 3\n= -3.33"},
    {"a leading minus, inter-state GST", kIgst, "- 500 +18%", "= -590",
     "0\n- 500\n= -500\n+ GST  +18% =  -90\nIGST  18%  =  -90\n= -590"},
    {"a leading minus after a finished calculation", kDefault,
     "12 + 3 = CE - 500 + 200 =", "= -300", "12\n+ 3\n= 15\n0\n- 500\n+ 200\n= -300"},
    {"a leading plus", kDefault, "+ 5 =", "= 5", "0\n+ 5\n= 5"},
    {"times first is still ignored", kDefault, "× 5 =", "5", ""},

    // AC can be undone: tape, line, memory and so the grand total come back, as one step.
    {"undo after AC", kDefault, "12 + 3 = 7 + 2 = M+ AC UNDO", "= 9", "12\n+ 3\n= 15\n7\n+ 2\n= 9"},
    {"undo after AC brings back the grand total", kDefault, "12 + 3 = 7 + 2 = AC UNDO GT", "24",
     "12\n+ 3\n= 15\n7\n+ 2\n= 9"},
    {"undo after AC brings back memory", kDefault, "12 + 3 = M+ AC UNDO MR", "15", "12\n+ 3\n= 15"},
    {"undo after AC brings back a number being typed", kDefault, "12 + 3 = + 4 AC UNDO =", "= 19",
     "12\n+ 3\n= 15\n+ 4\n= 19"},
    {"undo after the long press on C", kCarry, "10 ÷ 3 = CA UNDO × 3 =", "= 10",
     "10\n÷ 3\n= 3.33\n× 3\n= 10"},
    {"redo clears again", kDefault, "12 + 3 = AC UNDO REDO", "0", ""},
    {"a key after AC ends its undo", kDefault, "12 + 3 = AC 5 UNDO", "0", ""},
    {"undo after AC, then the steps before it", kDefault, "12 + 3 = AC UNDO UNDO", "+ 3", "12"},

    // Redo puts back what undo took, until another key.
    {"redo", kDefault, "5 + 3 = + 2 = UNDO UNDO REDO REDO", "= 10", "5\n+ 3\n= 8\n+ 2\n= 10"},
    {"redo of a GST step", kIgst, "1000 +18% UNDO REDO", "= 1,180",
     "1,000\n+ GST  +18% =  180\nIGST  18%  =  180\n= 1,180"},
    {"no redo after another key", kDefault, "5 + 3 = UNDO 4 = REDO", "= 39", "5\n+ 34\n= 39"},

    // A number takes 15 digits, what a double keeps exactly: a 16th is refused.
    {"a 16th digit", kDefault, "1234567890123456", "123,456,789,012,345", "",
     "12,34,56,78,90,12,345"},
    {"the 15 digits calculate", kDefault, "1234567890123456 + 1 =", "= 123,456,789,012,346",
     "123,456,789,012,345\n+ 1\n= 123,456,789,012,346", "= 12,34,56,78,90,12,346",
     "12,34,56,78,90,12,345\n+ 1\n= 12,34,56,78,90,12,346"},
    {"digits after the point count", kDefault, "0.12345678901234567", "0.123456789012345", ""},
    {"leading zeros do not", mode(Decimals::Float), "0.0012345678901234567", "0.00123456789012345",
     ""},
    {"an operand's digits", kDefault, "5 + 99999999999999999", "+ 999,999,999,999,999", "5",
     "+ 99,99,99,99,99,99,999"},

    // A second equals right after a result repeats the last operation.
    {"equals twice", kDefault, "5 + 3 = =", "= 11", "5\n+ 3\n= 8\n+ 3\n= 11"},
    {"equals twice after times", kDefault, "3 × 5 = =", "= 75", "3\n× 5\n= 15\n× 5\n= 75"},
    {"equals three times", kDefault, "100 - 10 = = =", "= 70",
     "100\n- 10\n= 90\n- 10\n= 80\n- 10\n= 70"},
    {"equals twice, cut", mode(Decimals::Two, Rounding::Cut), "10 ÷ 3 = =", "= 1.11",
     "10\n÷ 3\n= 3.33\n÷ 3\n= 1.11"},
    {"equals twice, full precision", kCarry, "10 ÷ 3 = =", "= 1.11",
     "10\n÷ 3\n= 3.33\n÷ 3\n= 1.11"},
    {"equals after a GST step does nothing", kDefault, "100 +18% =", "= 118",
     "100\n+ GST  +18% =  18\nCGST  9.0%  =  9\nSGST  9.0%  =  9\n= 118"},
    {"equals after a percent step does nothing", kDefault, "200 + 10 % =", "= 220",
     "200\n+ 10 %  = 20\n= 220"},
    {"equals after a mark-up does nothing", kDefault, "100 MU 20 = =", "= 125",
     "100\n+ MU 20 %  = 25\n= 125"},
};

INSTANTIATE_TEST_SUITE_P(Table, AddsUp,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values("en_IN", "en_US")));

} // namespace
} // namespace velmora::test
