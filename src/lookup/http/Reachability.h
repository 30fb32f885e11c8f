#pragma once

#include <functional>
#include <istream>

namespace velmora {

// Answers whether a network route is available right now, without setting up a connection.
// Injected into the services so tests decide the answer (this machine has a route but no
// internet, so "has a route" cannot be relied on to be "offline" in a test).
using ReachabilityCheck = std::function<bool()>;

// True when the kernel's IPv4 routing table has a default route that is up and not a reject
// route. False when the table cannot be read.
bool isNetworkReachable();

// The same test on a routing table in the text form of /proc/net/route.
bool hasDefaultRoute(std::istream& routeTable);

} // namespace velmora
