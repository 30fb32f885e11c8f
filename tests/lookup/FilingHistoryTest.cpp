/*
 * Runs the filing history fetch against local sandbox services and checks what reaches the screen,
 * the alerts, the loader and the logs. The lookup service is asked first and the overview is the
 * fallback when it fails; each GSTIN selects a prepared answer. The screen's isFirstCall flag
 * records which source filled fillArray, and the rows have to be read with it because the two
 * sources format entries differently. Answers arrive through the main queue, so a test has to pump
 * it before it checks anything.
 */
#include "SandboxServices.h"

#include "lookup/FilingHistory.h"
#include "lookup/FilingRecord.h"

#include <gmock/gmock.h>

using namespace velmora;
using testing::ElementsAre;

namespace {

// Records what the fetch tells the screen. The entries and the flag live in the base class, where
// the fetch writes them directly.
class TestFilingScreen : public FilingScreen {
public:
    std::string presenterName() const override { return "PageViewVC"; }
    void reloadRows() override { ++reloads; }
    void loadFailed(FilingFailure why) override { failures.push_back(why); }
    int reloads = 0;
    std::vector<FilingFailure> failures;
};

class FilingHistoryTest : public test::SandboxServices {
protected:
    FilingHistory historyAt(const std::string& lookupBase, const std::string& overviewBase) {
        return FilingHistory(context(), lookupBase, overviewBase);
    }

    // Fetches for the screen and runs the main queue until the fetch has settled: rows
    // reloaded, an alert shown, or the loader gone for good with no work left to arrive.
    void fetch(const std::string& gstin, std::string lookupBase = {},
               std::string overviewBase = {}) {
        // Leaving an address empty means the sandbox; tests pass a closed address to make one
        // source fail.
        FilingHistory history =
            historyAt(lookupBase.empty() ? sandbox.baseAddress() : lookupBase,
                      overviewBase.empty() ? sandbox.baseAddress() : overviewBase);
        history.fetch(gstin, screen);
        // The count of reloads is never cleared here, so a second fetch on the same screen must
        // set it to 0 first or this returns at once. A fetch that ends with neither a reload nor
        // an alert would use up the three seconds, so tests of such endings pump for themselves.
        test::pumpUntil(
            queue, [this] { return screen->reloads > 0 || !ui.alerts.empty(); },
            std::chrono::seconds(3));
    }

    std::vector<FilingRowTexts> rows() const {
        std::vector<FilingRowTexts> texts;
        // Reading with the screen's own flag makes a wrong flag show up as wrong row texts.
        for (const auto& entry : screen->fillArray)
            texts.push_back(filingRowTexts(entry, screen->isFirstCall));
        return texts;
    }

    void expectInvalidGstinOrUid() {
        ASSERT_EQ(ui.alerts.size(), 1u);
        EXPECT_EQ(ui.alerts[0].title, "Alert");
        EXPECT_EQ(ui.alerts[0].message, "Invalid GSTIN / UID");
        // This alert stands over the root window, unlike the one for a missing network, which
        // names the screen as its presenter.
        EXPECT_EQ(ui.alerts[0].presenter, "root");
        EXPECT_TRUE(screen->fillArray.empty());
    }

    // Shared so that a test can let go of the screen while a fetch is running, or put a new one in
    // its place.
    std::shared_ptr<TestFilingScreen> screen = std::make_shared<TestFilingScreen>();
};

} // namespace

TEST_F(FilingHistoryTest, ServiceEntriesArriveInTheirOrderAsServiceRows) {
    fetch("27AAPFU0939F1ZV");

    EXPECT_TRUE(screen->isFirstCall);
    EXPECT_EQ(screen->reloads, 1);
    EXPECT_THAT(
        rows(),
        ElementsAre(FilingRowTexts{"April (2024-2025)", "GSTR3B", "20-05-2024", "Filed"},
                    FilingRowTexts{"April (2024-2025)", "GSTR1", "11-05-2024", "Filed"},
                    FilingRowTexts{"March (2023-2024)", "GSTR3B", "19-04-2024", "Filed"},
                    FilingRowTexts{"March (2022-2023)", "GSTR9", "30-12-2023", "Filed"},
                    FilingRowTexts{"December (2023-2024)", "GSTR3B", "18-01-2024", "Filed"}));
    // A single pair of loader calls means that one request was enough.
    EXPECT_THAT(ui.calls, ElementsAre("showLoader", "hideLoader"));
    EXPECT_TRUE(ui.alerts.empty());
}

TEST_F(FilingHistoryTest, AFailingServiceFallsBackToTheOverview) {
    fetch("29AAKCS2741R1ZJ");

    EXPECT_FALSE(screen->isFirstCall);
    EXPECT_EQ(screen->reloads, 1);
    // Overview periods read "April (2024-25)" where the service gives "April (2024-2025)", and the
    // yearly return is labelled "Annual" instead of "March".
    EXPECT_THAT(rows(),
                ElementsAre(FilingRowTexts{"April (2024-25)", "GSTR3B", "11-05-2024", "Filed"},
                            FilingRowTexts{"April (2024-25)", "GSTR1", "10-05-2024", "Filed"},
                            FilingRowTexts{"March (2023-24)", "GSTR3B", "20-04-2024", "Filed"},
                            FilingRowTexts{"Annual (2022-23)", "GSTR9", "29-12-2023", "Filed"}));
    EXPECT_THAT(ui.calls, ElementsAre("showLoader", "hideLoader", "showLoader", "hideLoader"));
    auto lines = console.lines();
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the error text open.
    EXPECT_EQ(lines[0].rfind("❌ Error: ", 0), 0u) << lines[0];
    EXPECT_THAT(requestLog(2),
                ElementsAre("GET /wisdom/rest/searchFiling?gstin=29AAKCS2741R1ZJ -> 502",
                            "GET /apps/gst-verification/gstin-overview/29AAKCS2741R1ZJ -> 200"));
}

TEST_F(FilingHistoryTest, OverviewEntriesAreReadAsSuchAfterAnEmptyServiceAnswer) {
    // An earlier fetch found an empty list at the service and set the flag.
    fetch("07AHKPM8423D1ZC");
    // An empty list is still a valid answer from the service: the rows are reloaded once and the
    // flag is set.
    EXPECT_TRUE(screen->isFirstCall);
    EXPECT_TRUE(screen->fillArray.empty());
    EXPECT_EQ(screen->reloads, 1);

    // The tab is selected again; this time the service fails and the overview answers.
    screen->reloads = 0;
    fetch("29AAKCS2741R1ZJ");
    EXPECT_FALSE(screen->isFirstCall);
    ASSERT_EQ(screen->fillArray.size(), 4u);
    EXPECT_EQ(rows()[0], (FilingRowTexts{"April (2024-25)", "GSTR3B", "11-05-2024", "Filed"}));
}

TEST_F(FilingHistoryTest, ServiceWithoutSuccessShowsInvalidGstinOrUid) {
    fetch("09AAJCR4410N1Z1");

    expectInvalidGstinOrUid();
    EXPECT_FALSE(screen->isFirstCall);
    EXPECT_EQ(screen->reloads, 0);
}

TEST_F(FilingHistoryTest, SuccessWithoutDataChangesNothingAndShowsNothing) {
    FilingHistory history = historyAt(sandbox.baseAddress(), sandbox.baseAddress());
    history.fetch("24ABVFS8107K1ZK", screen);
    // There is no reload or alert to wait for, so the hidden loader marks the end; the 200 ms
    // after it show that no further work arrives.
    ASSERT_TRUE(test::pumpUntil(queue, [this] { return !ui.loaderVisible; }));
    EXPECT_FALSE(queue.waitAndRun(std::chrono::milliseconds(200)));

    EXPECT_TRUE(ui.alerts.empty());
    EXPECT_TRUE(screen->fillArray.empty());
    EXPECT_FALSE(screen->isFirstCall);
    EXPECT_EQ(screen->reloads, 0);
}

TEST_F(FilingHistoryTest, OverviewWithAnEmptyObjectShowsInvalidGstinOrUid) {
    fetch("09AAJCR4410N1Z1", test::closedBaseAddress());

    expectInvalidGstinOrUid();
    // The one logged line is the refused connection to the service; the overview's empty object is
    // an answer, not an error, and is not logged.
    EXPECT_EQ(console.lines().size(), 1u);
}

// No alert, but the screen is told, so that its filings tab is not left blank.
TEST_F(FilingHistoryTest, BothSourcesFailingIsLoggedAndToldToTheScreen) {
    std::string closed = test::closedBaseAddress();
    FilingHistory history = historyAt(closed, closed);
    history.fetch("29AAKCS2741R1ZJ", screen);
    ASSERT_TRUE(test::pumpUntil(queue, [this] { return !screen->failures.empty(); }));
    // Runs anything still due, so that a second report to the screen would be caught below.
    queue.runDue();

    EXPECT_EQ(console.lines().size(), 2u);
    EXPECT_TRUE(ui.alerts.empty());
    EXPECT_TRUE(screen->fillArray.empty());
    EXPECT_EQ(screen->reloads, 0);
    // Each failed source is logged, but the screen is told only once, after the second.
    EXPECT_THAT(screen->failures, ElementsAre(FilingFailure::Unreachable));
    EXPECT_FALSE(ui.loaderVisible);
}

// A build whose sources are still placeholders asks nobody.
TEST_F(FilingHistoryTest, PlaceholderSourcesAreNotAsked) {
    const std::string placeholder = "https://lookup.velmora.invalid";
    // The history is a temporary that ends with this statement, so work left on the queue must not
    // depend on it.
    historyAt(placeholder, placeholder).fetch("29AAKCS2741R1ZJ", screen);
    queue.runDue();
    EXPECT_THAT(screen->failures, ElementsAre(FilingFailure::NotSetUp));
    EXPECT_EQ(ui.loaderShows, 0);
    EXPECT_TRUE(ui.alerts.empty());

    // Only the lookup service a placeholder: the overview is asked straight away.
    screen = std::make_shared<TestFilingScreen>();
    FilingHistory history = historyAt(placeholder, sandbox.baseAddress());
    history.fetch("29AAKCS2741R1ZJ", screen);
    ASSERT_TRUE(test::pumpUntil(queue, [this] { return screen->reloads > 0; }));
    EXPECT_FALSE(screen->fillArray.empty());
    EXPECT_FALSE(screen->isFirstCall);
    EXPECT_TRUE(screen->failures.empty());
    // Passing over a placeholder is not an error, so nothing is logged.
    EXPECT_TRUE(console.lines().empty());
}

TEST_F(FilingHistoryTest, WithoutNetworkNothingIsFetched) {
    online = false;
    fetch("27AAPFU0939F1ZV");

    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "No Internet Connection");
    EXPECT_EQ(ui.alerts[0].message, "Please check your internet connection and try again.");
    EXPECT_EQ(ui.alerts[0].presenter, "PageViewVC");
    EXPECT_EQ(ui.loaderShows, 0);
    EXPECT_TRUE(requestLog().empty());
    // The alert may end the wait inside fetch() before the screen has been told, so the queue is
    // run once more.
    queue.runDue();
    EXPECT_THAT(screen->failures, ElementsAre(FilingFailure::NoNetwork));
}

TEST_F(FilingHistoryTest, NetworkLostBeforeTheFallbackShowsTheWindowAlert) {
    // Counts only the network manager's own tests: the first, for the service request, gives true
    // and the second, for the fallback, false. The history gets a separate check that is always
    // true.
    int reachabilityTests = 0;
    // The fetch's own test and the service request see a network; the fallback does not.
    NetworkManager flaky(
        *http, queue, ui, [&] { return ++reachabilityTests <= 1; }, std::chrono::seconds(5));
    FilingHistory history({flaky, queue, ui, [] { return true; }, console.log()},
                          sandbox.baseAddress(), sandbox.baseAddress());
    history.fetch("29AAKCS2741R1ZJ", screen);
    ASSERT_TRUE(test::pumpUntil(queue, [this] { return !ui.alerts.empty(); }));

    EXPECT_EQ(ui.alerts[0].title, "Alert");
    EXPECT_EQ(ui.alerts[0].message, "Please check your internet connection and try again.");
    EXPECT_FALSE(ui.loaderVisible);
    EXPECT_TRUE(screen->fillArray.empty());
    // One request reached the sandbox, so the fallback was stopped before it was sent.
    EXPECT_EQ(requestLog(1).size(), 1u);
}

TEST_F(FilingHistoryTest, AnAnswerForAScreenThatHasGoneChangesNothing) {
    FilingHistory history = historyAt(sandbox.baseAddress(), sandbox.baseAddress());
    std::weak_ptr<TestFilingScreen> watch = screen;
    history.fetch("27AAPFU0939F1ZV", screen);
    // The second GSTIN is one whose service request fails, so both a good answer and a failure
    // arrive after the screen has gone.
    history.fetch("29AAKCS2741R1ZJ", screen);
    screen.reset();

    ASSERT_TRUE(test::pumpUntil(queue, [this] { return ui.loaderHides == 2; }));
    EXPECT_FALSE(queue.waitAndRun(std::chrono::milliseconds(200)));
    // The test gave up its own pointer, so this also shows that a running fetch does not keep the
    // screen alive.
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(ui.alerts.empty());
    EXPECT_EQ(requestLog(2).size(), 2u); // no fallback for a screen that is gone
}

TEST_F(FilingHistoryTest, TheGstinStaysOneSegmentOfTheOverviewPath) {
    fetch("../../velmora/ads.json", test::closedBaseAddress());

    expectInvalidGstinOrUid();
    // Dots and slashes are both escaped. Left as they were, the two parent steps would turn the
    // path into /apps/velmora/ads.json, a different resource.
    EXPECT_THAT(requestLog(1), ElementsAre("GET /apps/gst-verification/gstin-overview/"
                                           "%2E%2E%2F%2E%2E%2Fvelmora%2Fads%2Ejson -> 200"));
}
