/*
 * Drives the theme, keypad and choice pickers against the fixture's in-memory store and hand-moved
 * queue. The sheet pickers are built directly and started with viewDidLoad, while choice pickers
 * come from SettingsScreens. Sheet slides and the theme scroll run on queue time, so a test sees
 * them only after advancing the queue. Tests change the store after ctx is built and the pickers
 * see the new values, so a value must be stored before the picker that should show it is made.
 */
#include "SettingsTestContext.h"

#include "base/NotificationNames.h"
#include "settings/ui/KeypadModeVC.h"
#include "settings/ui/SettingsScreens.h"
#include "settings/ui/ThemeVC.h"

#include <gmock/gmock.h>

#include <QSignalSpy>

using namespace velmora;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PickersTest : public test::SettingsTest {
protected:
    // The base constructor has already run here, so the store holds modeType 1 and a new keypad
    // picker starts on the right.
    SettingsContext ctx = context();
};

TEST_F(PickersTest, SheetsSlideUpAfterATenthAndAwayBeforeTheyAreDismissed) {
    struct Row {
        bool tablet;
        bool theme;
        double hidden;
    };
    // Tablet sheets hide 1.5 times as far down as phone ones: 400 becomes 600 for the theme sheet,
    // 450 becomes 675 for the keypad sheet.
    for (const Row& r : {Row{false, true, -400}, Row{true, true, -600}, Row{false, false, -450},
                         Row{true, false, -675}}) {
        ctx.tablet = r.tablet;
        std::unique_ptr<BottomSheetVC> sheet;
        if (r.theme)
            sheet = std::make_unique<ThemeVC>(ctx, nullptr);
        else
            sheet = std::make_unique<KeypadModeVC>(ctx, nullptr);
        QSignalSpy dismissed(sheet.get(), &BottomSheetVC::dismissed);
        sheet->viewDidLoad();
        EXPECT_EQ(sheet->sheetBottom(), r.hidden);
        // The two steps close in on the 0.1 s delay from both sides: still hidden at 0.09, fully
        // up at 0.10.
        queue.advance(0.09);
        EXPECT_EQ(sheet->sheetBottom(), r.hidden);
        queue.advance(0.01);
        EXPECT_EQ(sheet->sheetBottom(), 0);
        sheet->handleTap();
        // The position changes at once on closing; only the dismissed signal waits, for 0.3 s.
        EXPECT_EQ(sheet->sheetBottom(), r.hidden);
        queue.advance(0.29);
        sheet->closeTapped(); // a second close while it slides changes nothing
        EXPECT_EQ(dismissed.count(), 0);
        queue.advance(0.01);
        EXPECT_EQ(dismissed.count(), 1);
        // Had the close at 0.29 started a wait of its own, a second signal would come at 0.59;
        // this extra second would catch it.
        queue.advance(1);
        EXPECT_EQ(dismissed.count(), 1);
    }
}

TEST_F(PickersTest, ThemePickerMarksTheStoredColourAndReportsEveryTap) {
    std::vector<std::string> reported;
    ThemeVC picker(ctx, [&](const std::string& colour) { reported.push_back(colour); });
    QSignalSpy scrolled(&picker, &ThemeVC::scrollRequested);
    picker.viewDidLoad();
    EXPECT_EQ(picker.selectedTheme(), "3A82F7"); // nothing stored: the default
    // Eight colours make 0 to 7 the valid swatch indexes, so the tap on 8 below falls just
    // outside.
    EXPECT_EQ(picker.colors().size(), 8);
    queue.runDue();
    queue.advance(0.1);
    // ASSERT rather than EXPECT, because the next line reads the first recorded signal.
    ASSERT_EQ(scrolled.count(), 1);
    EXPECT_EQ(scrolled[0][0].toInt(), 0);

    picker.swatchTapped(4);
    picker.swatchTapped(4);
    picker.swatchTapped(1);
    picker.swatchTapped(8); // no such swatch
    // Four taps give three reports: the repeated tap on swatch 4 counts again, the one on 8 does
    // not.
    EXPECT_THAT(reported, ElementsAre("E95350", "E95350", "0CA69F"));
    EXPECT_EQ(picker.selectedTheme(), "0CA69F");
    // The picker itself never writes the store; the presenter does.
    EXPECT_FALSE(store.has(PreferenceKey::themeColor));
    EXPECT_THAT(reporter.events, IsEmpty());
}

TEST_F(PickersTest, ThemePickerScrollsToTheStoredSwatchOrNowhere) {
    struct Row {
        const char* stored;
        int scrolledTo; // -1: no scroll
    };
    for (const Row& r : {Row{"E462D0", 7}, Row{"123456", -1}}) {
        store.set(PreferenceKey::themeColor, Value(r.stored));
        ThemeVC picker(ctx, nullptr);
        QSignalSpy scrolled(&picker, &ThemeVC::scrollRequested);
        picker.viewDidLoad();
        // A stored colour without a swatch, such as 123456, stays the selected theme; it is not
        // replaced by the default.
        EXPECT_EQ(picker.selectedTheme(), r.stored);
        queue.advance(0.2);
        if (r.scrolledTo < 0) {
            EXPECT_EQ(scrolled.count(), 0) << r.stored;
        } else {
            ASSERT_EQ(scrolled.count(), 1) << r.stored;
            EXPECT_EQ(scrolled[0][0].toInt(), r.scrolledTo);
        }
    }
}

TEST_F(PickersTest, KeypadModeIsReportedBeforeItIsStored) {
    std::vector<std::pair<std::int64_t, std::int64_t>> reports; // reported, stored meanwhile
    KeypadModeVC picker(ctx, [&](std::optional<std::int64_t> mode) {
        // Reading the store inside the callback captures its value at the moment of the report,
        // which is what proves the order.
        reports.emplace_back(*mode, store.integerValue(PreferenceKey::modeType));
    });
    picker.viewDidLoad();
    EXPECT_TRUE(picker.rightSelected());

    picker.buttonTapped(KeypadModeVC::rightMode());
    picker.buttonTapped(KeypadModeVC::leftMode());
    EXPECT_FALSE(picker.rightSelected());
    EXPECT_EQ(store.integerValue(PreferenceKey::modeType), KeypadModeVC::leftMode());
    picker.buttonTapped(KeypadModeVC::rightMode());
    EXPECT_TRUE(picker.rightSelected());
    EXPECT_EQ(store.integerValue(PreferenceKey::modeType), 1);
    // Right is 1 and left is 2. The second pair {2, 1} shows left reported while right was still
    // stored, and {1, 2} the same on the way back.
    EXPECT_THAT(reports, ElementsAre(std::pair<std::int64_t, std::int64_t>{1, 1},
                                     std::pair<std::int64_t, std::int64_t>{2, 1},
                                     std::pair<std::int64_t, std::int64_t>{1, 2}));
    EXPECT_THAT(reporter.events, IsEmpty());
}

TEST_F(PickersTest, ChoicePickerMarksTheStoredValueAndStoresEveryTap) {
    SettingsScreens screens(ctx, {});
    EXPECT_EQ(screens.newChoicePicker("modeType"), nullptr); // not a choice row
    store.set(PreferenceKey::decimals, Value("float"));
    ChoiceVC* picker = screens.newChoicePicker("decimals");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->title(), "Decimals");
    EXPECT_EQ(picker->labels(), (QStringList{"Float", "4", "3", "2", "2 fixed", "0"}));
    EXPECT_EQ(picker->selectedIndex(), 0);
    // Watching starts after the store was prepared, so only what choose() causes is listed. The
    // reference is to the fixture's own list, which keeps growing as later notifications arrive.
    auto& posted = watch({NotificationName::deskSettingsChanged});
    picker->choose(5);
    EXPECT_EQ(picker->selectedIndex(), 5);
    // What is stored is the text "0" belonging to row 5, not the index.
    EXPECT_EQ(store.stringValue(PreferenceKey::decimals), std::optional<std::string>("0"));
    EXPECT_THAT(posted, ElementsAre("deskSettingsChanged"));
    picker->choose(9); // outside the list: nothing
    picker->choose(-1);
    EXPECT_EQ(store.stringValue(PreferenceKey::decimals), std::optional<std::string>("0"));
    EXPECT_THAT(posted, ElementsAre("deskSettingsChanged"));

    // A value the store holds that the row does not know marks the default.
    store.set(PreferenceKey::rounding, Value("nearest"));
    ChoiceVC* rounding = screens.newChoicePicker("rounding");
    ASSERT_NE(rounding, nullptr);
    EXPECT_EQ(rounding->labels()[rounding->selectedIndex()], "Half-even");
    // The test owns the pickers it gets from newChoicePicker and deletes them while `screens`
    // still exists.
    delete picker;
    delete rounding;
}

TEST_F(PickersTest, KeypadModePickerSelectsLeftForAnyModeButOne) {
    // 2 is the left mode itself; 0 and 7 belong to neither button and must still fall to the left.
    for (std::int64_t mode : {0, 2, 7}) {
        store.set(PreferenceKey::modeType, Value(mode));
        KeypadModeVC picker(ctx, nullptr);
        picker.viewDidLoad();
        EXPECT_FALSE(picker.rightSelected()) << mode;
    }
}

} // namespace
