/*
 * Feeds hand-written copies of the kernel's route tables to hasDefaultRoute and checks its yes or
 * no answer. The first two tests pass an IPv4 table as a stream, so no file is needed. The last
 * one writes an IPv4 and an IPv6 table into a temporary folder and passes their paths, which
 * brings in how the two answers are combined.
 */
#include "lookup/http/Reachability.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

const char* kHeader = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\t"
                      "Window\tIRTT\n";

// The header goes in front of the given routes, so an empty string here means a table with a
// heading and no routes. That differs from the wholly empty stream tested further down.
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
    // The rows differ in few fields. Flags 0003 counts as a route and 0002 does not, so the lowest
    // bit is what "up" rests on. The rejecting row has 0201, where that bit is set and the route
    // must still be refused.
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

TEST(Reachability, AnIpv6DefaultRouteCountsToo) {
    const char* ipv4LocalOnly = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    const std::string local = "fe800000000000000000000000000000 40 "
                              "00000000000000000000000000000000 00 "
                              "00000000000000000000000000000000 00000100 00000001 00000000 "
                              "00000001     eth0\n";
    const std::string viaRouter = "00000000000000000000000000000000 00 "
                                  "00000000000000000000000000000000 00 "
                                  "fd000000000000000000000000000001 00000400 00000002 00000000 "
                                  "00000003     eth0\n";
    // The kernel's own "unreachable" default on the loopback interface.
    const std::string unreachable = "00000000000000000000000000000000 00 "
                                    "00000000000000000000000000000000 00 "
                                    "00000000000000000000000000000000 ffffffff 00000001 "
                                    "00000000 00200200       lo\n";
    struct Row {
        const char* what;
        std::string ipv6Routes;
        bool reachable;
    };
    // The "not up" row cuts viaRouter just before its flags and puts 00000002 in place of
    // 00000003, so the router and destination stay the same.
    const Row rows[] = {
        {"IPv6-only network", local + viaRouter, true},
        {"only the unreachable default", local + unreachable, false},
        {"only a local network", local, false},
        {"default route not up",
         viaRouter.substr(0, viaRouter.find("00000003")) + "00000002 eth0\n", false},
        {"no IPv6 at all", "", false},
    };
    velmora::TemporaryFolder folder;
    const velmora::RouteTables tables{folder.path() / "route", folder.path() / "ipv6_route"};
    // The IPv4 table has no default route, so a true result can only come from the IPv6 file. The
    // unnamed stream closes at the end of the statement, which puts the text on disk before it is
    // read.
    std::ofstream(tables.ipv4) << kHeader << ipv4LocalOnly;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::ofstream(tables.ipv6, std::ios::trunc) << row.ipv6Routes;
        EXPECT_EQ(velmora::hasDefaultRoute(tables), row.reachable);
    }
    std::filesystem::remove(tables.ipv6);
    EXPECT_FALSE(velmora::hasDefaultRoute(tables)); // no IPv6 table: IPv4 alone decides
}
