#pragma once
// A tape of `calculations` GST steps and sums, as a busy day at the counter leaves it: the
// long tape the benchmarks measure with.

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorKeys.h"

namespace velmora::bench {

inline void fillBusyDay(CalculatorEngine& engine, int calculations) {
    using Kind = CalculatorKey::Kind;
    for (int i = 0; i < calculations; ++i) {
        for (int digit : {1, 2, 5, 0})
            pressKey(engine, {Kind::Digit, digit});
        if (i % 2 == 0) {
            pressKey(engine, {Kind::RateKey, CalculatorEngine::kTagFirstRateKey + 3});
        } else {
            pressKey(engine, {Kind::Operator, CalculatorEngine::kTagPlus});
            pressKey(engine, {Kind::Digit, 7});
            pressKey(engine, {Kind::Equals, 0});
        }
    }
}

} // namespace velmora::bench
