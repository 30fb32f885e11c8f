/*
 * Drives the side menu screen through its list model, the way its view would, and watches what
 * leaves it: signals, notifications, logged events, stored preferences and appearance changes.
 * Tests put preferences, region or tablet mode in place, call load(), then flip switches or select
 * rows by list index. Part of the work is deferred to a queue that the tests run by hand, so the
 * order of runDue() or advance() and the checks matters. A model tester stays attached to look for
 * broken model signals.
 */
#include "SettingsTestContext.h"

#include "base/NotificationNames.h"
#include "settings/SideMenu.h"
#include "settings/ui/LeftmenuVC.h"

#include <gmock/gmock.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmora;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LeftmenuVCTest : public test::SettingsTest {
protected:
    std::unique_ptr<LeftmenuVC> menu;
    // Declared after the menu, so it is destroyed first, while the model it watches still exists.
    std::unique_ptr<QAbstractItemModelTester> tester;
    // Tests that need another region or device change this before load(), which hands it to the
    // new menu.
    SettingsContext ctx = context();

    // Builds a new menu on the same store. The old tester goes before the old menu because it
    // watches that menu's model, and the new one is attached before viewDidLoad so that it sees
    // the first changes. Running the queue finishes the deferred part of loading, so tests start
    // from a settled list.
    LeftmenuVC& load() {
        tester.reset();
        menu = std::make_unique<LeftmenuVC>(ctx);
        tester = std::make_unique<QAbstractItemModelTester>(
            menu->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        menu->viewDidLoad();
        queue.runDue();
        return *menu;
    }
    SideMenuModel& model() { return *menu->model(); }
    QVariant at(int row, SideMenuModel::Role role) {
        return model().data(model().index(row), role);
    }
    // The list index of the row titled `title`; -1 when it is not in the menu.
    int rowOf(const QString& title) {
        for (int i = 0; i < model().rowCount(); ++i)
            if (at(i, SideMenuModel::KindRole).toInt() == SideMenuModel::Row &&
                at(i, SideMenuModel::TitleRole).toString() == title)
                return i;
        return -1;
    }
    // The banner has no title to search for, so it is found by its accessory; the kind is checked
    // too, so that a header is never returned. Gives -1 when there is no banner.
    int bannerRow() {
        for (int i = 0; i < model().rowCount(); ++i)
            if (at(i, SideMenuModel::AccessoryRole).toInt() == SideMenuModel::Banner &&
                at(i, SideMenuModel::KindRole).toInt() == SideMenuModel::Row)
                return i;
        return -1;
    }
    // The game section's header has an empty title and therefore appears as an empty string in
    // this list.
    QStringList headers() {
        QStringList out;
        for (int i = 0; i < model().rowCount(); ++i)
            if (at(i, SideMenuModel::KindRole).toInt() == SideMenuModel::Header)
                out << at(i, SideMenuModel::TitleRole).toString();
        return out;
    }
};

// Converted from a bare pointer, which reads up to the terminating null, so the title has to be
// null-terminated.
const QString kFooter = QString::fromUtf8(SideMenu::footerTitle.data());

TEST_F(LeftmenuVCTest, GameSectionGoesInOnceHoweverOftenTheMenuReloads) {
    // Both preferences are needed for the section to appear, and they are stored before loading so
    // that the count below already includes it.
    store.set(PreferenceKey::isGame, Value(1));
    store.set(PreferenceKey::sideLink, Value("https://games.velmora.invalid/side"));
    load();
    const int count = model().rowCount();
    // Created after loading, so it counts nothing but insertions caused by the reloads.
    QSignalSpy inserted(&model(), &QAbstractItemModel::rowsInserted);
    for (int i = 0; i < 3; ++i)
        notifications.post(NotificationName::reloadMenu);
    EXPECT_EQ(model().rowCount(), count);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(headers(),
              (QStringList{"GST OPTION", "GENERAL", "DESK", "", "OTHER", "LEGAL", kFooter}));
    const int banner = bannerRow();
    // Must be above zero, since the item just before the banner, its thin header, is read below.
    ASSERT_GT(banner, 0);
    EXPECT_EQ(at(banner, SideMenuModel::ItemHeightRole).toDouble(), 90);
    EXPECT_EQ(at(banner - 1, SideMenuModel::ItemHeightRole).toDouble(), 1);
    // Six headers make 180 and nineteen rows 950; with 1 and 90 for the game section the total is
    // 1221.
    EXPECT_EQ(model().contentHeight(), 6 * 30 + 19 * 50 + 1 + 90);
}

// The banner shows only where a tap on it can open its page: a banner that logs its event and
// closes the menu with nothing to show would be a dead end.
TEST_F(LeftmenuVCTest, GameSectionOnlyWhenTheConfigurationSaysOneWithAPageToOpen) {
    struct Row {
        int game;
        const char* link; // nullptr: none stored
        bool shown;
    };
    // The flag must be exactly 1, so 2 hides the banner like 0 does. The link must be a full http
    // or https address: an empty one, one without a scheme and those with another scheme are
    // refused.
    for (const Row& r :
         {Row{0, "https://games.velmora.invalid/side", false},
          Row{2, "https://games.velmora.invalid/side", false},
          Row{1, "https://games.velmora.invalid/side", true},
          Row{1, "http://games.velmora.invalid/side", true}, Row{1, nullptr, false},
          Row{1, "", false}, Row{1, "games.velmora.invalid", false},
          Row{1, "javascript:alert(1)", false}, Row{1, "file:///etc/passwd", false}}) {
        store.set(PreferenceKey::isGame, Value(r.game));
        if (r.link)
            store.set(PreferenceKey::sideLink, Value(r.link));
        else
            store.remove(PreferenceKey::sideLink);
        // Each row needs a new menu, because a section inserted for one row would still be there
        // for the next.
        load();
        notifications.post(NotificationName::reloadMenu);
        EXPECT_EQ(bannerRow() >= 0, r.shown) << r.game << " " << (r.link ? r.link : "(none)");
    }
}

TEST_F(LeftmenuVCTest, ClosingLineOnlyForIndiaOrNoRegion) {
    struct Row {
        const char* region;
        bool shown;
    };
    for (const Row& r : {Row{"IN", true}, Row{"", true}, Row{"US", false}}) {
        // Set before load(), as the region rule is applied to the menu being built.
        ctx.region = r.region;
        load();
        EXPECT_EQ(headers().contains(kFooter), r.shown) << r.region;
        if (r.shown) {
            const int last = model().rowCount() - 1;
            EXPECT_EQ(at(last, SideMenuModel::TitleRole).toString(), kFooter);
            EXPECT_TRUE(at(last, SideMenuModel::CentredRole).toBool());
        }
        // The first header is never centred, whatever the region; centring belongs to the closing
        // line.
        EXPECT_FALSE(at(0, SideMenuModel::CentredRole).toBool());
    }
}

TEST_F(LeftmenuVCTest, SwatchAndModeLabelAreReadAtEveryDisplay) {
    load();
    // The indexes stay good across the reload below, which changes what rows show but not which
    // rows there are.
    const int theme = rowOf("Calculator Theme");
    const int mode = rowOf("Keypad Mode");
    // The store holds the bare hex digits, and the model puts the # in front to make a colour.
    EXPECT_EQ(at(theme, SideMenuModel::SwatchRole).value<QColor>(), QColor("#3A82F7"));
    EXPECT_EQ(at(mode, SideMenuModel::ModeTextRole).toString(), "Right");
    QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);
    store.set(PreferenceKey::themeColor, Value("E95350"));
    store.set(PreferenceKey::modeType, Value(2));
    notifications.post(NotificationName::reloadMenu);
    // Shown again once the main queue gets to it, when what asked for it is stored.
    EXPECT_EQ(changed.count(), 0);
    queue.runDue();
    // Two preferences changed, yet the reload announces them with a single signal.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(at(theme, SideMenuModel::SwatchRole).value<QColor>(), QColor("#E95350"));
    EXPECT_EQ(at(mode, SideMenuModel::ModeTextRole).toString(), "Left");
}

TEST_F(LeftmenuVCTest, DarkModeSwitchStoresLogsAndTurnsTheAppearance) {
    LeftmenuVC& vc = load();
    EXPECT_THAT(appearances, ElementsAre(true)); // applied at load
    const int dark = rowOf("Dark Mode");
    EXPECT_TRUE(at(dark, SideMenuModel::SwitchOnRole).toBool());
    // Stands for the user flipping the switch: the model does not change by itself, the screen
    // stores the value and the row then reads it back.
    vc.switchValueDidChange(dark, false);
    EXPECT_FALSE(store.boolValue(PreferenceKey::darkDefault));
    // Dark mode is on by default, so turning it off must leave an explicit false in the store and
    // not just a missing key.
    EXPECT_TRUE(store.has(PreferenceKey::darkDefault));
    EXPECT_THAT(reporter.events, ElementsAre("darkmode_enable_false"));
    EXPECT_THAT(appearances, ElementsAre(true, false));
    EXPECT_FALSE(at(dark, SideMenuModel::SwitchOnRole).toBool());

    vc.switchValueDidChange(dark, true);
    EXPECT_THAT(appearances, ElementsAre(true, false, true));
    EXPECT_EQ(reporter.events.back(), "darkmode_enable_true");
}

TEST_F(LeftmenuVCTest, SoundSwitchLeavesTheAppearanceAlone) {
    // Stored before loading to override the default, which is on.
    store.set(PreferenceKey::sound, Value(false));
    LeftmenuVC& vc = load();
    const int sound = rowOf("Keypad sound");
    EXPECT_FALSE(at(sound, SideMenuModel::SwitchOnRole).toBool());
    vc.switchValueDidChange(sound, true);
    EXPECT_TRUE(store.boolValue(PreferenceKey::sound));
    EXPECT_THAT(reporter.events, ElementsAre("sound_enable_true"));
    // The one entry comes from loading; the sound switch must add none.
    EXPECT_THAT(appearances, ElementsAre(true));
    // A tap on a switch row outside the switch does nothing.
    QSignalSpy hidden(&vc, &LeftmenuVC::hideLeftPanel);
    vc.selectRow(sound);
    vc.selectRow(rowOf("Dark Mode"));
    vc.selectRow(0); // a header
    EXPECT_EQ(hidden.count(), 0);
    EXPECT_THAT(reporter.events, ElementsAre("sound_enable_true"));
}

TEST_F(LeftmenuVCTest, DeskSwitchesAreOffUntilChosenAndTellTheCalculator) {
    LeftmenuVC& vc = load();
    // Kept as a reference, because notifications posted later are added to this same list.
    auto& posted = watch({NotificationName::deskSettingsChanged});
    struct Row {
        QString title;
        std::string_view key;
        std::string event;
    };
    const Row rows[] = {
        {"Inter-state (IGST)", PreferenceKey::interState, "igst_enable_true"},
        {"Carry full precision", PreferenceKey::carryFullPrecision, "exact_enable_true"},
        {"Keep tape", PreferenceKey::keepTape, "keeptape_enable_true"}};
    for (const Row& r : rows) {
        const int row = rowOf(r.title);
        // Zero is a header and -1 means not found, so a usable row is above zero.
        ASSERT_GT(row, 0) << r.key;
        EXPECT_FALSE(at(row, SideMenuModel::SwitchOnRole).toBool()) << r.key;
        // Cleared for each switch, so the check below proves exactly one notification per flip.
        posted.clear();
        vc.switchValueDidChange(row, true);
        EXPECT_TRUE(store.boolValue(r.key)) << r.key;
        EXPECT_EQ(reporter.events.back(), r.event);
        EXPECT_THAT(posted, ElementsAre("deskSettingsChanged")) << r.key;
        // Desk switches share the dark mode switch's path through the screen but must not touch
        // the appearance.
        EXPECT_THAT(appearances, ElementsAre(true)) << r.key;
    }
    // Dark mode and the key sound are none of the calculator's business.
    posted.clear();
    vc.switchValueDidChange(rowOf("Keypad sound"), false);
    EXPECT_THAT(posted, IsEmpty());
}

TEST_F(LeftmenuVCTest, DeskRowsShowChangesMadeElsewhereOnTheNextReload) {
    load();
    const int igst = rowOf("Inter-state (IGST)");
    const int decimals = rowOf("Decimals");
    const int rounding = rowOf("Rounding");
    // With no choice stored, the labels show the defaults of the two choices.
    EXPECT_EQ(at(decimals, SideMenuModel::ModeTextRole).toString(), "2");
    EXPECT_EQ(at(rounding, SideMenuModel::ModeTextRole).toString(), "Half-even");
    // What the calculator stores from the keyboard, and then the reload it asks for.
    store.set(PreferenceKey::interState, Value(true));
    store.set(PreferenceKey::decimals, Value("float"));
    store.set(PreferenceKey::rounding, Value("half-up"));
    notifications.post(NotificationName::reloadMenu);
    // The reload is only queued by the notification, so the new values are checked after the queue
    // has run.
    queue.runDue();
    EXPECT_TRUE(at(igst, SideMenuModel::SwitchOnRole).toBool());
    EXPECT_EQ(at(decimals, SideMenuModel::ModeTextRole).toString(), "Float");
    EXPECT_EQ(at(rounding, SideMenuModel::ModeTextRole).toString(), "Half-up (5/4)");
    EXPECT_EQ(at(rowOf("Keypad Mode"), SideMenuModel::ModeTextRole).toString(), "Right");
    // The name is the title behind the word row, without its spaces and parentheses; the hyphen
    // stays.
    EXPECT_EQ(at(igst, SideMenuModel::NameRole).toString(), "rowInter-stateIGST");
}

TEST_F(LeftmenuVCTest, PickerRowsCloseTheMenuBeforeAskingTheCalculator) {
    LeftmenuVC& vc = load();
    auto& posted = watch({NotificationName::themePopUp, NotificationName::swichCalcMode});
    QSignalSpy hidden(&vc, &LeftmenuVC::hideLeftPanel);

    vc.selectRow(rowOf("Calculator Theme"));
    // Closing is signalled at once, while the request for the picker waits in the queue, so the
    // menu is on its way out before the picker appears.
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_THAT(posted, IsEmpty());
    queue.runDue();
    EXPECT_THAT(posted, ElementsAre("themePopUp"));

    vc.selectRow(rowOf("Keypad Mode"));
    EXPECT_EQ(hidden.count(), 2);
    // The keypad picker is asked for a tenth of a second after the tap: nothing yet at 0.09, and
    // the notification once another 0.01 has passed.
    queue.advance(0.09);
    EXPECT_THAT(posted, ElementsAre("themePopUp"));
    queue.advance(0.01);
    EXPECT_THAT(posted, ElementsAre("themePopUp", "swichCalcMode"));
    EXPECT_THAT(reporter.events, IsEmpty());
}

TEST_F(LeftmenuVCTest, RowsOfOtherScreensAskTheApplication) {
    // The banner row exists only with these two stored, and the table below selects it.
    store.set(PreferenceKey::isGame, Value(1));
    store.set(PreferenceKey::sideLink, Value("https://games.velmora.invalid/side"));
    LeftmenuVC& vc = load();
    QSignalSpy opened(&vc, &LeftmenuVC::openRequested);
    QSignalSpy hidden(&vc, &LeftmenuVC::hideLeftPanel);
    struct Row {
        QString title;
        QString action;
        std::string address;
        bool hides;
        std::string event;
    };
    // The columns are title, action, address, whether the menu closes, and the logged event, empty
    // for none. Help is the one row here that leaves the menu open.
    const Row rows[] = {
        {"GST Search", "gstSearch", "", true, "open_gstVerify_from_sidemenu"},
        {"GST Tools", "tools", "", true, "open_gstTools_from_sidemenu"},
        {"Change GST %", "rateEditor", "", true, "open_changeGST_from_sidemenu"},
        {"", "game", "https://games.velmora.invalid/side", true, "open_game_from_sidemenu"},
        {"Rate Us", "rateUs", "", true, ""},
        {"Help", "help", "", false, ""},
        {"Privacy Policy", "privacyPolicy", settings.privacyPolicyAddress, true, ""},
        {"Terms Of Use", "termsOfUse", settings.termsOfUseAddress, true, ""},
        // A choice row's picker is asked for by the preference it chooses.
        {"Decimals", "choicePicker", "decimals", true, ""},
        {"Rounding", "choicePicker", "rounding", true, ""},
    };
    for (const Row& r : rows) {
        opened.clear();
        hidden.clear();
        reporter.events.clear();
        // An empty title stands for the banner, which rowOf could not tell by name.
        vc.selectRow(r.title.isEmpty() ? bannerRow() : rowOf(r.title));
        ASSERT_EQ(opened.count(), 1) << r.action.toStdString();
        // The signal carries the action, the row's title and an address, in that order. For a
        // choice row the third argument is the preference key instead, so the receiver knows which
        // picker to show.
        EXPECT_EQ(opened[0][0].toString(), r.action);
        EXPECT_EQ(opened[0][1].toString(), r.title);
        EXPECT_EQ(opened[0][2].toString().toStdString(), r.address);
        EXPECT_EQ(hidden.count(), r.hides ? 1 : 0) << r.action.toStdString();
        if (r.event.empty())
            EXPECT_THAT(reporter.events, IsEmpty());
        else
            EXPECT_THAT(reporter.events, ElementsAre(r.event));
    }
}

TEST_F(LeftmenuVCTest, ShareCarriesTheTextAndTheStorePage) {
    for (bool onTablet : {false, true}) {
        // The device kind is read from the context, so it is set before the menu is built.
        ctx.tablet = onTablet;
        ui.shares.clear();
        LeftmenuVC& vc = load();
        vc.selectRow(rowOf("Share"));
        ASSERT_EQ(ui.shares.size(), 1u);
        const auto& share = ui.shares[0];
        ASSERT_EQ(share.items.size(), 2u);
        EXPECT_EQ(share.items[0].text,
                  "Hey! I recommend you to download the best GST & VAT Calculator App. I loved "
                  "it’s Dark Mode!\n\n Download Now:!");
        EXPECT_EQ(share.items[1].kind, ShareItem::Kind::Address);
        EXPECT_EQ(share.items[1].text, settings.appStorePage);
        // An anchor is passed on a tablet only, where the share sheet needs a point and a size to
        // open from; a phone gets none.
        EXPECT_EQ(share.anchor.has_value(), onTablet);
        if (onTablet) {
            EXPECT_EQ(share.anchor->x, 100);
            EXPECT_EQ(share.anchor->y, 100);
            EXPECT_EQ(share.anchor->preferredSize, std::make_pair(500.0, 600.0));
        }
    }
}

TEST_F(LeftmenuVCTest, MoreAppsOpensTheMakersPageOnlyWhenItCan) {
    LeftmenuVC& vc = load();
    // The screen asks first whether the page can be opened, and a refusal leaves the tap without
    // effect. The same menu asks again on the next tap, so the earlier answer must not be
    // remembered.
    ui.canOpenExternalAnswer = false;
    vc.selectRow(rowOf("More Apps"));
    EXPECT_THAT(ui.opened, IsEmpty());
    ui.canOpenExternalAnswer = true;
    vc.selectRow(rowOf("More Apps"));
    EXPECT_THAT(ui.opened, ElementsAre(settings.makerAppsStorePage));
}

TEST_F(LeftmenuVCTest, SubscribedOnceAndGoneWithTheMenu) {
    load();
    // Loading a second time must not subscribe again, or each reload notification would be handled
    // twice.
    menu->viewDidLoad();
    EXPECT_EQ(notifications.observerCount(NotificationName::reloadMenu), 1u);
    // The tester lets go of the model before the menu that owns it is destroyed.
    tester.reset();
    menu.reset();
    EXPECT_EQ(notifications.observerCount(NotificationName::reloadMenu), 0u);
    // Posting with no menu left must reach nobody; a leftover subscription would call into a
    // destroyed object.
    notifications.post(NotificationName::reloadMenu);
}

} // namespace
