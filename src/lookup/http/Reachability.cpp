/*
 * Decides whether the machine has a network by reading the kernel's route tables as text and
 * looking for one usable default route. The IPv4 table is tried first and the IPv6 table only if
 * that gives none. Both parsers take a stream, skip lines they cannot read and stop at the first
 * match.
 */
#include "lookup/http/Reachability.h"

#include <fstream>
#include <sstream>
#include <string>

namespace velmora {

namespace {

// Route flags of <linux/route.h>.
constexpr unsigned long kRouteUp = 0x0001;
constexpr unsigned long kRouteReject = 0x0200;

} // namespace

bool hasDefaultRoute(std::istream& routeTable) {
    std::string line;
    if (!std::getline(routeTable, line)) // the header
        return false;
    while (std::getline(routeTable, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags, refCount, use, metric, mask;
        if (!(fields >> iface >> destination >> gateway >> flags >> refCount >> use >> metric >>
              mask))
            continue;
        try {
            // The columns are hexadecimal: flags 0003 have the up bit and lack the reject bit, so
            // the route counts, while 0201 is up but rejecting and does not.
            unsigned long flagBits = std::stoul(flags, nullptr, 16);
            bool isDefault =
                std::stoul(destination, nullptr, 16) == 0 && std::stoul(mask, nullptr, 16) == 0;
            if (isDefault && (flagBits & kRouteUp) && !(flagBits & kRouteReject))
                return true;
        } catch (const std::exception&) {
            continue; // a line that is not a route
        }
    }
    return false;
}

bool hasDefaultIpv6Route(std::istream& routeTable) {
    // destination, its prefix length, source, its prefix length, next hop, metric, reference
    // count, use, flags, interface; no header.
    std::string line;
    while (std::getline(routeTable, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refCount, use,
            flags;
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >>
              refCount >> use >> flags))
            continue;
        try {
            unsigned long flagBits = std::stoul(flags, nullptr, 16);
            // The destination is compared as text because its 32 hex digits do not fit an unsigned
            // long; std::stoul would throw and the default route would be skipped as unreadable.
            bool isDefault = destination.find_first_not_of('0') == std::string::npos &&
                             std::stoul(prefix, nullptr, 16) == 0;
            if (isDefault && (flagBits & kRouteUp) && !(flagBits & kRouteReject))
                return true;
        } catch (const std::exception&) {
            continue;
        }
    }
    return false;
}

bool hasDefaultRoute(const RouteTables& tables) {
    std::ifstream ipv4(tables.ipv4);
    // A table that did not open is passed over, so a missing IPv4 table still leaves the IPv6 one
    // to decide.
    if (ipv4 && hasDefaultRoute(ipv4))
        return true;
    std::ifstream ipv6(tables.ipv6);
    return ipv6 && hasDefaultIpv6Route(ipv6);
}

bool isNetworkReachable() {
    return hasDefaultRoute(RouteTables{});
}

} // namespace velmora
