#pragma once

#include "base/Console.h"
#include "lookup/http/HttpClient.h"
#include "lookup/http/NetworkError.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

// Fetches one JSON object with every cache bypassed, for the remote configuration file.
class AFWrapper {
public:
    // Either an object and no error, or no object and an error.
    using Completion = std::function<void(std::optional<nlohmann::json> object,
                                          std::optional<NetworkError> error)>;

    AFWrapper(HttpClient& http, ConsoleSink console,
              std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // Returns at once. The completion runs on the network thread, not the main thread. An
    // address that is not an absolute URL is only logged ("InvalidURL"); the completion is not
    // called then. The address is used as given, without encoding.
    void fetchJsonObject(const std::string& url, Completion completion) const;

private:
    HttpClient& http_;
    ConsoleSink console_;
    std::chrono::milliseconds timeout_;
};

} // namespace velmora
