#include "lookup/http/Reachability.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const char* kHeader = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\t"
                      "Window\tIRTT\n";

bool reachableWith(const std::string& routes) {
    std::istringstream table(kHeader + routes);
    return velmora::hasDefaultRoute(table);
}

} // namespace

TEST(Reachability, NeedsADefaultRouteThatIsUpAndNotRejecting) {
    struct Row {
        const char* what;
        std::string routes;
        bool reachable;
    };
    const Row rows[] = {
        {"default route via a gateway",
         "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
         "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         true},
        {"default route on a point-to-point link",
         "ppp0\t00000000\t00000000\t0001\t0\t0\t0\t"
         "00000000\t0\t0\t0\n",
         true},
        {"only a local network", "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         false},
        {"default route not up", "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
         false},
        {"unreachable default route", "lo\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n",
         false},
        {"no routes at all", "", false},
        {"a line that is not a route", "garbage line\n", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(reachableWith(row.routes), row.reachable);
    }
}

TEST(Reachability, AnUnreadableTableIsNotReachable) {
    std::istringstream empty("");
    EXPECT_FALSE(velmora::hasDefaultRoute(empty));
}
