#include "calculator/TapeDocument.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace velmora::TapeDocument {

namespace {

using Flag = bool CalculatorState::*;
constexpr std::array<std::pair<const char*, Flag>, 10> kFlags = {{
    {"pointExist", &CalculatorState::pointExist},
    {"numberExist", &CalculatorState::numberExist},
    {"currentSign", &CalculatorState::currentSign},
    {"operatorExist", &CalculatorState::operatorExist},
    {"isMemory", &CalculatorState::isMemory},
    {"isContinue", &CalculatorState::isContinue},
    {"isGST", &CalculatorState::isGST},
    {"isNGST", &CalculatorState::isNGST},
    {"isMU", &CalculatorState::isMU},
    {"isPercentage", &CalculatorState::isPercentage},
}};

// Written by hand rather than through a JSON tree: a kept tape of ten thousand calculations is
// saved after every burst of keys, and a tree of its strings costs several times the text.
void appendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendList(std::string& out, const std::vector<std::string>& lines) {
    out += '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += ',';
        appendString(out, lines[i]);
    }
    out += ']';
}

void appendLists(std::string& out, const std::vector<std::vector<std::string>>& lists) {
    out += '[';
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (i > 0)
            out += ",\n";
        appendList(out, lists[i]);
    }
    out += ']';
}

bool isListOfStrings(const nlohmann::json& value) {
    if (!value.is_array())
        return false;
    for (const nlohmann::json& entry : value)
        if (!entry.is_string())
            return false;
    return true;
}

bool isListOfLists(const nlohmann::json& value) {
    if (!value.is_array())
        return false;
    for (const nlohmann::json& entry : value)
        if (!isListOfStrings(entry))
            return false;
    return true;
}

} // namespace

std::string encode(const CalculatorState& state) {
    std::string out;
    out.reserve(4096);
    out += "{\"format\":\"velmora-tape\",\"version\":" + std::to_string(kVersion);
    out += ",\n\"inputLine\":";
    appendString(out, state.inputLine);
    out += ",\n\"calculationString\":";
    appendString(out, state.calculationString);
    out += ",\n\"flags\":{";
    for (std::size_t i = 0; i < kFlags.size(); ++i) {
        out += i > 0 ? ",\"" : "\"";
        out += kFlags[i].first;
        out += state.*kFlags[i].second ? "\":true" : "\":false";
    }
    out += "},\n\"count\":" + std::to_string(state.count);
    out += ",\n\"memory\":";
    appendList(out, state.memoryString);
    out += ",\n\"array\":";
    appendList(out, state.array);
    out += ",\n\"exactArray\":";
    appendList(out, state.exactArray);
    out += ",\n\"groups\":";
    appendLists(out, state.groups);
    out += ",\n\"exactGroups\":";
    appendLists(out, state.exactGroups);
    out += "}\n";
    return out;
}

std::optional<CalculatorState> decode(std::string_view text, std::string& problem) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    if (document.value("format", "") != "velmora-tape") {
        problem = "not a kept tape";
        return std::nullopt;
    }
    const nlohmann::json& version = document["version"];
    if (!version.is_number_integer() || version.get<int>() != kVersion) {
        problem = "of a version this Velmora cannot read";
        return std::nullopt;
    }
    const nlohmann::json& flags = document["flags"];
    const nlohmann::json& count = document["count"];
    if (!document["inputLine"].is_string() || !document["calculationString"].is_string() ||
        !flags.is_object() || !count.is_number_integer() || !isListOfStrings(document["memory"]) ||
        !isListOfStrings(document["array"]) || !isListOfLists(document["groups"])) {
        problem = "a tape with missing or damaged parts";
        return std::nullopt;
    }

    CalculatorState state;
    state.inputLine = document["inputLine"].get<std::string>();
    state.calculationString = document["calculationString"].get<std::string>();
    for (const auto& [name, flag] : kFlags) {
        auto it = flags.find(name);
        if (it != flags.end() && it->is_boolean())
            state.*flag = it->get<bool>();
    }
    state.memoryString = document["memory"].get<std::vector<std::string>>();
    state.array = document["array"].get<Calculation>();
    state.groups = document["groups"].get<std::vector<Calculation>>();
    // The calculation in progress is one on the tape or the next one after it.
    const auto at = count.get<std::int64_t>();
    if (at < 0 || static_cast<std::size_t>(at) > state.groups.size()) {
        problem = "a tape whose calculation in progress is not on it";
        return std::nullopt;
    }
    state.count = static_cast<int>(at);

    bool exactBeside = isListOfStrings(document["exactArray"]) &&
                       isListOfLists(document["exactGroups"]) &&
                       document["exactArray"].size() == state.array.size() &&
                       document["exactGroups"].size() == state.groups.size();
    for (std::size_t i = 0; exactBeside && i < state.groups.size(); ++i)
        exactBeside = document["exactGroups"][i].size() == state.groups[i].size();
    if (exactBeside) {
        state.exactArray = document["exactArray"].get<ExactValues>();
        state.exactGroups = document["exactGroups"].get<std::vector<ExactValues>>();
    } else {
        state.exactArray.assign(state.array.size(), "");
        for (const Calculation& calculation : state.groups)
            state.exactGroups.emplace_back(calculation.size(), "");
    }
    return state;
}

} // namespace velmora::TapeDocument
