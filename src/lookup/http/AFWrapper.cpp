/*
 * Sends a request with no-cache headers and narrows the reply down to a JSON object or a
 * NetworkError. The reply passes a chain of checks for transport, an empty body, decoding and an
 * object at the top, and the first one that fails ends it with its own error.
 */
#include "lookup/http/AFWrapper.h"

#include "lookup/http/Curl.h"
#include "lookup/http/JsonDecoding.h"

namespace velmora {

AFWrapper::AFWrapper(HttpClient& http, ConsoleSink console, std::chrono::milliseconds timeout)
    : http_(http), console_(std::move(console)), timeout_(timeout) {}

void AFWrapper::fetchJsonObject(const std::string& url, Completion completion) const {
    if (!curlParsesUrl(url)) {
        reportError(console_, "Invalid URL: " + url);
        return;
    }
    HttpRequest request;
    request.url = url;
    request.timeout = timeout_;
    request.headers = {{"Cache-Control", "no-cache, no-store, must-revalidate"},
                       {"Pragma", "no-cache"}};
    // The callback captures the completion but not `this`, so an answer may arrive after the
    // wrapper is gone. Each branch calls the completion once and returns.
    http_.send(std::move(request), [completion = std::move(completion)](HttpResult result) {
        if (auto* error = std::get_if<NetworkError>(&result)) {
            completion(std::nullopt, std::move(*error));
            return;
        }
        // Only the body is examined from here on; the HTTP status plays no part in the outcome.
        const std::string& body = std::get<HttpResponse>(result).body;
        if (body.empty()) {
            completion(std::nullopt,
                       NetworkError{kNoDataDomain, kNoDataCode, "The response has no body."});
            return;
        }
        auto decoded = decodeJson(body, JsonTopLevel::ObjectOrArray);
        if (auto* error = std::get_if<NetworkError>(&decoded)) {
            completion(std::nullopt, std::move(*error));
            return;
        }
        auto& value = std::get<nlohmann::json>(decoded);
        // The decoder is asked for an object or an array, so an array is turned down here with an
        // error of its own.
        if (!value.is_object()) {
            completion(std::nullopt, NetworkError{kInvalidFormatDomain, kInvalidFormatCode,
                                                  "The JSON text is not an object."});
            return;
        }
        completion(std::move(value), std::nullopt);
    });
}

} // namespace velmora
