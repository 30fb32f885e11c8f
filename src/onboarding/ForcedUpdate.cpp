/*
 * Puts the update alert over the key window's root screen and opens the store page from its
 * button.
 */
#include "onboarding/ForcedUpdate.h"

#include "base/PlatformUi.h"

namespace velmora {

bool ForcedUpdate::show() {
    const auto window = ui_.keyWindow();
    if (!window || window->rootIsPresenting)
        return false;
    // The handler captures the interface and a copy of the page, not this object.
    PlatformUi& ui = ui_;
    ui_.presentAlert(kTitle, kMessage,
                     {{kUpdate, AlertAction::Style::Cancel,
                       [&ui, page = storePage_] {
                           if (ui.canOpenExternal(page))
                               ui.openExternal(page, {});
                       }}},
                     window->rootScreen);
    return true;
}

} // namespace velmora
