/*
 * Covers colour parsing, registration dates, device classes, alerts and delayed review requests.
 * The first three are plain functions checked with tables of input and expected result. The rest
 * run through a fixture that joins the helper to a recording platform and a manual queue, so
 * alerts can be inspected and time moves only when a test advances it.
 */
#include "base/Utils.h"
#include "base/DeviceConstants.h"
#include "base/ManualQueue.h"
#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <unicode/timezone.h>

using velmora::Color;
using velmora::DeviceConstants;
using velmora::DeviceIdiom;
using velmora::KeyWindow;
using velmora::ManualQueue;
using velmora::RecordingPlatformUi;
using velmora::Utils;

namespace {

// Takes the red, green and blue bytes from the top down and scales each to 0..1. For 0x3A82F7 that
// is 58/255, 130/255 and 247/255, with full opacity.
Color rgb(unsigned value) {
    return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0,
            1};
}

} // namespace

TEST(Utils, ColorFromHex) {
    struct Row {
        const char* text;
        Color expected;
    };
    // After trimming white space and removing one leading "#", the text must be six UTF-16 units
    // long in upper case, or the result is gray. Hex digits are then read up to the first other
    // character: "12345G" gives 0x12345, that is red 0x01, green 0x23 and blue 0x45, while
    // "G12345" has no leading digits and gives black, not gray.
    const Row rows[] = {
        {"3A82F7", rgb(0x3A82F7)},
        {"#3a82f7", rgb(0x3A82F7)},
        {" 3A82F7\n", rgb(0x3A82F7)},
        {"\t#3A82F7\r\n", rgb(0x3A82F7)},
        {"\u00A03A82F7\u2028", rgb(0x3A82F7)}, // no-break space, line separator
        {"0C88F6", rgb(0x0C88F6)},
        {"000000", rgb(0)},
        {"ffffff", rgb(0xFFFFFF)},
        {"12345G", rgb(0x12345)},
        {"G12345", rgb(0)},
        {"3A 2F7", rgb(0x3A)},
        {"FFF", Color::gray()},
        {"#12345678", Color::gray()},
        {"", Color::gray()},
        {"#", Color::gray()},
        {"##3A82F", rgb(0)},       // only one "#" is removed
        {"ABCDEß", Color::gray()}, // upper case "SS" makes seven characters
        {"ABCD😀", rgb(0xABCD)},    // the emoji counts as two units
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Color c = Utils::colorFromHex(row.text);
        EXPECT_EQ(c, row.expected) << c.red << " " << c.green << " " << c.blue << " " << c.alpha;
    }
    EXPECT_EQ(Color::gray(), (Color{0.5, 0.5, 0.5, 1}));
}

TEST(Utils, FormatRegistrationDate) {
    struct Row {
        const char* locale;
        const char* text;
        const char* expected;
    };
    // Only a real calendar date written exactly as four, two and two ASCII digits is reformatted.
    // Anything else comes back unchanged, including 30 February, surrounding spaces and a trailing
    // time. The locale changes the month name but not the order of month, day and year.
    const Row rows[] = {
        {"en_US", "2019-07-01", "Jul 01 2019"},
        {"en_US", "2017-07-01", "Jul 01 2017"},
        {"en_US", "2020-02-29", "Feb 29 2020"},
        {"en_GB", "2019-12-31", "Dec 31 2019"},
        {"en_US", "01/07/2019", "01/07/2019"},
        {"en_US", "", ""},
        {"en_US", "2019-02-30", "2019-02-30"},
        {"en_US", "2019-13-01", "2019-13-01"},
        {"en_US", "2019-7-1", "2019-7-1"},
        {"en_US", " 2019-07-01", " 2019-07-01"},
        {"en_US", "2019-07-01 ", "2019-07-01 "},
        {"en_US", "2019-07-011", "2019-07-011"},
        {"en_US", "2019-07-01T10:00:00", "2019-07-01T10:00:00"},
        {"en_US", "２０１９-07-01", "２０１９-07-01"},
        {"en_US", "Active", "Active"},
        {"de_DE", "2019-07-01", "Juli 01 2019"},
        {"fr_FR", "2019-02-01", "févr. 01 2019"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " [" + row.text + "]");
        EXPECT_EQ(Utils::formatRegistrationDate(row.text, row.locale), row.expected);
    }
}

// In these zones daylight saving began at midnight, so that midnight never happened there.
TEST(Utils, FormatRegistrationDateInAZoneWhereMidnightWasSkipped) {
    // createDefault returns a copy that the caller owns. The default zone is shared by the whole
    // process, so it has to be put back at the end.
    std::unique_ptr<icu::TimeZone> saved(icu::TimeZone::createDefault());
    for (const char* zone : {"America/Sao_Paulo", "Asia/Tehran", "Asia/Kolkata"}) {
        SCOPED_TRACE(zone);
        // adoptDefault takes ownership of the new zone, so it must not be deleted here. Both dates
        // are tried in each zone, and the result must not shift to a neighbouring day.
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(zone));
        EXPECT_EQ(Utils::formatRegistrationDate("2018-11-04", "en_US"), "Nov 04 2018");
        EXPECT_EQ(Utils::formatRegistrationDate("2019-03-22", "en_US"), "Mar 22 2019");
    }
    // setDefault copies its argument, so the unique_ptr still owns and frees the saved zone.
    icu::TimeZone::setDefault(*saved);
}

TEST(DeviceConstants, ClassifiesTheDevice) {
    struct Row {
        double width, height;
        DeviceIdiom idiom;
        double maxLength;
        bool tablet, smallPhone;
    };
    // The longer side decides, so 667x375 is classed like 375x667. A phone is small up to and
    // including 667, and 668 is the first that is not. Tablets follow the idiom and not the size:
    // 500x600 is a tablet and never a small phone, although 600 is below the limit.
    const Row rows[] = {
        {375, 667, DeviceIdiom::Phone, 667, false, true},
        {414, 736, DeviceIdiom::Phone, 736, false, false},
        {320, 568, DeviceIdiom::Phone, 568, false, true},
        {375, 668, DeviceIdiom::Phone, 668, false, false},
        {667, 375, DeviceIdiom::Phone, 667, false, true},
        {400, 860, DeviceIdiom::Phone, 860, false, false},
        {768, 1024, DeviceIdiom::Tablet, 1024, true, false},
        {500, 600, DeviceIdiom::Tablet, 600, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        auto device = DeviceConstants::from({row.width, row.height, row.idiom});
        EXPECT_EQ(device.screenWidth, row.width);
        EXPECT_EQ(device.screenHeight, row.height);
        EXPECT_EQ(device.screenMaxLength, row.maxLength);
        EXPECT_EQ(device.isTablet, row.tablet);
        EXPECT_EQ(device.isSmallPhone, row.smallPhone);
    }
}

// Members are initialised in the order they are declared, so ui and queue must stay above utils,
// which is built from them.
class UtilsAlerts : public testing::Test {
protected:
    RecordingPlatformUi ui;
    ManualQueue queue;
    Utils utils{ui, queue};
};

TEST_F(UtilsAlerts, ShowAlertHasOneDefaultOkButton) {
    utils.showAlert("No Internet Connection",
                    "Please check your internet connection and try again.", "GSTverfyVC");
    ASSERT_EQ(ui.alerts.size(), 1u);
    const auto& alert = ui.alerts[0];
    EXPECT_EQ(alert.title, "No Internet Connection");
    EXPECT_EQ(alert.message, "Please check your internet connection and try again.");
    EXPECT_EQ(alert.presenter, "GSTverfyVC");
    ASSERT_EQ(alert.actions.size(), 1u);
    EXPECT_EQ(alert.actions[0].title, "OK");
    EXPECT_EQ(alert.actions[0].style, velmora::AlertAction::Style::Default);
    // Tapping the button also closes the alert, which is why the list is empty afterwards.
    EXPECT_TRUE(ui.tapAlertAction("OK"));
    EXPECT_TRUE(ui.alerts.empty());
}

TEST_F(UtilsAlerts, WindowAlertGoesOverTheRootOnlyWhenNothingIsPresentedThere) {
    struct Row {
        const char* name;
        std::optional<KeyWindow> window;
        bool shown;
    };
    // The second field of the window says whether its root is already presenting something. In
    // that case, or with no key window, the alert is dropped and not queued for later.
    const Row rows[] = {
        {"root free", KeyWindow{"HomeScreen", false, 0}, true},
        {"root presenting a picker", KeyWindow{"HomeScreen", true, 0}, false},
        {"no key window", std::nullopt, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ui.alerts.clear();
        ui.keyWindowAnswer = row.window;
        utils.showWindowAlert("Mail not setup, please set and try again.");
        // Fatal on purpose: the lines below read the first alert and must not run if there is
        // none.
        ASSERT_EQ(ui.alerts.size(), row.shown ? 1u : 0u);
        if (row.shown) {
            EXPECT_EQ(ui.alerts[0].title, "Alert");
            EXPECT_EQ(ui.alerts[0].message, "Mail not setup, please set and try again.");
            EXPECT_EQ(ui.alerts[0].presenter, "HomeScreen");
            EXPECT_EQ(ui.alerts[0].actions.size(), 1u);
        }
    }
}

TEST_F(UtilsAlerts, KeyWindowHasBottomInset) {
    ui.keyWindowAnswer = KeyWindow{"root", false, 34};
    EXPECT_TRUE(utils.keyWindowHasBottomInset());
    ui.keyWindowAnswer = KeyWindow{"root", false, 0};
    EXPECT_FALSE(utils.keyWindowHasBottomInset());
    // Having no key window counts as having no inset.
    ui.keyWindowAnswer = std::nullopt;
    EXPECT_FALSE(utils.keyWindowHasBottomInset());
}

TEST_F(UtilsAlerts, ReviewIsRequestedAfterThreeTenthsOfASecondWhenStillActive) {
    // The temporary helper dies at the end of this statement, so the delayed task may use the
    // platform but not the helper that scheduled it.
    Utils(ui, queue).requestReviewLater(); // the helper itself is gone before the delay ends
    queue.advance(0.29);
    EXPECT_EQ(ui.storeReviews, 0);
    // Brings the total to 0.3 seconds, the point at which the request is due; at 0.29 nothing had
    // happened yet.
    queue.advance(0.01);
    EXPECT_EQ(ui.storeReviews, 1);
}

TEST_F(UtilsAlerts, ReviewIsNotRequestedWhenTheAppWentToTheBackground) {
    utils.requestReviewLater();
    // Changed after the request was made, so this shows that the active state is checked when the
    // delay ends.
    ui.foregroundActiveAnswer = false;
    queue.advance(1);
    EXPECT_EQ(ui.storeReviews, 0);
    // The task has run and been dropped. It does not wait for the app to become active again.
    EXPECT_EQ(queue.pendingCount(), 0u);
}
