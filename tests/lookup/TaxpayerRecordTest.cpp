/*
 * Checks how a taxpayer lookup answer, held as JSON, is cleaned of nulls and turned into nine
 * display texts. Two sample records carry the same nine details under different key names, and
 * small helpers derive variants from them by overwriting or erasing members. Each variant goes
 * through detailValues in both of its forms, where an empty optional means that the form cannot
 * give a full list. The expected lists and the row labels share one order, so a change of order
 * has to be made in both.
 */
#include "LookupTestSupport.h"

#include "lookup/TaxpayerRecord.h"

#include <gtest/gtest.h>

using namespace velmora;
using nlohmann::json;

namespace {

// The nine details under the main keys. The members status_code and gstin are in the record too,
// but neither appears among the expected texts.
json mainRecord() {
    return json::parse(R"({
        "status_code": 1, "gstin": "27AAPFU0939F1ZV", "name": "UMA PRAKASH FABRICS",
        "tradename": "UMA FABRICS", "registrationDate": "2017-07-01",
        "state": "Maharashtra - Mumbai", "center": "Mumbai South", "constitution": "Partnership",
        "type": "Regular", "nature": ["Wholesale Business", "Retail Business", "Warehouse"],
        "status": "Active"})");
}

// The same nine details under the other key names. The date is already in day/month/year form, and
// the expected list keeps it that way.
json alternativeKeys() {
    return json::parse(R"({
        "lgnm": "THAMIRA TEXTILE MILLS LIMITED", "tradeNam": "THAMIRA TEXTILES",
        "rgdt": "01/07/2017", "stj": "Tamil Nadu - Coimbatore", "ctj": "Coimbatore II",
        "ctb": "Public Limited Company", "dty": "Regular", "nba": ["Export"], "sts": "Active"})");
}

// The record is taken by value, so the caller's copy stays as it was. Members in changes replace
// those of the same name, and a nullptr there stores a JSON null instead of removing the member.
json with(json record, const json& changes) {
    record.update(changes);
    return record;
}

json without(json record, const char* key) {
    record.erase(key);
    return record;
}

using Values = std::vector<std::string>;

// Tests change single entries by position: index 2 is the date and index 7 the nature of business,
// whose list is joined with single spaces.
const Values kMainValues = {"UMA PRAKASH FABRICS",
                            "UMA FABRICS",
                            "2017-07-01",
                            "Maharashtra - Mumbai",
                            "Mumbai South",
                            "Partnership",
                            "Regular",
                            "Wholesale Business Retail Business Warehouse",
                            "Active"};
const Values kAlternativeValues = {"THAMIRA TEXTILE MILLS LIMITED",
                                   "THAMIRA TEXTILES",
                                   "01/07/2017",
                                   "Tamil Nadu - Coimbatore",
                                   "Coimbatore II",
                                   "Public Limited Company",
                                   "Regular",
                                   "Export",
                                   "Active"};

Values withDate(Values values, const std::string& date) {
    values[2] = date;
    return values;
}

// GoogleTest builds a new fixture for each test, so the English locale object lives exactly as
// long as one test. The expected "Jul 01 2017" depends on English month names.
class TaxpayerRecordTest : public testing::Test {
    test::DefaultLocale english{"en_US"};
};

} // namespace

TEST_F(TaxpayerRecordTest, CleaningRemovesOnlyTopLevelNulls) {
    json answer = json::parse(R"({"status_code": 1, "name": null, "tradename": "T",
        "extra": {"inner": null}, "list": [null, 1.5], "flag": false, "zero": 0, "empty": ""})");
    // Only the null name goes. Nulls inside the nested object and the list stay, and so do false,
    // 0 and the empty string, which are values and not gaps.
    json expected = json::parse(R"({"status_code": 1, "tradename": "T",
        "extra": {"inner": null}, "list": [null, 1.5], "flag": false, "zero": 0, "empty": ""})");
    EXPECT_EQ(cleanRecord(answer), expected);
    // When every member is null, the result is an empty object and not a null.
    EXPECT_EQ(cleanRecord(json::parse(R"({"a": null, "b": null})")), json::object());
}

// The own form reads the main keys alone and rewrites a yyyy-MM-dd date, so 2017-07-01 becomes
// "Jul 01 2017"; a text that is no such date, or an impossible day like 2017-02-30, passes
// unchanged. The details form leaves dates alone and can fall back to the alternative keys. That
// fallback takes the whole set: with only the name null, the trade name also comes from tradeNam
// although tradename is present.
TEST_F(TaxpayerRecordTest, DetailValuesInBothForms) {
    struct Row {
        const char* what;
        json record;
        std::optional<Values> own;
        std::optional<Values> details;
    };
    const Row rows[] = {
        {"complete main keys", mainRecord(), withDate(kMainValues, "Jul 01 2017"), kMainValues},
        {"null name removed by cleaning", cleanRecord(with(mainRecord(), {{"name", nullptr}})),
         std::nullopt, std::nullopt},
        {"null name with alternative keys",
         cleanRecord(with(with(mainRecord(), alternativeKeys()), {{"name", nullptr}})),
         std::nullopt, kAlternativeValues},
        {"alternative keys only", alternativeKeys(), std::nullopt, kAlternativeValues},
        {"status as a number", with(with(mainRecord(), alternativeKeys()), {{"status", 1}}),
         std::nullopt, kAlternativeValues},
        {"date not in yyyy-MM-dd", with(mainRecord(), {{"registrationDate", "01/07/2017"}}),
         withDate(kMainValues, "01/07/2017"), withDate(kMainValues, "01/07/2017")},
        {"impossible date", with(mainRecord(), {{"registrationDate", "2017-02-30"}}),
         withDate(kMainValues, "2017-02-30"), withDate(kMainValues, "2017-02-30")},
        {"empty nature", with(mainRecord(), {{"nature", json::array()}}),
         [] {
             // An empty nature list is valid and gives an empty text, unlike a string or a list
             // holding a number, which fail the whole record.
             Values v = withDate(kMainValues, "Jul 01 2017");
             v[7] = "";
             return v;
         }(),
         [] {
             Values v = kMainValues;
             v[7] = "";
             return v;
         }()},
        {"nature as a string", with(mainRecord(), {{"nature", "Retail Business"}}), std::nullopt,
         std::nullopt},
        {"nature holding a number", with(mainRecord(), {{"nature", {"Retail", 3}}}), std::nullopt,
         std::nullopt},
        {"missing tradename", without(mainRecord(), "tradename"), std::nullopt, std::nullopt},
        {"not an object", json::array({1, 2}), std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(detailValues(row.record, DetailForm::own), row.own);
        EXPECT_EQ(detailValues(row.record, DetailForm::details), row.details);
    }
}

TEST_F(TaxpayerRecordTest, RowLabelsAreTheNineFixedTexts) {
    const std::array<std::string, 9> expected = {
        "Legal Name of Business", "Trade Name of Business",      "Date of Registration",
        "State Jurisdiction",     "Centre Jurisdiction",         "Constitution of Business",
        "Taxpayer Type",          "Nature of Business Activity", "GSTIN Status"};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(kDetailRowLabels[i], expected[i]);
}
