/*
 * Checks the state machine that follows one page load and gives up after sixty seconds, and the
 * texts shown for each kind of failure. The tests call started(), finished() and failed() as a web
 * view would, advance the queue's time by hand, and read the outcome from the state, the message
 * and two counters fed by the callbacks.
 */
#include "tools/PageLoadWatch.h"

#include "base/ManualQueue.h"

#include <gmock/gmock.h>

using namespace velmora;
using State = PageLoadWatch::State;
using Failure = PageLoadWatch::Failure;

namespace {

class PageLoadWatchTest : public testing::Test {
protected:
    ManualQueue queue;
    int changes = 0;
    int stops = 0;
    // Declared last, so the queue and both counters exist before the watch takes them and outlive
    // it. The first callback counts changes of state, the second the requests to stop the load.
    PageLoadWatch watch{queue, [this] { ++changes; }, [this] { ++stops; }};
};

} // namespace

TEST_F(PageLoadWatchTest, AFinishedLoadIsNotTimedOutLater) {
    watch.started();
    EXPECT_TRUE(watch.loading());
    queue.advance(59);
    watch.finished();
    // Reaches 69 seconds, past the limit of 60, so a time-out left behind by finished() would show
    // here.
    queue.advance(10);
    EXPECT_EQ(watch.state(), State::Finished);
    EXPECT_EQ(stops, 0);
    // One change for the start and one for the end.
    EXPECT_EQ(changes, 2);
}

TEST_F(PageLoadWatchTest, SixtySecondsWithoutAnEndStopTheLoadWithAMessage) {
    watch.started();
    queue.advance(59.9);
    EXPECT_TRUE(watch.loading());
    // The limit itself already counts as too long: the load fails at 60 seconds, not after.
    queue.advance(0.1);
    EXPECT_EQ(watch.state(), State::Failed);
    EXPECT_EQ(watch.message(), "The page took too long to load.");
    EXPECT_EQ(stops, 1);
    // The stop is reported as an abort; the time-out's message stays.
    watch.failed(Failure::Network);
    EXPECT_EQ(watch.message(), "The page took too long to load.");
}

TEST_F(PageLoadWatchTest, ARetryGetsAFreshSixtySeconds) {
    watch.started();
    queue.advance(30);
    watch.failed(Failure::Http, 404);
    EXPECT_EQ(watch.message(), "The site answered with an error (HTTP 404).");
    watch.started();
    EXPECT_EQ(watch.message(), "");
    // The retry began at 30 seconds, so its own limit falls at 90. This step reaches 75, beyond
    // the first attempt's 60, and the next one reaches 90.
    queue.advance(45); // the first attempt's time-out has passed
    EXPECT_TRUE(watch.loading());
    queue.advance(15);
    EXPECT_EQ(watch.state(), State::Failed);
    // Only the time-out asks for a stop; the failure reported at 30 seconds did not.
    EXPECT_EQ(stops, 1);
}

TEST_F(PageLoadWatchTest, FailureMessages) {
    EXPECT_THAT(pageFailureMessage(Failure::Network, 0), testing::HasSubstr("internet connection"));
    EXPECT_THAT(pageFailureMessage(Failure::Certificate, 0), testing::HasSubstr("certificate"));
    EXPECT_EQ(pageFailureMessage(Failure::Http, 503),
              "The site answered with an error (HTTP 503).");
    EXPECT_THAT(pageFailureMessage(Failure::Unavailable, 0), testing::HasSubstr("reinstall"));
}

// The web engine's network error codes are negative and are no HTTP statuses: each reads as
// what went wrong, whichever domain the engine filed it under.
TEST_F(PageLoadWatchTest, NetworkErrorCodesReadAsPlainMessages) {
    struct Row {
        Failure failure;
        int code;
        const char* message;
    };
    const Row rows[] = {
        {Failure::Network, -102, "Could not connect to the site. Please try again later."},
        {Failure::Network, -118, "Could not connect to the site. Please try again later."},
        {Failure::Http, -312, "This address cannot be opened."},
        {Failure::Network, -310, "The site redirected too many times, so the page was not opened."},
        {Failure::Http, -324, "The site sent an empty response. Please try again later."},
        {Failure::Network, -105,
         "The site's address could not be found. Please check the address and your internet "
         "connection."},
        {Failure::Network, -802,
         "The site's address could not be found. Please check the address and your internet "
         "connection."},
        {Failure::Network, -202,
         "The site's security certificate could not be verified, so the page was not opened."},
        {Failure::Http, -320, "The site's answer could not be read. Please try again later."},
        {Failure::Network, -3,
         "The page could not be loaded. Please check your internet connection and try again."},
        {Failure::Http, 0,
         "The page could not be loaded. Please check your internet connection and try again."},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(pageFailureMessage(r.failure, r.code), r.message) << r.code;
        // Holds for the rows filed under Http too: a code that is negative or 0 must not be shown
        // as a status, while 503 above is.
        EXPECT_THAT(pageFailureMessage(r.failure, r.code), testing::Not(testing::HasSubstr("HTTP")))
            << r.code;
    }
}
