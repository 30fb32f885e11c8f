/*
 * Chooses the window's first screen and passes quick actions on as notifications. willConnect sets
 * the appearance before it presents anything, then shows the home screen if the intro key is
 * stored and a carousel if not. Each way to the home screen goes through showHomeScreen, which
 * logs it and works out the layout from the window's current width.
 */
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
    // A phone window 400 wide gets a panel of 360, a tablet window 1000 wide one of 500.
    return tablet ? windowWidth / 2 : windowWidth - 40;
}

void SceneDelegate::willConnect(const std::optional<std::string>& shortcut) {
    connected_ = true;
    // The window follows the stored appearance, never the desktop's setting.
    host_.setDarkAppearance(services_.store.boolValue(PreferenceKey::darkDefault));
    if (services_.store.has(PreferenceKey::intro)) {
        showHomeScreen(HomeScreenVariant::Launch);
        if (shortcut)
            performQuickAction(*shortcut);
        return;
    }
    // First run: a carousel by region; the quick action that opened it is dropped.
    const std::string region = services_.regionCode ? services_.regionCode() : "";
    // An empty region counts as "IN". When the host has no carousel, the home screen takes its
    // place, so the window still gets content.
    if (!host_.presentOnboarding(region.empty() || region == "IN" ? CarouselKind::Tips
                                                                  : CarouselKind::Features))
        showHomeScreen(HomeScreenVariant::Launch);
}

void SceneDelegate::didBecomeActive() {
    if (services_.fetchConfiguration)
        services_.fetchConfiguration();
}

bool SceneDelegate::performQuickAction(const std::string& type) {
    // Runs after this call has returned, so type is copied, and the delegate must still exist
    // then.
    services_.queue.postAfter(0.3, [this, type] {
        services_.notifications.post(
            NotificationName::shortCutType,
            {{std::string(NotificationName::shortCutTypeKey), Value(type)}});
    });
    // Unknown types are posted as well; only the result differs.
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
