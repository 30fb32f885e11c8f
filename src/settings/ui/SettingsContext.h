#pragma once
// Personalisation on Qt Quick.
//
// SettingsScreens, made once by the composition root, creates the side menu's controller
// LeftmenuVC (with its list model SideMenuModel), the rate editor ChangeGSTVC and the two
// pickers ThemeVC and KeypadModeVC, which slide up as bottom sheets (BottomSheetVC). The pickers
// report each choice to the calculator through the handlers the composition root gives; the
// side menu asks the application for the screens of other subsystems by name. Each controller
// is a child of its maker and is destroyed by its QML page when the page goes.

#include "base/BuildSettings.h"
#include "base/MainQueue.h"
#include "base/NotificationCenter.h"
#include "base/PlatformUi.h"
#include "base/PreferenceStore.h"
#include "base/UsageReporter.h"

#include <functional>
#include <string>

namespace velmora {

// What every personalisation screen works with; all of it outlives the screens.
struct SettingsContext {
    PreferenceStore& store;
    MainQueue& queue;
    NotificationCenter& notifications;
    PlatformUi& ui;
    UsageReporter& reporter;
    const BuildSettings& settings;
    // The device idiom: sizes and the share sheet's anchor differ on a tablet.
    bool tablet = false;
    // The region of the user's locale ("IN"), empty when it names none.
    std::string region;
    // Gives the whole application a dark (true) or light appearance at once.
    std::function<void(bool)> setWindowDark;
};

} // namespace velmora
