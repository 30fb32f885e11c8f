/*
 * Drives TaxpayerLookup from a search to what the user sees: a found record, an alert, or nothing
 * sent. Requests go over HTTP to a loopback server, while the main queue is pumped by hand, so a
 * test decides when results are handed over. The recording platform keeps loader and alert calls
 * in order. TaxpayerLookupTest mostly uses the sandbox's fixtures; FailingServiceTest adds a
 * server that can stall, break off with an error or hold back answers. Tests that search
 * repeatedly must clear the recorded outcome in between.
 */
#include "SandboxServices.h"

#include "cli/VelmoraSandboxLoopback.h"
#include "lookup/TaxpayerLookup.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <set>
#include <thread>

using namespace velmora;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class TaxpayerLookupTest : public test::SandboxServices {
protected:
    TaxpayerLookup lookupAt(const std::string& base) { return TaxpayerLookup(context(), base); }

    // Runs one search on "GSTverfyVC" and pumps the main queue until an outcome shows.
    bool search(const std::string& gstin, const std::string& base = {}) {
        // The lookup is a local object, so it has to outlive the pumping below, during which its
        // answer is handled.
        TaxpayerLookup lookup = lookupAt(base.empty() ? sandbox.baseAddress() : base);
        bool sent = lookup.search(gstin, "GSTverfyVC", [this](const nlohmann::json& answer) {
            // Noted among the platform's calls so that a test can check the handler's place
            // relative to hiding the loader.
            ui.calls.push_back("onFound");
            found.push_back(answer);
        });
        if (sent) {
            // Any alert or found record ends the wait, also one left from an earlier search.
            // Callers that loop therefore reset ui, and found where a record was expected.
            EXPECT_TRUE(
                test::pumpUntil(queue, [this] { return !found.empty() || !ui.alerts.empty(); }));
        }
        return sent;
    }

    // The ASSERT lines leave only this helper, not the test that called it. They guard the
    // indexing that follows.
    void expectInvalidGstinAlert() {
        ASSERT_EQ(ui.alerts.size(), 1u);
        EXPECT_EQ(ui.alerts[0].title, "Invalid GSTIN");
        EXPECT_EQ(ui.alerts[0].message, "Please enter a correct GSTIN.");
        EXPECT_EQ(ui.alerts[0].presenter, "GSTverfyVC");
        ASSERT_EQ(ui.alerts[0].actions.size(), 1u);
        EXPECT_EQ(ui.alerts[0].actions[0].title, "OK");
        EXPECT_TRUE(found.empty());
    }

    std::vector<nlohmann::json> found;
};

} // namespace

TEST_F(TaxpayerLookupTest, AFoundTaxpayerReachesTheHandlerCleanedAfterTheLoaderIsGone) {
    EXPECT_TRUE(search("27AAPFU0939F1ZV"));

    ASSERT_EQ(found.size(), 1u);
    nlohmann::json fixture =
        test::readJsonFile(test::kSandboxFixtures + "/searchGstin/27AAPFU0939F1ZV.json");
    // Makes sure the fixture still has the null member; without it the check below that the member
    // is gone would prove nothing.
    ASSERT_TRUE(fixture.contains("cancellationDate")); // null in the answer
    // Cleaned on the network thread: the main thread receives the record as it is stored.
    EXPECT_EQ(found[0], cleanRecord(fixture));
    EXPECT_FALSE(found[0].contains("cancellationDate"));
    EXPECT_THAT(ui.calls, ElementsAre("showLoader", "hideLoader", "onFound"));
    EXPECT_TRUE(ui.alerts.empty());
    EXPECT_THAT(requestLog(1),
                ElementsAre("GET /wisdom/rest/searchGstin?gstin=27AAPFU0939F1ZV -> 200"));
}

TEST_F(TaxpayerLookupTest, AnythingButStatusCodeOneIsAnInvalidGstin) {
    // The second fixture shows that the type counts too: the text "1" is not accepted for the
    // number 1.
    const char* gstins[] = {
        "27AAPFU0939F1Z",  // unknown: "status_code" 0
        "24ABVFS8107K1ZK", // "status_code" is the text "1"
    };
    for (const char* gstin : gstins) {
        SCOPED_TRACE(gstin);
        ui = RecordingPlatformUi();
        EXPECT_TRUE(search(gstin));
        expectInvalidGstinAlert();
        EXPECT_THAT(ui.calls,
                    ElementsAre("showLoader", "hideLoader", "presentAlert:Invalid GSTIN"));
    }
    EXPECT_TRUE(console.lines().empty());
}

TEST_F(TaxpayerLookupTest, ARecordLargerThanSixtyFourKibibytesIsAnInvalidGstin) {
    // The record's JSON text is {"name":"xx…","status_code":1}: 27 bytes around the name.
    auto answer = [](std::size_t recordBytes, std::size_t nullPadding) {
        // The fixed text is 27 bytes, so asking for 30 bytes gives a name of 3 letters. The ASSERT
        // on dump().size() further down checks this sum against the real JSON text.
        nlohmann::json body = {{"status_code", 1}, {"name", std::string(recordBytes - 27, 'x')}};
        if (nullPadding > 0)
            body[std::string(nullPadding, 'n')] = nullptr; // gone once the record is cleaned
        return body;
    };
    const std::size_t limit = TaxpayerLookup::kMaxRecordBytes;
    struct Row {
        const char* what;
        nlohmann::json body;
        bool found;
    };
    // The padded row sends over 100 KiB more than the limit and must still be found, so the size
    // is measured after null members are removed. The mebibyte row expects the invalid GSTIN alert
    // and not "Lookup Failed", so it must pass the HTTP client's own body limit.
    const Row rows[] = {
        {"at the limit", answer(limit, 0), true},
        {"at the limit once its null members are gone", answer(limit, 100 * 1024), true},
        {"one byte over", answer(limit + 1, 0), false},
        {"a mebibyte", answer(1 << 20, 0), false},
    };
    ASSERT_EQ(answer(limit, 0).dump().size(), limit);
    LoopbackHttpServer service;
    // One request per connection, so that stopping the server need not wait out a kept-alive one.
    service.server().set_keep_alive_max_count(1);
    // The server's handler reads this index through a reference to choose its answer. It moves on
    // only after search has seen the outcome, so each request gets the row being tested.
    std::size_t row = 0;
    service.server().Get("/wisdom/rest/searchGstin",
                         [&](const httplib::Request&, httplib::Response& response) {
                             response.set_content(rows[row].body.dump(), "application/json");
                         });
    service.bind(0);
    service.start();
    for (; row < std::size(rows); ++row) {
        SCOPED_TRACE(rows[row].what);
        ui = RecordingPlatformUi();
        found.clear();
        EXPECT_TRUE(search("27AAPFU0939F1ZV", service.baseAddress()));
        if (rows[row].found) {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0], cleanRecord(rows[row].body));
        } else {
            expectInvalidGstinAlert();
        }
    }
}

TEST_F(TaxpayerLookupTest, WithoutNetworkNothingIsSent) {
    online = false;
    EXPECT_FALSE(search("27AAPFU0939F1ZV"));

    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "No Internet Connection");
    EXPECT_EQ(ui.alerts[0].message, "Please check your internet connection and try again.");
    EXPECT_EQ(ui.alerts[0].presenter, "GSTverfyVC");
    EXPECT_EQ(ui.loaderShows, 0);
    // Nothing may wait on the main queue either: the alert has already been shown when search
    // returns false.
    EXPECT_EQ(queue.pendingCount(), 0u);
    EXPECT_TRUE(requestLog().empty());
}

TEST_F(TaxpayerLookupTest, TypedTextCannotAddAParameter) {
    // Sent as typed, the & would begin a second parameter and the # would cut off the rest of the
    // address. The log shows them as %26 and %23, and = as %3D, so the whole text stays the value
    // of gstin.
    EXPECT_TRUE(search("&x=1#"));

    expectInvalidGstinAlert();
    EXPECT_THAT(requestLog(1),
                ElementsAre("GET /wisdom/rest/searchGstin?gstin=%26x%3D1%23 -> 200"));
}

TEST_F(TaxpayerLookupTest, TwoLookupsStartedTogetherBothComplete) {
    // Both searches share one lookup object, so the second must not replace or cancel the first.
    TaxpayerLookup lookup = lookupAt(sandbox.baseAddress());
    auto onFound = [this](const nlohmann::json& answer) { found.push_back(answer); };
    EXPECT_TRUE(lookup.search("27AAPFU0939F1ZV", "GSTverfyVC", onFound));
    EXPECT_TRUE(lookup.search("33AADCT5612H1ZL", "GSTverfyVC", onFound));

    ASSERT_TRUE(test::pumpUntil(queue, [this] { return found.size() == 2; }));
    // The answers may arrive in either order, so they are compared as a set.
    std::set<std::string> gstins = {found[0]["gstin"], found[1]["gstin"]};
    EXPECT_EQ(gstins, (std::set<std::string>{"27AAPFU0939F1ZV", "33AADCT5612H1ZL"}));
}

namespace {

// A lookup service that fails in the ways a real one can, chosen by the GSTIN asked for, and
// holds "HELD…" answers until the test releases them.
class FailingServiceTest : public TaxpayerLookupTest {
protected:
    // The GSTIN picks the behaviour. BADGATEWAY and HUGE answer at once and return, while SLOW and
    // HELD only delay and then fall through to the same ending as an unknown GSTIN: status 404
    // with a JSON body.
    FailingServiceTest() {
        server.server().Get("/wisdom/rest/searchGstin", [this](const httplib::Request& request,
                                                               httplib::Response& response) {
            std::string gstin = request.get_param_value("gstin");
            if (gstin == "SLOW") {
                std::this_thread::sleep_for(1500ms);
            } else if (gstin == "BADGATEWAY") {
                response.status = 502;
                response.set_content("<html>Bad Gateway</html>", "text/html");
                return;
            } else if (gstin == "HUGE") {
                // One byte above the client's limit, so the size alone is the reason for the
                // failure.
                response.set_content(std::string(HttpClient::kMaxBodyBytes + 1, ' '),
                                     "application/json");
                return;
            } else if (gstin.starts_with("HELD")) {
                std::unique_lock lock(mutex);
                // The condition is checked before sleeping, so a release that comes ahead of the
                // request is not missed.
                released.wait(lock, [&] { return releasedGstins.contains(gstin) || stopping; });
            }
            response.status = 404;
            response.set_content(R"({"status_code":0})", "application/json");
        });
        server.bind(0);
        server.start();
    }
    ~FailingServiceTest() override {
        // Held handlers must be let go first, since stopping the server while one still waits
        // could hang. The server is stopped here, before the mutex and condition variable its
        // handlers use are destroyed.
        release("");
        http.reset();
        server.stop();
    }

    // An empty GSTIN frees whatever is held, for shutdown; a name frees only that request.
    // notify_all is needed because several handlers may wait, and waking just one could pick a
    // handler whose GSTIN was not released.
    void release(const std::string& gstin) {
        {
            std::lock_guard lock(mutex);
            releasedGstins.insert(gstin);
            stopping = gstin.empty();
        }
        released.notify_all();
    }

    void expectLookupFailed() {
        ASSERT_EQ(ui.alerts.size(), 1u);
        EXPECT_EQ(ui.alerts[0].title, "Lookup Failed");
        EXPECT_EQ(ui.alerts[0].message,
                  "Could not reach the GSTIN service. Please try again later.");
        EXPECT_EQ(ui.alerts[0].presenter, "GSTverfyVC");
        ASSERT_EQ(ui.alerts[0].actions.size(), 1u);
        EXPECT_EQ(ui.alerts[0].actions[0].title, "OK");
        EXPECT_TRUE(found.empty());
        EXPECT_FALSE(ui.loaderVisible);
        auto lines = console.lines();
        // Exactly one console line is expected, so a test that loops has to clear the console
        // before each search.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("❌ Error: ", 0), 0u) << lines[0];
    }

    LoopbackHttpServer server;
    std::mutex mutex;
    std::condition_variable released;
    std::set<std::string> releasedGstins;
    bool stopping = false;
};

} // namespace

TEST_F(FailingServiceTest, ARequestThatGetsNoAnswerIsLookupFailed) {
    struct Row {
        const char* what;
        std::string base;
        const char* gstin;
    };
    std::string http = server.baseAddress();
    // Dropping the first four characters removes "http" and keeps "://" with the host and port, so
    // a TLS client reaches the same plain server.
    std::string tls = "https" + http.substr(4);
    // The bad gateway row answers with HTML. The same kind of error status with a JSON body is a
    // different outcome, tested further down.
    const Row rows[] = {
        {"connection refused", test::closedBaseAddress(), "27AAPFU0939F1ZV"},
        {"TLS spoken to a plain HTTP server", tls, "27AAPFU0939F1ZV"},
        {"HTTP error without JSON", http, "BADGATEWAY"},
        {"body over the limit", http, "HUGE"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ui = RecordingPlatformUi();
        console.clear();
        EXPECT_TRUE(search(row.gstin, row.base));
        expectLookupFailed();
    }
}

TEST_F(FailingServiceTest, ATimeOutIsLookupFailed) {
    // The 300 ms limit is well below the 1500 ms the server sleeps for SLOW, so the time-out comes
    // first. The fixture's own manager allows 5 seconds and would receive the answer.
    NetworkManager impatient(
        *http, queue, ui, [] { return true; }, 300ms);
    TaxpayerLookup lookup({impatient, queue, ui, [] { return true; }, console.log()},
                          server.baseAddress());
    EXPECT_TRUE(lookup.search("SLOW", "GSTverfyVC",
                              [this](const nlohmann::json& answer) { found.push_back(answer); }));
    ASSERT_TRUE(test::pumpUntil(queue, [this] { return !ui.alerts.empty(); }));
    expectLookupFailed();
    EXPECT_NE(console.lines()[0].find("timed out"), std::string::npos) << console.lines()[0];
}

TEST_F(FailingServiceTest, AnErrorStatusWithAJsonAnswerIsAnInvalidGstin) {
    // This GSTIN has no special case in the server, so it gets 404 with "status_code" 0. The
    // lookup goes by the JSON and not by the HTTP status, and it writes nothing to the console.
    EXPECT_TRUE(search("27AAPFU0939F1ZX", server.baseAddress()));
    expectInvalidGstinAlert();
    EXPECT_TRUE(console.lines().empty());
}

TEST_F(FailingServiceTest, CancelAbandonsTheRequestAndLeavesTheNextOneAlone) {
    TaxpayerLookup lookup = lookupAt(server.baseAddress());
    auto onFound = [this](const nlohmann::json& answer) { found.push_back(answer); };
    // HELD1 is kept waiting on the server, so the cancel is certain to come before its answer.
    EXPECT_TRUE(lookup.search("HELD1", "GSTverfyVC", onFound));
    EXPECT_TRUE(ui.loaderVisible);
    ASSERT_TRUE(ui.cancelLoader());
    EXPECT_FALSE(ui.loaderVisible);

    // A second search is under way when the abandoned answer arrives: its loader stays up.
    EXPECT_TRUE(lookup.search("HELD2", "GSTverfyVC", onFound));
    release("HELD1");
    // Runs the queued hand-over for HELD1 while HELD2 is still held, so a loader hidden or an
    // alert shown here could only come from the abandoned request.
    ASSERT_TRUE(queue.waitAndRun()); // the abandoned answer's hand-over, dropped
    EXPECT_TRUE(ui.loaderVisible);
    EXPECT_TRUE(ui.alerts.empty());

    release("HELD2");
    ASSERT_TRUE(test::pumpUntil(queue, [this] { return !ui.alerts.empty(); }));
    expectInvalidGstinAlert();
    EXPECT_FALSE(ui.loaderVisible);
    // Each search hides the loader once: the first through the cancel, the second through its
    // answer. A second hide for HELD1 would show up in this list.
    EXPECT_THAT(ui.calls, ElementsAre("showLoader", "cancelLoader", "hideLoader", "showLoader",
                                      "hideLoader", "presentAlert:Invalid GSTIN"));
}

TEST_F(TaxpayerLookupTest, APlaceholderServiceSendsNothingAndOffersThePortal) {
    std::vector<std::string> opened;
    // The third argument pairs the portal's address with the function that opens it. Here that
    // function only records the address, so no browser starts.
    TaxpayerLookup lookup(context(), "https://lookup.velmora.invalid",
                          {"https://services.gst.gov.in/services/searchtp",
                           [&opened](const std::string& address) { opened.push_back(address); }});
    // The network counts as available in this test, so the refusal comes from the service address
    // alone.
    EXPECT_FALSE(lookup.search("27AAPFU0939F1ZV", "GSTverfyVC",
                               [this](const nlohmann::json& answer) { found.push_back(answer); }));

    EXPECT_EQ(ui.loaderShows, 0);
    EXPECT_EQ(queue.pendingCount(), 0u);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "GSTIN Lookup Not Set Up");
    EXPECT_FALSE(ui.alerts[0].message.empty());
    ASSERT_EQ(ui.alerts[0].actions.size(), 2u);
    EXPECT_EQ(ui.alerts[0].actions[1].title, "OK");
    // Tapping the action must hand over the portal address as configured, without the typed GSTIN.
    EXPECT_TRUE(ui.tapAlertAction("Search on GST Portal"));
    EXPECT_THAT(opened, ElementsAre("https://services.gst.gov.in/services/searchtp"));
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(requestLog().empty());
}
