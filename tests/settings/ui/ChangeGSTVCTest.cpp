/*
 * Exercises the rate editor screen, which shows eight signed rates, four plus and four minus, and
 * the validator behind its text fields. The screen reads the stored list when it loads and keeps
 * edits to itself; saving checks the fields, writes them, logs an event and asks to be popped.
 * Reset is the exception, writing the default list at once and staying on the screen. The tests
 * follow that split by comparing the shown texts with the stored value after each step.
 */
#include "SettingsTestContext.h"

#include "settings/RatePresets.h"
#include "settings/ui/ChangeGSTVC.h"
#include "settings/ui/RateFieldValidator.h"

#include <gmock/gmock.h>

#include <QSignalSpy>

using namespace velmora;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Builds a stored array value; numbers are accepted as well as strings, which lets a test store a
// list of the wrong type.
Value list(std::initializer_list<Value> values) {
    return Value(Value::Array(values));
}

// The texts the fields show for the default list: plus rates at 0 to 3, minus rates at 4 to 7.
const QStringList kDefault = {"+3", "+5", "+12", "+18", "-3", "-5", "-12", "-18"};

class ChangeGSTVCTest : public test::SettingsTest {
protected:
    std::unique_ptr<ChangeGSTVC> screen;
    SettingsContext ctx = context();

    // The calculator has appeared and seeded the list.
    ChangeGSTVCTest() { RateEntryRules::storeRates(store, RateEntryRules::defaultRateList()); }

    // Replaces the former screen, so a reference from an earlier call is dead after the next one.
    // The store must be set up first, as the list is read on loading.
    ChangeGSTVC& open() {
        screen = std::make_unique<ChangeGSTVC>(ctx);
        screen->viewDidLoad();
        return *screen;
    }
    std::optional<Value> stored() const { return store.objectValue(PreferenceKey::gstValue); }
};

TEST_F(ChangeGSTVCTest, ResetIsEnabledOnlyWhenTheStoredListIsNotTheDefault) {
    struct Row {
        const char* what;
        std::optional<Value> stored;
        bool resetEnabled;
        QStringList shown;
    };
    // Two damaged lists part ways here. Three strings still form a list that differs from the
    // default, so Reset is enabled; eight numbers do not count as a list of rates, so Reset stays
    // disabled as if nothing were stored.
    const Row rows[] = {
        {"default", list({"+3", "+5", "+12", "+18", "-3", "-5", "-12", "-18"}), false, kDefault},
        {"own rates",
         list({"+5", "+12", "+18", "+28", "-5", "-12", "-18", "-28"}),
         true,
         {"+5", "+12", "+18", "+28", "-5", "-12", "-18", "-28"}},
        {"absent", std::nullopt, false, kDefault},
        // A damaged store: the default list shows, no field reads past the stored list's end.
        {"three strings", list({"+1", "+2", "+3"}), true, kDefault},
        {"not strings", list({1, 2, 3, 4, 5, 6, 7, 8}), false, kDefault},
    };
    for (const Row& r : rows) {
        // An empty optional leaves the key without a value, which is the absent case; stored() is
        // then empty too.
        store.set(PreferenceKey::gstValue, r.stored);
        ChangeGSTVC& vc = open();
        EXPECT_EQ(vc.resetEnabled(), r.resetEnabled) << r.what;
        EXPECT_EQ(vc.texts(), r.shown) << r.what;
        // Nothing is written by opening the screen.
        EXPECT_EQ(stored(), r.stored) << r.what;
    }
}

TEST_F(ChangeGSTVCTest, EditsDoNotEnableResetAndAreNotStoredUntilSave) {
    ChangeGSTVC& vc = open();
    QSignalSpy popped(&vc, &ChangeGSTVC::popRequested);
    // The shown list now differs from the default while the stored one does not, and Reset follows
    // the stored one.
    vc.fieldEdited(3, "+28");
    EXPECT_FALSE(vc.resetEnabled());
    EXPECT_EQ(*stored()->asArray(),
              *list({"+3", "+5", "+12", "+18", "-3", "-5", "-12", "-18"}).asArray());
    for (int i = 0; i < 8; ++i)
        vc.fieldEdited(i, QStringList{"+5", "+12", "+18", "+28", "-5", "-12", "-18", "-28"}[i]);
    vc.saveTapped();
    EXPECT_EQ(*stored()->asArray(),
              *list({"+5", "+12", "+18", "+28", "-5", "-12", "-18", "-28"}).asArray());
    EXPECT_EQ(popped.count(), 1);
    EXPECT_THAT(reporter.events, ElementsAre("save_changeGST_tapped"));
    EXPECT_THAT(ui.alerts, IsEmpty());
}

// The editor is itself presented over the calculator: the message shows over the editor.
TEST_F(ChangeGSTVCTest, SavingASignOnlyFieldStoresNothing) {
    // The window reports another screen in front, yet the alert below must name the editor as its
    // presenter.
    ui.keyWindowAnswer = KeyWindow{"homeScreen", true};
    for (const char* bare : {"+", "-", ""}) {
        ui.alerts.clear();
        ChangeGSTVC& vc = open();
        QSignalSpy popped(&vc, &ChangeGSTVC::popRequested);
        // A valid edit next to the bare one: field 0 must still be stored as +3 afterwards, which
        // proves that a refused save writes none of the fields.
        vc.fieldEdited(0, "+7");
        vc.fieldEdited(5, bare);
        vc.saveTapped();
        ASSERT_EQ(ui.alerts.size(), 1u) << bare;
        EXPECT_EQ(ui.alerts[0].title, "Alert");
        EXPECT_EQ(ui.alerts[0].message, "Please fill in all fields.");
        EXPECT_EQ(ui.alerts[0].presenter, "ChangeGSTVC");
        EXPECT_EQ(*stored()->asArray()->at(0).asString(), "+3") << bare;
        EXPECT_EQ(popped.count(), 0);
        EXPECT_THAT(reporter.events, IsEmpty());
        // Fixed, it saves.
        vc.fieldEdited(5, "-9");
        // The same screen saves after the refusal, and the +7 typed before it was kept.
        vc.saveTapped();
        EXPECT_EQ(*stored()->asArray()->at(0).asString(), "+7");
        EXPECT_EQ(*stored()->asArray()->at(5).asString(), "-9");
        EXPECT_EQ(popped.count(), 1);
        reporter.events.clear();
        // The save above changed the store, so the default list is put back for the next bare
        // value, which again expects +3 in field 0.
        RateEntryRules::storeRates(store, RateEntryRules::defaultRateList());
    }
}

TEST_F(ChangeGSTVCTest, APresetFillsTheFieldsAndStoresNothingUntilSave) {
    store.set(PreferenceKey::gstValue,
              list({"+5", "+12", "+18", "+28", "-5", "-12", "-18", "-28"}));
    ChangeGSTVC& vc = open();
    const std::optional<Value> before = stored();
    QSignalSpy endEditing(&vc, &ChangeGSTVC::endEditing);
    ASSERT_EQ(vc.presets(), (QStringList{"Default", "2025 slabs", "0.25 / 3 / 5 / 18"}));
    // Presets are chosen by position, here 2025 slabs. Editing is ended so that no field keeps its
    // focus and half-typed text.
    vc.choosePreset(1);
    EXPECT_EQ(vc.texts(), (QStringList{"+3", "+5", "+18", "+40", "-3", "-5", "-18", "-40"}));
    EXPECT_EQ(endEditing.count(), 1);
    EXPECT_EQ(stored(), before);
    // Enabled because of the list stored at the start, not because of the preset, which is still
    // unsaved.
    EXPECT_TRUE(vc.resetEnabled());
    vc.choosePreset(7); // no such preset
    EXPECT_EQ(vc.texts()[3], "+40");
    vc.saveTapped();
    EXPECT_EQ(*stored()->asArray(),
              *list({"+3", "+5", "+18", "+40", "-3", "-5", "-18", "-40"}).asArray());
}

TEST_F(ChangeGSTVCTest, ResetStoresTheDefaultAtOnceAndStaysDisabled) {
    store.set(PreferenceKey::gstValue, list({"+1", "+2", "+3"}));
    ChangeGSTVC& vc = open();
    QSignalSpy endEditing(&vc, &ChangeGSTVC::endEditing);
    QSignalSpy popped(&vc, &ChangeGSTVC::popRequested);
    ASSERT_TRUE(vc.resetEnabled());
    // An edit that is pending when Reset is tapped must be dropped and not survive in field 2.
    vc.fieldEdited(2, "+99");
    vc.tapReset();
    EXPECT_EQ(endEditing.count(), 1);
    EXPECT_FALSE(vc.resetEnabled());
    EXPECT_EQ(vc.texts(), kDefault);
    EXPECT_EQ(*stored()->asArray(),
              *list({"+3", "+5", "+12", "+18", "-3", "-5", "-12", "-18"}).asArray());
    // Unlike saving, resetting neither leaves the screen nor logs an event.
    EXPECT_EQ(popped.count(), 0);
    EXPECT_THAT(reporter.events, IsEmpty());
}

TEST(RateFieldValidator, TakesWhatADecimalPadTypesWithinTheRules) {
    struct Row {
        const char* current;
        const char* proposed;
        const char* sign;
        bool accepted;
    };
    // The proposed text is judged whole. The sign must stay in front, so 5 is refused for a minus
    // field, while a lone sign passes because deleting the last digit has to be possible; saving
    // catches that case later.
    const Row rows[] = {
        {"+18", "+5", "+", true},    {"+18", "+2.5", "+", true},    {"+125", "+1255", "+", false},
        {"-18", "5", "-", false},    {"-1", "-", "-", true},        {"+12", "+12a", "+", false},
        {"+3", "+3+", "+", false},   {"+12.5", "+12.5", "+", true}, {"+", "+.", "+", false},
        {"-12", "-1 2", "-", false},
    };
    for (const Row& r : rows) {
        RateFieldValidator validator;
        // The validator takes the field's present text and its sign as properties, so both must be
        // set before validate is called.
        validator.setProperty("current", QString(r.current));
        validator.setProperty("sign", QString(r.sign));
        QString input(r.proposed);
        int position = 0;
        // Intermediate counts as refused here, just like Invalid.
        EXPECT_EQ(validator.validate(input, position) == QValidator::Acceptable, r.accepted)
            << r.current << " -> " << r.proposed;
    }
    // Finds what was typed by comparing the old and new texts: +1 in front and 8 behind are common
    // to both, which leaves 2. A pure deletion gives an empty string, and a repeated digit, +11 to
    // +111, must still give a single 1.
    EXPECT_EQ(RateFieldValidator::insertedText("+18", "+128"), "2");
    EXPECT_EQ(RateFieldValidator::insertedText("+18", "+5"), "5");
    EXPECT_EQ(RateFieldValidator::insertedText("+18", "+"), "");
    EXPECT_EQ(RateFieldValidator::insertedText("+11", "+111"), "1");
}

} // namespace
