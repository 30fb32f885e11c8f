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

// Both locales, every decimals and rounding pair, with and without IGST and full precision: the
// options a --batch line starts with.
std::vector<std::string> everyMode() {
    std::vector<std::string> modes;
    for (const char* locale : {"en_IN", "en_US"})
        for (const char* decimals : {"float", "4", "3", "2", "2-fixed", "0"})
            for (const char* rounding : {"half-even", "half-up", "cut", "up"})
                for (const char* igst : {"", " --igst"})
                    for (const char* exact : {"", " --exact"})
                        modes.push_back(std::string("--locale ") + locale + " --decimals " +
                                        decimals + " --rounding " + rounding + igst + exact);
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
    // One run of each program for all of them: the modes take turns, line by line.
    const std::vector<std::string> modes = everyMode();
    std::mt19937 random(20261218);
    const std::vector<std::string> sequences = randomSequences(random, total);
    std::vector<std::string> batch;
    std::string input;
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        batch.push_back(modes[i % modes.size()] + " " + sequences[i]);
        input += batch.back() + "\n";
    }
    const ProgramRun expected =
        runProgram({velmora::testpaths::calcProgram(), "--json", "--batch"}, input);
    const ProgramRun actual =
        runProgram({velmora::testpaths::wasmCalcProgram(), "--json", "--batch"}, input);
    ASSERT_EQ(expected.status, 0) << expected.err;
    ASSERT_EQ(actual.status, 0) << actual.err;
    const std::vector<std::string> want = lines(expected.out);
    const std::vector<std::string> got = lines(actual.out);
    ASSERT_EQ(want.size(), batch.size());
    ASSERT_EQ(got.size(), batch.size()) << actual.err;
    int differing = 0;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        EXPECT_EQ(got[i], want[i]) << batch[i];
        differing += got[i] != want[i];
        if (differing == 10)
            break;
    }
}

} // namespace
