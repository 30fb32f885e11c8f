#pragma once
// The names of the notifications that screens send each other, and their user-info keys.

#include <string_view>

namespace velmora::NotificationName {

// The calculator applied a theme or keypad mode: the side menu rebuilds its rows.
inline constexpr std::string_view reloadMenu = "reloadMenu";
// The side menu asks the calculator to open the theme picker.
inline constexpr std::string_view themePopUp = "themePopUp";
// The side menu asks the calculator to open the keypad-mode picker.
inline constexpr std::string_view swichCalcMode = "swichCalcMode";
// The side menu stored one of the calculator's own settings: the calculator reads them again.
inline constexpr std::string_view deskSettingsChanged = "deskSettingsChanged";
// The side menu stored another language: the application shows its texts in it.
inline constexpr std::string_view languageChanged = "languageChanged";
// A home-screen quick action for the calculator; its type is under the user-info key below.
inline constexpr std::string_view shortCutType = "shortCutType";
inline constexpr std::string_view shortCutTypeKey = shortCutType;
// A configuration file from the maker's server was stored: the game entries may come or go.
inline constexpr std::string_view configurationStored = "configurationStored";
// The more-apps carousel changed page.
inline constexpr std::string_view scrollIndex = "scrollIndex";

} // namespace velmora::NotificationName
