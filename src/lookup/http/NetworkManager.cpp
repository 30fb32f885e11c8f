/*
 * Runs a GET request from address to callback. getJson builds the address and sends it; the
 * completion decodes the body on the HTTP client's thread, and a second closure posted to the main
 * queue picks the callback and dismisses the loader. A transport error and a decoding error travel
 * the same way, as the error side of one variant.
 */
#include "lookup/http/NetworkManager.h"

#include "base/Utils.h"
#include "lookup/LookupAlerts.h"
#include "lookup/http/JsonDecoding.h"
#include "lookup/http/UrlEncoding.h"

namespace velmora {

namespace {

// The first separator depends on whether the address already has a query: "/a" with b=2 and c=3
// gives "/a?b=2&c=3", while "/a?x=1" gives "/a?x=1&b=2&c=3". Parameters come out sorted by name,
// the order of the map.
std::string withParameters(std::string url, const NetworkManager::Parameters& parameters) {
    if (parameters.empty())
        return url;
    char separator = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, value] : parameters) {
        url += separator;
        url += percentEncodeComponent(name) + '=' + percentEncodeComponent(value);
        separator = '&';
    }
    return url;
}

std::variant<nlohmann::json, NetworkError> decodedOutcome(HttpResult result,
                                                          const NetworkManager::Prepare& prepare) {
    if (auto* error = std::get_if<NetworkError>(&result))
        return std::move(*error);
    auto decoded = decodeJson(std::get<HttpResponse>(result).body, JsonTopLevel::AnyValue);
    // A failed decode skips prepare, so prepare sees decoded values only.
    if (auto* value = std::get_if<nlohmann::json>(&decoded); value && prepare)
        return prepare(std::move(*value));
    return decoded;
}

} // namespace

NetworkManager::NetworkManager(HttpClient& http, MainQueue& mainQueue, PlatformUi& ui,
                               ReachabilityCheck reachable, std::chrono::milliseconds timeout)
    : http_(http), mainQueue_(mainQueue), ui_(ui), reachable_(std::move(reachable)),
      timeout_(timeout) {}

void NetworkManager::getJson(const std::string& url, const Parameters& parameters,
                             OnSuccess onSuccess, OnFailure onFailure, Prepare prepare,
                             CancelToken cancel) const {
    if (!reachable_()) {
        Utils(ui_, mainQueue_).showWindowAlert(kCheckConnectionMessage);
        ui_.hideLoader();
        return;
    }
    HttpRequest request;
    // The address is encoded before the parameters are added: a "#" in it becomes %23, so what
    // follows still lands in the query and not in a fragment.
    request.url = withParameters(encodeAddress(url), parameters);
    request.timeout = timeout_;
    // Captures the queue and the platform rather than this, so a request may outlive the manager.
    // The lambda is mutable because it moves its callbacks on into the posted closure.
    http_.send(std::move(request), [&queue = mainQueue_, &ui = ui_,
                                    onSuccess = std::move(onSuccess),
                                    onFailure = std::move(onFailure), prepare = std::move(prepare),
                                    cancel](HttpResult result) mutable {
        // Decoded here, on the network thread, so a large body never holds up the main
        // thread.
        auto outcome = decodedOutcome(std::move(result), prepare);
        queue.post([&ui, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure),
                    outcome = std::move(outcome), cancel] {
            // Checked on the main queue right before the callbacks, so a cancel made while the
            // body was being decoded still counts.
            if (cancel.cancelled())
                return;
            if (const auto* value = std::get_if<nlohmann::json>(&outcome)) {
                onSuccess(*value);
                ui.hideLoader();
            } else {
                ui.hideLoader();
                onFailure(std::get<NetworkError>(outcome));
            }
        });
    });
}

} // namespace velmora
