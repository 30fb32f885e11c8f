#include "SandboxServices.h"

#include "cli/VelmoraSandboxLoopback.h"
#include "lookup/TaxpayerLookup.h"

#include <gmock/gmock.h>

using namespace velmora;
using testing::ElementsAre;

namespace {

class TaxpayerLookupTest : public test::SandboxServices {
protected:
    TaxpayerLookup lookupAt(const std::string& base) { return TaxpayerLookup(context(), base); }

    // Runs one search on "GSTverfyVC" and pumps the main queue until an outcome shows.
    bool search(const std::string& gstin, const std::string& base = {}) {
        TaxpayerLookup lookup = lookupAt(base.empty() ? sandbox.baseAddress() : base);
        bool sent = lookup.search(gstin, "GSTverfyVC", [this](const nlohmann::json& answer) {
            ui.calls.push_back("onFound");
            found.push_back(answer);
        });
        if (sent) {
            EXPECT_TRUE(
                test::pumpUntil(queue, [this] { return !found.empty() || !ui.alerts.empty(); }));
        }
        return sent;
    }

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

TEST_F(TaxpayerLookupTest, TransportFailureIsLoggedAndShownAsInvalidGstin) {
    EXPECT_TRUE(search("27AAPFU0939F1ZV", test::closedBaseAddress()));

    expectInvalidGstinAlert();
    auto lines = console.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("❌ Error: ", 0), 0u) << lines[0];
    EXPECT_FALSE(ui.loaderVisible);
}

TEST_F(TaxpayerLookupTest, WithoutNetworkNothingIsSent) {
    online = false;
    EXPECT_FALSE(search("27AAPFU0939F1ZV"));

    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "No Internet Connection");
    EXPECT_EQ(ui.alerts[0].message, "Please check your internet connection and try again.");
    EXPECT_EQ(ui.alerts[0].presenter, "GSTverfyVC");
    EXPECT_EQ(ui.loaderShows, 0);
    EXPECT_EQ(queue.pendingCount(), 0u);
    EXPECT_TRUE(requestLog().empty());
}

TEST_F(TaxpayerLookupTest, TypedTextCannotAddAParameter) {
    EXPECT_TRUE(search("&x=1#"));

    expectInvalidGstinAlert();
    EXPECT_THAT(requestLog(1),
                ElementsAre("GET /wisdom/rest/searchGstin?gstin=%26x%3D1%23 -> 200"));
}

TEST_F(TaxpayerLookupTest, TwoLookupsStartedTogetherBothComplete) {
    TaxpayerLookup lookup = lookupAt(sandbox.baseAddress());
    auto onFound = [this](const nlohmann::json& answer) { found.push_back(answer); };
    EXPECT_TRUE(lookup.search("27AAPFU0939F1ZV", "GSTverfyVC", onFound));
    EXPECT_TRUE(lookup.search("33AADCT5612H1ZL", "GSTverfyVC", onFound));

    ASSERT_TRUE(test::pumpUntil(queue, [this] { return found.size() == 2; }));
    std::set<std::string> gstins = {found[0]["gstin"], found[1]["gstin"]};
    EXPECT_EQ(gstins, (std::set<std::string>{"27AAPFU0939F1ZV", "33AADCT5612H1ZL"}));
}
