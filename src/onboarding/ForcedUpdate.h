#pragma once

#include "base/Translatable.h"

#include <string>

namespace velmora {

class PlatformUi;

// The alert that sends users of an old version to the store page. Its one button, "Update",
// opens the page when it can; the alert itself only closes. It is shown over the window's root
// screen, so not at all while another screen covers the root: the next activation tries again.
class ForcedUpdate {
public:
    static constexpr const char* kTitle =
        VELMORA_TEXT("Onboarding", "\"Velmora\" needs to be updated");
    static constexpr const char* kMessage =
        VELMORA_TEXT("Onboarding", "To continue with the app, please update to latest app; we "
                                   "have resolved some critical issues.");
    static constexpr const char* kUpdate = VELMORA_TEXT("Onboarding", "Update");

    ForcedUpdate(PlatformUi& ui, std::string storePage)
        : ui_(ui), storePage_(std::move(storePage)) {}

    // True when the alert went up.
    bool show();

private:
    PlatformUi& ui_;
    std::string storePage_;
};

} // namespace velmora
