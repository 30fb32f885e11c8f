/*
 * Checks a task queue whose clock moves only when told to: advance runs what has come due, in
 * order of due time and then of posting, while waitAndRun waits for work from another thread.
 */
#include "base/ManualQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using velmora::ManualQueue;

TEST(ManualQueue, RunsNothingUntilTheClockReachesTheTask) {
    ManualQueue queue;
    std::string log;
    queue.postAfter(0.3, [&] { log += "late"; });
    queue.advance(0.29);
    EXPECT_EQ(log, "");
    queue.advance(0.01);
    EXPECT_EQ(log, "late");
    EXPECT_EQ(queue.pendingCount(), 0u);
}

TEST(ManualQueue, SameTimeTasksRunInPostingOrderAndEarlierDueFirst) {
    ManualQueue queue;
    std::string log;
    queue.postAfter(0.5, [&] { log += "c"; });
    queue.post([&] { log += "a"; });
    queue.post([&] { log += "b"; });
    queue.postAfter(0.1, [&] { log += "x"; });
    queue.advance(1);
    EXPECT_EQ(log, "abxc");
}

TEST(ManualQueue, TaskPostedWhileRunningRunsInTheSameAdvanceWhenDue) {
    ManualQueue queue;
    std::string log;
    queue.postAfter(0.1, [&] {
        log += "1";
        queue.postAfter(0.2, [&] { log += "2"; }); // due at 0.3
        queue.postAfter(5, [&] { log += "never"; });
    });
    // In doubles 0.1 + 0.2 comes out slightly above 0.3, yet the inner task must still count as
    // due here.
    queue.advance(0.3);
    EXPECT_EQ(log, "12");
    EXPECT_DOUBLE_EQ(queue.now(), 0.3);
    EXPECT_EQ(queue.pendingCount(), 1u);
}

TEST(ManualQueue, WaitAndRunPicksUpWorkPostedFromAnotherThread) {
    ManualQueue queue;
    bool ran = false;
    std::thread worker([&] { queue.post([&] { ran = true; }); });
    EXPECT_TRUE(queue.waitAndRun());
    worker.join();
    EXPECT_TRUE(ran);
    // With nothing left to run, the wait gives up after its limit and says so by returning false.
    EXPECT_FALSE(queue.waitAndRun(std::chrono::milliseconds(10)));
}
