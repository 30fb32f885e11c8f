#pragma once
// One stored or passed-around value: null, Boolean, whole number, floating-point number, text,
// date, array or dictionary, nesting freely. It holds every kind a JSON answer can carry (so a
// taxpayer record converts to and from nlohmann::json without loss) plus dates, which JSON lacks.
// Arrays and dictionaries are shared and immutable once built, so copying a large saved list is
// cheap; build a new Array or Dictionary to change one.

#include <chrono>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace velmora {

class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;
    // Milliseconds since 1970-01-01 UTC.
    using Date = std::chrono::sys_time<std::chrono::milliseconds>;

    // The order matches the alternatives of the stored variant.
    enum class Kind { Null, Boolean, Integer, Unsigned, Double, String, Date, Array, Dictionary };

    Value() noexcept = default;
    Value(std::nullptr_t) noexcept {}
    Value(bool b) : data_(b) {}
    // Whole numbers are kept as signed 64-bit integers; only unsigned values above that range
    // (as a JSON answer may carry) are kept as Kind::Unsigned.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
             !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
        Value(T n) {
        if constexpr (std::is_signed_v<T>)
            data_ = static_cast<std::int64_t>(n);
        else
            setUnsigned(static_cast<std::uint64_t>(n));
    }
    template <std::floating_point T> Value(T d) : data_(static_cast<double>(d)) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(std::string_view s) : data_(std::string(s)) {}
    Value(Date d) : data_(d) {}
    Value(Array a) : data_(std::make_shared<const Array>(std::move(a))) {}
    Value(Dictionary d) : data_(std::make_shared<const Dictionary>(std::move(d))) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Each returns the held value when it is of that kind, otherwise nullptr.
    const bool* asBool() const { return std::get_if<bool>(&data_); }
    const std::int64_t* asInteger() const { return std::get_if<std::int64_t>(&data_); }
    const std::uint64_t* asUnsigned() const { return std::get_if<std::uint64_t>(&data_); }
    const double* asDouble() const { return std::get_if<double>(&data_); }
    const std::string* asString() const { return std::get_if<std::string>(&data_); }
    const Date* asDate() const { return std::get_if<Date>(&data_); }
    const Array* asArray() const;
    const Dictionary* asDictionary() const;

    // JSON has no date: a date becomes its ISO 8601 UTC text ("2019-07-01T00:00:00.000Z").
    // Binary values (which parsing JSON text never produces) become arrays of their bytes.
    static Value fromJson(const nlohmann::json& json);
    nlohmann::json toJson() const;

    friend bool operator==(const Value& a, const Value& b);

private:
    void setUnsigned(std::uint64_t n);

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Date,
                 std::shared_ptr<const Array>, std::shared_ptr<const Dictionary>>
        data_;
};

// Whether arrays and dictionaries nest more than `levels` deep (a scalar is 0 deep, `[1]` 1, `[]`
// 1). Looks no deeper than needed, so it is safe on any value.
bool nestedDeeperThan(const Value& value, int levels);

// Writes the value as JSON text (dates as ISO text); test failures print values this way.
std::ostream& operator<<(std::ostream& out, const Value& value);

// Lets nlohmann::json convert implicitly: `nlohmann::json j = value; j.get<Value>()`.
void to_json(nlohmann::json& json, const Value& value);
void from_json(const nlohmann::json& json, Value& value);

} // namespace velmora
