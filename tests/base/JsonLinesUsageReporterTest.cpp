#include "base/JsonLinesUsageReporter.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

using velmora::JsonLinesUsageReporter;
using velmora::TemporaryFolder;
using velmora::Value;

namespace {

std::vector<std::string> lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

} // namespace

TEST(JsonLinesUsageReporter, AppendsOneLinePerEventWithItsTime) {
    TemporaryFolder folder;
    auto log = folder.path() / "state" / "velmora" / "events.jsonl";
    Value::Date now{std::chrono::sys_days(std::chrono::year(2024) / 1 / 31) +
                    std::chrono::milliseconds(34200250)};
    std::vector<std::string> console;
    {
        JsonLinesUsageReporter reporter(
            log, [&](const std::string& line) { console.push_back(line); }, [&] { return now; });
        reporter.logEvent("+GST_tapped");
        now += std::chrono::seconds(1);
        reporter.logEvent("darkmode_enable_\"false\"");
    }
    JsonLinesUsageReporter(log, {}, [&] { return now; }).logEvent("GST_shortCut");

    auto written = lines(log);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0], R"({"time":"2024-01-31T09:30:00.250Z","event":"+GST_tapped"})");
    auto second = nlohmann::json::parse(written[1]);
    EXPECT_EQ(second["event"], "darkmode_enable_\"false\"");
    EXPECT_EQ(second["time"], "2024-01-31T09:30:01.250Z");
    EXPECT_EQ(nlohmann::json::parse(written[2])["event"], "GST_shortCut");
    EXPECT_TRUE(console.empty());
}

TEST(JsonLinesUsageReporter, UnwritableLogIsReportedOnceAndNeverThrows) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "events.jsonl"); // a folder, not a file
    std::vector<std::string> console;
    JsonLinesUsageReporter reporter(folder.path() / "events.jsonl",
                                    [&](const std::string& line) { console.push_back(line); });
    reporter.logEvent("a");
    reporter.logEvent("b");
    ASSERT_EQ(console.size(), 1u);
    EXPECT_TRUE(console[0].starts_with("❌ Error: cannot write usage events"));
}
