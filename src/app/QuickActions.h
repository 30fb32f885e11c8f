#pragma once
// The home-screen quick actions and how their types travel: published at every launch, chosen
// from the desktop's launcher (velmora --shortcut TYPE), handed to the calculator screen.

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct QuickAction {
    std::string type;
    std::string title;
    std::string subtitle; // empty = none
    std::string icon;     // a system symbol name; empty = none
};

// "GST" then "bugs", in this order.
std::vector<QuickAction> homeScreenQuickActions();

// Whether the platform knows the type: exactly "GST" or "bugs".
bool isKnownQuickAction(std::string_view type);

// What may travel as a quick-action type from the command line or the single-instance socket:
// 1 to 64 letters, digits, '_', '-' or '.'. Unknown types of that form are still passed on (and
// logged); anything else is outside input that has no business reaching the event log.
bool isWellFormedQuickActionType(std::string_view type);

} // namespace velmora
