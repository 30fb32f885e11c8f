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
};

INSTANTIATE_TEST_SUITE_P(Table, AddsUp,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values("en_IN", "en_US")));

} // namespace
} // namespace velmora::test
