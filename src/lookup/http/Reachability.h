#pragma once

#include <filesystem>
#include <functional>
#include <istream>

namespace velmora {

// Answers whether a network route is available right now, without setting up a connection.
// Injected into the services so tests decide the answer (this machine has a route but no
// internet, so "has a route" cannot be relied on to be "offline" in a test).
using ReachabilityCheck = std::function<bool()>;

// The kernel's routing tables, in the text forms of /proc/net/route and /proc/net/ipv6_route.
struct RouteTables {
    std::filesystem::path ipv4 = "/proc/net/route";
    std::filesystem::path ipv6 = "/proc/net/ipv6_route";
};

// True when either routing table has a default route that is up and not a reject route, so an
// IPv6-only network counts as well. A table that cannot be read has no routes.
bool hasDefaultRoute(const RouteTables& tables);

// The same on the kernel's own tables.
bool isNetworkReachable();

// The test on one table: /proc/net/route (with its header line) and /proc/net/ipv6_route.
bool hasDefaultRoute(std::istream& routeTable);
bool hasDefaultIpv6Route(std::istream& routeTable);

} // namespace velmora
