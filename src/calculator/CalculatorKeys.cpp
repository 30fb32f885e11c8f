/*
 * Turns key names into key values and presses them on the calculator engine. A token is looked up
 * in a fixed name table, then among the current rate titles, and is otherwise spelled out as
 * digits and a point. Each resulting key carries a kind and, where the kind needs one, a tag;
 * pressKey picks the engine method from the kind and hands the tag on. The name table also
 * supplies the list of distinct keys.
 */
#include "calculator/CalculatorKeys.h"

#include "calculator/CalculatorEngine.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using Kind = CalculatorKey::Kind;

struct NamedKey {
    std::string_view name;
    CalculatorKey key;
};

// Several spellings may share one key, such as "*" and "×". Names match as whole tokens, so "+"
// does not hide "+GST". The rate key tags must stay in step with kTagFirstRateKey, which GSTTapped
// subtracts to find the title.
constexpr NamedKey kNamedKeys[] = {
    {"00", {Kind::Digit, CalculatorEngine::kTagDoubleZero}},
    {".", {Kind::Digit, CalculatorEngine::kTagPoint}},
    {"+", {Kind::Operator, CalculatorEngine::kTagPlus}},
    {"-", {Kind::Operator, CalculatorEngine::kTagMinus}},
    {"−", {Kind::Operator, CalculatorEngine::kTagMinus}},
    {"*", {Kind::Operator, CalculatorEngine::kTagTimes}},
    {"×", {Kind::Operator, CalculatorEngine::kTagTimes}},
    {"/", {Kind::Operator, CalculatorEngine::kTagDivide}},
    {"÷", {Kind::Operator, CalculatorEngine::kTagDivide}},
    {"=", {Kind::Equals}},
    {"+-", {Kind::Sign}},
    {"±", {Kind::Sign}},
    {"%", {Kind::Percent}},
    {"C", {Kind::Backspace}},
    {"CE", {Kind::ClearEntry}},
    {"CA", {Kind::ClearAll}},
    {"AC", {Kind::AllClear}},
    {"MU", {Kind::Memory, 30}},
    {"MR", {Kind::Memory, 31}},
    {"M-", {Kind::Memory, 32}},
    {"M−", {Kind::Memory, 32}},
    {"M+", {Kind::Memory, 33}},
    {"MC", {Kind::MemoryClear}},
    {"GT", {Kind::GrandTotal}},
    {"UNDO", {Kind::Undo}},
    {"REDO", {Kind::Redo}},
    {"+GST", {Kind::PosGst}},
    {"-GST", {Kind::NegGst}},
    {"−GST", {Kind::NegGst}},
    {"G1", {Kind::RateKey, 20}},
    {"G2", {Kind::RateKey, 21}},
    {"G3", {Kind::RateKey, 22}},
    {"G4", {Kind::RateKey, 23}},
    {"G5", {Kind::RateKey, 24}},
    {"G6", {Kind::RateKey, 25}},
    {"G7", {Kind::RateKey, 26}},
    {"G8", {Kind::RateKey, 27}},
};

// A plain range check is defined for negative char values too, such as the bytes of "×" where char
// is signed.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with at most one point, at least one character.
bool isTypedNumber(std::string_view token) {
    return !token.empty() && std::count(token.begin(), token.end(), '.') <= 1 &&
           std::all_of(token.begin(), token.end(), [](char c) { return isDigit(c) || c == '.'; });
}

} // namespace

// A number becomes one key per character: "12.5" gives 1, 2, point, 5. An unknown token gives
// nullopt, never a partial list.
std::optional<std::vector<CalculatorKey>> parseKeyName(std::string_view token,
                                                       const RateKeyTitles& rateTitles) {
    // Named keys come first, so "00" is one double-zero key, while "100" is three digit keys.
    for (const NamedKey& named : kNamedKeys)
        if (named.name == token)
            return std::vector<CalculatorKey>{named.key};
    // The position gives the tag: a match at index 2 is tag 22. Of two equal titles the first
    // wins.
    for (std::size_t i = 0; i < rateTitles.size(); ++i)
        if (!rateTitles[i].empty() && rateTitles[i] == token)
            return std::vector<CalculatorKey>{{Kind::RateKey, 20 + static_cast<int>(i)}};
    if (!isTypedNumber(token))
        return std::nullopt;
    std::vector<CalculatorKey> keys;
    for (char c : token)
        keys.push_back(c == '.' ? CalculatorKey{Kind::Digit, CalculatorEngine::kTagPoint}
                                : CalculatorKey{Kind::Digit, c - '0'});
    return keys;
}

std::vector<CalculatorKey> allCalculatorKeys() {
    std::vector<CalculatorKey> keys;
    for (int digit = 0; digit <= 9; ++digit)
        keys.push_back({Kind::Digit, digit});
    // Comparing keys rather than names drops second spellings: "−" adds nothing after "-".
    for (const NamedKey& named : kNamedKeys)
        if (std::find(keys.begin(), keys.end(), named.key) == keys.end())
            keys.push_back(named.key);
    return keys;
}

void pressKey(CalculatorEngine& engine, const CalculatorKey& key) {
    // This runs before the dispatch, so even a key the engine then ignores calls forgetUndone.
    // Undo and redo must skip it to keep what they step through.
    if (key.kind != Kind::Undo && key.kind != Kind::Redo)
        engine.forgetUndone();
    switch (key.kind) {
    case Kind::Digit:
        engine.buttonPressed(key.tag);
        return;
    case Kind::Operator:
        engine.mainMathOperators(key.tag);
        return;
    case Kind::Equals:
        engine.calculateBtn();
        return;
    case Kind::Sign:
        engine.signBtn();
        return;
    case Kind::Percent:
        engine.percentBtn();
        return;
    case Kind::Backspace:
        engine.clearTapped();
        return;
    case Kind::ClearEntry:
        engine.clearEntry();
        return;
    case Kind::ClearAll:
        engine.clearAll();
        return;
    case Kind::AllClear:
        engine.AllClear();
        return;
    case Kind::Memory:
        engine.memoryTapped(key.tag);
        return;
    case Kind::MemoryClear:
        engine.clearAllMemery();
        return;
    case Kind::GrandTotal:
        engine.GTTapped();
        return;
    case Kind::Undo:
        engine.undo();
        return;
    case Kind::Redo:
        engine.redo();
        return;
    case Kind::PosGst:
        engine.PosGSTTapped();
        return;
    case Kind::NegGst:
        engine.NegGSTTapped();
        return;
    case Kind::RateKey:
        // Only the tag is passed, so the rate comes from the engine's own titles; those given to
        // parseKeyName must match them.
        engine.GSTTapped(key.tag);
        return;
    }
}

} // namespace velmora
