/*
 * Checks the usage log, which takes one JSON object per line and is kept within a fixed size by
 * moving it to a second file with .1 added to its name. Each test points a reporter at a path in a
 * temporary folder, logs events, and reads the files back or looks at the lines sent to the sink.
 * Failures must reach that sink once and must not disturb the caller. The clock can be passed in,
 * which makes the written times predictable.
 */
#include "base/JsonLinesUsageReporter.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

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
    // Neither state nor velmora exists yet, so the reporter has to create the folders on the way
    // to the log.
    auto log = folder.path() / "state" / "velmora" / "events.jsonl";
    // 34200250 milliseconds are 9 hours, 30 minutes and 0.250 seconds after midnight, the time
    // expected below.
    Value::Date now{std::chrono::sys_days(std::chrono::year(2024) / 1 / 31) +
                    std::chrono::milliseconds(34200250)};
    std::vector<std::string> console;
    {
        // The clock reads now by reference, so moving now forward between two events changes the
        // time of the second one.
        JsonLinesUsageReporter reporter(
            log, [&](const std::string& line) { console.push_back(line); }, [&] { return now; });
        reporter.logEvent("+GST_tapped");
        now += std::chrono::seconds(1);
        reporter.logEvent("darkmode_enable_\"false\"");
    }
    // A second reporter on the same path must add to the log rather than start it afresh, hence
    // three lines in all.
    JsonLinesUsageReporter(log, {}, [&] { return now; }).logEvent("GST_shortCut");

    auto written = lines(log);
    ASSERT_EQ(written.size(), 3u);
    // Compared as raw text to pin the member order and the milliseconds; the next line holds
    // escaped quotes and is parsed instead.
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

TEST(JsonLinesUsageReporter, KeepsTheLatestEventsInTwoFilesOfAtMostAMebibyte) {
    TemporaryFolder folder;
    auto log = folder.path() / "state" / "velmora" / "events.jsonl";
    auto previous = log;
    // Appending to a path with += adds no separator, giving events.jsonl.1 beside the log.
    previous += ".1";
    int count = 0;
    {
        JsonLinesUsageReporter reporter(log, {});
        // Over three mebibytes of events, so the log has been rotated more than once.
        for (; count < 60000; ++count)
            reporter.logEvent("event_" + std::to_string(count));
    }
    // A line with a five-digit event number takes 58 bytes, so a mebibyte holds about 18,000 of
    // the 60,000 events and both files must be in use at the end.
    for (const auto& file : {log, previous}) {
        SCOPED_TRACE(file.filename().string());
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_LE(std::filesystem::file_size(file), std::uintmax_t{1} << 20);
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(log.string() + ".2"));

    // Whole lines, newest last, the two files continuing one another.
    auto older = lines(previous);
    auto newer = lines(log);
    auto number = [](const std::string& line) {
        // Drops the six characters of "event_", so event_59999 gives 59999.
        return std::stoi(nlohmann::json::parse(line)["event"].get<std::string>().substr(6));
    };
    EXPECT_EQ(number(newer.back()), count - 1);
    // The last event of the old file and the first of the new one are neighbours, so rotating
    // neither loses nor repeats an event.
    EXPECT_EQ(number(older.back()) + 1, number(newer.front()));

    struct stat info {};
    ASSERT_EQ(::stat(log.parent_path().c_str(), &info), 0);
    // The mask leaves the permission bits: the folder made for the log is open to its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// Something in the old log's place must not lift the bound: it goes, and when the log still
// cannot be rotated (here: the old log's name would be longer than a name may be), logging stops.
TEST(JsonLinesUsageReporter, TheBoundHoldsWhenTheLogCannotBeRotated) {
    for (const bool rotatable : {true, false}) {
        SCOPED_TRACE(rotatable ? "a folder in the way" : "no name for the old log");
        TemporaryFolder folder;
        // With .1 added, 254 characters become 256, one more than the 255 that common file systems
        // allow in a name.
        auto log =
            folder.path() / (rotatable ? std::string("events.jsonl") : std::string(254, 'e'));
        auto previous = log;
        previous += ".1";
        // The folder is given content because an empty one could be replaced by simpler means;
        // this one has to be removed with all it holds.
        if (rotatable)
            std::filesystem::create_directories(previous / "inside");
        // With its newline the file ends nine bytes short of kMaxLogBytes, less than any event
        // line needs, so the first event already calls for a rotation.
        std::ofstream(log) << std::string(JsonLinesUsageReporter::kMaxLogBytes - 10, 'x') << '\n';
        std::vector<std::string> console;
        {
            JsonLinesUsageReporter reporter(
                log, [&](const std::string& line) { console.push_back(line); });
            for (int i = 0; i < 30000; ++i)
                reporter.logEvent("event_" + std::to_string(i));
        }
        EXPECT_LE(std::filesystem::file_size(log), std::uintmax_t{1} << 20);
        if (rotatable) {
            EXPECT_TRUE(std::filesystem::is_regular_file(previous));
            EXPECT_TRUE(console.empty());
        } else {
            // Thousands of events are dropped after the failed rotation, yet the sink hears of it
            // once.
            ASSERT_EQ(console.size(), 1u);
            EXPECT_NE(console[0].find("no more events are logged"), std::string::npos);
        }
    }
}
