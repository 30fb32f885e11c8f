/*
 * Checks the rules behind the own-GSTIN screen without opening one. The first table plays loads
 * and edits on a fresh MyGstinButtons and compares the state they end in. The second puts JSON
 * values under Key::myGST and checks which of them storedOwnGstin() accepts, and the last test
 * writes through storeOwnRecord() and reads the result back.
 */
#include "lookup/OwnGstin.h"

#include "base/PreferenceKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nlohmann::json;
using velmora::MyGstinButtons;
using velmora::PreferenceStore;
using velmora::storedOwnGstin;
using velmora::Value;
using velmora::GstinInputRules::ActionColour;
using velmora::GstinInputRules::ActionState;
namespace Key = velmora::PreferenceKey;

namespace {

const std::string stored = "27AAPFU0939F1ZV";
const ActionState off{false, ActionColour::LightGray, 0.6};
const ActionState on{true, ActionColour::SystemBlue, 1.0};

// One event on the screen: the stored state applied on load, or an edit leaving `text`.
struct Event {
    // A Load carries an empty text that the test never reads.
    enum { Load, Edit } kind;
    std::string text;
};

// The stored GSTIN stays the same for all events of a row; a row cannot express a lookup that
// changes it midway.
struct ButtonsRow {
    const char* name;
    std::string gstNumber; // "" when nothing is stored
    std::vector<Event> events;
    // In order: the add button, whether it reads as an update, and the QR button.
    MyGstinButtons expected;
};

// GoogleTest finds this overload through the row's namespace and prints the name in place of the
// raw bytes.
void PrintTo(const ButtonsRow& row, std::ostream* out) {
    *out << row.name;
}

class MyGstinButtonStates : public testing::TestWithParam<ButtonsRow> {};

TEST_P(MyGstinButtonStates, FollowTheFieldAndTheStoredGstin) {
    const auto& row = GetParam();
    // With no events the defaults are compared as they are, which is what LayoutBeforeAnything
    // relies on.
    MyGstinButtons buttons;
    for (const auto& event : row.events) {
        if (event.kind == Event::Load)
            buttons.applyStoredState(!row.gstNumber.empty());
        else
            buttons.applyEdit(event.text, row.gstNumber, !row.gstNumber.empty());
    }
    // Compared once, after the last event; a wrong state in between shows only if it lasts to the
    // end.
    EXPECT_EQ(buttons, row.expected);
}

Event load() {
    return {Event::Load, {}};
}
Event edit(std::string text) {
    return {Event::Edit, std::move(text)};
}

// In OneCharacterChanged the load gives {off, true, on}, the fourteen characters leave the add
// button off, and the fifteen that differ from the stored GSTIN turn it on. The names become part
// of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Events, MyGstinButtonStates,
    testing::Values(
        ButtonsRow{"LayoutBeforeAnything", "", {}, {off, false, off}},
        ButtonsRow{"TypingAGstinWithNothingStored", "", {edit(stored)}, {on, false, off}},
        ButtonsRow{
            "EmptyingTheFieldWithNothingStored", "", {edit(stored), edit("")}, {off, false, off}},
        ButtonsRow{"AfterALookup", stored, {load()}, {off, true, on}},
        ButtonsRow{"OneCharacterChanged",
                   stored,
                   {load(), edit("27AAPFU0939F1Z"), edit("27AAPFU0939F1ZX")},
                   {on, true, on}},
        ButtonsRow{"ShortOfFifteen", stored, {load(), edit("27AAPFU0939F1Z")}, {off, true, on}},
        ButtonsRow{"StoredGstinTypedBack",
                   stored,
                   {load(), edit("27AAPFU0939F1ZX"), edit("27AAPFU0939F1Z"), edit(stored)},
                   {off, true, on}},
        // The comparison is exact: the stored GSTIN in lower case is another GSTIN.
        ButtonsRow{
            "LowerCaseIsAnotherGstin", stored, {load(), edit("27aapfu0939f1zv")}, {on, true, on}},
        // Only the stored state touches the QR button: an empty field leaves it on.
        ButtonsRow{"QrButtonStaysOn", stored, {load(), edit("")}, {off, true, on}}),
    [](const auto& info) { return info.param.name; });

struct StoredRow {
    const char* name;
    // Shares its name with the constant above; in the table below a plain stored means the GSTIN
    // string.
    json stored;
    std::optional<std::string> gstin;
};

void PrintTo(const StoredRow& row, std::ostream* out) {
    *out << row.name;
}

class StoredOwnGstin : public testing::TestWithParam<StoredRow> {};

TEST_P(StoredOwnGstin, OnlyARecordWithAGstinCounts) {
    const auto& row = GetParam();
    PreferenceStore store{PreferenceStore::InMemory{}};
    store.set(Key::myGST, Value::fromJson(row.stored));
    auto own = storedOwnGstin(store);
    // Stops on a mismatch, so row.gstin has a value wherever own has one and can be dereferenced
    // below.
    ASSERT_EQ(own.has_value(), row.gstin.has_value());
    if (own) {
        EXPECT_EQ(own->gstin, *row.gstin);
        // The record is the whole first element, other keys such as name included.
        EXPECT_EQ(own->record, row.stored[0]);
    }
}

// json::array() is spelled out because a braced list of key and value pairs becomes an object, as
// in NotAnArray.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredOwnGstin,
    testing::Values(
        StoredRow{"OneRecord", json::array({{{"gstin", stored}, {"name", "UMA"}}}), stored},
        StoredRow{"FirstOfTwo", json::array({{{"gstin", stored}}, {{"gstin", "29AAKCS2741R1ZJ"}}}),
                  stored},
        StoredRow{"EmptyArray", json::array(), std::nullopt},
        StoredRow{"NotAnArray", {{"gstin", stored}}, std::nullopt},
        StoredRow{"FirstIsNoRecord", json::array({stored}), std::nullopt},
        StoredRow{"GstinIsNoText", json::array({{{"gstin", 27}}}), std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(StoredOwnGstin, AbsentUntilStoredThenReplacedWhole) {
    PreferenceStore store{PreferenceStore::InMemory{}};
    EXPECT_FALSE(storedOwnGstin(store));
    velmora::storeOwnRecord(store, {{"gstin", stored}, {"name", "UMA"}});
    // The second record has no name, so the check below would fail if the two were merged or
    // appended.
    velmora::storeOwnRecord(store, {{"gstin", "29AAKCS2741R1ZJ"}});
    auto value = store.objectValue(Key::myGST);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->toJson(), json::array({{{"gstin", "29AAKCS2741R1ZJ"}}}));
    EXPECT_EQ(storedOwnGstin(store)->gstin, "29AAKCS2741R1ZJ");
}

} // namespace
