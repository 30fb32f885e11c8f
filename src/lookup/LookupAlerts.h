#pragma once
// The fixed alert texts of the lookup; the alerts themselves are Utils::showAlert and
// Utils::showWindowAlert.

namespace velmora {

inline constexpr const char* kNoInternetTitle = "No Internet Connection";
inline constexpr const char* kCheckConnectionMessage =
    "Please check your internet connection and try again.";
inline constexpr const char* kInvalidGstinTitle = "Invalid GSTIN";
inline constexpr const char* kInvalidGstinMessage = "Please enter a correct GSTIN.";
inline constexpr const char* kInvalidGstinOrUidMessage = "Invalid GSTIN / UID";
inline constexpr const char* kLookupFailedTitle = "Lookup Failed";
inline constexpr const char* kLookupFailedMessage =
    "Could not reach the GSTIN service. Please try again later.";
inline constexpr const char* kNotSetUpTitle = "GSTIN Lookup Not Set Up";
inline constexpr const char* kNotSetUpMessage =
    "This build of Velmora has no GSTIN lookup service configured.";
inline constexpr const char* kSearchOnPortalAction = "Search on GST Portal";

} // namespace velmora
