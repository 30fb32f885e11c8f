/*
 * Gathers the user-visible wording of the lookup's alerts in one place, as constants marked with
 * VELMORA_TEXT under the "Lookup" context, the same one the GSTIN structure texts use. Being
 * inline, they can be included from several source files without clashing definitions.
 */
#pragma once

#include "base/Translatable.h"
// The fixed alert texts of the lookup; the alerts themselves are Utils::showAlert and
// Utils::showWindowAlert.

namespace velmora {

// FilingHistory::fetch names this alert for the case where there is no network.
inline constexpr const char* kNoInternetTitle = VELMORA_TEXT("Lookup", "No Internet Connection");
inline constexpr const char* kCheckConnectionMessage =
    VELMORA_TEXT("Lookup", "Please check your internet connection and try again.");
inline constexpr const char* kInvalidGstinTitle = VELMORA_TEXT("Lookup", "Invalid GSTIN");
inline constexpr const char* kInvalidGstinMessage =
    VELMORA_TEXT("Lookup", "Please enter a correct GSTIN.");
inline constexpr const char* kInvalidGstinOrUidMessage =
    VELMORA_TEXT("Lookup", "Invalid GSTIN / UID");
// For a service that could not be reached, as opposed to a build that has none configured, which
// has its own texts below.
inline constexpr const char* kLookupFailedTitle = VELMORA_TEXT("Lookup", "Lookup Failed");
inline constexpr const char* kLookupFailedMessage =
    VELMORA_TEXT("Lookup", "Could not reach the GSTIN service. Please try again later.");
inline constexpr const char* kNotSetUpTitle = VELMORA_TEXT("Lookup", "GSTIN Lookup Not Set Up");
inline constexpr const char* kNotSetUpMessage =
    VELMORA_TEXT("Lookup", "This build of Velmora has no GSTIN lookup service configured.");
inline constexpr const char* kSearchOnPortalAction = VELMORA_TEXT("Lookup", "Search on GST Portal");

} // namespace velmora
