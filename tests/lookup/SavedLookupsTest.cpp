/*
 * Runs lists of steps against SavedLookups and compares both the stored list and the displayed
 * one. Each ListRow gives a starting value, the steps with their expected results, and the two
 * final lists, which are in opposite order. The parameterized test applies them to a store held in
 * memory, then reads the list again through a second SavedLookups to show that the state lives in
 * the store. A last test checks that a record comes back whole.
 */
#include "lookup/SavedLookups.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nlohmann::json;
using velmora::PreferenceStore;
using velmora::SavedLookups;
using velmora::Value;
namespace Key = velmora::PreferenceKey;

namespace {

json record(const std::string& gstin, const std::string& name = "TRADER") {
    return {{"status_code", 1}, {"gstin", gstin}, {"name", name}};
}

// The "gstin" of each entry, or "?" for one without.
std::vector<std::string> gstins(const std::vector<json>& list) {
    std::vector<std::string> out;
    for (const auto& entry : list)
        out.push_back(entry.is_object() && entry.contains("gstin") && entry["gstin"].is_string()
                          ? entry["gstin"].get<std::string>()
                          : "?");
    return out;
}

// "<absent>" tells a missing key from a list that is stored but empty, which would give no
// entries. The row that deletes the last entry depends on that difference.
std::vector<std::string> storedGstins(const PreferenceStore& store) {
    auto stored = store.objectValue(Key::gstArray);
    if (!stored)
        return {"<absent>"};
    std::vector<json> entries;
    for (const auto& json : stored->toJson())
        entries.push_back(json);
    return gstins(entries);
}

const std::string A = "27AAPFU0939F1ZV";
const std::string B = "29AAKCS2741R1ZJ";
const std::string C = "33AADCT5612H1ZL";

// One step: a found answer for a typed GSTIN, or a delete of a shown row.
struct Step {
    enum { Found, Delete } kind;
    json record;
    std::string typed;
    std::size_t row = 0;
    bool outcome = true; // added, or removed
};

// Takes the typed text apart from the record, for cases where the service's spelling of the GSTIN
// differs from what was entered.
Step foundAs(const json& r, std::string typed, bool added = true) {
    return {Step::Found, r, std::move(typed), 0, added};
}
Step found(const std::string& gstin, bool added = true) {
    return foundAs(record(gstin), gstin, added);
}
// The row counts in the displayed order, newest first. After A and B are found, row 0 is B,
// although B is last in the stored list.
Step removeRow(std::size_t row, bool removed = true) {
    return {Step::Delete, {}, {}, row, removed};
}

struct ListRow {
    const char* name;
    std::optional<Value> initial;
    std::vector<Step> steps;
    std::vector<std::string> stored; // oldest first
    std::vector<std::string> shown;  // newest first
};

// GoogleTest finds this function by its name and prints the row's name in failure messages, not
// the bytes of the struct.
void PrintTo(const ListRow& row, std::ostream* out) {
    *out << row.name;
}

class SavedLookupsRules : public testing::TestWithParam<ListRow> {};

TEST_P(SavedLookupsRules, StoreAndShowTheList) {
    const auto& row = GetParam();
    PreferenceStore store{PreferenceStore::InMemory{}};
    // Rows with no initial value start without a stored list, and the others can start from odd or
    // broken data.
    store.set(Key::gstArray, row.initial);
    SavedLookups saved(store);
    for (const auto& step : row.steps) {
        if (step.kind == Step::Found)
            EXPECT_EQ(saved.addFound(step.record, step.typed), step.outcome) << step.typed;
        else
            EXPECT_EQ(saved.removeDisplayed(step.row), step.outcome) << step.row;
    }
    EXPECT_EQ(storedGstins(store), row.stored);
    EXPECT_EQ(gstins(saved.displayList()), row.shown);
    // Another reader of the same store sees the same list.
    EXPECT_EQ(gstins(SavedLookups(store).displayList()), row.shown);
}

Value storedList(std::vector<json> entries) {
    return Value::fromJson(json(std::move(entries)));
}

// The row names become test names, so they must be unique and hold only letters, digits and
// underscores. To follow one row: A, B, C are shown as C, B, A, so deleting row 1 takes out B and
// leaves A, C stored. In the row with odd entries, the bare text equal to A is no record, so
// finding A still adds an entry.
INSTANTIATE_TEST_SUITE_P(
    Steps, SavedLookupsRules,
    testing::Values(
        ListRow{"FirstLookupMakesTheList", std::nullopt, {found(A)}, {A}, {A}},
        ListRow{
            "NewestShownFirst", std::nullopt, {found(A), found(B), found(C)}, {A, B, C}, {C, B, A}},
        ListRow{"SameGstinTwiceIsOneEntry", std::nullopt, {found(A), found(A, false)}, {A}, {A}},
        // The typed text decides, even when the service writes the GSTIN in capitals.
        ListRow{"LowerCaseAfterUpperCaseIsASecondEntry",
                std::nullopt,
                {found(A), foundAs(record(A), "27aapfu0939f1zv")},
                {A, A},
                {A, A}},
        ListRow{"AnOlderCopyIsNotRefreshed",
                std::nullopt,
                {foundAs(record(A, "OLD"), A), foundAs(record(A, "NEW"), A, false)},
                {A},
                {A}},
        ListRow{"DeleteTheMiddleKeepsTheOrder",
                std::nullopt,
                {found(A), found(B), found(C), removeRow(1)},
                {A, C},
                {C, A}},
        ListRow{"DeleteTheNewest", std::nullopt, {found(A), found(B), removeRow(0)}, {A}, {A}},
        ListRow{
            "DeleteTheLastRemovesTheKey", std::nullopt, {found(A), removeRow(0)}, {"<absent>"}, {}},
        ListRow{"AFoundAfterEmptyingStartsAgain",
                std::nullopt,
                {found(A), removeRow(0), found(B)},
                {B},
                {B}},
        ListRow{"DeleteBeyondTheListChangesNothing",
                std::nullopt,
                {found(A), removeRow(1, false)},
                {A},
                {A}},
        ListRow{"DeleteWithoutAList", std::nullopt, {removeRow(0, false)}, {"<absent>"}, {}},
        // Entries that are no record, or have no text "gstin", never match and stay listed.
        ListRow{"OddEntriesNeverMatch",
                storedList({"27AAPFU0939F1ZV", {{"gstin", 27}}, {{"lgnm", "X"}}}),
                {found(A)},
                {"?", "?", "?", A},
                {A, "?", "?", "?"}},
        ListRow{"AValueThatIsNoListGivesWay", Value("broken"), {found(A)}, {A}, {A}}),
    [](const auto& info) { return info.param.name; });

TEST(SavedLookups, KeepsTheWholeRecordAsFound) {
    PreferenceStore store{PreferenceStore::InMemory{}};
    // The answer mixes an array, a nested object and a fraction, so the comparison would notice a
    // member that was dropped or flattened. 4.25 has an exact binary form, which makes comparing
    // it for equality sound.
    json answer = {{"status_code", 1},
                   {"gstin", A},
                   {"nature", {"Retail", "Export"}},
                   {"pradr", {{"addr", "Mumbai"}}},
                   {"score", 4.25}};
    SavedLookups saved(store);
    ASSERT_TRUE(saved.addFound(answer, A));
    EXPECT_EQ(saved.displayList(), std::vector<json>{answer});
}

} // namespace
