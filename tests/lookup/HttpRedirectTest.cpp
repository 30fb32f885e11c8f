/*
 * Checks which redirects the HTTP client follows, first through the policy function alone and then
 * with real requests. Two servers on different loopback addresses play the service and a foreign
 * host; a request starts at the service, and its handlers redirect onward, in some cases after a
 * pause. The outcome comes back through a promise as either a response or an error. The pauses and
 * the time-outs in the tests depend on each other and have to be changed together.
 */
#include "cli/VelmoraSandboxLoopback.h"
#include "lookup/http/HttpClient.h"
#include "lookup/http/RedirectPolicy.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

using namespace velmora;
using namespace std::chrono_literals;

TEST(RedirectPolicy, OnlyHttpsOrTheLoopbackSandboxOnItsOwnHost) {
    struct Row {
        const char* from;
        const char* to;
        bool allowed;
    };
    // An https target is accepted in the first two rows, whatever the start. A plain http target
    // needs a start that is also http, on a loopback host, with the same host and port. Thus
    // localhost and localhost:80 match, because 80 is the default port, while 8765 to 8766 does
    // not. Going from https down to http is refused even on the same address.
    const Row rows[] = {
        {"https://lookup.example/a", "https://other.example/b", true},
        {"http://127.0.0.1:8765/a", "https://lookup.example/b", true},
        {"http://127.0.0.1:8765/a", "http://127.0.0.1:8765/b?x=1", true},
        {"http://localhost/a", "http://localhost:80/b", true},
        {"http://[::1]:9/a", "http://[::1]:9/b", true},
        {"https://lookup.example/a", "http://lookup.example/a", false},
        {"https://127.0.0.1:8765/a", "http://127.0.0.1:8765/a", false},
        {"http://127.0.0.1:8765/a", "http://127.0.0.2:8765/a", false},
        {"http://127.0.0.1:8765/a", "http://127.0.0.1:8766/a", false},
        {"http://127.0.0.1:8765/a", "http://lookup.example/a", false},
        {"http://lookup.example/a", "http://lookup.example/b", false},
        {"http://127.0.0.1:8765/a", "ftp://127.0.0.1/a", false},
        {"http://127.0.0.1:8765/a", "file:///etc/passwd", false},
        {"http://127.0.0.1:8765/a", "not an address", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.from) + " -> " + row.to);
        EXPECT_EQ(isRedirectAllowed(row.from, row.to), row.allowed);
    }
}

namespace {

// Two loopback hosts: the service on 127.0.0.1 and somebody else on 127.0.0.2.
class HttpRedirectTest : public testing::Test {
protected:
    HttpRedirectTest() {
        // /hop/N redirects to /hop/N-1; /hop/0 answers.
        service.server().Get(
            R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
                // The pattern admits digits only, so stoi gets a number. /hop/5 leads to five
                // redirects and six requests.
                int left = std::stoi(request.matches[1]);
                if (left == 0)
                    response.set_content(R"({"arrived":true})", "application/json");
                else
                    response.set_redirect("/hop/" + std::to_string(left - 1));
            });
        // /slow/N waits a while, then redirects to /slow/N-1; /slow/0 answers.
        service.server().Get(
            R"(/slow/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
                std::this_thread::sleep_for(kSlowHop);
                int left = std::stoi(request.matches[1]);
                if (left == 0)
                    response.set_content(R"({"arrived":true})", "application/json");
                else
                    response.set_redirect("/slow/" + std::to_string(left - 1));
            });
        // A first hop that takes most of a time-out, then a second as slow.
        service.server().Get("/uneven/first", [](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(kUnevenHop);
            r.set_redirect("/uneven/second");
        });
        service.server().Get("/uneven/second", [](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(kUnevenHop);
            r.set_content(R"({"arrived":true})", "application/json");
        });
        other.server().Get("/elsewhere", [this](const httplib::Request&, httplib::Response& r) {
            // Counted on the server's thread and read by the test, hence the atomic counter.
            ++otherRequests;
            r.set_content(R"({"arrived":true})", "application/json");
        });
        service.bind(0);
        if (other.bind(0) < 0)
            ADD_FAILURE() << "127.0.0.2 cannot be bound";
        service.server().Get("/away", [this](const httplib::Request&, httplib::Response& r) {
            r.set_redirect(other.baseAddress() + "/elsewhere");
        });
        service.start();
        other.start();
    }

    // /slow/3 pauses four times, 2800 ms in all, against a time-out of 1400 ms that any single
    // pause fits into.
    static constexpr auto kSlowHop = 700ms;
    // Of a 1200 ms time-out the first pause leaves 300 ms, too little for the second. Given a
    // fresh 1200 ms, the second hop would succeed, so this value must stay below the time-out but
    // above half of it.
    static constexpr auto kUnevenHop = 900ms;

    HttpResult get(const std::string& url, std::chrono::milliseconds timeout = 5s) {
        std::promise<HttpResult> promise;
        http.send({url, {}, timeout},
                  [&](HttpResult result) { promise.set_value(std::move(result)); });
        auto future = promise.get_future();
        // The wait is longer than the default time-out of five seconds, so a request that times
        // out still comes back as a result.
        EXPECT_EQ(future.wait_for(10s), std::future_status::ready);
        return future.get();
    }

    LoopbackHttpServer service{"127.0.0.1"};
    LoopbackHttpServer other{"127.0.0.2"};
    std::atomic<int> otherRequests = 0;
    // Declared last and so destroyed first: the client is gone before the servers and the counter
    // are.
    HttpClient http;
};

} // namespace

TEST_F(HttpRedirectTest, FollowsUpToFiveRedirectsOnTheSameLoopbackHost) {
    auto five = get(service.baseAddress() + "/hop/5");
    // The fatal check guards the std::get calls below, which throw when the result holds the other
    // type.
    ASSERT_TRUE(std::holds_alternative<HttpResponse>(five));
    EXPECT_EQ(std::get<HttpResponse>(five).status, 200);
    EXPECT_EQ(std::get<HttpResponse>(five).body, R"({"arrived":true})");

    // One redirect more than allowed turns the whole request into an error; the last redirect
    // answer is not handed out as a response.
    auto six = get(service.baseAddress() + "/hop/6");
    ASSERT_TRUE(std::holds_alternative<NetworkError>(six));
    EXPECT_EQ(std::get<NetworkError>(six).code, CURLE_TOO_MANY_REDIRECTS);
}

// Each hop takes less than the time-out, all of them together more: the time-out is for the
// request, not for each hop.
TEST_F(HttpRedirectTest, TheTimeOutCoversEveryHopTogether) {
    auto result = get(service.baseAddress() + "/slow/3", 2 * kSlowHop);
    ASSERT_TRUE(std::holds_alternative<NetworkError>(result));
    EXPECT_EQ(std::get<NetworkError>(result).code, CURLE_OPERATION_TIMEDOUT);
}

// The first hop leaves a third of the time-out; the second, as slow as the first, must be cut off
// when that third is over, not be given a whole time-out of its own.
TEST_F(HttpRedirectTest, AHopAfterASlowOneHasOnlyTheTimeLeft) {
    auto result = get(service.baseAddress() + "/uneven/first", 1200ms);
    ASSERT_TRUE(std::holds_alternative<NetworkError>(result));
    EXPECT_EQ(std::get<NetworkError>(result).code, CURLE_OPERATION_TIMEDOUT);
}

TEST_F(HttpRedirectTest, ACleartextRedirectToAnotherHostIsNotFollowed) {
    auto result = get(service.baseAddress() + "/away");
    ASSERT_TRUE(std::holds_alternative<NetworkError>(result));
    EXPECT_EQ(std::get<NetworkError>(result).domain, kTransportDomain);
    // Has to be read before the next request, which raises the counter itself. Zero shows that the
    // redirect was refused before anything was sent to the other host.
    EXPECT_EQ(otherRequests, 0);
    // The other host itself answers, so only the redirect was refused.
    EXPECT_TRUE(std::holds_alternative<HttpResponse>(get(other.baseAddress() + "/elsewhere")));
}
