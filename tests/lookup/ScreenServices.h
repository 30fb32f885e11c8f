#pragma once
// Test fixtures for the lookup screens: the real lookup services talking to the sandbox server
// on a loopback port, a preference store in a temporary folder and a recording reporter. The
// sandbox serves the usual fixtures plus one answer for a GSTIN typed in lower case, as a
// service that ignores letter case would give. ScreenServices runs the main queue by hand and
// records the platform; the end-to-end tests bring Qt's own.

#include "LookupTestSupport.h"

#include "base/PreferenceStore.h"
#include "cli/VelmoraSandboxServer.h"
#include "lookup/FilingHistory.h"
#include "lookup/TaxpayerLookup.h"
#include "lookup/http/HttpClient.h"
#include "lookup/http/NetworkManager.h"
#include "lookup/ui/LookupScreenContext.h"
#include "support/RecordingPlatform.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmora::test {

inline constexpr const char* kUma = "27AAPFU0939F1ZV";          // main keys, five filings
inline constexpr const char* kSahyadri = "29AAKCS2741R1ZJ";     // filings from the overview
inline constexpr const char* kThamira = "33AADCT5612H1ZL";      // the portal's keys
inline constexpr const char* kMehra = "07AHKPM8423D1ZC";        // no filings
inline constexpr const char* kUmaLowerCase = "27aapfu0939f1zv"; // found as kUma

class ScreenSandbox {
public:
    ScreenSandbox() {
        namespace fs = std::filesystem;
        fs::copy(kSandboxFixtures, fixtures_.path(), fs::copy_options::recursive);
        fs::copy_file(fixtures_.path() / "searchGstin" / (std::string(kUma) + ".json"),
                      fixtures_.path() / "searchGstin" / (std::string(kUmaLowerCase) + ".json"));
        std::string error;
        EXPECT_TRUE(server_.load(fixtures_.path(), error)) << error;
        server_.setRequestLog([this](const std::string& line) {
            std::lock_guard lock(mutex_);
            log_.push_back(line);
        });
        EXPECT_GT(server_.bind(0), 0);
        server_.start();
    }
    ~ScreenSandbox() { server_.stop(); }

    std::string baseAddress() const { return server_.baseAddress(); }

    // The request targets answered, as "/path?query". A line is written just after its answer
    // goes out, so this waits a moment for at least `atLeast` of them.
    std::vector<std::string> requests(std::size_t atLeast = 0) {
        for (int waited = 0; waited < 2000 && count() < atLeast; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::lock_guard lock(mutex_);
        std::vector<std::string> targets;
        for (const auto& line : log_)
            targets.push_back(line.substr(4, line.find(" -> ") - 4));
        return targets;
    }

private:
    std::size_t count() {
        std::lock_guard lock(mutex_);
        return log_.size();
    }

    TemporaryFolder fixtures_;
    SandboxServer server_;
    std::mutex mutex_;
    std::vector<std::string> log_;
};

// The lookup and filing services over one HTTP client, as the application wires them.
struct LookupServiceStack {
    LookupServiceStack(MainQueue& queue, PlatformUi& ui, ReachabilityCheck reachable,
                       ConsoleSink console, const std::string& base)
        : network(*http, queue, ui, reachable, std::chrono::seconds(5)),
          lookup({network, queue, ui, reachable, console}, base),
          filings({network, queue, ui, reachable, console}, base, base) {}

    std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>();
    NetworkManager network;
    TaxpayerLookup lookup;
    FilingHistory filings;
};

class ScreenServices : public testing::Test {
protected:
    LookupScreenContext context(bool tablet = false) {
        return {*store, queue, ui, reporter, services.lookup, services.filings, tablet};
    }

    // Runs main-queue work until every request started has been answered and handled.
    bool settle() {
        return pumpUntil(queue, [this] { return !ui.loaderVisible; });
    }

    std::vector<std::string> requests(std::size_t atLeast = 0) { return sandbox.requests(atLeast); }

    // A restart of the application: the same folder read by a new store.
    void reopenStore() {
        store.reset();
        store = std::make_unique<PreferenceStore>(preferences.path());
    }

    DefaultLocale english{"en_US"};
    ScreenSandbox sandbox;
    TemporaryFolder preferences;
    ManualQueue queue;
    RecordingPlatformUi ui;
    RecordingUsageReporter reporter;
    ConsoleRecorder console;
    bool online = true;
    std::unique_ptr<PreferenceStore> store = std::make_unique<PreferenceStore>(preferences.path());
    LookupServiceStack services{queue, ui, [this] { return online; }, console.log(),
                                sandbox.baseAddress()};
};

} // namespace velmora::test
