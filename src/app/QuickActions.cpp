/*
 * Holds the quick actions and two tests of a type, one for the known names and one for the form
 * alone. An action added to the list must be added to isKnownQuickAction too.
 */
#include "app/QuickActions.h"

#include <algorithm>

namespace velmora {

std::vector<QuickAction> homeScreenQuickActions() {
    return {
        {"GST", "GST Verify", "", ""},
        {"bugs", "⚠️ Something wrong?", "Please leave us feedback before deleting the app.",
         "questionmark.circle.fill"},
    };
}

bool isKnownQuickAction(std::string_view type) {
    return type == "GST" || type == "bugs";
}

bool isWellFormedQuickActionType(std::string_view type) {
    if (type.empty() || type.size() > 64)
        return false;
    // The spelled-out ASCII ranges do not depend on the C locale.
    return std::all_of(type.begin(), type.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
    });
}

} // namespace velmora
