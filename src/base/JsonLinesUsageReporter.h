#pragma once

#include "base/Console.h"
#include "base/UsageReporter.h"
#include "base/Value.h"

#include <filesystem>
#include <functional>

namespace velmora {

// The desktop's usage analytics: each event is appended as one JSON line,
//   {"time":"2024-01-31T09:30:00.250Z","event":"GST_tapped"}
// to a local log (normally stateFolder() / "events.jsonl", in a folder private to the user).
// Nothing is sent anywhere. A log that would grow past kMaxLogBytes is renamed to
// "<log>.1" (replacing the one before) and a new log begun, so the two hold the latest events
// in at most twice that. When the log cannot be written the event is dropped and the console
// says so once; when it cannot be rotated even after removing what is in the old log's place,
// logging stops, with one console line.
class JsonLinesUsageReporter final : public UsageReporter {
public:
    static constexpr long kMaxLogBytes = 1 << 20;

    using Clock = std::function<Value::Date()>;

    explicit JsonLinesUsageReporter(std::filesystem::path logFile,
                                    ConsoleSink console = standardErrorConsole(),
                                    Clock clock = systemClock);
    ~JsonLinesUsageReporter() override;
    JsonLinesUsageReporter(const JsonLinesUsageReporter&) = delete;
    JsonLinesUsageReporter& operator=(const JsonLinesUsageReporter&) = delete;

    void logEvent(const std::string& name) override;

    static Value::Date systemClock();

private:
    bool open();
    void rotateBefore(std::size_t lineBytes);

    std::filesystem::path logFile_;
    ConsoleSink console_;
    Clock clock_;
    int fd_ = -1;
    bool failed_ = false;
    // The log could not be rotated: writing on would pass its bound.
    bool stopped_ = false;
};

} // namespace velmora
