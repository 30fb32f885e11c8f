#pragma once

#include "base/MainQueue.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace velmora {

// A main queue for tests: nothing runs until the test advances the virtual clock, so every
// delay is tested without sleeping. Tasks due at the same time run in posting order; a task
// posted while running runs within the same advance when it is due by then.
class ManualQueue final : public MainQueue {
public:
    void post(Task task) override;
    void postAfter(double seconds, Task task) override;

    // Moves the virtual clock forward, running every task that falls due on the way.
    void advance(double seconds);
    // Runs what is due now (including tasks those tasks post for now).
    void runDue() { advance(0); }
    // Waits in real time until a task is due now (posted from another thread, say), then runs
    // what is due. Returns false when nothing came within the timeout.
    bool waitAndRun(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    double now() const;
    std::size_t pendingCount() const;

private:
    // Microseconds, so that 0.1 + 0.2 falls due at 0.3 exactly.
    using Micros = std::int64_t;
    static Micros toMicros(double seconds);
    struct Entry {
        Micros due;
        std::uint64_t order;
        Task task;
    };
    bool popDue(Micros limit, Task& out);

    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<Entry> entries_;
    Micros now_ = 0;
    std::uint64_t nextOrder_ = 0;
};

} // namespace velmora
