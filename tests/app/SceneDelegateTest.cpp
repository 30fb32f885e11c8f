/*
 * Checks which first screen a SceneDelegate presents, and how quick actions and activations pass
 * through it. A test prepares the in-memory store, builds a delegate with scene(), drives it, and
 * then compares what the fake host, the usage reporter and the notification observer have
 * recorded. Nothing waits in real time: a delayed post sits in the ManualQueue until the test
 * advances it. The store and the region have to be set before willConnect, because the choice
 * between carousel and home screen has been made by the time it returns.
 */
#include "app/SceneDelegate.h"
#include "base/ManualQueue.h"
#include "base/NotificationCenter.h"
#include "base/NotificationNames.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

using namespace velmora;

namespace {

class RecordingSceneHost final : public SceneHost {
public:
    double width = 400;
    std::vector<bool> appearances;
    std::vector<HomeScreenLayout> homeScreens;
    std::vector<CarouselKind> carousels;
    bool hasCarousels = true;
    double windowWidth() const override { return width; }
    bool presentOnboarding(CarouselKind kind) override {
        // A refused carousel is not recorded, so an empty list means either that none was asked
        // for or that hasCarousels was false.
        if (hasCarousels)
            carousels.push_back(kind);
        return hasCarousels;
    }
    void setDarkAppearance(bool dark) override { appearances.push_back(dark); }
    void presentHomeScreen(const HomeScreenLayout& layout) override {
        homeScreens.push_back(layout);
    }
};

// The delegate is a local of the test body, so it is destroyed before the fixture members it was
// built from.
class Scene : public testing::Test {
protected:
    PreferenceStore store{PreferenceStore::InMemory{}};
    ManualQueue queue;
    NotificationCenter notifications;
    RecordingUsageReporter reporter;
    RecordingSceneHost host;
    std::vector<std::string> received; // shortCutType values the calculator would get
    int owner = 0;
    std::string region = "IN";
    int fetches = 0;

    void SetUp() override {
        notifications.addObserver(&owner, NotificationName::shortCutType, [this](const auto& info) {
            auto it = info.find(NotificationName::shortCutTypeKey);
            // A post without the key, or with a value that is no string, is recorded as
            // "<missing>", so it fails the comparison instead of going unnoticed.
            received.push_back(it != info.end() && it->second.asString() ? *it->second.asString()
                                                                         : "<missing>");
        });
    }
    // The callbacks capture the fixture, so region is read and fetches is counted when the
    // delegate calls them, not when it is built.
    SceneDelegate scene(bool tablet = false) {
        return SceneDelegate({store, queue, notifications, reporter, [this] { return region; },
                              [this] { ++fetches; }},
                             host, tablet);
    }
};

TEST_F(Scene, LaterRunShowsTheHomeScreenAtOnceInTheStoredAppearance) {
    store.set(PreferenceKey::intro, Value(false)); // present, whatever its value
    store.set(PreferenceKey::darkDefault, Value(false));
    auto delegate = scene();
    delegate.willConnect(std::nullopt);
    EXPECT_EQ(host.appearances, std::vector<bool>{false});
    ASSERT_EQ(host.homeScreens.size(), 1u);
    EXPECT_EQ(host.homeScreens[0].variant, HomeScreenVariant::Launch);
    EXPECT_EQ(host.homeScreens[0].leftPanelStyle, 4);
    EXPECT_EQ(host.homeScreens[0].crossDissolveSeconds, 0);
    EXPECT_EQ(reporter.events, std::vector<std::string>{"home_screen"});
    EXPECT_TRUE(delegate.homeScreenShown());
}

TEST_F(Scene, QuickActionThatOpenedALaterRunReachesTheCalculator) {
    store.set(PreferenceKey::intro, Value(true));
    auto delegate = scene();
    delegate.willConnect(std::string("GST"));
    queue.advance(0.3);
    EXPECT_EQ(received, std::vector<std::string>{"GST"});
}

TEST_F(Scene, FirstRunDropsTheQuickActionThatOpenedIt) {
    auto delegate = scene();
    delegate.willConnect(std::string("bugs"));
    // Five seconds is far beyond the 0.3 after which a quick action is posted, so a merely late
    // post would be caught too.
    queue.advance(5);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(host.homeScreens.empty());
    EXPECT_EQ(host.carousels, std::vector<CarouselKind>{CarouselKind::Tips});
    EXPECT_EQ(host.appearances, std::vector<bool>{false}) << "DarkDefault not seeded here";
}

struct FirstScreenCase {
    const char* name;
    bool intro;
    const char* region;
    std::optional<CarouselKind> carousel; // none: the home screen
    friend void PrintTo(const FirstScreenCase& c, std::ostream* os) { *os << c.name; }
};

class FirstScreen : public Scene, public testing::WithParamInterface<FirstScreenCase> {};

TEST_P(FirstScreen, DependsOnIntroAndTheRegion) {
    const FirstScreenCase& c = GetParam();
    // The key is written only for a later run: its presence alone marks one, so storing false here
    // would turn a first run into a later one.
    if (c.intro)
        store.set(PreferenceKey::intro, Value(true));
    region = c.region;
    auto delegate = scene();
    delegate.willConnect(std::nullopt);
    if (c.carousel) {
        EXPECT_EQ(host.carousels, std::vector<CarouselKind>{*c.carousel});
        EXPECT_TRUE(host.homeScreens.empty());
        EXPECT_TRUE(reporter.events.empty());
    } else {
        EXPECT_TRUE(host.carousels.empty());
        EXPECT_EQ(host.homeScreens.size(), 1u);
    }
}

// The region is matched exactly: "IN" and an empty region give Tips, while "in" counts as
// elsewhere and gives Features. The names become part of the test names, so they hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Scene, FirstScreen,
    testing::Values(FirstScreenCase{"LaterRunAnyRegion", true, "US", std::nullopt},
                    FirstScreenCase{"FirstRunIndia", false, "IN", CarouselKind::Tips},
                    FirstScreenCase{"FirstRunNoRegion", false, "", CarouselKind::Tips},
                    FirstScreenCase{"FirstRunElsewhere", false, "DE", CarouselKind::Features},
                    FirstScreenCase{"FirstRunLowerCaseIn", false, "in", CarouselKind::Features}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scene, AfterOnboardingTheHomeScreenFadesIn) {
    auto delegate = scene();
    delegate.willConnect(std::nullopt);
    // Stands in for the end of the carousel. The single event shows that the onboarding before it
    // did not report a home screen.
    delegate.showHomeScreen(HomeScreenVariant::Switch);
    ASSERT_EQ(host.homeScreens.size(), 1u);
    EXPECT_EQ(host.homeScreens[0].variant, HomeScreenVariant::Switch);
    EXPECT_EQ(reporter.events, std::vector<std::string>{"home_screen"});
}

TEST_F(Scene, AWindowWithoutCarouselsStartsAtTheHomeScreen) {
    // The intro key is absent, so a carousel is tried first; the host's false answer must lead to
    // the home screen rather than to an empty window.
    host.hasCarousels = false;
    auto delegate = scene();
    delegate.willConnect(std::nullopt);
    EXPECT_EQ(host.homeScreens.size(), 1u);
}

TEST_F(Scene, EveryActivationFetchesTheConfigurationOnce) {
    auto delegate = scene();
    EXPECT_FALSE(delegate.connected());
    delegate.willConnect(std::nullopt);
    EXPECT_TRUE(delegate.connected());
    EXPECT_EQ(fetches, 0) << "connecting is not an activation";
    delegate.didBecomeActive();
    delegate.didBecomeActive();
    EXPECT_EQ(fetches, 2);
}

struct QuickActionCase {
    const char* type;
    bool known;
    friend void PrintTo(const QuickActionCase& c, std::ostream* os) { *os << c.type; }
};

class QuickActions : public Scene, public testing::WithParamInterface<QuickActionCase> {};

TEST_P(QuickActions, PostsTheTypeThreeTenthsOfASecondLater) {
    store.set(PreferenceKey::intro, Value(true));
    auto delegate = scene();
    delegate.willConnect(std::nullopt);
    // The result tells whether the type is known, but an unknown one such as "gst" is still posted
    // unchanged.
    EXPECT_EQ(delegate.performQuickAction(GetParam().type), GetParam().known);
    // The two steps bracket the delay: nothing at 0.29 seconds, the post at 0.30.
    queue.advance(0.29);
    EXPECT_TRUE(received.empty());
    queue.advance(0.01);
    EXPECT_EQ(received, std::vector<std::string>{GetParam().type});
}

INSTANTIATE_TEST_SUITE_P(Scene, QuickActions,
                         testing::Values(QuickActionCase{"GST", true},
                                         QuickActionCase{"bugs", true},
                                         QuickActionCase{"gst", false},
                                         QuickActionCase{"share", false}),
                         [](const auto& info) { return std::string(info.param.type); });

TEST(SceneLayout, SideMenuWidthByIdiom) {
    // The phone's panel leaves 40 of 400 pixels uncovered; the tablet's takes half, 768 / 2 = 384.
    EXPECT_EQ(SceneDelegate::leftPanelWidth(400, false), 360);
    EXPECT_EQ(SceneDelegate::leftPanelWidth(768, true), 384);
}

TEST_F(Scene, SwitchVariantFadesInAndUsesTheOtherPanelStyle) {
    host.width = 768;
    // Built as a tablet and never connected: showHomeScreen works out the layout from the host's
    // width and the idiom alone. Style 2 and the 0.3 second fade contrast with style 4 and no fade
    // at launch.
    auto delegate = scene(true);
    delegate.showHomeScreen(HomeScreenVariant::Switch);
    ASSERT_EQ(host.homeScreens.size(), 1u);
    EXPECT_EQ(host.homeScreens[0].leftPanelWidth, 384);
    EXPECT_EQ(host.homeScreens[0].leftPanelStyle, 2);
    EXPECT_DOUBLE_EQ(host.homeScreens[0].crossDissolveSeconds, 0.3);
}

} // namespace
