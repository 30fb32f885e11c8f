#pragma once
// The window scene: its appearance, its first screen and the quick actions that reach it.
// SceneHost is the window side (QML in the application, a recorder in tests).

#include "onboarding/CarouselPages.h"

#include <functional>
#include <optional>
#include <string>

namespace velmora {

class MainQueue;
class NotificationCenter;
class PreferenceStore;
class UsageReporter;

enum class HomeScreenVariant { Launch, Switch };

struct HomeScreenLayout {
    HomeScreenVariant variant = HomeScreenVariant::Launch;
    double leftPanelWidth = 0;
    // The side-menu container's presentation style: 4 at launch, 2 after onboarding.
    int leftPanelStyle = 4;
    // After onboarding the new home screen fades in over 0.3 s; at launch it shows at once.
    double crossDissolveSeconds = 0;
};

class SceneHost {
public:
    virtual ~SceneHost() = default;
    virtual double windowWidth() const = 0;
    virtual void setDarkAppearance(bool dark) = 0;
    // Replaces the window's content by a new home screen and shows the window.
    virtual void presentHomeScreen(const HomeScreenLayout& layout) = 0;
    // Shows a first-run carousel as the window's content; it ends in showHomeScreen(Switch).
    // False when this window has no carousels.
    virtual bool presentOnboarding(CarouselKind kind) = 0;
};

class SceneDelegate {
public:
    struct Services {
        PreferenceStore& store;
        MainQueue& queue;
        NotificationCenter& notifications;
        UsageReporter& reporter;
        // The region of the person's locale ("IN"), empty when it names none.
        std::function<std::string()> regionCode = {};
        // Fetches and applies the remote configuration; none in a shell without it.
        std::function<void()> fetchConfiguration = {};
    };
    SceneDelegate(Services services, SceneHost& host, bool tablet);

    // The window scene connects; `shortcut` is the quick action it was opened with, if any.
    void willConnect(const std::optional<std::string>& shortcut);
    // Every return to the foreground.
    void didBecomeActive();
    // A quick action chosen while running; returns whether the type is known.
    bool performQuickAction(const std::string& type);

    void showHomeScreen(HomeScreenVariant variant);
    bool homeScreenShown() const { return homeScreenShown_; }
    // The window scene has connected: activations count from then on.
    bool connected() const { return connected_; }

    // The side menu's width: half the window on a tablet, 40 points narrower than it on a phone.
    static double leftPanelWidth(double windowWidth, bool tablet);

private:
    Services services_;
    SceneHost& host_;
    bool tablet_;
    bool homeScreenShown_ = false;
    bool connected_ = false;
};

} // namespace velmora
