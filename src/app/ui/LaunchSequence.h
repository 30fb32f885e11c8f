#pragma once
// What happens once the window exists: launch runs after the launch image's first frame, the
// scene becomes active after the home screen's, a second start of the program hands over its
// quick action, and the scene hears when the window becomes active again.

#include "app/AppDelegate.h"
#include "app/SceneDelegate.h"
#include "app/ui/AppShell.h"
#include "app/ui/SingleInstance.h"
#include "base/ui/QtPlatformUi.h"

#include <QQuickWindow>

#include <optional>
#include <string>

namespace velmora {

struct LaunchSequence {
    QQuickWindow& window;
    AppShell& shell;
    QtPlatformUi& platform;
    AppDelegate& appDelegate;
    SceneDelegate& scene;
    SingleInstance& instance;
    // The quick action the program was started with, if any.
    std::optional<std::string> shortcut;
    // Start-up measurement: print the home screen's first frame and quit.
    bool exitAfterFirstFrame = false;
};

// Starts the sequence; everything it names must outlive the event loop.
void startLaunchSequence(const LaunchSequence& launch);

} // namespace velmora
