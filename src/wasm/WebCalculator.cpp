/*
 * Puts a JSON and text face on one calculator engine for the web app. Keys reach the engine as
 * named tokens, and its state comes back as JSON, CSV or a kept tape document. The constructor
 * starts the engine from an in-memory preference store, which configure later writes the rate list
 * to. Malformed input is answered with false or a message and leaves the engine as it was.
 */
#include "wasm/WebCalculator.h"

#include "base/PreferenceKeys.h"
#include "calculator/CalculatorKeys.h"
#include "calculator/TapeDocument.h"
#include "calculator/TapeExport.h"

#include <nlohmann/json.hpp>

namespace velmora::web {

namespace {

using Json = nlohmann::ordered_json;

// Absent and not a boolean both give nullopt, so a caller that must tell them apart has to ask
// contains() first, as badFlag does.
std::optional<bool> flag(const Json& settings, const char* name) {
    if (!settings.contains(name))
        return std::nullopt;
    return settings[name].is_boolean() ? std::optional(settings[name].get<bool>()) : std::nullopt;
}

std::optional<std::string> text(const Json& settings, const char* name) {
    if (!settings.contains(name) || !settings[name].is_string())
        return std::nullopt;
    return settings[name].get<std::string>();
}

} // namespace

WebCalculator::WebCalculator(const std::string& locale) : engine_(locale) {
    engine_.willAppear(preferences_);
}

bool WebCalculator::configure(const std::string& settings) {
    // With exceptions switched off, text that does not parse gives a discarded value, which is not
    // an object and so fails the next check.
    const Json json = Json::parse(settings, nullptr, false);
    if (!json.is_object())
        return false;
    // Edits go to a copy, so a bad member further down returns before anything reaches the engine.
    CalculatorOptions options = engine_.options();
    // True means the member is there but is not a boolean; a missing one leaves the option alone
    // and is no error.
    const auto badFlag = [&](const char* name, bool& into) {
        if (!json.contains(name))
            return false;
        const std::optional<bool> value = flag(json, name);
        if (value)
            into = *value;
        return !value;
    };
    if (badFlag("igst", options.interState) || badFlag("exact", options.carryFullPrecision))
        return false;
    if (json.contains("decimals")) {
        const std::optional<std::string> name = text(json, "decimals");
        const auto decimals = name ? decimalsNamed(*name) : std::nullopt;
        if (!decimals)
            return false;
        options.display.decimals = *decimals;
    }
    if (json.contains("rounding")) {
        const std::optional<std::string> name = text(json, "rounding");
        const auto rounding = name ? roundingNamed(*name) : std::nullopt;
        if (!rounding)
            return false;
        options.display.rounding = *rounding;
    }
    Value::Array rates;
    if (json.contains("rates")) {
        if (!json["rates"].is_array())
            return false;
        for (const Json& rate : json["rates"]) {
            if (!rate.is_string())
                return false;
            rates.emplace_back(rate.get<std::string>());
        }
    }
    engine_.setOptions(options);
    // An empty list counts as no list: the rate keys in use stay.
    if (!rates.empty()) {
        // The engine reads the list as the rate editor stored it; a damaged one shows the
        // default rates, as on the desktop.
        preferences_.set(PreferenceKey::gstValue, Value(rates));
        engine_.loadRateKeys(preferences_);
    }
    return true;
}

bool WebCalculator::press(const std::string& token) {
    // The whole token is resolved against the rate keys in use before the first press, so an
    // unknown name leaves the tape alone.
    const std::optional<std::vector<CalculatorKey>> keys =
        parseKeyName(token, engine_.rateKeyTitles());
    if (!keys)
        return false;
    for (const CalculatorKey& key : *keys)
        pressKey(engine_, key);
    return true;
}

std::string WebCalculator::state() const {
    const CalculatorState& state = engine_.state();
    Json out;
    out["inputLine"] = state.inputLine;
    out["groups"] = state.groups;
    out["array"] = state.array;
    out["memory"] = state.memoryString;
    out["count"] = state.count;
    Json lines = Json::array();
    for (const TapeLine& line : tapeLines(state))
        lines.push_back({{"calculation", line.calculation},
                         {"text", line.text},
                         {"kind", line.kind},
                         {"value", line.value}});
    out["lines"] = lines;
    out["rateKeys"] = engine_.rateKeyTitles();
    // Bytes that are not valid UTF-8 become U+FFFD here; the default handler would throw.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string WebCalculator::csv() const {
    return tapeCsv(engine_.state());
}

std::string WebCalculator::keep() const {
    return TapeDocument::encode(engine_.state());
}

std::string WebCalculator::restore(const std::string& document) {
    std::string problem;
    std::optional<CalculatorState> state = TapeDocument::decode(document, problem);
    // Success is the empty string, so a failure without a reason still needs some text.
    if (!state)
        return problem.empty() ? "not a tape" : problem;
    engine_.restoreState(std::move(*state));
    return {};
}

} // namespace velmora::web
