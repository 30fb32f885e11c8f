#pragma once
// Writes a document on a thread of its own, so that a flush to disk (some milliseconds for a
// long kept tape) never holds up a key on the main thread. Saves of one document only ever need
// the newest text: one handed over while another is being written replaces any that still waits.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace velmora {

class BackgroundWriter {
public:
    // Writes `text`; returns why it could not, or nothing when it is on disk. Runs on the
    // writer's thread.
    using Write = std::function<std::optional<std::string>(const std::string& text)>;
    // Hears how one write went (the failure, if any); runs on the writer's thread.
    using Written = std::function<void(const std::optional<std::string>& failure)>;

    explicit BackgroundWriter(Write write);
    // Writes what waits, then stops the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void submit(std::string text, Written written = {});
    // Drops the text still waiting, if any; one already being written goes on.
    void discard();
    // Waits until nothing is being written, a text still waiting written first. True when the
    // last text written is on disk (or none was).
    bool settle();

private:
    struct Job {
        std::string text;
        Written written;
    };
    void run();

    Write write_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    bool lastWritten_ = true;
    std::thread thread_; // last: it starts once everything above is ready
};

} // namespace velmora
