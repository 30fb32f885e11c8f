/*
 * Runs the HTTP client and the two facilities built on it against a real server on the loopback
 * address. A request goes out through getJson, which delivers through the queue that the test
 * pumps on its own thread, or through AFWrapper, which calls back on the network thread. The
 * server side records what arrived, so a test can compare both ends. Handlers are registered
 * first, then the server is started, then requests are sent. The mutex guards what the server's
 * threads share with the test: the recorded requests and the release flag.
 */
#include "LookupTestSupport.h"

#include "base/ManualQueue.h"
#include "cli/VelmoraSandboxLoopback.h"
#include "lookup/http/AFWrapper.h"
#include "lookup/http/HttpClient.h"
#include "lookup/http/JsonDecoding.h"
#include "lookup/http/NetworkManager.h"
#include "lookup/http/UrlEncoding.h"
#include "support/RecordingPlatform.h"

#include <curl/curl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <set>
#include <thread>

using namespace velmora;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// A copy taken on the server's thread, because the request itself is gone by the time a test
// looks. The line keeps the target as sent, while params holds the decoded query.
struct SeenRequest {
    std::string line; // "GET /target HTTP/1.1"
    std::multimap<std::string, std::string> headers;
    httplib::Params params;
};

// What one facility delivered: a value or an error, and on which thread.
struct Delivery {
    std::optional<nlohmann::json> value;
    std::optional<NetworkError> error;
    std::thread::id thread;
};

class HttpLayerTest : public testing::Test {
protected:
    HttpLayerTest() {
        // Runs ahead of routing for each request, so requests to paths without a handler are
        // recorded too. Returning Unhandled passes the request on to the registered handlers.
        server.server().set_pre_routing_handler([this](const httplib::Request& request,
                                                       httplib::Response&) {
            SeenRequest seen{
                request.method + " " + request.target + " " + request.version, {}, request.params};
            for (const auto& [name, value] : request.headers) {
                // cpp-httplib adds the peer's addresses as pseudo headers.
                if (name.rfind("REMOTE_", 0) != 0 && name.rfind("LOCAL_", 0) != 0)
                    seen.headers.emplace(name, value);
            }
            std::lock_guard lock(mutex);
            seen_.push_back(std::move(seen));
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // Binding here fixes the port, so url() works before the test calls start(). Port 0 lets
        // the system pick a free one.
        server.bind(0);
    }

    // The order matters. A held handler would wait forever without release(), and the server has
    // to stop in this body because its handlers use seen_ and released_, which are declared after
    // it and so are destroyed before it.
    ~HttpLayerTest() override {
        release();
        http.reset(); // abort what is still in flight before the server goes
        server.stop();
    }

    // Returns a copy made under the lock, so the caller can go through it while requests are still
    // arriving.
    std::vector<SeenRequest> seen() {
        std::lock_guard lock(mutex);
        return seen_;
    }

    std::string url(const std::string& target) { return server.baseAddress() + target; }

    // A handler that answers only once release() is called.
    void holdAnswersOf(const std::string& path) {
        server.server().Get(path, [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex);
            // Waiting gives up the mutex, so seen() and the recording of other requests go on
            // while the answer is held. The predicate also covers a release that came first: the
            // flag stays set and the handler answers at once.
            released_.wait(lock, [this] { return isReleased_; });
            response.set_content("{}", "application/json");
        });
    }
    void release() {
        {
            std::lock_guard lock(mutex);
            isReleased_ = true;
        }
        released_.notify_all();
    }

    void serve(const std::string& path, int status, const std::string& body) {
        // Status and body are captured by value, since the handler runs after serve() has returned
        // and its arguments may be gone.
        server.server().Get(path, [status, body](const httplib::Request&, httplib::Response& r) {
            r.status = status;
            r.set_content(body, "application/json");
        });
    }

    // Sends through getJson and waits for the main queue to deliver.
    Delivery getJson(const std::string& target, NetworkManager* manager = nullptr) {
        Delivery delivery;
        // No lock is needed for these locals: the callbacks run inside pumpUntil, on this same
        // thread.
        bool done = false;
        (manager ? *manager : network)
            .getJson(
                url(target), {},
                [&](const nlohmann::json& value) {
                    // The callbacks write into the same list as the recorded platform calls, which
                    // lets a test check whether the loader was hidden before or after the
                    // callback.
                    ui.calls.push_back("onSuccess");
                    delivery = {value, std::nullopt, std::this_thread::get_id()};
                    done = true;
                },
                [&](const NetworkError& error) {
                    ui.calls.push_back("onFailure");
                    delivery = {std::nullopt, error, std::this_thread::get_id()};
                    done = true;
                });
        EXPECT_TRUE(test::pumpUntil(queue, [&] { return done; }));
        return delivery;
    }

    // Fetches through AFWrapper and waits for its completion, wherever it runs.
    Delivery fetchObject(const std::string& target, AFWrapper* fetcher = nullptr) {
        // The completion runs on another thread, so the result crosses over through a promise,
        // which also makes the written data visible to the waiting test.
        std::promise<Delivery> promise;
        (fetcher ? *fetcher : wrapper)
            .fetchJsonObject(url(target), [&](std::optional<nlohmann::json> object,
                                              std::optional<NetworkError> error) {
                promise.set_value(
                    {std::move(object), std::move(error), std::this_thread::get_id()});
            });
        auto future = promise.get_future();
        // Ten seconds is longer than the wrapper's own limit of five, so a request that times out
        // arrives here as an error and does not fail the wait.
        EXPECT_EQ(future.wait_for(10s), std::future_status::ready);
        return future.get();
    }

    LoopbackHttpServer server;
    std::mutex mutex;
    ManualQueue queue;
    RecordingPlatformUi ui;
    test::ConsoleRecorder console;
    bool online = true;
    // Held by pointer so that a test can destroy the client early. It is declared ahead of network
    // and wrapper because both are built on *http, and neither may send anything once it is reset.
    std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>();
    // The connection check reads the online flag through this, so a test can change the flag after
    // construction.
    NetworkManager network{*http, queue, ui, [this] { return online; }, 5s};
    AFWrapper wrapper{*http, console.log(), 5s};

private:
    std::vector<SeenRequest> seen_;
    std::condition_variable released_;
    bool isReleased_ = false;
};

// Repeated header names collapse into one, so this shows which names were sent but not how often.
std::set<std::string> headerNames(const SeenRequest& request) {
    std::set<std::string> names;
    for (const auto& [name, value] : request.headers)
        names.insert(name);
    return names;
}

} // namespace

TEST_F(HttpLayerTest, GetJsonSendsAPlainGetAndDeliversOnTheMainQueue) {
    serve("/wisdom/rest/searchGstin", 200, R"({"status_code":1})");
    server.start();

    Delivery delivery = getJson("/wisdom/rest/searchGstin?gstin=27AAPFU0939F1ZV");

    ASSERT_TRUE(delivery.value);
    EXPECT_EQ(*delivery.value, nlohmann::json({{"status_code", 1}}));
    EXPECT_EQ(delivery.thread, std::this_thread::get_id());
    // On success the callback comes before the loader is hidden; on failure the order is the other
    // way round.
    EXPECT_THAT(ui.calls, ElementsAre("onSuccess", "hideLoader"));
    auto requests = seen();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].line, "GET /wisdom/rest/searchGstin?gstin=27AAPFU0939F1ZV HTTP/1.1");
    // The client's own fields only: nothing of the program's.
    EXPECT_THAT(headerNames(requests[0]),
                UnorderedElementsAre("Host", "Accept", "Accept-Encoding", "User-Agent"));
}

TEST_F(HttpLayerTest, AFWrapperAddsTheTwoCacheHeadersAndDeliversOnTheNetworkThread) {
    serve("/velmora/ads.json", 200, R"({"is_game":1})");
    server.start();

    Delivery delivery = fetchObject("/velmora/ads.json");

    ASSERT_TRUE(delivery.value);
    EXPECT_FALSE(delivery.error);
    EXPECT_EQ(*delivery.value, nlohmann::json({{"is_game", 1}}));
    // Whoever passes a completion to AFWrapper must expect it on a foreign thread and move to the
    // main queue before touching the interface.
    EXPECT_NE(delivery.thread, std::this_thread::get_id());
    auto requests = seen();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].line, "GET /velmora/ads.json HTTP/1.1");
    EXPECT_THAT(headerNames(requests[0]),
                UnorderedElementsAre("Host", "Accept", "Accept-Encoding", "User-Agent",
                                     "Cache-Control", "Pragma"));
    EXPECT_EQ(requests[0].headers.find("Cache-Control")->second,
              "no-cache, no-store, must-revalidate");
    EXPECT_EQ(requests[0].headers.find("Pragma")->second, "no-cache");
}

TEST_F(HttpLayerTest, BodiesAreDecodedByTheRulesOfEachFacility) {
    // Each row holds the outcome of the same body in both facilities: getJson takes any JSON
    // value, the wrapper only an object.
    struct Row {
        const char* what;
        int status;
        std::string body;
        std::optional<nlohmann::json> getJsonValue; // else a JSON decoding failure
        std::optional<nlohmann::json> objectValue;  // else the error below
        std::string objectErrorDomain;
        int objectErrorCode = 0;
    };
    const nlohmann::json notFound = {{"status_code", 0}};
    // A 404 with a JSON object is a value for both, so the status alone does not make a failure.
    // The array [1,2] is a value for getJson but a format error for the wrapper, and a bare 42
    // falls under the JSON domain instead. The last row nests 100000 brackets, which must end in
    // an error and not exhaust the stack.
    const Row rows[] = {
        {"404 with a JSON object", 404, R"({"status_code":0})", notFound, notFound, "", 0},
        {"array", 200, "[1,2]", nlohmann::json::array({1, 2}), std::nullopt, kInvalidFormatDomain,
         kInvalidFormatCode},
        {"bare number", 200, "42", nlohmann::json(42), std::nullopt, kJsonDomain,
         kJsonNotObjectOrArrayCode},
        {"bare string", 200, R"( "text" )", nlohmann::json("text"), std::nullopt, kJsonDomain,
         kJsonNotObjectOrArrayCode},
        {"empty body", 200, "", std::nullopt, std::nullopt, kNoDataDomain, kNoDataCode},
        {"HTML error page", 502, "<html>Bad Gateway</html>", std::nullopt, std::nullopt,
         kJsonDomain, 101},
        {"number past a double's range", 200, R"({"amount": 1e99999})", std::nullopt, std::nullopt,
         kJsonDomain, 406},
        {"brackets nested past the limit", 200, std::string(100000, '[') + std::string(100000, ']'),
         std::nullopt, std::nullopt, kJsonDomain, kJsonTooDeepCode},
    };
    // Each body gets its row number as path, and all are registered before the server starts.
    for (std::size_t i = 0; i < std::size(rows); ++i)
        serve("/body/" + std::to_string(i), rows[i].status, rows[i].body);
    server.start();

    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.what);
        // The call list belongs to the fixture, so calls of the previous row would otherwise spoil
        // the exact match below.
        ui.calls.clear();
        Delivery viaGetJson = getJson("/body/" + std::to_string(i));
        if (row.getJsonValue) {
            ASSERT_TRUE(viaGetJson.value);
            EXPECT_EQ(*viaGetJson.value, *row.getJsonValue);
            EXPECT_THAT(ui.calls, ElementsAre("onSuccess", "hideLoader"));
        } else {
            ASSERT_TRUE(viaGetJson.error);
            // For getJson each failing row is a JSON error, the empty body included, while the
            // wrapper gives the empty body a domain of its own.
            EXPECT_EQ(viaGetJson.error->domain, kJsonDomain);
            EXPECT_THAT(ui.calls, ElementsAre("hideLoader", "onFailure"));
        }

        Delivery viaWrapper = fetchObject("/body/" + std::to_string(i));
        if (row.objectValue) {
            ASSERT_TRUE(viaWrapper.value);
            EXPECT_FALSE(viaWrapper.error);
            EXPECT_EQ(*viaWrapper.value, *row.objectValue);
        } else {
            EXPECT_FALSE(viaWrapper.value);
            ASSERT_TRUE(viaWrapper.error);
            EXPECT_EQ(viaWrapper.error->domain, row.objectErrorDomain);
            EXPECT_EQ(viaWrapper.error->code, row.objectErrorCode);
        }
    }
}

TEST_F(HttpLayerTest, BodyLargerThanSixteenMebibytesFails) {
    const std::size_t limit = HttpClient::kMaxBodyBytes;
    // A JSON string of exactly the limit still arrives.
    std::string atLimit(limit, 'a');
    // The quotes replace the first and last letter, so the body stays at exactly 16777216 bytes
    // and the decoded string has two fewer.
    atLimit.front() = atLimit.back() = '"';
    serve("/at-limit", 200, atLimit);
    // A trailing space is valid after a JSON value, so this body of 16777217 bytes can fail only
    // because of its length.
    serve("/over-limit", 200, atLimit + " ");
    // Without a length announced, the limit is found while receiving.
    server.server().Get("/streamed", [limit](const httplib::Request&, httplib::Response& r) {
        // The counter is shared because the provider goes on being called after this handler has
        // returned.
        auto sent = std::make_shared<std::size_t>(0);
        r.set_chunked_content_provider("application/json",
                                       [limit, sent](std::size_t, httplib::DataSink& sink) {
                                           std::string chunk(1 << 20, ' ');
                                           // Chunks are 1 MiB and the test comes before the write.
                                           // With a limit of 16 MiB, 17 chunks are offered before
                                           // done(), so the body passes the limit and would
                                           // otherwise end normally.
                                           if (*sent > limit)
                                               sink.done();
                                           else
                                               sink.write(chunk.data(), chunk.size());
                                           *sent += chunk.size();
                                           // Returning false would break off the transfer and give
                                           // the client a different error.
                                           return true;
                                       });
    });
    server.start();

    Delivery atLimitDelivery = getJson("/at-limit");
    ASSERT_TRUE(atLimitDelivery.value);
    EXPECT_EQ(atLimitDelivery.value->get_ref<const std::string&>().size(), limit - 2);

    for (const char* target : {"/over-limit", "/streamed"}) {
        SCOPED_TRACE(target);
        Delivery delivery = getJson(target);
        ASSERT_TRUE(delivery.error);
        EXPECT_EQ(delivery.error->domain, kTransportDomain);
        // Both ways of finding the excess, from the announced length and while receiving, have to
        // give the same code.
        EXPECT_EQ(delivery.error->code, CURLE_FILESIZE_EXCEEDED);
        EXPECT_EQ(delivery.error->description, "The response body is larger than 16 MiB.");
        Delivery object = fetchObject(target);
        ASSERT_TRUE(object.error);
        EXPECT_EQ(object.error->code, CURLE_FILESIZE_EXCEEDED);
    }
}

TEST_F(HttpLayerTest, AServerThatNeverAnswersTimesOut) {
    holdAnswersOf("/silent");
    server.start();
    // These two share the fixture's client and differ in the time-out, so the test takes about 600
    // ms and not ten seconds. The handler stays held until the fixture is torn down.
    NetworkManager quickNetwork(
        *http, queue, ui, [] { return true; }, 300ms);
    AFWrapper quickWrapper(*http, console.log(), 300ms);

    Delivery delivery = getJson("/silent", &quickNetwork);
    ASSERT_TRUE(delivery.error);
    EXPECT_EQ(delivery.error->domain, kTransportDomain);
    EXPECT_EQ(delivery.error->code, CURLE_OPERATION_TIMEDOUT);
    EXPECT_THAT(ui.calls, ElementsAre("hideLoader", "onFailure"));

    Delivery object = fetchObject("/silent", &quickWrapper);
    ASSERT_TRUE(object.error);
    EXPECT_EQ(object.error->code, CURLE_OPERATION_TIMEDOUT);
}

TEST_F(HttpLayerTest, ASlowRequestDoesNotHoldUpAnother) {
    holdAnswersOf("/slow");
    serve("/fast", 200, "true");
    server.start();
    bool slowDone = false;
    // Called directly, because the helper would pump until this request is done, and it is not
    // answered before release().
    network.getJson(
        url("/slow"), {}, [&](const nlohmann::json&) { slowDone = true; },
        [&](const NetworkError&) { slowDone = true; });

    Delivery fast = getJson("/fast");
    ASSERT_TRUE(fast.value);
    EXPECT_EQ(*fast.value, true);
    // Pumping for the fast answer would also have run the slow callback had it been queued, so
    // false here means the slow request is still out.
    EXPECT_FALSE(slowDone);

    release();
    // Either callback sets the flag, so this checks only that the held request ends, not how.
    EXPECT_TRUE(test::pumpUntil(queue, [&] { return slowDone; }));
}

TEST_F(HttpLayerTest, TypedTextArrivesAsOneQueryValue) {
    serve("/wisdom/rest/searchGstin", 200, R"({"status_code":0})");
    server.start();

    // Left as typed, the & would begin a second parameter and the # would cut off the rest as a
    // fragment. Encoded, the text becomes %26x%3D1%23 and the server decodes it back to one value.
    getJson("/wisdom/rest/searchGstin?gstin=" + percentEncodeComponent("&x=1#"));
    // A space left in the address is encoded by the client on the way out. It does not replace
    // percentEncodeComponent, since & and # have a meaning of their own in a URL.
    getJson("/wisdom/rest/searchGstin?q=a b");

    auto requests = seen();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].line, "GET /wisdom/rest/searchGstin?gstin=%26x%3D1%23 HTTP/1.1");
    ASSERT_EQ(requests[0].params.size(), 1u);
    EXPECT_EQ(requests[0].params.begin()->first, "gstin");
    EXPECT_EQ(requests[0].params.begin()->second, "&x=1#");
    EXPECT_EQ(requests[1].line, "GET /wisdom/rest/searchGstin?q=a%20b HTTP/1.1");
}

TEST_F(HttpLayerTest, WithoutNetworkGetJsonSendsNothingAndCallsNeitherCallback) {
    serve("/anything", 200, "{}");
    server.start();
    online = false;
    bool called = false;
    // The loader is shown first, so that the check below proves getJson hid it.
    ui.showLoader();

    // The getJson helper cannot be used here: it waits for a callback, and none comes.
    network.getJson(
        url("/anything"), {}, [&](const nlohmann::json&) { called = true; },
        [&](const NetworkError&) { called = true; });

    // Checked before the queue is pumped, so hiding the loader and showing the alert must happen
    // within the call itself.
    EXPECT_FALSE(ui.loaderVisible);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].title, "Alert");
    EXPECT_EQ(ui.alerts[0].message, "Please check your internet connection and try again.");
    EXPECT_EQ(ui.alerts[0].presenter, "root"); // the key window's root screen
    ASSERT_EQ(ui.alerts[0].actions.size(), 1u);
    EXPECT_EQ(ui.alerts[0].actions[0].title, "OK");
    // Waiting a little gives a wrongly sent request time to deliver something, which makes the two
    // checks below meaningful.
    EXPECT_FALSE(queue.waitAndRun(200ms));
    EXPECT_FALSE(called);
    EXPECT_TRUE(seen().empty());
}

TEST_F(HttpLayerTest, TransportFailuresReachTheFailureCallbackAndTheCompletion) {
    // Nothing accepts connections at this address, so the failure comes from connecting and no
    // HTTP status is involved.
    std::string closed = test::closedBaseAddress();
    bool failed = false;
    std::optional<NetworkError> error;
    network.getJson(
        closed + "/wisdom/rest/searchGstin?gstin=X", {}, [&](const nlohmann::json&) {},
        [&](const NetworkError& e) {
            error = e;
            failed = true;
        });
    ASSERT_TRUE(test::pumpUntil(queue, [&] { return failed; }));
    EXPECT_EQ(error->domain, kTransportDomain);
    EXPECT_EQ(error->code, CURLE_COULDNT_CONNECT);
    EXPECT_FALSE(error->description.empty());

    std::promise<std::optional<NetworkError>> completion;
    wrapper.fetchJsonObject(closed + "/velmora/ads.json",
                            [&](std::optional<nlohmann::json>, std::optional<NetworkError> e) {
                                completion.set_value(e);
                            });
    auto wrapperError = completion.get_future().get();
    ASSERT_TRUE(wrapperError);
    EXPECT_EQ(wrapperError->code, CURLE_COULDNT_CONNECT);
}

TEST_F(HttpLayerTest, AnAddressThatIsNoUrlIsOnlyLogged) {
    // An empty text, one with spaces, and a path without scheme or host.
    const std::string addresses[] = {"", "not an address", "velmora/ads.json"};
    for (const auto& address : addresses) {
        bool called = false;
        wrapper.fetchJsonObject(address, [&](auto, auto) { called = true; });
        // A caller that waits for the completion would wait forever on such an address, since
        // neither a value nor an error is passed on.
        EXPECT_FALSE(called) << address;
    }
    auto lines = console.lines();
    ASSERT_EQ(lines.size(), std::size(addresses));
    EXPECT_EQ(lines[1], "❌ Error: Invalid URL: not an address");
}

TEST_F(HttpLayerTest, AServerWithAnUntrustedCertificateIsRefused) {
    // A self-signed certificate that is valid for 127.0.0.1 in every other respect.
    auto dir =
        std::filesystem::temp_directory_path() / ("velmora-tls-" + std::to_string(::getpid()));
    // The process number in the name keeps test runs at the same time from overwriting each
    // other's key and certificate.
    std::filesystem::create_directories(dir);
    // The address is also given as subjectAltName, so the host matches and only the missing trust
    // is left to object to. With -nodes the key has no passphrase, and the server can load it
    // unattended. The openssl tool must be on the path.
    std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
                          " -addext subjectAltName=IP:127.0.0.1 -keyout " +
                          (dir / "key.pem").string() + " -out " + (dir / "cert.pem").string() +
                          " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "openssl could not make a certificate";
    httplib::SSLServer tls((dir / "cert.pem").c_str(), (dir / "key.pem").c_str());
    ASSERT_TRUE(tls.is_valid());
    tls.Get("/tls", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("{}", "application/json");
    });
    int port = tls.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { tls.listen_after_bind(); });
    // Waits until the server is listening, so that the request meets it and the later stop() acts
    // on a running server.
    while (!tls.is_running())
        std::this_thread::yield();

    bool failed = false;
    std::optional<NetworkError> error;
    network.getJson(
        "https://127.0.0.1:" + std::to_string(port) + "/tls", {}, [&](const nlohmann::json&) {},
        [&](const NetworkError& e) {
            error = e;
            failed = true;
        });
    // EXPECT and not ASSERT: leaving the test here would destroy a thread that is still joinable,
    // which ends the program. The fatal checks follow after join().
    EXPECT_TRUE(test::pumpUntil(queue, [&] { return failed; }));
    tls.stop();
    serving.join();
    std::filesystem::remove_all(dir);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, CURLE_PEER_FAILED_VERIFICATION);
}

// The program's teardown: the client goes before the queue and the platform its completions
// use, so a request still out then must end without reaching either.
TEST_F(HttpLayerTest, ARequestInFlightWhenTheClientGoesReachesNothing) {
    holdAnswersOf("/slow");
    server.start();
    bool called = false;
    network.getJson(
        url("/slow"), {}, [&](const nlohmann::json&) { called = true; },
        [&](const NetworkError&) { called = true; });
    // Waits up to about five seconds for the server to see the request. Without this the client
    // could be destroyed before anything was sent, and the test would prove nothing.
    for (int waited = 0; seen().empty() && waited < 5000; ++waited)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(seen().size(), 1u);

    // The client goes before release(). The other way round, the answer could arrive first and
    // queue a delivery.
    http.reset();
    release();

    // The queue is deliberately not pumped: no delivery may even be waiting in it.
    EXPECT_EQ(queue.pendingCount(), 0u);
    EXPECT_FALSE(called);
    // Not even the loader is hidden, because the platform may already be gone at this point of a
    // teardown.
    EXPECT_TRUE(ui.calls.empty());
}
