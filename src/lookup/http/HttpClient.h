#pragma once

#include "lookup/http/NetworkError.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

struct HttpRequest {
    std::string url;
    // Header fields of the caller's own, on top of the client's defaults (Host, Accept,
    // Accept-Encoding, User-Agent).
    std::vector<std::pair<std::string, std::string>> headers;
    // For the whole request, redirects included.
    std::chrono::milliseconds timeout = std::chrono::seconds(120);
};

struct HttpResponse {
    long status = 0;
    std::string body;
};

using HttpResult = std::variant<HttpResponse, NetworkError>;

// GET requests over libcurl on one worker thread of its own, several at once. The completion
// of each request runs on that worker thread. TLS peer and host verification are always on,
// only http and https are spoken, redirects are followed as RedirectPolicy.h allows (at most
// kMaxRedirects, never from https to http), nothing is cached, and a body larger
// than kMaxBodyBytes fails the request instead of filling memory. Destroying the client aborts
// the requests still in flight without calling their completions. libcurl is loaded, and the
// worker started, with the first request (Curl.h); where libcurl cannot be loaded, every
// completion runs at once, on the sender's thread, with a transport error.
class HttpClient {
public:
    static constexpr std::size_t kMaxBodyBytes = std::size_t{16} << 20;

    using Completion = std::function<void(HttpResult)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Returns at once; safe from any thread, including from a completion.
    void send(HttpRequest request, Completion completion);

private:
    struct Impl;
    Impl* started();

    std::once_flag started_;
    std::unique_ptr<Impl> impl_;
    std::string unavailable_;
};

} // namespace velmora
