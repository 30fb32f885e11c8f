/*
 * Builds the side menu as a table of sections and rows, adjusts it for the region and the game
 * banner, and flattens it into a list with heights. The constructor fills sections_, which the
 * other methods work on; applyRegion and insertGameSection alter it in place. items() hands out
 * indices into it, so a list made before such a change has to be made again. The two locale
 * functions at the end do not touch the menu; they give a region code of the form applyRegion
 * compares.
 */
#include "settings/SideMenu.h"
#include "base/Translatable.h"

#include "base/NotificationNames.h"
#include "base/PreferenceKeys.h"
#include "base/SwitchEvents.h"
#include "settings/Language.h"

#include <algorithm>
#include <cstdlib>

namespace velmora {

namespace {

// The braces here and in the helpers below fill MenuRow's fields in the order they are declared,
// so moving a field in the struct means changing each of these lists.
MenuRow arrowRow(std::string title, std::string action, std::string event = {}) {
    return {std::move(title), MenuAccessory::Arrow, std::move(action), std::move(event), {}, {}};
}

// The row's own event stays empty, because the logged name is put together from the prefix and the
// new state: "sound_enable_" becomes "sound_enable_true".
MenuRow switchRow(std::string title, std::string_view key, std::string eventPrefix,
                  std::string action = {}, bool defaultOn = true) {
    return {std::move(title),
            MenuAccessory::Switch,
            std::move(action),
            {},
            MenuSwitch{std::string(key), std::move(eventPrefix), defaultOn},
            {}};
}

// The calculator's settings: off unless chosen, and applied by the calculator as they change.
MenuRow deskSwitchRow(std::string title, std::string_view key, std::string_view eventPrefix) {
    // LeftmenuVC::switchValueDidChange answers the action "deskSettings" by posting
    // deskSettingsChanged; with another action the value would be stored without that notice.
    return switchRow(std::move(title), key, std::string(eventPrefix), "deskSettings", false);
}

// Choice rows share the action "choicePicker" and are told apart by their preference key. The
// notification defaults to the desk's, so a setting applied elsewhere has to name its own, as
// Language does.
MenuRow choiceRow(std::string title, std::string_view key, std::string defaultValue,
                  std::vector<std::pair<std::string, std::string>> values,
                  std::string_view notification = NotificationName::deskSettingsChanged) {
    return {std::move(title),
            MenuAccessory::ModeLabel,
            "choicePicker",
            {},
            {},
            MenuChoice{std::string(key), std::move(defaultValue), std::move(values),
                       std::string(notification)}};
}

} // namespace

SideMenu::SideMenu() {
    // The order here is the display order. insertGameSection finds "OTHER" by its title, so a new
    // title has to be changed there too.
    sections_ = {
        {VELMORA_TEXT("Settings", "GST OPTION"),
         {arrowRow(VELMORA_TEXT("Settings", "GST Search"), "gstSearch",
                   "open_gstVerify_from_sidemenu"),
          arrowRow(VELMORA_TEXT("Settings", "GST Tools"), "tools", "open_gstTools_from_sidemenu")}},
        {VELMORA_TEXT("Settings", "GENERAL"),
         {{VELMORA_TEXT("Settings", "Calculator Theme"),
           MenuAccessory::ThemeSwatch,
           "themePicker",
           {},
           {},
           {}},
          arrowRow(VELMORA_TEXT("Settings", "Change GST %"), "rateEditor",
                   "open_changeGST_from_sidemenu"),
          {VELMORA_TEXT("Settings", "Keypad Mode"),
           MenuAccessory::ModeLabel,
           "keypadModePicker",
           {},
           {},
           {}},
          switchRow(VELMORA_TEXT("Settings", "Dark Mode"), PreferenceKey::darkDefault,
                    "darkmode_enable_", "appearance"),
          switchRow(VELMORA_TEXT("Settings", "Keypad sound"), PreferenceKey::sound,
                    "sound_enable_"),
          // Each language by its own name, so that it can be found whatever the menu shows.
          choiceRow(VELMORA_TEXT("Settings", "Language"), PreferenceKey::language,
                    std::string(Language::system),
                    {{std::string(Language::system), VELMORA_TEXT("Settings", "System")},
                     {std::string(Language::english), VELMORA_TEXT("Settings", "English")},
                     {std::string(Language::hindi), VELMORA_TEXT("Settings", "हिन्दी")}},
                    NotificationName::languageChanged)}},
        {VELMORA_TEXT("Settings", "DESK"),
         {deskSwitchRow(VELMORA_TEXT("Settings", "Inter-state (IGST)"), PreferenceKey::interState,
                        SwitchEvent::interState),
          choiceRow(VELMORA_TEXT("Settings", "Decimals"), PreferenceKey::decimals, "2",
                    {{"float", VELMORA_TEXT("Settings", "Float")},
                     {"4", "4"},
                     {"3", "3"},
                     {"2", "2"},
                     {"2-fixed", VELMORA_TEXT("Settings", "2 fixed")},
                     {"0", "0"}}),
          choiceRow(VELMORA_TEXT("Settings", "Rounding"), PreferenceKey::rounding, "half-even",
                    {{"half-even", VELMORA_TEXT("Settings", "Half-even")},
                     {"half-up", VELMORA_TEXT("Settings", "Half-up (5/4)")},
                     {"cut", VELMORA_TEXT("Settings", "Cut")},
                     {"up", VELMORA_TEXT("Settings", "Up")}}),
          deskSwitchRow(VELMORA_TEXT("Settings", "Carry full precision"),
                        PreferenceKey::carryFullPrecision, SwitchEvent::carryFullPrecision),
          deskSwitchRow(VELMORA_TEXT("Settings", "Keep tape"), PreferenceKey::keepTape,
                        SwitchEvent::keepTape)}},
        {VELMORA_TEXT("Settings", "OTHER"),
         {arrowRow(VELMORA_TEXT("Settings", "Rate Us"), "rateUs"),
          arrowRow(VELMORA_TEXT("Settings", "Share"), "share"),
          arrowRow(VELMORA_TEXT("Settings", "Help"), "help"),
          arrowRow(VELMORA_TEXT("Settings", "More Apps"), "moreApps")}},
        {VELMORA_TEXT("Settings", "LEGAL"),
         {arrowRow(VELMORA_TEXT("Settings", "Privacy Policy"), "privacyPolicy"),
          arrowRow(VELMORA_TEXT("Settings", "Terms Of Use"), "termsOfUse")}},
        {std::string(footerTitle), {}, true, false},
    };
}

// Looks for the value, then for the default, and at last gives the raw default. For Decimals,
// "2-fixed" gives "2 fixed", while an unknown "7" gives "2". The result refers into this
// MenuChoice and is valid only as long as its strings are.
const std::string& MenuChoice::label(const std::string& value) const {
    for (const auto& [stored, text] : values)
        if (stored == value)
            return text;
    for (const auto& [stored, text] : values)
        if (stored == defaultValue)
            return text;
    return defaultValue;
}

// The comparison is exact, so "in" counts as another region. A later call with "IN" does not bring
// an erased line back.
void SideMenu::applyRegion(std::string_view region) {
    if (region.empty() || region == "IN")
        return;
    std::erase_if(sections_, [](const MenuSection& s) { return s.footer; });
}

bool SideMenu::hasGameSection() const {
    return std::any_of(sections_.begin(), sections_.end(),
                       [](const MenuSection& s) { return s.game; });
}

// The check keeps repeated calls from adding a second banner; LeftmenuVC::setupTable relies on it
// at every reload.
bool SideMenu::insertGameSection() {
    if (hasGameSection())
        return false;
    MenuSection game{
        "", {{"", MenuAccessory::Banner, "game", "open_game_from_sidemenu", {}, {}}}, false, true};
    // Right before "OTHER", or last when there is none.
    const auto at = std::find_if(sections_.begin(), sections_.end(), [](const MenuSection& s) {
        return s.title == VELMORA_TEXT("Settings", "OTHER");
    });
    // Without "OTHER" the section lands behind everything, the closing line included. Sections
    // after the new one move up by one index, so a MenuItem made earlier may now point to a
    // different section.
    sections_.insert(at, std::move(game));
    return true;
}

// Section 0, "GST OPTION", gives a header and rows (0, 0) and (0, 1), then section 1 starts with
// its own header. The 0 in a header's row index is only a filler.
std::vector<MenuItem> SideMenu::items() const {
    std::vector<MenuItem> out;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        out.push_back({MenuItem::Kind::Header, s, 0});
        if (sections_[s].footer)
            continue;
        for (std::size_t r = 0; r < sections_[s].rows.size(); ++r)
            out.push_back({MenuItem::Kind::Row, s, r});
    }
    return out;
}

// Headers have to be answered before row(item) is called: the closing line has no rows, so its
// filler index would read past the end. A banner row is 90 high, or 135 on a tablet.
double SideMenu::height(const MenuItem& item, bool tablet) const {
    const double scale = tablet ? 1.5 : 1.0;
    const MenuSection& section = sections_[item.section];
    if (item.kind == MenuItem::Kind::Header)
        return (section.game ? 1 : 30) * scale;
    return (row(item).accessory == MenuAccessory::Banner ? 90 : 50) * scale;
}

// Adding up items() keeps the total in step with the list. A fresh menu has 6 headers and 19 rows:
// 6 * 30 + 19 * 50 = 1130, or 1695 on a tablet. The game section adds 1 + 90 to the first figure.
double SideMenu::contentHeight(bool tablet) const {
    double total = 0;
    for (const MenuItem& item : items())
        total += height(item, tablet);
    return total;
}

std::string regionOfLocale(std::string_view localeName) {
    // language[_REGION][.codeset][@modifier]
    const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
    const std::size_t underscore = name.find('_');
    if (underscore == std::string_view::npos)
        return {};
    // Everything after the first underscore has to be the region: "es_419" gives "419", but
    // "zh_Hant_TW" leaves "Hant_TW", which fits neither form and gives an empty result.
    const std::string_view region = name.substr(underscore + 1);
    const bool letters =
        region.size() == 2 &&
        std::all_of(region.begin(), region.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    const bool digits = region.size() == 3 && std::all_of(region.begin(), region.end(), [](char c) {
                            return c >= '0' && c <= '9';
                        });
    return letters || digits ? std::string(region) : std::string();
}

std::string localeRegion() {
    // The first of these that is set decides, as it does for the rest of the program's texts.
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. One with a value ends the search even if it names no
        // region: LC_ALL=C with LANG=en_IN gives an empty string, and applyRegion then keeps the
        // closing line.
        if (value && *value)
            return regionOfLocale(value);
    }
    return {};
}

} // namespace velmora
