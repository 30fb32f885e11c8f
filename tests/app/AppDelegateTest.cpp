#include "app/AppDelegate.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>
#include <vector>

using namespace velmora;

namespace {

class RecordingLaunchPlatform final : public LaunchPlatform {
public:
    std::vector<std::string> steps;
    std::vector<QuickAction> published;
    void sleepFor(double seconds) override { steps.push_back("sleep " + std::to_string(seconds)); }
    void configureReporting() override { steps.push_back("reporting"); }
    void publishQuickActions(const std::vector<QuickAction>& actions) override {
        steps.push_back("quick actions");
        published = actions;
    }
};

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

INSTANTIATE_TEST_SUITE_P(Launch, Seeding,
                         testing::Values(SeedCase{"FirstRun", {}, {}, {}, true, true, 1},
                                         SeedCase{"DarkOffKept", false, true, 1, false, true, 1},
                                         SeedCase{"SoundOffKept", true, false, 1, true, false, 1},
                                         SeedCase{
                                             "OnlyModeMissing", false, false, {}, false, false, 1},
                                         SeedCase{"LeftModeKept", {}, {}, 2, true, true, 2},
                                         SeedCase{"ZeroModeKept", {}, {}, 0, true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Launch, StepsRunInOrderAndPublishTheTwoQuickActions) {
    PreferenceStore store{PreferenceStore::InMemory{}};
    RecordingLaunchPlatform platform;
    AppDelegate(store, platform).didFinishLaunching();
    EXPECT_EQ(platform.steps,
              (std::vector<std::string>{"sleep 0.500000", "reporting", "quick actions"}));
    ASSERT_EQ(platform.published.size(), 2u);
    EXPECT_EQ(platform.published[0].type, "GST");
    EXPECT_EQ(platform.published[0].title, "GST Verify");
    EXPECT_EQ(platform.published[0].subtitle, "");
    EXPECT_EQ(platform.published[1].type, "bugs");
    EXPECT_EQ(platform.published[1].title, "⚠️ Something wrong?");
    EXPECT_EQ(platform.published[1].subtitle, "Please leave us feedback befor deleting the app.");
    EXPECT_EQ(platform.published[1].icon, "questionmark.circle.fill");
}

} // namespace
