#pragma once
// Drives a CalculatorEngine by key names, as a user would type them.

#include "calculator/CalculatorEngine.h"
#include "calculator/CalculatorKeys.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velmora::test {

inline const RateKeyTitles kDefaultTitles = {"+3%", "+5%", "+12%", "+18%",
                                             "-3%", "-5%", "-12%", "-18%"};

// Presses whitespace-separated key names ("1 2 + 3 =") on the engine.
inline void press(CalculatorEngine& engine, const std::string& keys,
                  const RateKeyTitles& titles = kDefaultTitles) {
    std::istringstream in(keys);
    std::string token;
    while (in >> token) {
        auto parsed = parseKeyName(token, titles);
        ASSERT_TRUE(parsed.has_value()) << "unknown key " << token;
        for (const CalculatorKey& key : *parsed)
            pressKey(engine, key);
    }
}

// Records what the engine asks of its screen.
struct RecordingCalculatorListener : CalculatorListener {
    std::vector<std::string> calls;
    void reloadTape() override { calls.push_back("reloadTape"); }
    void showTableTip() override { calls.push_back("showTableTip"); }
    void resetKeypadPosition() override { calls.push_back("resetKeypadPosition"); }
    void openRateEditor() override { calls.push_back("openRateEditor"); }
};

} // namespace velmora::test
