/*
 * Checks the data behind the side menu with no user interface involved, together with the helpers
 * for locale region, keypad mode and theme colour. A SideMenu holds sections of rows; items()
 * flattens them into one display list of headers and rows, and each item leads back to its section
 * and row. Tests build their own menu, because applyRegion and insertGameSection change it in
 * place. Many checks address sections and rows by position, so moving a row in the menu means
 * updating the indexes here as well.
 */
#include "settings/SideMenu.h"
#include "settings/KeypadMode.h"
#include "settings/Themes.h"

#include "base/NotificationNames.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora;

namespace {

// Keeps the display order, so a single vector comparison covers both the names and their sequence.
std::vector<std::string> sectionTitles(const SideMenu& menu) {
    std::vector<std::string> out;
    for (const MenuSection& s : menu.sections())
        out.push_back(s.title);
    return out;
}

// A std::string copy of the title, so it can stand in the expected vector and be compared with
// section titles.
const std::string footer(SideMenu::footerTitle);

} // namespace

TEST(SideMenu, SectionsAndRowsInDisplayOrder) {
    const SideMenu menu;
    EXPECT_EQ(sectionTitles(menu), (std::vector<std::string>{"GST OPTION", "GENERAL", "DESK",
                                                             "OTHER", "LEGAL", footer}));
    // items() mixes headers with rows, so headers are filtered out before the titles are compared
    // as one running list across section borders.
    std::vector<std::string> rows;
    for (const MenuItem& item : menu.items())
        if (item.kind == MenuItem::Kind::Row)
            rows.push_back(menu.row(item).title);
    EXPECT_EQ(rows,
              (std::vector<std::string>{"GST Search", "GST Tools", "Calculator Theme",
                                        "Change GST %", "Keypad Mode", "Dark Mode", "Keypad sound",
                                        "Language", "Inter-state (IGST)", "Decimals", "Rounding",
                                        "Carry full precision", "Keep tape", "Rate Us", "Share",
                                        "Help", "More Apps", "Privacy Policy", "Terms Of Use"}));
    // The closing line is a header alone.
    EXPECT_EQ(menu.items().back().kind, MenuItem::Kind::Header);
    // The flag marks the closing section itself. Having no rows, that section adds just one header
    // to the flat list.
    EXPECT_TRUE(menu.sections().back().footer);
}

TEST(SideMenu, SwitchRowsNameTheirSettingAndEvents) {
    const SideMenu menu;
    // Section 1 is GENERAL. Its rows start with Calculator Theme, which puts Dark Mode at index 3
    // and Keypad sound at index 4.
    const MenuSection& general = menu.sections()[1];
    const MenuRow& dark = general.rows[3];
    // ASSERT and not EXPECT, because the setting is dereferenced on the next lines.
    ASSERT_TRUE(dark.setting);
    EXPECT_EQ(dark.setting->key, PreferenceKey::darkDefault);
    // A prefix, not a whole event name: the new state is appended when the switch is flipped,
    // giving for example darkmode_enable_false.
    EXPECT_EQ(dark.setting->eventPrefix, "darkmode_enable_");
    EXPECT_EQ(dark.action, "appearance");
    const MenuRow& sound = general.rows[4];
    ASSERT_TRUE(sound.setting);
    EXPECT_EQ(sound.setting->key, PreferenceKey::sound);
    EXPECT_EQ(sound.setting->eventPrefix, "sound_enable_");
    // An empty action means that nothing has to be told about the change, unlike dark mode, which
    // must also turn the appearance.
    EXPECT_TRUE(sound.action.empty());
    EXPECT_TRUE(dark.setting->defaultOn && sound.setting->defaultOn);

    // The calculator's switches are off until chosen, and the calculator hears of a change.
    struct Desk {
        std::size_t row;
        std::string_view key;
        const char* eventPrefix;
    };
    const MenuSection& desk = menu.sections()[2];
    // Indexes 1 and 2 are left out because Decimals and Rounding sit there, and those are choice
    // rows without a switch.
    for (const Desk& d : {Desk{0, PreferenceKey::interState, "igst_enable_"},
                          Desk{3, PreferenceKey::carryFullPrecision, "exact_enable_"},
                          Desk{4, PreferenceKey::keepTape, "keeptape_enable_"}}) {
        const MenuRow& row = desk.rows[d.row];
        ASSERT_TRUE(row.setting) << row.title;
        EXPECT_EQ(row.accessory, MenuAccessory::Switch) << row.title;
        EXPECT_EQ(row.setting->key, d.key) << row.title;
        EXPECT_EQ(row.setting->eventPrefix, d.eventPrefix) << row.title;
        EXPECT_FALSE(row.setting->defaultOn) << row.title;
        EXPECT_EQ(row.action, "deskSettings") << row.title;
    }
}

TEST(SideMenu, ChoiceRowsNameTheirSettingDefaultAndLabels) {
    const SideMenu menu;
    const MenuSection& desk = menu.sections()[2];
    const MenuRow& decimals = desk.rows[1];
    const MenuRow& rounding = desk.rows[2];
    // Choice rows carry a choice and no setting, and show the current value as a text label where
    // the switch rows have a switch.
    for (const MenuRow* row : {&decimals, &rounding}) {
        ASSERT_TRUE(row->choice) << row->title;
        EXPECT_EQ(row->accessory, MenuAccessory::ModeLabel) << row->title;
        EXPECT_EQ(row->action, "choicePicker") << row->title;
        EXPECT_FALSE(row->setting) << row->title;
    }
    EXPECT_EQ(decimals.choice->key, PreferenceKey::decimals);
    EXPECT_EQ(rounding.choice->key, PreferenceKey::rounding);
    struct Label {
        // Refers into the menu above, which therefore has to outlive the table.
        const MenuChoice& choice;
        const char* stored;
        const char* shown;
    };
    // What the store may hold, as the calculator names it; anything else reads as the default.
    for (const Label& l :
         {Label{*decimals.choice, "float", "Float"}, Label{*decimals.choice, "0", "0"},
          Label{*decimals.choice, "2-fixed", "2 fixed"}, Label{*decimals.choice, "", "2"},
          Label{*decimals.choice, "7", "2"}, Label{*rounding.choice, "half-up", "Half-up (5/4)"},
          Label{*rounding.choice, "cut", "Cut"}, Label{*rounding.choice, "up", "Up"},
          Label{*rounding.choice, "nearest", "Half-even"}})
        EXPECT_EQ(l.choice.label(l.stored), l.shown) << l.stored;
    EXPECT_EQ(decimals.choice->values.size(), 6u);
    EXPECT_EQ(rounding.choice->values.size(), 4u);
    // The calculator applies these two.
    EXPECT_EQ(decimals.choice->notification, NotificationName::deskSettingsChanged);
    EXPECT_EQ(rounding.choice->notification, NotificationName::deskSettingsChanged);
}

TEST(SideMenu, LanguageRowOffersTheSystemsAndEachLanguageByItsOwnName) {
    const SideMenu menu;
    // Taken as the last row of GENERAL, so a row added after it breaks this test; the title check
    // below makes that plain.
    const MenuRow& language = menu.sections()[1].rows.back();
    EXPECT_EQ(language.title, "Language");
    ASSERT_TRUE(language.choice);
    EXPECT_EQ(language.action, "choicePicker");
    EXPECT_EQ(language.choice->key, PreferenceKey::language);
    EXPECT_EQ(language.choice->defaultValue, "system");
    // Pairs of stored value and shown label, in the order offered. Only the first half of a pair
    // goes into the store, so a label can change without touching saved preferences.
    EXPECT_EQ(language.choice->values,
              (std::vector<std::pair<std::string, std::string>>{
                  {"system", "System"}, {"en", "English"}, {"hi", "हिन्दी"}}));
    // The application, not the calculator, applies it.
    EXPECT_EQ(language.choice->notification, NotificationName::languageChanged);
    // An empty stored value matches none of the three and falls back to the label of the default.
    EXPECT_EQ(language.choice->label(""), "System");
}

TEST(SideMenu, RegionRuleKeepsTheClosingLineForIndiaOrNoRegion) {
    struct Row {
        const char* region;
        bool kept;
    };
    for (const Row& r : {Row{"IN", true}, Row{"", true}, Row{"US", false}, Row{"GB", false}}) {
        // A fresh menu for each region, since applyRegion drops the closing section for good and a
        // later row would start from five sections.
        SideMenu menu;
        menu.applyRegion(r.region);
        // Compares two truth values: the last title must be the closing line exactly when the
        // region keeps it.
        EXPECT_EQ(menu.sections().back().title == footer, r.kept) << r.region;
        EXPECT_EQ(menu.sections().size(), r.kept ? 6u : 5u) << r.region;
    }
}

TEST(SideMenu, GameSectionGoesInOnceRightBeforeOther) {
    // Both regions are tried because the closing section is present for one and gone for the
    // other, and the insertion point must not depend on it.
    for (const char* region : {"IN", "US"}) {
        SideMenu menu;
        menu.applyRegion(region);
        EXPECT_FALSE(menu.hasGameSection());
        // The return value tells whether a section was added: true the first time, false on later
        // calls, which leave the menu as it is.
        EXPECT_TRUE(menu.insertGameSection());
        EXPECT_FALSE(menu.insertGameSection());
        EXPECT_FALSE(menu.insertGameSection());
        const auto& sections = menu.sections();
        // Guards the indexes up to 4 used below. With the game section in place there are seven
        // sections for IN and six for US.
        ASSERT_GE(sections.size(), 5u);
        EXPECT_EQ(sections[2].title, "DESK");
        EXPECT_TRUE(sections[3].game);
        EXPECT_EQ(sections[4].title, "OTHER");
        EXPECT_EQ(std::count_if(sections.begin(), sections.end(),
                                [](const MenuSection& s) { return s.game; }),
                  1);
        ASSERT_EQ(sections[3].rows.size(), 1u);
        EXPECT_EQ(sections[3].rows[0].accessory, MenuAccessory::Banner);
        EXPECT_EQ(sections[3].rows[0].event, "open_game_from_sidemenu");
    }
}

TEST(SideMenu, HeightsOfHeadersAndRows) {
    SideMenu menu;
    menu.insertGameSection();
    for (bool tablet : {false, true}) {
        // Tablet sizes are one and a half times the phone's: headers 45, rows 75, the game header
        // 1.5 and the banner 135. These values are exact in a double, so the sums can be compared
        // with plain equality.
        const double k = tablet ? 1.5 : 1;
        double sum = 0;
        for (const MenuItem& item : menu.items()) {
            const double h = menu.height(item, tablet);
            const MenuSection& section = menu.sections()[item.section];
            if (item.kind == MenuItem::Kind::Header)
                EXPECT_EQ(h, (section.game ? 1 : 30) * k) << section.title;
            else
                EXPECT_EQ(h, (section.game ? 90 : 50) * k) << menu.row(item).title;
            sum += h;
        }
        // contentHeight must agree with the heights of the single items, or the scrolled area
        // would end too early or too late.
        EXPECT_EQ(menu.contentHeight(tablet), sum);
    }
    // Six headers of 30, eighteen rows of 50, a game header of 1 and a banner of 90.
    EXPECT_EQ(menu.contentHeight(false), 6 * 30 + 19 * 50 + 1 + 90);
}

TEST(SideMenu, RegionOfALocaleName) {
    struct Row {
        const char* name;
        const char* region;
    };
    // The region is what follows the underscore, up to a dot or an at sign: en_US.UTF-8@euro gives
    // US. Digits count, as in es_419, but lower case does not, so en_in gives an empty region, the
    // same as a name with no underscore.
    const Row rows[] = {{"en_IN.UTF-8", "IN"},
                        {"hi_IN", "IN"},
                        {"en_US.UTF-8@euro", "US"},
                        {"es_419.UTF-8", "419"},
                        {"C", ""},
                        {"C.UTF-8", ""},
                        {"POSIX", ""},
                        {"en", ""},
                        {"en_in", ""},
                        {"", ""},
                        {"sr_RS@latin", "RS"}};
    for (const Row& r : rows)
        EXPECT_EQ(regionOfLocale(r.name), r.region) << r.name;
}

TEST(KeypadMode, OnlyOneIsRight) {
    EXPECT_EQ(KeypadMode::label(1), "Right");
    EXPECT_EQ(KeypadMode::label(2), "Left");
    // Any value other than 1 that is tried here reads as Left, including 0, which is neither of
    // the two modes.
    EXPECT_EQ(KeypadMode::label(0), "Left");
    PreferenceStore store(PreferenceStore::InMemory{});
    store.set(PreferenceKey::modeType, Value(2));
    EXPECT_EQ(KeypadMode::stored(store), 2);
}

TEST(Themes, ColoursInOrderAndTheStoredChoice) {
    EXPECT_EQ(Themes::arrColor.front(), "3A82F7");
    EXPECT_EQ(Themes::arrColor.back(), "E462D0");
    // Positions count from zero, so this is the fifth colour; a colour outside the list gives -1.
    EXPECT_EQ(Themes::indexOfColour("E95350"), 4);
    EXPECT_EQ(Themes::indexOfColour("123456"), -1);
    PreferenceStore store(PreferenceStore::InMemory{});
    // With nothing stored, the first colour of the list is the theme.
    EXPECT_EQ(Themes::storedTheme(store), "3A82F7");
    store.set(PreferenceKey::themeColor, Value("123456"));
    // The stored string comes back unchanged although it is not in the list, so a caller that
    // needs a listed colour has to check with indexOfColour.
    EXPECT_EQ(Themes::storedTheme(store), "123456");
}
