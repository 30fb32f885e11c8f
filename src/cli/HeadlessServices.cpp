/*
 * Passes tasks from posting threads to the thread that calls runSome(). Delayed tasks wait in
 * later_ until their time and then join due_, and the mutex guards both lists.
 */
#include "cli/HeadlessServices.h"

#include <algorithm>

namespace velmora {

void BlockingMainQueue::post(Task task) {
    {
        std::lock_guard lock(mutex_);
        due_.push_back(std::move(task));
    }
    arrived_.notify_one();
}

void BlockingMainQueue::postAfter(double seconds, Task task) {
    auto at = Clock::now() +
              std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    {
        std::lock_guard lock(mutex_);
        later_.emplace_back(at, std::move(task));
    }
    arrived_.notify_one();
}

bool BlockingMainQueue::runSome(std::chrono::milliseconds timeout) {
    std::deque<Task> batch;
    {
        std::unique_lock lock(mutex_);
        auto deadline = Clock::now() + timeout;
        for (;;) {
            auto now = Clock::now();
            // Delayed tasks become due in the order they were asked for.
            for (auto it = later_.begin(); it != later_.end();) {
                if (it->first <= now) {
                    due_.push_back(std::move(it->second));
                    it = later_.erase(it);
                } else {
                    ++it;
                }
            }
            if (!due_.empty() || now >= deadline)
                break;
            // Sleeps until the earliest delayed task or the deadline: with a 500 ms timeout and a
            // task due in 200 ms, it wakes after 200.
            auto wake = deadline;
            for (const auto& [at, task] : later_)
                wake = std::min(wake, at);
            arrived_.wait_until(lock, wake);
        }
        // Taking the whole batch lets tasks run with the mutex released, so a task may post
        // another; that one waits for the next call.
        batch.swap(due_);
    }
    for (auto& task : batch)
        task();
    return !batch.empty();
}

} // namespace velmora
