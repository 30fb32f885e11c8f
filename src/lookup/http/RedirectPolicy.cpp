/*
 * Splits both addresses of a redirect with libcurl's own URL parser, so the check reads them as
 * the transfer does, and then compares scheme, host and port. Whatever cannot be parsed, or a
 * libcurl that cannot be loaded, refuses the redirect.
 */
#include "lookup/http/RedirectPolicy.h"

#include "lookup/http/Curl.h"

#include <arpa/inet.h>

#include <memory>
#include <optional>
#include <string>

namespace velmora {

namespace {

struct Address {
    std::string scheme;
    std::string host;
    long port = 0;
};

std::optional<Address> parse(std::string_view text) {
    const Curl* curl = loadCurl();
    if (!curl)
        return std::nullopt;
    std::unique_ptr<CURLU, decltype(curl->url_cleanup)> url(curl->url(), curl->url_cleanup);
    // With no flags libcurl does not guess a scheme, so "example.com/a" fails here.
    if (!url || curl->url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    auto part = [&url, curl](CURLUPart which, unsigned flags) -> std::optional<std::string> {
        char* value = nullptr;
        if (curl->url_get(url.get(), which, &value, flags) != CURLUE_OK)
            return std::nullopt;
        std::string copy(value);
        // The string belongs to libcurl and must go back through its own free, after the copy is
        // made.
        curl->free(value);
        return copy;
    };
    auto scheme = part(CURLUPART_SCHEME, 0);
    auto host = part(CURLUPART_HOST, 0);
    auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port)
        return std::nullopt;
    return Address{*scheme, *host, std::stol(*port)};
}

} // namespace

bool isLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]")
        return true;
    in_addr ipv4{};
    return inet_pton(AF_INET, std::string(host).c_str(), &ipv4) == 1 &&
           (ntohl(ipv4.s_addr) >> 24) == 127;
}

bool isRedirectAllowed(std::string_view from, std::string_view to) {
    auto source = parse(from);
    auto target = parse(to);
    if (!source || !target)
        return false;
    if (target->scheme == "https")
        return true;
    return target->scheme == "http" && source->scheme == "http" && isLoopbackHost(source->host) &&
           target->host == source->host && target->port == source->port;
}

} // namespace velmora
