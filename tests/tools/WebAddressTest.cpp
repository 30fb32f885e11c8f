/*
 * Checks which addresses may open as web pages, and that a refused one is written to the console.
 */
#include "tools/WebAddress.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using velmora::acceptWebPageAddress;
using velmora::isWebPageAddress;

TEST(WebAddress, OnlyWebPagesOpen) {
    const struct {
        const char* address;
        bool page;
    } rows[] = {
        {"https://games.example.com/play?id=3", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://user@example.com/", true},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"velmora-game://start", false},
        {"ftp://example.com/", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"https://exa mple.com/", false},
        {"https://example.com/\n", false},
        {"//example.com/", false},
        {"", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(isWebPageAddress(row.address), row.page) << row.address;
}

TEST(WebAddress, ARefusedAddressWritesOneConsoleLine) {
    std::vector<std::string> lines;
    // The sink holds `lines` by reference, so an accepted address can be seen to write nothing.
    const velmora::ConsoleSink console = [&](const std::string& line) { lines.push_back(line); };
    EXPECT_TRUE(acceptWebPageAddress("https://example.com/", console));
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(acceptWebPageAddress("javascript:alert(1)", console));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::StartsWith("❌ Error: "));
    EXPECT_THAT(lines[0], testing::HasSubstr("javascript:alert(1)"));
}
