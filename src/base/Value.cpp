/*
 * Converts values to and from JSON, compares them and measures their nesting. The two conversions
 * walk the tree recursively, one case for each kind, and the stream operator and the nlohmann
 * hooks go through them. Arrays and dictionaries sit behind shared pointers, so reading or
 * comparing them takes one step more than a scalar. A date leaves as text and comes back as a
 * string, not as a date.
 */
#include "base/Value.h"

#include "base/IsoTime.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>

namespace velmora {

using nlohmann::json;

const Value::Array* Value::asArray() const {
    // The variant holds a shared pointer, which is unwrapped here; the result stays valid only
    // while some Value still shares that array.
    auto* held = std::get_if<std::shared_ptr<const Array>>(&data_);
    return held ? held->get() : nullptr;
}

const Value::Dictionary* Value::asDictionary() const {
    auto* held = std::get_if<std::shared_ptr<const Dictionary>>(&data_);
    return held ? held->get() : nullptr;
}

void Value::setUnsigned(std::uint64_t n) {
    // Gives each whole number one kind, so 5 and 5u are both Integer and compare equal. The first
    // number kept as Unsigned is 9223372036854775808, one above the signed maximum.
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        data_ = static_cast<std::int64_t>(n);
    else
        data_ = n;
}

Value Value::fromJson(const json& j) {
    switch (j.type()) {
    case json::value_t::null:
    case json::value_t::discarded:
        return {};
    case json::value_t::boolean:
        return j.get<bool>();
    case json::value_t::number_integer:
        return j.get<std::int64_t>();
    case json::value_t::number_unsigned:
        // This reaches setUnsigned through the constructor: the parser marks a plain 7 as
        // unsigned, and it still ends up as Integer.
        return j.get<std::uint64_t>();
    case json::value_t::number_float:
        return j.get<double>();
    case json::value_t::string:
        return j.get_ref<const std::string&>();
    case json::value_t::array: {
        Array items;
        items.reserve(j.size());
        for (const auto& item : j)
            items.push_back(fromJson(item));
        return items;
    }
    case json::value_t::object: {
        Dictionary members;
        // The JSON object is walked in key order, so each member belongs at the end and the hint
        // spares a search.
        for (const auto& [key, member] : j.items())
            members.emplace_hint(members.end(), key, fromJson(member));
        return members;
    }
    case json::value_t::binary: {
        Array bytes;
        for (auto byte : j.get_binary())
            bytes.emplace_back(static_cast<std::int64_t>(byte));
        return bytes;
    }
    }
    return {};
}

json Value::toJson() const {
    switch (kind()) {
    case Kind::Null:
        return nullptr;
    case Kind::Boolean:
        return *asBool();
    case Kind::Integer:
        return *asInteger();
    case Kind::Unsigned:
        return *asUnsigned();
    case Kind::Double:
        return *asDouble();
    case Kind::String:
        return *asString();
    case Kind::Date:
        return formatIsoTimeUtc(*asDate());
    case Kind::Array: {
        json items = json::array();
        for (const auto& item : *asArray())
            items.push_back(item.toJson());
        return items;
    }
    case Kind::Dictionary: {
        json members = json::object();
        for (const auto& [key, member] : *asDictionary())
            members.emplace(key, member.toJson());
        return members;
    }
    }
    return nullptr;
}

bool operator==(const Value& a, const Value& b) {
    // Kinds are compared before contents, so Integer 1 and Double 1.0 are different values.
    if (a.kind() != b.kind())
        return false;
    // A shared array is equal to itself without a walk. Comparing data_ here would compare
    // pointers, and two arrays built separately from the same items would differ.
    if (const auto* items = a.asArray())
        return items == b.asArray() || *items == *b.asArray();
    if (const auto* members = a.asDictionary())
        return members == b.asDictionary() || *members == *b.asDictionary();
    return a.data_ == b.data_;
}

// Each container passes one level less to its items. For [[1]] with levels 1, the inner array is
// reached with 0 and the answer is true; with levels 2, the scalar is reached with 0 and the
// answer is false. A negative limit is exceeded even by a scalar.
bool nestedDeeperThan(const Value& value, int levels) {
    if (levels < 0)
        return true;
    if (const auto* items = value.asArray())
        return levels == 0 ||
               std::any_of(items->begin(), items->end(), [levels](const Value& item) {
                   return nestedDeeperThan(item, levels - 1);
               });
    if (const auto* members = value.asDictionary())
        return levels == 0 ||
               std::any_of(members->begin(), members->end(), [levels](const auto& member) {
                   return nestedDeeperThan(member.second, levels - 1);
               });
    return false;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    // By default dump throws on text that is not valid UTF-8; the replace handler writes a
    // substitute character instead.
    return out << value.toJson().dump(-1, ' ', false, json::error_handler_t::replace);
}

void to_json(json& j, const Value& value) {
    j = value.toJson();
}

void from_json(const json& j, Value& value) {
    value = Value::fromJson(j);
}

} // namespace velmora
