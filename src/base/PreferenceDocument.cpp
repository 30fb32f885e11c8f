#include "base/PreferenceDocument.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace velmora::PreferenceDocument {
namespace {

using nlohmann::json;

constexpr int currentVersion = 1;
constexpr std::string_view dateTag = "$date";
constexpr std::string_view doubleTag = "$double";
constexpr std::string_view dictionaryTag = "$dict";

std::string dump(const json& j) {
    // Text that is not valid UTF-8 cannot be written as JSON; its bad bytes become U+FFFD
    // rather than failing the whole write.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

json encode(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Date:
        return {{dateTag, value.asDate()->time_since_epoch().count()}};
    case Value::Kind::Double: {
        double d = *value.asDouble();
        if (std::isfinite(d))
            return d;
        return {{doubleTag, std::isnan(d) ? "NaN" : d > 0 ? "Infinity" : "-Infinity"}};
    }
    case Value::Kind::Array: {
        json items = json::array();
        for (const auto& item : *value.asArray())
            items.push_back(encode(item));
        return items;
    }
    case Value::Kind::Dictionary: {
        json members = json::object();
        bool needsTag = false;
        for (const auto& [key, member] : *value.asDictionary()) {
            needsTag = needsTag || key.starts_with('$');
            members.emplace(key, encode(member));
        }
        return needsTag ? json{{dictionaryTag, std::move(members)}} : members;
    }
    default:
        return value.toJson();
    }
}

// Decoding goes on after a shape problem (harmlessly) and the caller checks `problem` at the end.
Value decodeValue(const json& j, std::string& problem);

Value decodeTagged(std::string_view tag, const json& content, std::string& problem) {
    if (tag == dateTag && content.is_number_integer())
        return Value::Date(std::chrono::milliseconds(content.get<std::int64_t>()));
    if (tag == doubleTag && content.is_string()) {
        const auto& name = content.get_ref<const std::string&>();
        if (name == "NaN")
            return std::nan("");
        if (name == "Infinity")
            return HUGE_VAL;
        if (name == "-Infinity")
            return -HUGE_VAL;
    }
    if (tag == dictionaryTag && content.is_object()) {
        Value::Dictionary members;
        for (const auto& [key, member] : content.items())
            members.emplace_hint(members.end(), key, decodeValue(member, problem));
        return members;
    }
    problem = "unknown tagged value \"" + std::string(tag) + "\"";
    return {};
}

Value decodeValue(const json& j, std::string& problem) {
    if (j.is_array()) {
        Value::Array items;
        items.reserve(j.size());
        for (const auto& item : j)
            items.push_back(decodeValue(item, problem));
        return items;
    }
    if (!j.is_object())
        return Value::fromJson(j);
    if (j.size() == 1 && j.begin().key().starts_with('$'))
        return decodeTagged(j.begin().key(), j.begin().value(), problem);
    Value::Dictionary members;
    for (const auto& [key, member] : j.items()) {
        if (key.starts_with('$'))
            problem = "dictionary with untagged key \"" + key + "\"";
        members.emplace_hint(members.end(), key, decodeValue(member, problem));
    }
    return members;
}

} // namespace

std::string encodeValue(const Value& value) {
    return dump(encode(value));
}

void beginDocument(std::string& out) {
    out += "{\"version\":" + std::to_string(currentVersion) + ",\"values\":{";
}

void appendMember(std::string& out, std::string_view key, std::string_view encodedValue,
                  bool first) {
    if (!first)
        out += ',';
    out += dump(json(key));
    out += ':';
    out += encodedValue;
}

void endDocument(std::string& out) {
    out += "}}\n";
}

std::optional<Values> decode(std::string_view text, std::string& problem) {
    problem.clear();
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        problem = "not JSON (or cut short)";
        return std::nullopt;
    }
    auto version = document.find("version");
    auto values = document.find("values");
    if (!document.is_object() || document.size() != 2 || version == document.end() ||
        values == document.end() || !values->is_object()) {
        problem = "not a preference document";
        return std::nullopt;
    }
    if (*version != currentVersion) {
        problem = "unknown version " + dump(*version);
        return std::nullopt;
    }
    Values result;
    for (const auto& [key, value] : values->items())
        result.emplace_hint(result.end(), key, decodeValue(value, problem));
    if (!problem.empty())
        return std::nullopt;
    return result;
}

} // namespace velmora::PreferenceDocument
