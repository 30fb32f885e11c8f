/*
 * Checks the sandbox server's own code without starting a process or opening a port. One test
 * covers how arguments become options, the others cover which fixture folders and configuration
 * files are accepted. The refusal test builds its folder step by step, from absent to broken to
 * complete, and loads it after each step.
 */
#include "LookupTestSupport.h"

#include "cli/VelmoraSandboxServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace velmora;

TEST(SandboxServer, ReadsPortAndFixturesArguments) {
    struct Row {
        std::vector<std::string> arguments;
        // For a refused row the other expected values are not compared; only a non-empty error
        // text is asked for.
        std::optional<int> port; // nothing: refused
        std::string fixtures;
        std::optional<std::string> config = {};
    };
    // 65536 is one above the largest port number, and "80x" shows that digits followed by other
    // text are refused instead of being read as 80.
    const Row rows[] = {
        {{}, 8765, "default"},
        {{"--port", "0"}, 0, "default"},
        {{"--port", "9000", "--fixtures", "/tmp/f"}, 9000, "/tmp/f"},
        {{"--fixtures", "here"}, 8765, "here"},
        {{"--port"}, std::nullopt, ""},
        {{"--port", "65536"}, std::nullopt, ""},
        {{"--port", "80x"}, std::nullopt, ""},
        {{"--port", "-1"}, std::nullopt, ""},
        {{"--verbose"}, std::nullopt, ""},
        {{"--config", "force.json"}, 8765, "default", "force.json"},
        {{"--config"}, std::nullopt, ""},
    };
    for (const auto& row : rows) {
        std::string error;
        auto options = parseSandboxArguments(row.arguments, "default", error);
        // This must be an ASSERT: the lines below read both optionals, which is valid only when
        // they agree on having a value.
        ASSERT_EQ(options.has_value(), row.port.has_value())
            << testing::PrintToString(row.arguments);
        if (!options) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(options->port, *row.port);
        EXPECT_EQ(options->fixturesDir, row.fixtures);
        EXPECT_EQ(options->configurationFile, row.config);
    }
}

TEST(SandboxServer, RefusesFixturesItCannotServe) {
    auto dir = std::filesystem::temp_directory_path() /
               ("velmora-sandbox-test-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Leftovers of an interrupted run would make the first load find folders that should be
    // absent.
    std::filesystem::remove_all(dir);
    std::string error;

    SandboxServer missing;
    EXPECT_FALSE(missing.load(dir, error));
    EXPECT_NE(error.find("searchGstin"), std::string::npos) << error;

    // With the folders and ads.json in place, the cut-off record is the one thing left to complain
    // about, and the error must name its file.
    for (const char* folder : {"searchGstin", "searchFiling", "gstin-overview"})
        std::filesystem::create_directories(dir / folder);
    std::ofstream(dir / "ads.json") << "{}";
    std::ofstream(dir / "searchGstin" / "27AAPFU0939F1ZV.json") << "{\"status_code\": 1,";
    SandboxServer broken;
    EXPECT_FALSE(broken.load(dir, error));
    EXPECT_NE(error.find("27AAPFU0939F1ZV.json is not JSON"), std::string::npos) << error;

    // Opening the file again replaces its text. Nothing else changes between the failing and the
    // passing load, and each load uses a new server, so no state carries over.
    std::ofstream(dir / "searchGstin" / "27AAPFU0939F1ZV.json") << "{\"status_code\": 1}";
    SandboxServer fine;
    EXPECT_TRUE(fine.load(dir, error)) << error;
    std::filesystem::remove_all(dir);
}

TEST(SandboxServer, ShippedFixturesLoad) {
    SandboxServer server;
    std::string error;
    EXPECT_TRUE(server.load(test::kSandboxFixtures, error)) << error;
    for (const char* config : {"game.json", "force-update.json"})
        EXPECT_TRUE(server.loadConfiguration(test::kSandboxFixtures + "/config/" + config, error))
            << error;
    EXPECT_FALSE(server.loadConfiguration(test::kSandboxFixtures + "/config/none.json", error));
}
