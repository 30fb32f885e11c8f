#pragma once
// The side menu's content: sections of rows, each row with its title (also its icon's name),
// what stands at its right end, what a tap asks for and the event it logs. Switch rows name the
// preference they turn on and off. To add a row, add it to the table in SideMenu.cpp; a row
// whose action the menu does not carry out itself is handed to the application by name.

#include "base/Translatable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

enum class MenuAccessory { Arrow, ThemeSwatch, ModeLabel, Switch, Banner };

// A switch row's setting: a Boolean preference, and the event logged on a change, its prefix
// followed by "true" or "false".
struct MenuSwitch {
    std::string key;
    std::string eventPrefix;
    // The switch's state while the preference is absent.
    bool defaultOn = true;
};

// A choice row's setting: a string preference with a few named values, each with the text the
// row and its picker show. An absent or unknown value reads as `defaultValue`.
struct MenuChoice {
    std::string key;
    std::string defaultValue;
    std::vector<std::pair<std::string, std::string>> values; // stored value, label
    // Posted once a value is stored: who applies the setting listens for it.
    std::string notification;

    const std::string& label(const std::string& value) const;
};

struct MenuRow {
    std::string title;
    MenuAccessory accessory = MenuAccessory::Arrow;
    // What a tap asks for ("gstSearch", "themePicker", ...); empty: nothing. A switch row's
    // action runs after its setting changed.
    std::string action;
    // Logged after a tap; empty: nothing.
    std::string event;
    std::optional<MenuSwitch> setting;
    std::optional<MenuChoice> choice;
};

struct MenuSection {
    std::string title;
    std::vector<MenuRow> rows;
    // The closing line: a centred header with no rows under it.
    bool footer = false;
    // The game banner's section, shown when the remote configuration asks for it.
    bool game = false;
};

// A header or a row of the list, in display order.
struct MenuItem {
    enum class Kind { Header, Row };
    Kind kind;
    std::size_t section;
    std::size_t row; // rows only
};

class SideMenu {
public:
    // The menu without the game section.
    SideMenu();

    static constexpr std::string_view footerTitle =
        VELMORA_TEXT("Settings", "MADE WITH ❤️ IN INDIA 🇮🇳");

    // Any region but India drops the closing line; no region keeps it.
    void applyRegion(std::string_view region);
    // Puts the game section right before "OTHER"; false when it is there already.
    bool insertGameSection();
    bool hasGameSection() const;

    const std::vector<MenuSection>& sections() const { return sections_; }
    std::vector<MenuItem> items() const;
    const MenuRow& row(const MenuItem& item) const {
        return sections_[item.section].rows[item.row];
    }

    double height(const MenuItem& item, bool tablet) const;
    // All headers and rows: the list is exactly this tall.
    double contentHeight(bool tablet) const;

private:
    std::vector<MenuSection> sections_;
};

// The region of a POSIX locale name: "en_IN.UTF-8" gives "IN"; "C", "POSIX" and "en" none.
std::string regionOfLocale(std::string_view localeName);
// The region of the user's locale (LC_ALL, else LANG), empty when it names none.
std::string localeRegion();

} // namespace velmora
