// Long random key sequences, in every desk calculator mode: whatever the order of keys, the
// engine stays consistent, every tape reads like a printed one and adds up (TapeInvariant.h),
// and no key but undo and the two clears ever takes a line off a finished calculation.
// VELMORA_RANDOM_KEYS sets how many keys each locale gets over all modes.

#include "CalculatorTestSupport.h"
#include "TapeInvariant.h"
#include "calculator/CalculatorText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace velmora::test {
namespace {

using Kind = CalculatorKey::Kind;

// A result as the calculator shows it: "Error", "∞" or a grouped number with no more decimals
// than the display shows ("-12,34,567.5").
bool isResultText(std::string_view text, DisplayFormat format) {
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
    // Money shows both decimals, always; "0" is the cleared line (MR with nothing in memory).
    if (format.decimals == Decimals::TwoFixed)
        return text == "0" || (point != std::string_view::npos && text.size() - point == 3 &&
                               std::all_of(text.begin() + static_cast<std::ptrdiff_t>(point) + 1,
                                           text.end(), isDigit));
    if (point == std::string_view::npos)
        return true;
    std::string_view fraction = text.substr(point + 1);
    if (fraction.empty() || !std::all_of(fraction.begin(), fraction.end(), isDigit))
        return false;
    if (format.decimals != Decimals::Float) {
        const std::size_t most = format.decimals == Decimals::Four    ? 4
                                 : format.decimals == Decimals::Three ? 3
                                 : format.decimals == Decimals::Two   ? 2
                                                                      : 0;
        return fraction.size() <= most;
    }
    // Float: at most fifteen significant digits.
    std::string digits = calctext::withoutCommas(integer) + std::string(fraction);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    return digits.size() <= 15;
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

std::string problemWithComputedLine(const std::string& line, DisplayFormat format) {
    std::string_view result = line;
    if (result.starts_with("= "))
        result.remove_prefix(2);
    return isResultText(result, format) ? "" : "not a result: '" + line + "'";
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
        for (std::string name : {"00",   ".",    "+",  "-",  "×",  "÷",  "=",  "±",  "%",    "C",
                                 "CA",   "AC",   "MU", "MR", "M-", "M+", "MC", "GT", "UNDO", "REDO",
                                 "+GST", "-GST", "G1", "G2", "G3", "G4", "G5", "G6", "G7",   "G8"})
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

// A desk calculator mode the keys run in.
struct RandomMode {
    std::string name;
    CalculatorOptions options;
};

struct RandomRun {
    std::string locale;
    unsigned seed;
    RandomMode mode;
    std::size_t keys;
};

void PrintTo(const RandomRun& run, std::ostream* out) {
    *out << run.locale << " " << run.mode.name << " seed " << run.seed << ", " << run.keys
         << " keys";
}

// Every rule the run checks, with how often it was newly broken and the first time it was.
class Tally {
public:
    void record(const std::string& rule, const std::string& detail,
                const std::vector<std::string>& history) {
        auto [it, fresh] = counts_.try_emplace(rule, 0);
        ++it->second;
        if (fresh)
            first_[rule] = detail + "\n  after keys " + lastKeys(history);
    }
    bool empty() const { return counts_.empty(); }
    std::string report() const {
        std::string out;
        for (const auto& [rule, count] : counts_)
            out += std::to_string(count) + " x " + rule + ": " + first_.at(rule) + "\n";
        return out;
    }

private:
    std::map<std::string, std::size_t> counts_;
    std::map<std::string, std::string> first_;
};

// How many keys each locale gets over all modes: modest by default, so the suite stays quick;
// VELMORA_RANDOM_KEYS raises it (1000000 for the long check).
std::size_t keysPerLocale() {
    const char* set = std::getenv("VELMORA_RANDOM_KEYS");
    if (!set || !*set)
        return 44000;
    return static_cast<std::size_t>(std::strtoull(set, nullptr, 10));
}

class RandomKeys : public testing::TestWithParam<RandomRun> {};

// Any order of keys, in every mode: every tape reads like a printed one and adds up, the input
// line always holds what a key could have typed, and no key but undo and the two clears ever
// takes a line off a finished calculation. A rule broken by one key is counted once, however
// long the tape keeps the broken line, and the run goes on, so the counts say how often each rule
// fails.
// Key orders a person types at a counter that single random keys rarely make: a number longer
// than the line takes, digits right after a grand total, an operator first on a cleared line,
// undo right after a clear, and equals pressed twice.
std::vector<CalculatorKey> habit(std::size_t which, std::mt19937& random) {
    auto keysOf = [](const std::string& names) {
        std::vector<CalculatorKey> out;
        std::istringstream in(names);
        std::string name;
        while (in >> name) {
            const std::vector<CalculatorKey> keys = parseKeyName(name, kDefaultTitles).value();
            out.insert(out.end(), keys.begin(), keys.end());
        }
        return out;
    };
    switch (which) {
    case 0: {
        std::uniform_int_distribution<int> digit(0, 9);
        std::uniform_int_distribution<int> length(15, 19);
        std::string digits = std::to_string(1 + digit(random) % 9);
        for (int i = length(random); i > 1; --i)
            digits += std::to_string(digit(random));
        if (digit(random) < 3)
            digits.insert(digits.size() / 2, ".");
        return keysOf(digits);
    }
    case 1:
        return keysOf("GT " + std::to_string(std::uniform_int_distribution<int>(1, 999)(random)));
    case 2:
        return keysOf(std::uniform_int_distribution<int>(0, 1)(random) ? "AC -" : "AC +");
    case 3:
        return keysOf("AC UNDO");
    default:
        return keysOf("= =");
    }
}
constexpr std::size_t kHabits = 5;

TEST_P(RandomKeys, KeepEveryTapeReadableAndAddingUp) {
    const std::vector<CalculatorKey> keys = allCalculatorKeys();
    std::mt19937 random(GetParam().seed);
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1 + kHabits);
    CalculatorEngine engine(GetParam().locale);
    engine.setOptions(GetParam().mode.options);
    const DisplayFormat format = GetParam().mode.options.display;
    std::vector<std::string> history;
    Tally tally;
    std::set<std::string> brokenBefore;
    std::vector<CalculatorKey> queued;
    for (std::size_t i = 0; i < GetParam().keys; ++i) {
        if (queued.empty()) {
            const std::size_t picked = pick(random);
            queued = picked < keys.size() ? std::vector{keys[picked]}
                                          : habit(picked - keys.size(), random);
            std::reverse(queued.begin(), queued.end());
        }
        const CalculatorKey key = queued.back();
        queued.pop_back();
        history.push_back(keyName(key));
        if (history.size() > 120)
            history.erase(history.begin(), history.begin() + 60);
        const std::vector<Calculation> before = engine.state().groups;
        const std::string lineBefore = engine.state().inputLine;
        pressKey(engine, key);
        const CalculatorState& after = engine.state();

        std::set<std::string> broken;
        auto check = [&](const std::string& rule, const std::string& detail) {
            const std::string id = rule + "|" + detail;
            if (!brokenBefore.contains(id))
                tally.record(rule, detail, history);
            broken.insert(id);
        };
        if (std::string problem = problemWithState(after); !problem.empty())
            check("state", problem);
        // (A digit refused leaves the line as it was, which may hold a longer result.)
        if (key.kind == Kind::Digit && after.inputLine != lineBefore &&
            calctext::significantDigits(calctext::lastPart(after.calculationString)) >
                CalculatorEngine::kMostDigits)
            check("a typed number keeps to the digits a result can hold", after.inputLine);
        for (const Violation& v : checkState(engine))
            check(ruleName(v.rule), v.detail);
        // (A key that finds nothing to compute may still drop a trailing point.)
        const std::string lineWithoutPoint =
            lineBefore.ends_with('.') ? lineBefore.substr(0, lineBefore.find('.')) : lineBefore;
        // (MR after an operator enters the value as the operator's operand.)
        const bool operand = key.kind == Kind::Memory && key.tag == CalculatorEngine::kTagMR &&
                             calctext::isOperatorLine(lineBefore);
        if (computes(key) && !operand && after.inputLine != lineBefore &&
            after.inputLine != lineWithoutPoint) {
            if (std::string problem = problemWithComputedLine(after.inputLine, format);
                !problem.empty())
                check("a computing key leaves a result", problem);
        }
        // (Redo after undoing a clear clears again.)
        const bool clears = key.kind == Kind::AllClear || key.kind == Kind::ClearAll ||
                            (key.kind == Kind::Redo && after.groups.empty());
        if (!clears) {
            for (const Violation& v : checkTapeChange(before, after.groups, key.kind == Kind::Undo))
                check(ruleName(v.rule), v.detail);
            // Undo takes back a step of the newest calculation only.
            std::size_t guarded = before.size();
            if (key.kind == Kind::Undo && guarded > 0)
                --guarded;
            if (!keepsFinishedCalculations(before, guarded, after.groups))
                check("finished calculations keep their lines", "");
        }
        brokenBefore = std::move(broken);
    }
    EXPECT_TRUE(tally.empty()) << tally.report();
}

std::vector<RandomMode> randomModes() {
    std::vector<RandomMode> modes = {{"default", {}}};
    CalculatorOptions igst;
    igst.interState = true;
    modes.push_back({"IGST", igst});
    for (Decimals d : {Decimals::Float, Decimals::Four, Decimals::Three, Decimals::Two,
                       Decimals::TwoFixed, Decimals::Zero})
        for (Rounding r : {Rounding::HalfEven, Rounding::HalfUp, Rounding::Cut, Rounding::Up}) {
            if (d == Decimals::Two && r == Rounding::HalfEven)
                continue; // the default
            CalculatorOptions options;
            options.display = {d, r};
            modes.push_back(
                {std::string(decimalsName(d)) + "_" + std::string(roundingName(r)), options});
        }
    CalculatorOptions carry;
    carry.carryFullPrecision = true;
    modes.push_back({"carry", carry});
    return modes;
}

std::vector<RandomRun> randomRuns() {
    const std::vector<RandomMode> modes = randomModes();
    const std::size_t perRun =
        std::max<std::size_t>(1, (keysPerLocale() + modes.size() - 1) / modes.size());
    std::vector<RandomRun> runs;
    unsigned seed = 0;
    for (const char* locale : {"en_IN", "en_US"})
        for (const RandomMode& mode : modes)
            runs.push_back({locale, ++seed, mode, perRun});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomKeys, testing::ValuesIn(randomRuns()),
                         [](const testing::TestParamInfo<RandomRun>& info) {
                             std::string name = info.param.locale + "_" + info.param.mode.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace velmora::test
