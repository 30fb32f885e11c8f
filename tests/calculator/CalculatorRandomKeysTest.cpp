// Long random key sequences: whatever the order of keys, the engine stays consistent, every
// tape reads like a printed one (TapeInvariant.h) and no key but undo and the two clears ever
// takes a line off a finished calculation.

#include "CalculatorTestSupport.h"
#include "TapeInvariant.h"
#include "calculator/CalculatorText.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace velmora::test {
namespace {

using Kind = CalculatorKey::Kind;

// A result as the calculator shows it: "Error", "∞" or a grouped number with at most two
// decimals ("-12,34,567.5").
bool isResultText(std::string_view text) {
    if (text == "Error" || text == "∞")
        return true;
    if (text.starts_with('-'))
        text.remove_prefix(1);
    std::size_t point = text.find('.');
    std::string_view integer = text.substr(0, point);
    auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (integer.empty() || integer.front() == ',' || integer.back() == ',' ||
        !std::all_of(integer.begin(), integer.end(),
                     [&](char c) { return isDigit(c) || c == ','; }))
        return false;
    if (point == std::string_view::npos)
        return true;
    std::string_view fraction = text.substr(point + 1);
    return !fraction.empty() && fraction.size() <= 2 &&
           std::all_of(fraction.begin(), fraction.end(), isDigit);
}

bool holdsNanOrInf(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

std::string problemWithState(const CalculatorState& s) {
    if (s.count < 0)
        return "count is negative";
    if (static_cast<std::size_t>(s.count) > s.groups.size())
        return "count is past the end of the tape";
    // The exact values stand beside the lines, one for one.
    bool besideLines =
        s.exactArray.size() == s.array.size() && s.exactGroups.size() == s.groups.size();
    for (std::size_t i = 0; besideLines && i < s.groups.size(); ++i)
        besideLines = s.exactGroups[i].size() == s.groups[i].size();
    if (!besideLines)
        return "the exact values do not stand beside the lines";
    std::vector<const std::string*> texts = {&s.inputLine, &s.calculationString};
    for (const auto& line : s.array)
        texts.push_back(&line);
    for (const auto& calculation : s.groups)
        for (const auto& line : calculation)
            texts.push_back(&line);
    for (const auto& entry : s.memoryString)
        texts.push_back(&entry);
    for (const std::string* text : texts)
        if (holdsNanOrInf(*text))
            return "holds nan or inf: '" + *text + "'";
    return "";
}

// Keys that compute leave a result on the input line: "= " and a result, a bare result (grand
// total, memory recall) or "Error". Other keys may leave a line being edited, such as "= 152"
// after undo brought back "= 15" and a digit was typed.
bool computes(const CalculatorKey& key) {
    return key.kind == Kind::Equals || key.kind == Kind::Percent || key.kind == Kind::RateKey ||
           key.kind == Kind::GrandTotal ||
           (key.kind == Kind::Memory && key.tag == CalculatorEngine::kTagMR);
}

std::string problemWithComputedLine(const std::string& line) {
    std::string_view result = line;
    if (result.starts_with("= "))
        result.remove_prefix(2);
    return isResultText(result) ? "" : "not a result: '" + line + "'";
}

bool isFinished(const Calculation& calculation) {
    return !calculation.empty() && calculation.back().find('=') != std::string::npos;
}

// Every finished calculation among the first `count` of `before` is still on the tape, in
// order, possibly continued with more lines.
bool keepsFinishedCalculations(const std::vector<Calculation>& before, std::size_t count,
                               const std::vector<Calculation>& after) {
    std::size_t next = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!isFinished(before[i]))
            continue;
        auto continues = [&](const Calculation& candidate) {
            return candidate.size() >= before[i].size() &&
                   std::equal(before[i].begin(), before[i].end(), candidate.begin());
        };
        while (next < after.size() && !continues(after[next]))
            ++next;
        if (next == after.size())
            return false;
        ++next;
    }
    return true;
}

// The key's command-line name, so that a failing sequence can be replayed with velmora-calc.
std::string keyName(const CalculatorKey& key) {
    static const std::vector<std::pair<std::string, CalculatorKey>> named = [] {
        std::vector<std::pair<std::string, CalculatorKey>> out;
        for (std::string name : {"00",   ".",  "+",  "-",  "×",  "÷",  "=",  "±",  "%",    "C",
                                 "CA",   "AC", "MU", "MR", "M-", "M+", "MC", "GT", "UNDO", "+GST",
                                 "-GST", "G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8"})
            out.emplace_back(name, parseKeyName(name, kDefaultTitles)->front());
        return out;
    }();
    if (key.kind == Kind::Digit && key.tag <= 9)
        return std::to_string(key.tag);
    for (const auto& [name, k] : named)
        if (k == key)
            return name;
    return "?";
}

std::string lastKeys(const std::vector<std::string>& history) {
    std::string out;
    for (std::size_t i = history.size() > 60 ? history.size() - 60 : 0; i < history.size(); ++i)
        out += history[i] + " ";
    return out;
}

std::string describe(const std::vector<Violation>& violations) {
    std::string out;
    for (const Violation& v : violations)
        out += std::string(ruleName(v.rule)) + ": " + v.detail + "\n";
    return out;
}

struct RandomRun {
    std::string locale;
    unsigned seed;
    bool interState = false;
};

void PrintTo(const RandomRun& run, std::ostream* out) {
    *out << run.locale << " seed " << run.seed << (run.interState ? " IGST" : "");
}

class RandomKeys : public testing::TestWithParam<RandomRun> {};

// Twenty seeds of 50,000 presses in each locale: a million presses of every key of the keypad
// per locale.
TEST_P(RandomKeys, KeepEveryTapeReadableAndNeverLoseAFinishedCalculation) {
    const std::vector<CalculatorKey> keys = allCalculatorKeys();
    std::mt19937 random(GetParam().seed);
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    CalculatorEngine engine(GetParam().locale);
    CalculatorOptions options;
    options.interState = GetParam().interState;
    engine.setOptions(options);
    std::vector<std::string> history;
    for (int i = 0; i < 50000; ++i) {
        const CalculatorKey& key = keys[pick(random)];
        history.push_back(keyName(key));
        const std::vector<Calculation> before = engine.state().groups;
        const std::string lineBefore = engine.state().inputLine;
        pressKey(engine, key);
        const CalculatorState& after = engine.state();

        ASSERT_EQ(problemWithState(after), "") << "after keys " << lastKeys(history);
        ASSERT_EQ(describe(checkState(engine)), "") << "after keys " << lastKeys(history);
        // (A key that finds nothing to compute may still drop a trailing point.)
        const std::string lineWithoutPoint =
            lineBefore.ends_with('.') ? lineBefore.substr(0, lineBefore.find('.')) : lineBefore;
        // (MR after an operator enters the value as the operator's operand.)
        const bool operand = key.kind == Kind::Memory && key.tag == CalculatorEngine::kTagMR &&
                             calctext::isOperatorLine(lineBefore);
        if (computes(key) && !operand && after.inputLine != lineBefore &&
            after.inputLine != lineWithoutPoint) {
            ASSERT_EQ(problemWithComputedLine(after.inputLine), "")
                << "after keys " << lastKeys(history);
        }
        if (key.kind == Kind::AllClear || key.kind == Kind::ClearAll)
            continue;
        ASSERT_EQ(describe(checkTapeChange(before, after.groups, key.kind == Kind::Undo)), "")
            << "after keys " << lastKeys(history);
        // Undo takes back a step of the newest calculation only.
        std::size_t guarded = before.size();
        if (key.kind == Kind::Undo && guarded > 0)
            --guarded;
        ASSERT_TRUE(keepsFinishedCalculations(before, guarded, after.groups))
            << "a finished calculation lost a line after keys " << lastKeys(history);
    }
}

std::vector<RandomRun> randomRuns() {
    std::vector<RandomRun> runs;
    for (const char* locale : {"en_IN", "en_US"})
        for (unsigned seed = 1; seed <= 20; ++seed)
            runs.push_back({locale, seed});
    for (unsigned seed = 1; seed <= 4; ++seed)
        runs.push_back({"en_IN", seed, true});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys, testing::ValuesIn(randomRuns()),
                         [](const testing::TestParamInfo<RandomRun>& info) {
                             return info.param.locale + "_" + std::to_string(info.param.seed) +
                                    (info.param.interState ? "_IGST" : "");
                         });

} // namespace
} // namespace velmora::test
