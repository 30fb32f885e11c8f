#pragma once
// velmora-sandbox: plays the outside services of the lookup and the remote configuration file
// on 127.0.0.1, answering from fixture files, so the application and the tests run without
// the internet.
//
// Fixture folder layout (file name = GSTIN; "_unknown" answers every other GSTIN):
//   searchGstin/<GSTIN>.json     /wisdom/rest/searchGstin?gstin=<GSTIN>
//   searchFiling/<GSTIN>.json    /wisdom/rest/searchFiling?gstin=<GSTIN>
//   gstin-overview/<GSTIN>.json  /apps/gst-verification/gstin-overview/<GSTIN>
//   ads.json                     /velmora/ads.json (another file with --config)
// A .json file is served with status 200; a .txt file stands for a failing upstream and is
// served as plain text with status 502.

#include "cli/VelmoraSandboxLoopback.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct SandboxAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
};

class SandboxServer {
public:
    // Reads every fixture into memory; false, with `error` naming the file, when one cannot be
    // read or a .json file does not hold JSON.
    bool load(const std::filesystem::path& fixturesDir, std::string& error);
    // Plays the remote configuration from `file` instead of the fixtures' ads.json; false, with
    // `error` set, when it cannot be read. A .txt file answers as a failing server.
    bool loadConfiguration(const std::filesystem::path& file, std::string& error);
    // What the configuration file answers from now on, safe while serving: tests play many.
    void setConfiguration(SandboxAnswer answer);

    // Binds 127.0.0.1:port (any free port for 0); the port, or -1 when it is taken.
    int bind(int port) { return http_.bind(port); }
    void listen() { http_.listen(); }
    void start() { http_.start(); }
    void stop() { http_.stop(); }
    std::string baseAddress() const { return http_.baseAddress(); }

    // Called with one line per request answered.
    void setRequestLog(std::function<void(const std::string&)> log);

private:
    using Answers = std::map<std::string, SandboxAnswer>;
    void route();
    static const SandboxAnswer* find(const Answers& answers, const std::string& gstin);

    Answers lookups_;
    Answers filings_;
    Answers overviews_;
    std::mutex configurationMutex_;
    std::optional<SandboxAnswer> configuration_;
    LoopbackHttpServer http_;
};

struct SandboxOptions {
    int port = 8765;
    std::filesystem::path fixturesDir;
    std::optional<std::filesystem::path> configurationFile;
};

// Reads "[--port N] [--fixtures DIR] [--config FILE]"; nothing, with `error` set, for anything
// else.
std::optional<SandboxOptions> parseSandboxArguments(const std::vector<std::string>& arguments,
                                                    std::filesystem::path defaultFixtures,
                                                    std::string& error);

} // namespace velmora
