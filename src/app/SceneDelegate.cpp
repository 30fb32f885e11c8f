#include "app/SceneDelegate.h"

#include "app/QuickActions.h"
#include "base/MainQueue.h"
#include "base/NotificationCenter.h"
#include "base/NotificationNames.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/UsageReporter.h"

namespace velmora {

SceneDelegate::SceneDelegate(Services services, SceneHost& host, bool tablet)
    : services_(services), host_(host), tablet_(tablet) {}

double SceneDelegate::leftPanelWidth(double windowWidth, bool tablet) {
    return tablet ? windowWidth / 2 : windowWidth - 40;
}

void SceneDelegate::willConnect(const std::optional<std::string>& shortcut) {
    // The window follows the stored appearance, never the desktop's setting.
    host_.setDarkAppearance(services_.store.boolValue(PreferenceKey::darkDefault));
    if (services_.store.has(PreferenceKey::intro)) {
        showHomeScreen(HomeScreenVariant::Launch);
        if (shortcut)
            performQuickAction(*shortcut);
        return;
    }
    // First run. The onboarding carousels are not part of this build yet, so the first run goes
    // straight to the home screen; a quick action that opened it is dropped, as on every first
    // run.
    showHomeScreen(HomeScreenVariant::Launch);
}

void SceneDelegate::didBecomeActive() {
    // The remote configuration is fetched here once it is part of the build.
}

bool SceneDelegate::performQuickAction(const std::string& type) {
    services_.queue.postAfter(0.3, [this, type] {
        services_.notifications.post(
            NotificationName::shortCutType,
            {{std::string(NotificationName::shortCutTypeKey), Value(type)}});
    });
    return isKnownQuickAction(type);
}

void SceneDelegate::showHomeScreen(HomeScreenVariant variant) {
    services_.reporter.logEvent("home_screen");
    HomeScreenLayout layout;
    layout.variant = variant;
    layout.leftPanelWidth = leftPanelWidth(host_.windowWidth(), tablet_);
    layout.leftPanelStyle = variant == HomeScreenVariant::Launch ? 4 : 2;
    layout.crossDissolveSeconds = variant == HomeScreenVariant::Switch ? 0.3 : 0;
    host_.presentHomeScreen(layout);
    homeScreenShown_ = true;
}

} // namespace velmora
