#pragma once
// Helpers shared by the lookup tests: a default ICU locale for one test, a console recorder,
// an address nobody listens on, and a main-queue pump.

#include "base/Console.h"
#include "base/ManualQueue.h"
#include "cli/VelmoraSandboxLoopback.h"
#include "support/TestPaths.h"

#include <nlohmann/json.hpp>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velmora::test {

// Sets ICU's default locale (and optionally time zone) for the life of the object.
class DefaultLocale {
public:
    explicit DefaultLocale(const char* locale, const char* timeZone = "Asia/Kolkata")
        : previousLocale_(icu::Locale::getDefault()),
          previousZone_(icu::TimeZone::createDefault()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(locale), status);
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(timeZone));
    }
    ~DefaultLocale() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(previousLocale_, status);
        icu::TimeZone::adoptDefault(previousZone_.release());
    }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    icu::Locale previousLocale_;
    std::unique_ptr<icu::TimeZone> previousZone_;
};

// Keeps the console lines written from any thread.
class ConsoleRecorder {
public:
    ConsoleSink log() {
        return [this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        };
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// The base address of a loopback port that was free a moment ago: connections are refused.
inline std::string closedBaseAddress() {
    LoopbackHttpServer server;
    server.bind(0);
    return server.baseAddress();
}

// Runs main-queue work as it arrives from the network thread until `done` holds.
inline bool pumpUntil(ManualQueue& queue, const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    queue.runDue();
    while (!done()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !queue.waitAndRun(left))
            return false;
    }
    return true;
}

inline nlohmann::json readJsonFile(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

inline const std::string kSandboxFixtures = std::string(testpaths::fixtures()) + "/sandbox";

} // namespace velmora::test
