#pragma once
// A test fixture with the lookup services wired to velmora-sandbox's server on a loopback port,
// a manual main queue and a recording platform.

#include "LookupTestSupport.h"

#include "base/ManualQueue.h"
#include "cli/VelmoraSandboxServer.h"
#include "lookup/LookupContext.h"
#include "lookup/http/HttpClient.h"
#include "lookup/http/NetworkManager.h"
#include "support/RecordingPlatform.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace velmora::test {

class SandboxServices : public testing::Test {
protected:
    SandboxServices() {
        std::string error;
        EXPECT_TRUE(sandbox.load(kSandboxFixtures, error)) << error;
        sandbox.setRequestLog([this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            requestLog_.push_back(line);
        });
        EXPECT_GT(sandbox.bind(0), 0);
        sandbox.start();
    }
    ~SandboxServices() override {
        http.reset();
        sandbox.stop();
    }

    // The requests the sandbox has answered. A line is written just after the answer goes
    // out, so wait a moment for at least `count` of them.
    LookupContext context() {
        return {network, queue, ui, [this] { return online; }, console.log()};
    }

    std::vector<std::string> requestLog(std::size_t count = 0) {
        for (int waited = 0; waited < 2000; ++waited) {
            {
                std::lock_guard lock(logMutex_);
                if (requestLog_.size() >= count)
                    return requestLog_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::lock_guard lock(logMutex_);
        return requestLog_;
    }

    DefaultLocale english{"en_US"};
    SandboxServer sandbox;
    ManualQueue queue;
    RecordingPlatformUi ui;
    ConsoleRecorder console;
    bool online = true;
    std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>();
    NetworkManager network{*http, queue, ui, [this] { return online; }, std::chrono::seconds(5)};

private:
    std::mutex logMutex_;
    std::vector<std::string> requestLog_;
};

} // namespace velmora::test
