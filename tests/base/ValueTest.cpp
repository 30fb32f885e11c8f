/*
 * Pins down how a value maps to and from JSON and how strictly it keeps kinds apart. Integers,
 * unsigned numbers, doubles and booleans never stand in for one another, neither in typed access
 * nor in equality. Dates have no JSON kind and become text.
 */
#include "base/Value.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

using nlohmann::json;
using velmora::Value;
using Kind = Value::Kind;

TEST(Value, JsonTextsConvertBothWaysWithoutLoss) {
    const char* texts[] = {
        "null",
        "true",
        "-9223372036854775808",
        "9223372036854775807",
        "18446744073709551615",
        "0.1",
        "-0.0",
        "1e-300",
        "1.0",
        "\"Jalandhar – ਜਲੰਧਰ \\u0000 \\\"quoted\\\"\"",
        "[]",
        "{}",
        R"({"a":[1,2.5,null,{"b":null,"c":[[]]}],"$date":5,"":false})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        json original = json::parse(text);
        // Both conversions are implicit, the first from JSON to Value and the second back again.
        Value value = original;
        json back = value;
        EXPECT_EQ(back, original);
        // JSON equality calls 1 and 1.0 equal and ignores the sign of zero. The text and the float
        // check catch those losses.
        EXPECT_EQ(back.dump(), original.dump());
        EXPECT_EQ(back.is_number_float(), original.is_number_float());
    }
}

TEST(Value, KeepsTheKindOfEachJsonNumberAndConstructor) {
    struct Row {
        Value value;
        Kind kind;
    };
    // Unsigned is used only for numbers too large for a signed 64-bit integer, so an unsigned 5 is
    // still Integer. In JSON text a decimal point or an exponent makes a Double, even for whole
    // numbers such as 7.0 and 1e2.
    const Row rows[] = {
        {Value(), Kind::Null},
        {nullptr, Kind::Null},
        {false, Kind::Boolean},
        {0, Kind::Integer},
        {std::uint64_t{5}, Kind::Integer},
        {std::numeric_limits<std::uint64_t>::max(), Kind::Unsigned},
        {2.0f, Kind::Double},
        {"", Kind::String},
        {std::string("x"), Kind::String},
        {Value::Date(std::chrono::milliseconds(1)), Kind::Date},
        {Value::Array{}, Kind::Array},
        {Value::Dictionary{}, Kind::Dictionary},
        {Value::fromJson(json::parse("7")), Kind::Integer},
        {Value::fromJson(json::parse("-7")), Kind::Integer},
        {Value::fromJson(json::parse("7.0")), Kind::Double},
        {Value::fromJson(json::parse("1e2")), Kind::Double},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].value.kind(), rows[i].kind);
    }
}

TEST(Value, TypedAccessReturnsNothingForAnotherKind) {
    Value number = 1;
    // Typed access returns a pointer, which is null when the kind differs, so it must be checked
    // before it is followed.
    EXPECT_EQ(number.asBool(), nullptr);
    EXPECT_EQ(number.asDouble(), nullptr);
    EXPECT_EQ(number.asString(), nullptr);
    ASSERT_NE(number.asInteger(), nullptr);
    EXPECT_EQ(*number.asInteger(), 1);
    Value truth = true;
    EXPECT_EQ(truth.asInteger(), nullptr);
}

TEST(Value, EqualityComparesContentsAndKinds) {
    Value record = Value::Dictionary{{"gstin", "27AAPFU0939F1ZV"}, {"nba", Value::Array{"Retail"}}};
    Value same = Value::Dictionary{{"gstin", "27AAPFU0939F1ZV"}, {"nba", Value::Array{"Retail"}}};
    EXPECT_EQ(record, same);
    EXPECT_NE(record, Value(Value::Dictionary{{"gstin", "27AAPFU0939F1ZV"}}));
    // Equal as numbers but different in kind, and therefore unequal as values.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(true), Value(1));
    EXPECT_NE(Value(), Value(false));
}

TEST(Value, DateBecomesIsoTextInJson) {
    // Midnight UTC plus 250 milliseconds, so the text must keep the fraction of a second.
    Value date = Value::Date(std::chrono::sys_days(std::chrono::year(2019) / 7 / 1) +
                             std::chrono::milliseconds(250));
    EXPECT_EQ(date.toJson(), "2019-07-01T00:00:00.250Z");
}
