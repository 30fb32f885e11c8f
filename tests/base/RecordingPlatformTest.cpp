#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

using velmora::AlertAction;
using velmora::ImpactStyle;
using velmora::RecordingPlatformUi;
using velmora::RecordingUsageReporter;

TEST(RecordingPlatformUi, AnswersAsTheTestSaysAndKeepsEveryCall) {
    RecordingPlatformUi ui;
    ui.canOpenExternalAnswer = false;
    ui.canSendMailAnswer = false;
    ui.openExternalOutcome = false;
    std::optional<bool> opened;
    EXPECT_FALSE(ui.canOpenExternal("https://store.velmora.invalid/app"));
    EXPECT_FALSE(ui.canSendMail());
    // The preset outcome is delivered through the callback before openExternal returns, so no
    // queue has to be run.
    ui.openExternal("https://store.velmora.invalid/app", [&](bool ok) { opened = ok; });
    EXPECT_EQ(opened, false);
    ui.impact(ImpactStyle::Light);
    ui.playSystemSound(1105);
    ui.showLoader();
    ui.hideLoader();
    ui.requestStoreReview();
    bool shared = false;
    ui.presentShareSheet({}, "CalculatorVC", std::nullopt, [&] { shared = true; });
    // The share sheet only stores its completion. The test runs it by hand to play the user
    // closing the sheet.
    ui.shares.at(0).completion();
    EXPECT_TRUE(shared);
    EXPECT_EQ(ui.calls, (std::vector<std::string>{
                            "canOpenExternal:https://store.velmora.invalid/app",
                            "canSendMail",
                            "openExternal:https://store.velmora.invalid/app",
                            "impact:light",
                            "playSystemSound:1105",
                            "showLoader",
                            "hideLoader",
                            "requestStoreReview",
                            "presentShareSheet",
                        }));
    EXPECT_FALSE(ui.loaderVisible);
}

TEST(RecordingPlatformUi, TappingAnAlertActionClosesItThenRunsItsHandler) {
    RecordingPlatformUi ui;
    // Starts at a value no real count here would give, so the 0 below proves that the handler ran
    // and that the alert was already gone by then.
    std::size_t openWhileHandling = 99;
    ui.presentAlert(
        "Alert", "message",
        {{"Cancel", AlertAction::Style::Cancel, nullptr},
         {"Update", AlertAction::Style::Default, [&] { openWhileHandling = ui.alerts.size(); }}},
        "root");
    // An unknown title reports failure and leaves the alert open.
    EXPECT_FALSE(ui.tapAlertAction("Missing"));
    EXPECT_EQ(ui.alerts.size(), 1u);
    EXPECT_TRUE(ui.tapAlertAction("Update"));
    EXPECT_EQ(openWhileHandling, 0u);
    // The alert closed on the first tap, so the same title no longer matches anything.
    EXPECT_FALSE(ui.tapAlertAction("Update"));
}

TEST(RecordingUsageReporter, KeepsEventNamesExactly) {
    RecordingUsageReporter reporter;
    // Names must come back in order with the leading plus sign and the letter case untouched.
    reporter.logEvent("+GST_tapped");
    reporter.logEvent("GST_shortCut");
    EXPECT_EQ(reporter.events, (std::vector<std::string>{"+GST_tapped", "GST_shortCut"}));
}
