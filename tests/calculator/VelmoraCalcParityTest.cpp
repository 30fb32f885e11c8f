// The WebAssembly velmora-calc under Node.js against the native one: the same random key
// sequences, in every display mode, give byte-identical JSON. One engine everywhere: a figure on
// the web tape is the figure on the desktop tape. VELMORA_PARITY_SEQUENCES sets how many
// sequences run in all (20,000 by default).

#include "support/ProgramRun.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using velmora::test::ProgramRun;
using velmora::test::runProgram;

// Digits come most often, so that numbers of every length meet every other key.
const std::vector<std::string> kDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "00"};
const std::vector<std::string> kKeys = {
    ".",  "+",  "-",  "*",    "/",    "=",    "+-", "%",  "C",  "CE", "CA", "AC", "MU", "MR", "M-",
    "M+", "MC", "GT", "UNDO", "+GST", "-GST", "G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8"};

std::vector<std::string> randomSequences(std::mt19937& random, int count) {
    std::vector<std::string> lines;
    std::uniform_int_distribution<int> length(1, 40);
    std::uniform_int_distribution<std::size_t> digit(0, kDigits.size() - 1);
    std::uniform_int_distribution<std::size_t> key(0, kKeys.size() - 1);
    std::bernoulli_distribution typesDigit(0.55);
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int n = length(random); n > 0; --n) {
            line += line.empty() ? "" : " ";
            line += typesDigit(random) ? kDigits[digit(random)] : kKeys[key(random)];
        }
        lines.push_back(line);
    }
    return lines;
}

struct Mode {
    std::vector<std::string> options;
    std::string name() const {
        std::string out;
        for (const std::string& option : options)
            out += option + " ";
        return out;
    }
};

// Both locales, every decimals and rounding pair, with and without IGST and full precision.
std::vector<Mode> everyMode() {
    std::vector<Mode> modes;
    for (const char* locale : {"en_IN", "en_US"})
        for (const char* decimals : {"float", "4", "3", "2", "2-fixed", "0"})
            for (const char* rounding : {"half-even", "half-up", "cut", "up"})
                for (bool igst : {false, true})
                    for (bool exact : {false, true}) {
                        Mode mode{{"--json", "--batch", "--locale", locale, "--decimals", decimals,
                                   "--rounding", rounding}};
                        if (igst)
                            mode.options.push_back("--igst");
                        if (exact)
                            mode.options.push_back("--exact");
                        modes.push_back(mode);
                    }
    return modes;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST(VelmoraCalcParity, NodeAndNativeGiveTheSameJsonForRandomKeys) {
    if (const std::string missing = velmora::testpaths::wasmCalcMissing(); !missing.empty()) {
        if (std::getenv("VELMORA_REQUIRE_WASM"))
            FAIL() << missing;
        GTEST_SKIP() << missing;
    }
    const char* wanted = std::getenv("VELMORA_PARITY_SEQUENCES");
    const int total = wanted ? std::max(1, std::atoi(wanted)) : 20000;
    const std::vector<Mode> modes = everyMode();
    std::mt19937 random(20261218);
    int compared = 0;
    for (std::size_t m = 0; m < modes.size(); ++m) {
        const int count =
            static_cast<int>((total * (m + 1)) / modes.size() - (total * m) / modes.size());
        const std::vector<std::string> sequences = randomSequences(random, count);
        std::string input;
        for (const std::string& sequence : sequences)
            input += sequence + "\n";

        std::vector<std::string> native = {velmora::testpaths::calcProgram()};
        std::vector<std::string> node = {velmora::testpaths::wasmCalcProgram()};
        for (const std::string& option : modes[m].options) {
            native.push_back(option);
            node.push_back(option);
        }
        const ProgramRun expected = runProgram(native, input);
        const ProgramRun actual = runProgram(node, input);
        ASSERT_EQ(expected.status, 0) << modes[m].name() << expected.err;
        ASSERT_EQ(actual.status, 0) << modes[m].name() << actual.err;
        const std::vector<std::string> want = lines(expected.out);
        const std::vector<std::string> got = lines(actual.out);
        ASSERT_EQ(want.size(), sequences.size()) << modes[m].name();
        ASSERT_EQ(got.size(), sequences.size()) << modes[m].name() << actual.err;
        for (std::size_t i = 0; i < sequences.size(); ++i)
            ASSERT_EQ(got[i], want[i]) << modes[m].name() << "keys: " << sequences[i];
        compared += count;
    }
    EXPECT_EQ(compared, total);
}

} // namespace
