#pragma once
// The keypad's theme colours: six upper-case hexadecimal digits without "#". The choice is stored
// under "themeColor" by the calculator when the theme picker reports a tap.

#include "base/Translatable.h"

#include <array>
#include <string>
#include <string_view>

namespace velmora {

class PreferenceStore;

namespace Themes {

// In display order.
inline constexpr std::array<std::string_view, 8> arrColor = {
    "3A82F7", "0CA69F", "F57D26", "8070F6", "E95350", "32B4FB", "F1C51F", "E462D0"};
inline constexpr std::string_view defaultTheme = arrColor[0];
// What each colour is called where it cannot be seen (a screen reader), in the same order.
inline constexpr std::array<std::string_view, 8> colourNames = {
    VELMORA_TEXT("Settings", "Blue"),   VELMORA_TEXT("Settings", "Teal"),
    VELMORA_TEXT("Settings", "Orange"), VELMORA_TEXT("Settings", "Purple"),
    VELMORA_TEXT("Settings", "Red"),    VELMORA_TEXT("Settings", "Sky blue"),
    VELMORA_TEXT("Settings", "Yellow"), VELMORA_TEXT("Settings", "Pink")};

// The stored theme colour, or the default when none is stored. A stored colour outside the list
// is returned as it is.
std::string storedTheme(const PreferenceStore& store);

// The swatch of `colour` in arrColor, or -1.
int indexOfColour(std::string_view colour);
// The name of `colour`, or the colour as it is when it is not one of the eight.
std::string colourName(std::string_view colour);

} // namespace Themes

} // namespace velmora
