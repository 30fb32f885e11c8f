/*
 * One mutex guards a single waiting slot and the flags beside it. The worker takes a job out of
 * the slot, lets go of the lock while it writes, then records the outcome. wake_ tells the worker
 * of a new text or of stopping; idle_ tells settle that a write has ended with the slot empty.
 */
#include "base/BackgroundWriter.h"

namespace velmora {

BackgroundWriter::BackgroundWriter(Write write)
    : write_(std::move(write)), thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundWriter::submit(std::string text, Written written) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = Job{std::move(text), std::move(written)};
    }
    wake_.notify_one();
}

void BackgroundWriter::discard() {
    std::lock_guard lock(mutex_);
    waiting_.reset();
}

bool BackgroundWriter::settle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && !waiting_; });
    return lastWritten_;
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || waiting_; });
        if (!waiting_)
            return; // stopping, and nothing is left to write
        Job job = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        lock.unlock();
        const std::optional<std::string> failure = write_(job.text);
        // busy_ is still set here, so a callback that called settle would wait for itself for
        // ever.
        if (job.written)
            job.written(failure);
        lock.lock();
        busy_ = false;
        lastWritten_ = !failure;
        if (!waiting_)
            idle_.notify_all();
    }
}

} // namespace velmora
