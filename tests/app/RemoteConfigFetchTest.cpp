// The configuration file fetched from the sandbox over real HTTP: what is stored, when the
// forced-update alert shows, and that bad answers and silent servers change nothing.

#include "app/RemoteConfigFetch.h"
#include "base/ManualQueue.h"
#include "base/NotificationCenter.h"
#include "base/NotificationNames.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "cli/VelmoraSandboxLoopback.h"
#include "cli/VelmoraSandboxServer.h"
#include "lookup/http/AFWrapper.h"
#include "lookup/http/HttpClient.h"
#include "support/RecordingPlatform.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <ostream>

using namespace velmora;
using namespace std::chrono_literals;

namespace {

constexpr const char* kStore = "https://store.velmora.invalid/app/velmora";

// Runs real fetches against a local sandbox server and keeps the rest in hand: the store is in
// memory, the queue runs when the test says so, and ui and console record. An answer is applied in
// a task on that queue, so tests fetch, run the queue, then look.
class RemoteConfigFetchTest : public testing::Test {
protected:
    SandboxServer sandbox;
    // Held by pointer so that TearDown can close the client before the server stops; fetcher is
    // built from it and so comes after it.
    std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>();
    AFWrapper fetcher{*http, {}, 2s};
    ManualQueue queue;
    PreferenceStore store{PreferenceStore::InMemory{}};
    NotificationCenter notifications;
    RecordingPlatformUi ui;
    std::vector<std::string> console;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(sandbox.load(std::string(testpaths::fixtures()) + "/sandbox", error)) << error;
        // Port 0 lets the system pick a free one, so parallel runs do not collide; a positive
        // result is the port bound.
        ASSERT_GT(sandbox.bind(0), 0);
        sandbox.start();
        ui.keyWindowAnswer = KeyWindow{"homeScreen"};
        // What an earlier fetch left.
        store.set(PreferenceKey::isGame, Value(1));
        store.set(PreferenceKey::sideLink, Value("https://games.velmora.invalid/side"));
        store.set(PreferenceKey::homeLink, Value("https://games.velmora.invalid/home"));
    }
    void TearDown() override {
        http.reset(); // its kept-alive connections would hold the server's stop up
        sandbox.stop();
    }

    RemoteConfigFetch fetchFrom(const std::string& base, const std::string& ownVersion = "2.5") {
        return RemoteConfigFetch({fetcher, queue, store, notifications, ui,
                                  [this](const std::string& line) { console.push_back(line); },
                                  base, "iOS_version", ownVersion, kStore});
    }
    // One fetch from the sandbox, run until its answer has been applied.
    void fetchAnswer(const std::string& body, const std::string& ownVersion = "2.5",
                     int status = 200, const char* type = "application/json") {
        sandbox.setConfiguration({status, type, body});
        fetchFrom(sandbox.baseAddress(), ownVersion).fetch();
        // Waits for the answer to be queued, then applies it here on the test's thread. A failed
        // ASSERT leaves just this helper, so the test goes on to its own checks.
        ASSERT_TRUE(queue.waitAndRun());
    }
    void expectStoreUnchanged() {
        EXPECT_EQ(store.integerValue(PreferenceKey::isGame), 1);
        EXPECT_EQ(store.stringValue(PreferenceKey::sideLink), "https://games.velmora.invalid/side");
        EXPECT_EQ(store.stringValue(PreferenceKey::homeLink), "https://games.velmora.invalid/home");
    }
};

// An empty stored means the key must be gone afterwards, not just unchanged: SetUp has put a 1
// there.
struct GameCase {
    const char* name;
    const char* body;
    std::optional<std::int64_t> stored;
    friend void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }
};

class GameSwitch : public RemoteConfigFetchTest, public testing::WithParamInterface<GameCase> {};

TEST_P(GameSwitch, StoresIsGameOnlyAsAWholeNumber) {
    fetchAnswer(GetParam().body);
    if (GetParam().stored)
        EXPECT_EQ(store.integerValue(PreferenceKey::isGame), *GetParam().stored);
    else
        EXPECT_FALSE(store.has(PreferenceKey::isGame));
    EXPECT_TRUE(ui.alerts.empty());
}

// The number 1 and the text "1" are both stored as 1. The texts "1.0", " 1" and "yes", a null and
// 0.5 remove the key, whereas a file without the member stores 0.
INSTANTIATE_TEST_SUITE_P(
    Answers, GameSwitch,
    testing::Values(GameCase{"number_1", R"({"is_game": 1})", 1},
                    GameCase{"string_1", R"({"is_game": "1"})", 1},
                    GameCase{"string_1_0", R"({"is_game": "1.0"})", {}},
                    GameCase{"leading_blank", R"({"is_game": " 1"})", {}},
                    GameCase{"yes", R"({"is_game": "yes"})", {}},
                    GameCase{"null", R"({"is_game": null})", {}},
                    GameCase{"fraction", R"({"is_game": 0.5})", {}},
                    GameCase{"missing", R"({"home_link": "https://games.velmora.invalid/x"})", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigFetchTest, TheSandboxFixtureSwitchesTheGameOffAndEmptiesTheLinks) {
    std::string error;
    ASSERT_TRUE(
        sandbox.loadConfiguration(std::string(testpaths::fixtures()) + "/sandbox/ads.json", error));
    // The screens showing a game entry are told, once the values are stored.
    std::vector<std::optional<std::int64_t>> told;
    // Reads the store at the moment of the notice, so the 0 in told, in place of SetUp's 1, proves
    // that storing comes first; the single entry shows that one fetch gives one notice.
    notifications.addObserver(this, NotificationName::configurationStored, [&](const auto&) {
        told.push_back(store.integerValue(PreferenceKey::isGame));
    });
    fetchFrom(sandbox.baseAddress()).fetch();
    ASSERT_TRUE(queue.waitAndRun());
    // The observer writes to the local vector told, so it must be gone before the test returns.
    notifications.removeObserver(this);
    EXPECT_EQ(told, (std::vector<std::optional<std::int64_t>>{0}));
    EXPECT_EQ(store.integerValue(PreferenceKey::isGame), 0);
    EXPECT_EQ(store.stringValue(PreferenceKey::sideLink), "");
    EXPECT_EQ(store.stringValue(PreferenceKey::homeLink), "");
    EXPECT_TRUE(console.empty());
}

struct VersionCase {
    const char* name;
    const char* body;
    const char* own;
    bool alert;
    friend void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }
};

class ForcedUpdateOverHttp : public RemoteConfigFetchTest,
                             public testing::WithParamInterface<VersionCase> {};

TEST_P(ForcedUpdateOverHttp, AlertsOnlyWhenTheOwnVersionIsBelow) {
    fetchAnswer(GetParam().body, GetParam().own);
    EXPECT_EQ(ui.alerts.size(), GetParam().alert ? 1u : 0u);
    if (GetParam().alert) {
        EXPECT_EQ(ui.alerts[0].title, "\"Velmora\" needs to be updated");
        EXPECT_TRUE(ui.tapAlertAction("Update"));
        EXPECT_EQ(ui.opened, std::vector<std::string>{kStore});
    }
}

// Versions are compared as numbers in single precision. 2.10 reads as 2.1, which is below 2.9, so
// no alert shows; 2.50000001 rounds to 2.5 and counts as equal. A lower-case yes does not force an
// update. A version that is missing, or an own one such as 2.5.1 that is no number, shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Versions, ForcedUpdateOverHttp,
    testing::Values(VersionCase{"remote_2_6_own_2_5",
                                R"({"force_update":"Yes","iOS_version":"2.6"})", "2.5", true},
                    VersionCase{"remote_2_5_own_2_5",
                                R"({"force_update":"Yes","iOS_version":"2.5"})", "2.5", false},
                    VersionCase{"remote_2_10_own_2_9",
                                R"({"force_update":"Yes","iOS_version":"2.10"})", "2.9", false},
                    VersionCase{"beyond_single_precision",
                                R"({"force_update":"Yes","iOS_version":"2.50000001"})", "2.5",
                                false},
                    VersionCase{"force_yes_lower_case",
                                R"({"force_update":"yes","iOS_version":"2.6"})", "2.5", false},
                    VersionCase{"version_missing", R"({"force_update":"Yes"})", "2.5", false},
                    VersionCase{"own_version_not_a_number",
                                R"({"force_update":"Yes","iOS_version":"2.6"})", "2.5.1", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Found while a pushed screen covers the root, the alert waits and shows once the root shows
// again, without another activation; activations meanwhile add no second alert.
TEST_F(RemoteConfigFetchTest, AnAlertFoundWhileTheRootIsCoveredShowsWhenItIsUncovered) {
    // The second member says that a pushed screen covers the root.
    ui.keyWindowAnswer = KeyWindow{"homeScreen", true};
    sandbox.setConfiguration(
        {200, "application/json", R"({"is_game":0,"force_update":"Yes","iOS_version":"2.6"})"});
    // Kept in a variable, unlike in fetchAnswer, because the same object fetches three times, as
    // one activation after another.
    RemoteConfigFetch config = fetchFrom(sandbox.baseAddress());
    config.fetch();
    ASSERT_TRUE(queue.waitAndRun());
    EXPECT_TRUE(ui.alerts.empty());
    // Just the alert waits; the values of the same answer are stored at once.
    EXPECT_EQ(store.integerValue(PreferenceKey::isGame), 0);
    config.fetch();
    ASSERT_TRUE(queue.waitAndRun());
    // Time passing is not enough while the root is covered, and the second fetch must not leave a
    // second alert waiting.
    queue.advance(5);
    EXPECT_TRUE(ui.alerts.empty());
    ui.keyWindowAnswer = KeyWindow{"homeScreen", false};
    // One more step of the queue's clock is enough to find the root uncovered, with no fetch in
    // between.
    queue.advance(1);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].presenter, "homeScreen");
    queue.advance(5);
    EXPECT_EQ(ui.alerts.size(), 1u);
    // Shown, the next activation still brings it back while the versions call for it.
    config.fetch();
    ASSERT_TRUE(queue.waitAndRun());
    EXPECT_EQ(ui.alerts.size(), 2u);
}

struct BadCase {
    const char* name;
    int status;
    const char* type;
    std::string body;
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class BadAnswer : public RemoteConfigFetchTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadAnswer, ChangesNothingAndShowsNothing) {
    const BadCase& c = GetParam();
    // The own version 1.0 is below the 9 that some of these bodies ask for, so a body applied in
    // part could show itself by an alert.
    fetchAnswer(c.body, "1.0", c.status, c.type);
    expectStoreUnchanged();
    EXPECT_TRUE(ui.alerts.empty());
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0].rfind("❌ Error: ", 0), 0u) << console[0];
}

// Both bodies with a nested value carry a forced update beside it, so the refusal has to cover the
// whole file and not the one member. In the last case the padding alone is as long as
// kMaxBodyBytes, and the JSON around it takes the body over the limit.
INSTANTIATE_TEST_SUITE_P(
    Answers, BadAnswer,
    testing::Values(
        BadCase{"html_error_page", 500, "text/html",
                "<html><body><h1>500 Internal Server Error</h1></body></html>"},
        BadCase{"array", 200, "application/json", R"([{"is_game":0}])"},
        BadCase{"bare_string", 200, "application/json", R"("is_game")"},
        BadCase{"empty_body", 200, "application/json", ""},
        BadCase{"list_in_a_member", 200, "application/json",
                R"({"is_game":[0],"force_update":"Yes","iOS_version":"9"})"},
        BadCase{"object_in_a_member", 200, "application/json",
                R"({"is_game":0,"home_link":{"url":"x"},"force_update":"Yes","iOS_version":"9"})"},
        BadCase{"over_the_size_limit", 200, "application/json",
                R"({"is_game":0,"pad":")" + std::string(HttpClient::kMaxBodyBytes, 'x') + R"("})"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinkCase {
    const char* name;
    std::string body;
    const char* said; // the console line, after "❌ Error: "
    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

class WrongLink : public RemoteConfigFetchTest, public testing::WithParamInterface<LinkCase> {};

// A link that is no web address refuses the whole file, as a member of the wrong kind does, and
// the console line says what was wrong without repeating the link's bytes.
TEST_P(WrongLink, RefusesTheFileAndSaysWhy) {
    const LinkCase& c = GetParam();
    fetchAnswer(c.body);
    expectStoreUnchanged();
    EXPECT_TRUE(ui.alerts.empty());
    ASSERT_EQ(console.size(), 1u);
    // Compares the whole line, so no piece of the link can slip into it unnoticed.
    EXPECT_EQ(console[0], std::string("❌ Error: ") + c.said);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WrongLink,
    testing::Values(
        LinkCase{
            "escape_sequence",
            R"({"is_game":1,"home_link":"https://games.velmora.invalid/\u001b[2J\u001b[31mx"})",
            "The configuration file's home_link holds a control character."},
        LinkCase{"c1_control",
                 R"({"is_game":1,"side_link":"https://games.velmora.invalid/\u009b31m"})",
                 "The configuration file's side_link holds a control character."},
        LinkCase{"javascript", R"x({"is_game":1,"side_link":"javascript:alert(1)"})x",
                 "The configuration file's side_link is not an http or https address."},
        LinkCase{"data", R"({"is_game":1,"home_link":"data:text/html,<b>x</b>"})",
                 "The configuration file's home_link is not an http or https address."},
        LinkCase{"no_host", R"({"is_game":1,"home_link":"https://"})",
                 "The configuration file's home_link is not an http or https address."},
        LinkCase{"too_long",
                 R"({"is_game":1,"home_link":"https://games.velmora.invalid/)" +
                     std::string(2048, 'a') + R"("})",
                 "The configuration file's home_link is longer than 2048 characters."},
        LinkCase{"list", R"({"is_game":[1]})",
                 "The configuration file holds a list or an object where a value belongs."}),
    [](const auto& info) { return std::string(info.param.name); });

// The handler holds the request until the test releases it, so the client's 300 ms limit has to
// end the wait. Its body asks for an update to 9, which would raise an alert over version 1.0 if
// it were applied.
TEST_F(RemoteConfigFetchTest, AServerThatNeverAnswersChangesNothing) {
    LoopbackHttpServer silent;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    silent.server().Get("/velmora/ads.json", [&](const httplib::Request&, httplib::Response& r) {
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return release; });
        r.set_content(R"({"is_game":0,"force_update":"Yes","iOS_version":"9"})",
                      "application/json");
    });
    ASSERT_GT(silent.bind(0), 0);
    silent.start();
    const AFWrapper impatient(*http, {}, 300ms);
    RemoteConfigFetch({impatient, queue, store, notifications, ui,
                       [this](const std::string& line) { console.push_back(line); },
                       silent.baseAddress(), "iOS_version", "1.0", kStore})
        .fetch();
    ASSERT_TRUE(queue.waitAndRun());
    expectStoreUnchanged();
    EXPECT_TRUE(ui.alerts.empty());
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0].rfind("❌ Error: ", 0), 0u) << console[0];
    {
        // Set under the handler's mutex, so the handler cannot miss the change between its check
        // and its sleep.
        std::lock_guard lock(mutex);
        release = true;
    }
    // The order from here counts: the handler must be let go and the client's connection closed,
    // or stopping the server would wait for them. The server stops before the locals the handler
    // refers to are destroyed. TearDown's second reset finds an empty pointer and does nothing.
    released.notify_all();
    http.reset();
    silent.stop();
}

// No task is queued within 200 ms and no error line is written, which tells a fetch that was not
// attempted from one that failed.
TEST_F(RemoteConfigFetchTest, APlaceholderServerIsNeverAsked) {
    fetchFrom("https://config.velmora.invalid").fetch();
    EXPECT_FALSE(queue.waitAndRun(200ms));
    expectStoreUnchanged();
    EXPECT_TRUE(console.empty());
}

// SetUp stores 1, the first answer makes it 0 and the second, the text "2", makes it 2, so the
// final value can come from the second answer alone.
TEST_F(RemoteConfigFetchTest, AnswersAppliedAfterTheFetcherIsGoneStillLand) {
    // Each activation starts its own fetch; the last answer to arrive wins.
    sandbox.setConfiguration({200, "application/json", R"({"is_game":0})"});
    fetchFrom(sandbox.baseAddress()).fetch(); // the fetch object goes at once
    ASSERT_TRUE(queue.waitAndRun());
    sandbox.setConfiguration({200, "application/json", R"({"is_game":"2"})"});
    fetchFrom(sandbox.baseAddress()).fetch();
    ASSERT_TRUE(queue.waitAndRun());
    EXPECT_EQ(store.integerValue(PreferenceKey::isGame), 2);
}

} // namespace
