#include "base/PreferenceDocument.h"

#include "base/JsonLimits.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace velmora::PreferenceDocument {
namespace {

using nlohmann::json;

constexpr std::string_view header = "{\"version\":1,\"values\":{";
constexpr std::string_view footer = "}}";
constexpr std::int64_t currentVersion = 1;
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

// Builds a Value straight from the parser's events (no intermediate JSON tree), reading the
// tags above. Objects nested less than `literalDepth` deep are taken as they are. A value nested
// deeper than kMaxJsonDepth fails the whole document, before it is built: such a value could
// not even be freed safely.
class ValueBuilder final : public nlohmann::json_sax<json> {
public:
    ValueBuilder(std::size_t literalDepth, std::string& problem)
        : literalDepth_(literalDepth), problem_(problem) {}

    std::optional<Value> result;

    bool null() override { return add(nullptr); }
    bool boolean(bool b) override { return add(b); }
    bool number_integer(number_integer_t n) override { return add(n); }
    bool number_unsigned(number_unsigned_t n) override { return add(n); }
    bool number_float(number_float_t d, const string_t&) override { return add(d); }
    bool string(string_t& s) override { return add(std::move(s)); }
    bool binary(binary_t&) override { return fail("binary data"); }
    bool key(string_t& k) override {
        frames_.back().tagKeys += k.starts_with('$');
        frames_.back().key = std::move(k);
        return true;
    }
    bool start_object(std::size_t) override {
        // Only the object right inside a "$dict" tag is a dictionary taken as it is; objects
        // inside that dictionary are stored values again, tags and all.
        bool literal = frames_.size() < literalDepth_ ||
                       (!frames_.empty() && frames_.back().isObject && !frames_.back().literal &&
                        frames_.back().key == dictionaryTag);
        return push(true, literal);
    }
    bool start_array(std::size_t) override { return push(false, false); }
    bool end_array() override {
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        return add(std::move(frame.items), frame.depth + 1);
    }
    bool end_object() override {
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        if (frame.literal || frame.tagKeys == 0)
            return add(std::move(frame.members), frame.depth + 1);
        // A tag adds no level of its own to the value it stands for.
        if (frame.members.size() == 1)
            if (auto value = untag(frame.members.begin()->first, frame.members.begin()->second))
                return add(std::move(*value), frame.depth);
        return fail("holding an object with a \"$\" key that is not a known tag");
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return fail("not JSON or cut short");
    }

private:
    struct Frame {
        Frame(bool object, bool literal) : isObject(object), literal(literal) {}
        bool isObject;
        bool literal;
        int tagKeys = 0;
        int depth = 0; // of the deepest member so far
        std::string key;
        Value::Array items;
        Value::Dictionary members;
    };

    static std::optional<Value> untag(std::string_view tag, const Value& content) {
        if (tag == dateTag && content.asInteger())
            return Value::Date(std::chrono::milliseconds(*content.asInteger()));
        if (tag == dictionaryTag && content.asDictionary())
            return content;
        const std::string* name = tag == doubleTag ? content.asString() : nullptr;
        if (name && *name == "NaN")
            return std::nan("");
        if (name && (*name == "Infinity" || *name == "-Infinity"))
            return *name == "Infinity" ? HUGE_VAL : -HUGE_VAL;
        return std::nullopt;
    }

    bool push(bool object, bool literal) {
        // Every level of a stored value takes at most two objects in the text (a "$dict" tag and
        // its dictionary), so a deeper text fails here, long before its end is parsed.
        if (frames_.size() >= literalDepth_ + 2 * (kMaxJsonDepth + 1))
            return tooDeep();
        frames_.emplace_back(object, literal);
        return true;
    }
    bool tooDeep() {
        return fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }

    bool add(Value value, int depth = 0) {
        // The outer objects of a whole document are not part of any stored value.
        if (depth > kMaxJsonDepth && frames_.size() >= literalDepth_)
            return tooDeep();
        if (!frames_.empty())
            frames_.back().depth = std::max(frames_.back().depth, depth);
        if (frames_.empty())
            result = std::move(value);
        else if (frames_.back().isObject)
            frames_.back().members.insert_or_assign(std::move(frames_.back().key),
                                                    std::move(value));
        else
            frames_.back().items.push_back(std::move(value));
        return true;
    }
    bool fail(std::string what) {
        problem_ = std::move(what);
        return false;
    }

    std::size_t literalDepth_;
    std::string& problem_;
    std::vector<Frame> frames_;
};

std::optional<Value> parseValue(std::string_view text, std::size_t literalDepth,
                                std::string& problem) {
    ValueBuilder builder(literalDepth, problem);
    if (!json::sax_parse(text.begin(), text.end(), &builder) || !builder.result)
        return std::nullopt;
    return std::move(builder.result);
}

// Reads the line layout that assemble() writes, keeping each value's text; nothing when the
// document is laid out any other way.
std::optional<Members> decodeLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
    }
    if (lines.size() < 2 || lines.front() != header || lines.back() != footer)
        return std::nullopt;
    Members members;
    std::string ignored;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        std::string_view line = lines[i];
        bool last = i + 2 == lines.size();
        if (!last && !line.ends_with(','))
            return std::nullopt;
        if (!last)
            line.remove_suffix(1);
        // The key is the JSON string at the start of the line.
        std::size_t close = 1;
        while (close < line.size() && line[close] != '"')
            close += line[close] == '\\' ? 2 : 1;
        if (!line.starts_with('"') || close + 1 >= line.size() || line[close + 1] != ':')
            return std::nullopt;
        json key = json::parse(line.substr(0, close + 1), nullptr, false);
        std::string_view encoded = line.substr(close + 2);
        auto value = parseValue(encoded, 0, ignored);
        if (!key.is_string() || !value)
            return std::nullopt;
        members.insert_or_assign(key.get<std::string>(),
                                 Member{std::move(*value), std::string(encoded)});
    }
    return members;
}

} // namespace

std::string assemble(Members& members) {
    std::size_t size = header.size() + footer.size() + 2;
    for (auto& [key, member] : members) {
        if (member.encoded.empty())
            member.encoded = dump(encode(member.value));
        size += key.size() + member.encoded.size() + 5;
    }
    std::string document;
    document.reserve(size);
    document += header;
    document += '\n';
    bool first = true;
    for (const auto& [key, member] : members) {
        if (!first)
            document += ",\n";
        first = false;
        document += dump(json(key));
        document += ':';
        document += member.encoded;
    }
    if (!first)
        document += '\n';
    document += footer;
    document += '\n';
    return document;
}

std::optional<Members> decode(std::string_view text, std::string& problem) {
    problem.clear();
    if (auto members = decodeLines(text))
        return members;
    // Any other layout: read the whole document, taking the two outer objects as they are.
    auto document = parseValue(text, 2, problem);
    if (!document)
        return std::nullopt;
    const Value::Dictionary* outer = document->asDictionary();
    auto member = [outer](std::string_view name) -> const Value* {
        auto it = outer->find(name);
        return it == outer->end() ? nullptr : &it->second;
    };
    const Value* version = outer ? member("version") : nullptr;
    const Value* values = outer ? member("values") : nullptr;
    if (!version || !values || !values->asDictionary() || outer->size() != 2) {
        problem = "not a preference document";
        return std::nullopt;
    }
    if (!version->asInteger() || *version->asInteger() != currentVersion) {
        problem = "of unknown version " + dump(version->toJson());
        return std::nullopt;
    }
    Members members;
    for (const auto& [key, value] : *values->asDictionary())
        members.emplace_hint(members.end(), key, Member{value, {}});
    return members;
}

} // namespace velmora::PreferenceDocument
