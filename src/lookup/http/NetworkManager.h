#pragma once

#include "base/MainQueue.h"
#include "base/PlatformUi.h"
#include "lookup/http/CancelToken.h"
#include "lookup/http/HttpClient.h"
#include "lookup/http/NetworkError.h"
#include "lookup/http/Reachability.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace velmora {

// GET requests whose body is read as JSON, for the lookup services. The callers show the
// progress loader before a request; the manager dismisses it when the request ends and hands
// the outcome to the main queue. The queue and the platform must outlive the HttpClient.
class NetworkManager {
public:
    using Parameters = std::map<std::string, std::string>;
    using OnSuccess = std::function<void(const nlohmann::json& value)>;
    using OnFailure = std::function<void(const NetworkError& error)>;
    // Turns a decoded value into what onSuccess receives; runs on the network thread, so work
    // on a large answer never holds up the main thread.
    using Prepare = std::function<nlohmann::json(nlohmann::json value)>;

    NetworkManager(HttpClient& http, MainQueue& mainQueue, PlatformUi& ui,
                   ReachabilityCheck reachable,
                   std::chrono::milliseconds timeout = std::chrono::seconds(120));

    // Returns at once. Exactly one callback runs later on the main queue: onSuccess for any body
    // that decodes as JSON, whatever the HTTP status, then the loader is dismissed; onFailure
    // after the loader is dismissed. Without a network neither runs: the window alert shows and
    // the loader is dismissed at once. Values in `url` must already be encoded as components
    // (percentEncodeComponent); the address as a whole is encoded here without touching
    // existing escapes. Once `cancel` is cancelled neither callback runs and the loader is left
    // alone: it may already belong to a newer request.
    void getJson(const std::string& url, const Parameters& parameters, OnSuccess onSuccess,
                 OnFailure onFailure, Prepare prepare = {}, CancelToken cancel = {}) const;

private:
    HttpClient& http_;
    MainQueue& mainQueue_;
    PlatformUi& ui_;
    ReachabilityCheck reachable_;
    std::chrono::milliseconds timeout_;
};

} // namespace velmora
