#pragma once
// Personalisation: the user's own GST rates, the keypad's theme colour and arrangement, and the
// side menu that reaches them.
//
// RateEntryRules decides what a rate field of the rate editor accepts and reads the eight rates
// from the store; RatePresets offers ready lists for the editor; Themes holds the eight theme
// colours; KeypadMode names the two arrangements; SideMenu is the menu's table of sections and
// rows. The screens in settings/ui (ChangeGSTVC, ThemeVC, KeypadModeVC, LeftmenuVC) put them on
// Qt Quick; the calculator reads the same preference keys on its own.

#include "base/StoredRateList.h"

#include <string_view>

namespace velmora {

namespace RateEntryRules {

// The sign of rate field `index` (0-7): '+' for the first four, '-' for the rest.
constexpr char signOfField(std::size_t index) {
    return index < 4 ? '+' : '-';
}

// Whether one edit of a rate field may happen: `current` is the field's text before it,
// `proposed` the text after it, `typed` the inserted text (empty for a deletion) and `sign` the
// field's own sign. A field keeps its sign, never takes the other one, never holds a point right
// after the sign, and holds at most three characters after it (four with a point).
bool isRateEditAccepted(std::string_view current, std::string_view proposed, std::string_view typed,
                        char sign);

// What a decimal pad can type: digits and the point. The rate fields take nothing else from the
// keyboard or the clipboard.
bool isDecimalPadText(std::string_view typed);

// False for "", "+" and "-": a field that still needs its number.
bool isRateFilled(std::string_view text);

// "+3", "+5", "+12", "+18", "-3", "-5", "-12", "-18".
using velmora::defaultRateList;

// The list under "GSTValue" as far as it can be used.
struct StoredRates {
    // The stored list when it holds exactly eight strings, otherwise the default list (as the
    // calculator's keys show it too).
    RateList shown;
    // The stored value is an array of strings (of any length) that differs from the default.
    bool differsFromDefault = false;
    // The stored value is exactly eight strings.
    bool usable = false;
};
StoredRates readStoredRates(const PreferenceStore& store);

// Stores the list whole, in entry order.
void storeRates(PreferenceStore& store, const RateList& rates);

} // namespace RateEntryRules

} // namespace velmora
