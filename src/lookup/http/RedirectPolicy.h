#pragma once

#include <string_view>

namespace velmora {

// How far HttpClient follows redirects. Every service speaks https, so a redirect may only lead
// to https; http is left to the loopback sandbox, whose redirects stay on its own host. Anything
// else would send a request, and what it carries, on in cleartext to wherever a server points.
inline constexpr int kMaxRedirects = 5;

// Whether a request for `from` may follow a redirect to `to` (both absolute addresses).
bool isRedirectAllowed(std::string_view from, std::string_view to);

// Whether `host` (as it stands in an address, IPv6 in brackets) names this machine.
bool isLoopbackHost(std::string_view host);

} // namespace velmora
