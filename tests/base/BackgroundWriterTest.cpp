// The writer thread: only the newest text waiting is written, settle() waits for the disk and
// says how the last write went, and nothing handed over is lost when the writer goes.
#include "base/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace velmora {
namespace {

// A disk that holds each write until the test lets it through, and can be told to refuse.
class HeldDisk {
public:
    std::optional<std::string> write(const std::string& text) {
        std::unique_lock lock(mutex_);
        started_.push_back(text);
        changed_.notify_all();
        changed_.wait(lock, [&] { return released_ >= started_.size(); });
        if (refuse_)
            return "disk full";
        written_.push_back(text);
        return std::nullopt;
    }
    void waitUntilStarted(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_.size() >= count; });
    }
    void release(std::size_t count) {
        std::lock_guard lock(mutex_);
        released_ += count;
        changed_.notify_all();
    }
    void refuse(bool on) {
        std::lock_guard lock(mutex_);
        refuse_ = on;
    }
    std::vector<std::string> written() {
        std::lock_guard lock(mutex_);
        return written_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> started_;
    std::vector<std::string> written_;
    std::size_t released_ = 0;
    bool refuse_ = false;
};

TEST(BackgroundWriter, WhileOneTextIsWrittenOnlyTheNewestOfThoseHandedOverWaits) {
    HeldDisk disk;
    BackgroundWriter writer([&](const std::string& text) { return disk.write(text); });
    writer.submit("first");
    disk.waitUntilStarted(1);
    writer.submit("second");
    writer.submit("third");
    disk.release(2);
    EXPECT_TRUE(writer.settle());
    EXPECT_EQ(disk.written(), (std::vector<std::string>{"first", "third"}));
}

TEST(BackgroundWriter, SettleSaysHowTheLastWriteWentAndCanDropWhatWaits) {
    HeldDisk disk;
    std::vector<std::optional<std::string>> heard;
    BackgroundWriter writer([&](const std::string& text) { return disk.write(text); });
    disk.refuse(true);
    writer.submit("refused", [&](const auto& failure) { heard.push_back(failure); });
    disk.waitUntilStarted(1);
    writer.submit("dropped");
    // Dropped while the writer is still held on the first text, so it can never have taken it.
    writer.discard();
    disk.release(1);
    EXPECT_FALSE(writer.settle());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::optional<std::string>("disk full"));

    disk.refuse(false);
    writer.submit("written");
    disk.release(1);
    EXPECT_TRUE(writer.settle());
    EXPECT_EQ(disk.written(), std::vector<std::string>{"written"});
}

TEST(BackgroundWriter, WhatWaitsIsWrittenBeforeTheWriterGoes) {
    HeldDisk disk;
    {
        BackgroundWriter writer([&](const std::string& text) { return disk.write(text); });
        writer.submit("first");
        disk.waitUntilStarted(1);
        writer.submit("last");
        disk.release(2);
    }
    EXPECT_EQ(disk.written(), (std::vector<std::string>{"first", "last"}));
}

} // namespace
} // namespace velmora
