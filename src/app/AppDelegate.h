#pragma once
// Launch: what happens between the process start and the first window scene. AppDelegate runs
// the launch steps in their order; the platform pieces it needs are behind LaunchPlatform so the
// steps can be tested without a desktop.

#include "app/QuickActions.h"

#include <functional>
#include <vector>

namespace velmora {

// The desktop's light-or-dark preference, as far as it is known.
enum class DesktopColorScheme {
    unknown, // no desktop portal, no answer in time, or no preference
    preferDark,
    preferLight,
};

class PreferenceStore;
class PushNotifications;

class LaunchPlatform {
public:
    virtual ~LaunchPlatform() = default;
    // Blocks the main thread (the launch image stays up meanwhile).
    virtual void sleepFor(double seconds) = 0;
    // Makes the usage reporter ready; nothing may log an event before this.
    virtual void configureReporting() = 0;
    // Replaces the application's quick actions with `actions`.
    virtual void publishQuickActions(const std::vector<QuickAction>& actions) = 0;
    // The desktop's preference; asked only while "DarkDefault" has never been stored.
    virtual DesktopColorScheme desktopColorScheme() = 0;
};

class AppDelegate {
public:
    // Without `push`, launch asks for no notification permission.
    AppDelegate(PreferenceStore& store, LaunchPlatform& platform,
                PushNotifications* push = nullptr);

    // The launch steps; always reports success.
    bool didFinishLaunching();

    // Seeds "DarkDefault", "sound" = true and "mode_type" = 1, each only when absent.
    // "DarkDefault" starts as the desktop's preference: dark unless `desktop` (asked only then)
    // says the desktop prefers light. Once stored it is the user's, whatever the desktop says
    // later.
    static void seedDefaults(PreferenceStore& store,
                             const std::function<DesktopColorScheme()>& desktop = {});

private:
    PreferenceStore& store_;
    LaunchPlatform& platform_;
    PushNotifications* push_;
};

} // namespace velmora
