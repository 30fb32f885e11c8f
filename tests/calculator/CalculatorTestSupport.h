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

// One row of a table: keys pressed from the cleared state in a locale, and the input line and
// newest calculation on the tape that they leave.
struct TapeCase {
    std::string locale;
    std::string keys;
    std::string inputLine;
    std::vector<std::string> newestCalculation;
};

inline void PrintTo(const TapeCase& c, std::ostream* out) {
    *out << c.locale << " " << c.keys;
}

inline void expectTapeCase(const TapeCase& c) {
    CalculatorEngine engine(c.locale);
    press(engine, c.keys);
    EXPECT_EQ(engine.state().inputLine, c.inputLine);
    ASSERT_FALSE(engine.state().groups.empty());
    EXPECT_EQ(engine.state().groups.back(), c.newestCalculation);
}

// Records what the engine asks of its screen.
// Keys that bring the engine into a state, then the one key whose effect a test checks.
struct KeyAfterSetupCase {
    std::string setup;
    std::string key;
};

// Shown in test names and failure messages.
inline void PrintTo(const KeyAfterSetupCase& c, std::ostream* out) {
    *out << c.setup + " | " + c.key;
}

struct RecordingCalculatorListener : CalculatorListener {
    std::vector<std::string> calls;
    void reloadTape() override { calls.push_back("reloadTape"); }
    void showTableTip() override { calls.push_back("showTableTip"); }
    void resetKeypadPosition() override { calls.push_back("resetKeypadPosition"); }
    void openRateEditor() override { calls.push_back("openRateEditor"); }
    void entryRefused() override { calls.push_back("entryRefused"); }
};

} // namespace velmora::test
