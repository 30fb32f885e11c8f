#include "onboarding/ForcedUpdate.h"
#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

constexpr const char* kStore = "https://store.velmora.invalid/app/velmora";

// The alert has one action, so there is no way to decline, and it is presented on the screen named
// by the key window.
TEST(ForcedUpdate, UpdateOpensTheStorePage) {
    RecordingPlatformUi ui;
    ui.keyWindowAnswer = KeyWindow{"homeScreen"};
    EXPECT_TRUE(ForcedUpdate(ui, kStore).show());
    ASSERT_EQ(ui.alerts.size(), 1u);
    const auto& alert = ui.alerts[0];
    EXPECT_EQ(alert.title, "\"Velmora\" needs to be updated");
    EXPECT_EQ(alert.message, "To continue with the app, please update to latest app; we have "
                             "resolved some critical issues.");
    EXPECT_EQ(alert.presenter, "homeScreen");
    ASSERT_EQ(alert.actions.size(), 1u);
    EXPECT_EQ(alert.actions[0].style, AlertAction::Style::Cancel);
    EXPECT_TRUE(ui.tapAlertAction("Update"));
    EXPECT_EQ(ui.opened, std::vector<std::string>{kStore});
}

TEST(ForcedUpdate, AStorePageThatCannotOpenOnlyClosesTheAlert) {
    RecordingPlatformUi ui;
    ui.canOpenExternalAnswer = false;
    ForcedUpdate(ui, kStore).show();
    EXPECT_TRUE(ui.tapAlertAction("Update"));
    EXPECT_TRUE(ui.opened.empty());
}

TEST(ForcedUpdate, NothingWhileAnotherScreenCoversTheRootOrWithoutAWindow) {
    RecordingPlatformUi ui;
    // The second member marks the root screen as covered by another one. Resetting the answer
    // afterwards stands for having no key window at all.
    ui.keyWindowAnswer = KeyWindow{"homeScreen", true};
    EXPECT_FALSE(ForcedUpdate(ui, kStore).show());
    ui.keyWindowAnswer.reset();
    EXPECT_FALSE(ForcedUpdate(ui, kStore).show());
    EXPECT_TRUE(ui.alerts.empty());
}

} // namespace
