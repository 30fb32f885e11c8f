/*
 * Checks what launching does to the preference store, the platform and push notifications. The
 * tests run didFinishLaunching against an in-memory store and recording doubles, then compare what
 * was stored, which steps ran and what was reported. The push tests add a service that answers
 * from another thread and a queue run by hand, so an answer is seen to wait for that queue. The
 * intro key decides whether a launch asks for notifications at all, and launch itself does not
 * write it.
 */
#include "app/AppDelegate.h"
#include "app/PushNotifications.h"
#include "base/ManualQueue.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace velmora;

namespace {

// Logs the launch steps in order without sleeping. A question about the desktop's colours is
// counted in desktopAsked and left out of steps, so the exact list that the order test compares
// does not depend on it.
class RecordingLaunchPlatform final : public LaunchPlatform {
public:
    std::vector<std::string> steps;
    std::vector<QuickAction> published;
    // unknown stands for a desktop that gives no preference, which a first launch turns into dark.
    DesktopColorScheme desktop = DesktopColorScheme::unknown;
    int desktopAsked = 0;
    void sleepFor(double seconds) override { steps.push_back("sleep " + std::to_string(seconds)); }
    void configureReporting() override { steps.push_back("reporting"); }
    void publishQuickActions(const std::vector<QuickAction>& actions) override {
        steps.push_back("quick actions");
        published = actions;
    }
    DesktopColorScheme desktopColorScheme() override {
        ++desktopAsked;
        return desktop;
    }
};

// An empty optional means the key is absent before launch; the After members are what the store
// must read once launch is done.
struct SeedCase {
    const char* name;
    std::optional<bool> dark, sound;
    std::optional<std::int64_t> mode;
    bool darkAfter, soundAfter;
    std::int64_t modeAfter;
    friend void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.name; }
};

class Seeding : public testing::TestWithParam<SeedCase> {};

TEST_P(Seeding, WritesOnlyAbsentKeys) {
    const SeedCase& c = GetParam();
    PreferenceStore store{PreferenceStore::InMemory{}};
    if (c.dark)
        store.set(PreferenceKey::darkDefault, Value(*c.dark));
    if (c.sound)
        store.set(PreferenceKey::sound, Value(*c.sound));
    if (c.mode)
        store.set(PreferenceKey::modeType, Value(*c.mode));
    RecordingLaunchPlatform platform;
    EXPECT_TRUE(AppDelegate(store, platform).didFinishLaunching());
    EXPECT_EQ(store.boolValue(PreferenceKey::darkDefault), c.darkAfter);
    EXPECT_EQ(store.boolValue(PreferenceKey::sound), c.soundAfter);
    EXPECT_EQ(store.integerValue(PreferenceKey::modeType), c.modeAfter);
    EXPECT_FALSE(store.has(PreferenceKey::intro)) << "launch seeds nothing else";
    EXPECT_FALSE(store.has(PreferenceKey::themeColor));
}

// A stored false or 0 counts as present. ZeroModeKept starts with mode 0 and must still read 0,
// while FirstRun with no mode gets 1; a check for truth instead of presence would turn that 0 into
// 1. The lambda's results become part of the test names, so they must be unique and free of
// blanks.
INSTANTIATE_TEST_SUITE_P(Launch, Seeding,
                         testing::Values(SeedCase{"FirstRun", {}, {}, {}, true, true, 1},
                                         SeedCase{"DarkOffKept", false, true, 1, false, true, 1},
                                         SeedCase{"SoundOffKept", true, false, 1, true, false, 1},
                                         SeedCase{
                                             "OnlyModeMissing", false, false, {}, false, false, 1},
                                         SeedCase{"LeftModeKept", {}, {}, 2, true, true, 2},
                                         SeedCase{"ZeroModeKept", {}, {}, 0, true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Like SeedCase, but varying the desktop's answer; desktopAsked says whether launch must put the
// question to the desktop.
struct DarkCase {
    const char* name;
    std::optional<bool> stored;
    DesktopColorScheme desktop;
    bool darkAfter;
    bool desktopAsked;
    friend void PrintTo(const DarkCase& c, std::ostream* os) { *os << c.name; }
};

class FirstAppearance : public testing::TestWithParam<DarkCase> {};

// The first run takes the desktop's preference; after that "DarkDefault" is the user's and the
// desktop is not even asked.
TEST_P(FirstAppearance, FollowsTheDesktopOnlyUntilStored) {
    const DarkCase& c = GetParam();
    PreferenceStore store{PreferenceStore::InMemory{}};
    if (c.stored)
        store.set(PreferenceKey::darkDefault, Value(*c.stored));
    RecordingLaunchPlatform platform;
    platform.desktop = c.desktop;
    AppDelegate(store, platform).didFinishLaunching();
    EXPECT_TRUE(store.has(PreferenceKey::darkDefault));
    EXPECT_EQ(store.boolValue(PreferenceKey::darkDefault), c.darkAfter);
    EXPECT_EQ(platform.desktopAsked, c.desktopAsked ? 1 : 0);
}

using Scheme = DesktopColorScheme;
// In the three stored cases the desktop would have led to the other value, so a launch that
// overwrote the key could not pass.
INSTANTIATE_TEST_SUITE_P(
    Launch, FirstAppearance,
    testing::Values(
        DarkCase{"NoPortalIsDark", {}, Scheme::unknown, true, true},
        DarkCase{"DesktopDark", {}, Scheme::preferDark, true, true},
        DarkCase{"DesktopLight", {}, Scheme::preferLight, false, true},
        DarkCase{"StoredDarkKeptOnALightDesktop", true, Scheme::preferLight, true, false},
        DarkCase{"StoredLightKeptOnADarkDesktop", false, Scheme::preferDark, false, false},
        DarkCase{"StoredLightKeptWithoutPortal", false, Scheme::unknown, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Launch, StepsRunInOrderAndPublishTheTwoQuickActions) {
    PreferenceStore store{PreferenceStore::InMemory{}};
    RecordingLaunchPlatform platform;
    AppDelegate(store, platform).didFinishLaunching();
    // The half second comes first and is spelled by std::to_string, which prints six decimals.
    EXPECT_EQ(platform.steps,
              (std::vector<std::string>{"sleep 0.500000", "reporting", "quick actions"}));
    ASSERT_EQ(platform.published.size(), 2u);
    EXPECT_EQ(platform.published[0].type, "GST");
    EXPECT_EQ(platform.published[0].title, "GST Verify");
    EXPECT_EQ(platform.published[0].subtitle, "");
    EXPECT_EQ(platform.published[1].type, "bugs");
    EXPECT_EQ(platform.published[1].title, "⚠️ Something wrong?");
    EXPECT_EQ(platform.published[1].subtitle, "Please leave us feedback before deleting the app.");
    EXPECT_EQ(platform.published[1].icon, "questionmark.circle.fill");
}

class ScriptedPushService final : public PushService {
public:
    bool granted = false;
    int requests = 0;
    int registrations = 0;
    // Joining before the return keeps the test deterministic, yet the answer still runs off the
    // main thread, so PushNotifications has to hand it to the queue.
    void requestAuthorization(std::function<void(bool)> answer) override {
        ++requests;
        // The platform answers on a thread of its own.
        std::thread([answer = std::move(answer), granted = granted] { answer(granted); }).join();
    }
    void registerForRemoteNotifications() override { ++registrations; }
};

// push is declared last because it is built from the service, queue and reporter above it. Its
// console callback holds this, so a fixture must stay where it was made.
struct PushFixture {
    PreferenceStore store{PreferenceStore::InMemory{}};
    RecordingLaunchPlatform platform;
    ManualQueue queue;
    RecordingUsageReporter reporter;
    ScriptedPushService service;
    std::vector<std::string> console;
    PushNotifications push{service, queue, reporter,
                           [this](const std::string& line) { console.push_back(line); }};
    void launch() {
        AppDelegate(store, platform, &push).didFinishLaunching();
        queue.runDue();
    }
};

TEST(Notifications, TheFirstRunAsksNothing) {
    PushFixture f;
    f.launch();
    EXPECT_EQ(f.service.requests, 0);
    EXPECT_TRUE(f.reporter.events.empty());
}

// The intro key marks a later run. didFinishLaunching is called here without launch(), which would
// run the queue and hide that the event waits for it. Registration happens once whether the answer
// is yes or no.
TEST(Notifications, LaterRunsLogTheAnswerOnTheMainQueueAndRegisterWhatever_it_is) {
    for (bool granted : {false, true, false}) {
        PushFixture f;
        f.store.set(PreferenceKey::intro, Value(true));
        f.service.granted = granted;
        AppDelegate(f.store, f.platform, &f.push).didFinishLaunching();
        EXPECT_TRUE(f.reporter.events.empty()) << "nothing before the main queue runs";
        f.queue.runDue();
        EXPECT_EQ(f.reporter.events,
                  std::vector<std::string>{granted ? "push_notification_enable"
                                                   : "push_notification_disable"});
        EXPECT_EQ(f.service.registrations, 1);
    }
}

TEST(Notifications, TheDesktopDeniesWithoutAPromptAndSaysSo) {
    std::vector<std::string> console;
    LocalPushService local([&console](const std::string& line) { console.push_back(line); });
    std::optional<bool> answer;
    local.requestAuthorization([&answer](bool granted) { answer = granted; });
    // An empty optional would differ from false too, so this shows both that the answer came
    // before the call returned and that it was a refusal.
    EXPECT_EQ(answer, false);
    ASSERT_EQ(console.size(), 1u);
    EXPECT_NE(console[0].find("denied"), std::string::npos);
}

// Four calls give four lines, even the missing token and the empty notification.
TEST(Notifications, TokensAndNotificationsOnlyReachTheConsole) {
    PushFixture f;
    f.push.didReceiveRegistrationToken(std::string("tok-123"));
    f.push.didReceiveRegistrationToken(std::nullopt);
    f.push.willPresent({{"aps", "hello"}});
    f.push.didOpen({});
    ASSERT_EQ(f.console.size(), 4u);
    EXPECT_NE(f.console[0].find("tok-123"), std::string::npos);
    EXPECT_NE(f.console[1].find("(none)"), std::string::npos);
    EXPECT_NE(f.console[2].find("aps: hello"), std::string::npos);
    EXPECT_TRUE(f.reporter.events.empty());
    EXPECT_FALSE(f.store.has(PreferenceKey::intro));
}

} // namespace
