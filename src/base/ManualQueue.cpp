/*
 * Holds posted tasks in an unsorted list and runs them on the thread that calls advance() or
 * waitAndRun(). popDue() takes out the earliest task and moves the clock to its due time;
 * advance() repeats this up to its limit. One mutex guards the list and clock, and is released
 * while a task runs so that the task can post more.
 */
#include "base/ManualQueue.h"

#include <algorithm>
#include <cmath>

namespace velmora {

ManualQueue::Micros ManualQueue::toMicros(double seconds) {
    // A negative or NaN delay fails the comparison and counts as zero.
    return seconds > 0 ? static_cast<Micros>(std::llround(seconds * 1e6)) : 0;
}

void ManualQueue::post(Task task) {
    postAfter(0, std::move(task));
}

void ManualQueue::postAfter(double seconds, Task task) {
    {
        std::lock_guard lock(mutex_);
        entries_.push_back({now_ + toMicros(seconds), nextOrder_++, std::move(task)});
    }
    posted_.notify_all();
}

bool ManualQueue::popDue(Micros limit, Task& out) {
    std::lock_guard lock(mutex_);
    auto best = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->due > limit)
            continue;
        if (best == entries_.end() || it->due < best->due ||
            (it->due == best->due && it->order < best->order))
            best = it;
    }
    if (best == entries_.end())
        return false;
    // A task posted from another thread just before advance() sets its final time can be due
    // earlier than now_; max keeps the clock from going back.
    now_ = std::max(now_, best->due);
    out = std::move(best->task);
    entries_.erase(best);
    return true;
}

void ManualQueue::advance(double seconds) {
    Micros limit;
    {
        std::lock_guard lock(mutex_);
        limit = now_ + toMicros(seconds);
    }
    Task task;
    while (popDue(limit, task)) {
        task();
        // Frees the task's captures here, outside the lock; otherwise popDue() would destroy them
        // while holding the mutex.
        task = nullptr;
    }
    std::lock_guard lock(mutex_);
    now_ = limit;
}

bool ManualQueue::waitAndRun(std::chrono::milliseconds timeout) {
    {
        std::unique_lock lock(mutex_);
        bool due = posted_.wait_for(lock, timeout, [this] {
            return std::any_of(entries_.begin(), entries_.end(),
                               [this](const Entry& e) { return e.due <= now_; });
        });
        if (!due)
            return false;
    }
    runDue();
    return true;
}

double ManualQueue::now() const {
    std::lock_guard lock(mutex_);
    return static_cast<double>(now_) / 1e6;
}

std::size_t ManualQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

} // namespace velmora
