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

bool isNetworkReachable() {
    std::ifstream table("/proc/net/route");
    return table && hasDefaultRoute(table);
}

} // namespace velmora
