#include "app/AppDelegate.h"

#include "app/PushNotifications.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

namespace velmora {

AppDelegate::AppDelegate(PreferenceStore& store, LaunchPlatform& platform, PushNotifications* push)
    : store_(store), platform_(platform), push_(push) {}

void AppDelegate::seedDefaults(PreferenceStore& store,
                               const std::function<DesktopColorScheme()>& desktop) {
    if (!store.has(PreferenceKey::darkDefault)) {
        const bool light = desktop && desktop() == DesktopColorScheme::preferLight;
        store.set(PreferenceKey::darkDefault, Value(!light));
    }
    if (!store.has(PreferenceKey::sound))
        store.set(PreferenceKey::sound, Value(true));
    if (!store.has(PreferenceKey::modeType))
        store.set(PreferenceKey::modeType, Value(1));
}

bool AppDelegate::didFinishLaunching() {
    // 1. Hold the launch image for half a second: a plain sleep on the main thread.
    platform_.sleepFor(0.5);
    // 2. The usage reporter must be ready before the first event.
    platform_.configureReporting();
    // 3. The push callbacks reach PushNotifications, which the composition root wires.
    // 4. Runs after the first ask for notification permission ("intro" is written once the
    //    calculator has been shown); the first run asks nothing.
    if (push_ && store_.has(PreferenceKey::intro))
        push_->requestPermission();
    // 5. Defaults, before any screen reads them.
    seedDefaults(store_, [this] { return platform_.desktopColorScheme(); });
    // 6. Navigation bars: every bar in this application takes its colours from the shared
    //    Style, which follows the window's appearance, so there is nothing global to set.
    // 7. Quick actions, rewritten on every launch so that a changed list replaces the old one.
    platform_.publishQuickActions(homeScreenQuickActions());
    // 8. Desktop keyboards are physical: no on-screen keyboard covers a field, so there is no
    //    keyboard manager to switch on.
    // 9. Desktop launchers show no badge number, so there is none to clear.
    return true;
}

} // namespace velmora
