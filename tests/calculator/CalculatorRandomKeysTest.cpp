// Long random key sequences: whatever the order of keys, the engine stays consistent.

#include "CalculatorTestSupport.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace velmora::test {
namespace {

// A result as the calculator shows it: "Error", "∞" or a grouped number with at most two
// decimals ("-12,34,567.5").
bool isResultText(std::string_view text) {
    if (text == "Error" || text == "∞")
        return true;
    if (text.starts_with('-'))
        text.remove_prefix(1);
    std::size_t point = text.find('.');
    std::string_view integer = text.substr(0, point);
    if (integer.empty() || integer.front() == ',' || integer.back() == ',')
        return false;
    if (!std::all_of(integer.begin(), integer.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) || c == ',';
        }))
        return false;
    if (point == std::string_view::npos)
        return true;
    std::string_view fraction = text.substr(point + 1);
    return !fraction.empty() && fraction.size() <= 2 &&
           std::all_of(fraction.begin(), fraction.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool holdsNanOrInf(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// Checks one line of the tape or input; returns a description of what is wrong, or "".
std::string problemWithLine(const std::string& line) {
    if (holdsNanOrInf(line))
        return "holds nan or inf";
    if (line.starts_with("= ") && std::count(line.begin(), line.end(), ' ') == 1 &&
        !isResultText(std::string_view(line).substr(2)))
        return "result is not a display number";
    return "";
}

std::string problemWithState(const CalculatorState& s) {
    if (s.count < 0)
        return "count is negative";
    std::vector<const std::string*> texts = {&s.inputLine, &s.calculationString};
    for (const auto& line : s.array)
        texts.push_back(&line);
    for (const auto& calculation : s.groups)
        for (const auto& line : calculation)
            texts.push_back(&line);
    for (const auto& entry : s.memoryString)
        texts.push_back(&entry);
    for (const std::string* text : texts)
        if (std::string problem = problemWithLine(*text); !problem.empty())
            return problem + ": '" + *text + "'";
    return "";
}

std::string describe(const std::vector<std::string>& history) {
    std::string out;
    std::size_t from = history.size() > 40 ? history.size() - 40 : 0;
    for (std::size_t i = from; i < history.size(); ++i)
        out += history[i] + " ";
    return out;
}

// The key's command-line name, so a failing sequence can be replayed with velmora-calc.
std::string keyName(const CalculatorKey& key) {
    using Kind = CalculatorKey::Kind;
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

class RandomKeys : public testing::TestWithParam<unsigned> {};

TEST_P(RandomKeys, KeepTheStateConsistent) {
    std::vector<CalculatorKey> keys;
    CalculatorEngine probe("en_IN");
    for (const CalculatorKey& key : allCalculatorKeys())
        if (pressKey(probe, key))
            keys.push_back(key);

    std::mt19937 random(GetParam());
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    CalculatorEngine engine(GetParam() % 2 ? "en_IN" : "en_US");
    std::vector<std::string> history;
    for (int i = 0; i < 10000; ++i) {
        const CalculatorKey& key = keys[pick(random)];
        history.push_back(keyName(key));
        pressKey(engine, key);
        std::string problem = problemWithState(engine.state());
        ASSERT_EQ(problem, "") << "after keys " << describe(history);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys, testing::Range(1u, 11u));

} // namespace
} // namespace velmora::test
