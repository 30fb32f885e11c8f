#pragma once
// The fixed alert texts of the lookup and the two alert forms it uses: an "OK" alert over a
// given screen, and one over the window's root screen.

#include "base/PlatformUi.h"

#include <string>

namespace velmora {

inline constexpr const char* kOkTitle = "OK";
inline constexpr const char* kWindowAlertTitle = "Alert";
inline constexpr const char* kNoInternetTitle = "No Internet Connection";
inline constexpr const char* kCheckConnectionMessage =
    "Please check your internet connection and try again.";
inline constexpr const char* kInvalidGstinTitle = "Invalid GSTIN";
inline constexpr const char* kInvalidGstinMessage = "Please enter a correct GSTIN.";
inline constexpr const char* kInvalidGstinOrUidMessage = "Invalid GSTIN / UID";

// The presenter name that stands for the root screen of the key window.
inline constexpr const char* kWindowRootPresenter = "window";

// An alert with one "OK" button without an action, over `presenter`.
void showOkAlert(PlatformUi& ui, const std::string& title, const std::string& message,
                 const std::string& presenter);

// An "Alert" titled alert with one "OK" button over the window's root screen.
void showWindowAlert(PlatformUi& ui, const std::string& message);

} // namespace velmora
