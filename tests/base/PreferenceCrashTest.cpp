// A process killed at any moment while writing leaves a document that reads back whole and holds
// a prefix of its writes.

#include "base/PreferenceStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using velmora::PreferenceStore;
using velmora::TemporaryFolder;
using velmora::Value;

namespace {

constexpr int writesPerRound = 5000;

std::string writeKey(int n) {
    return "write" + std::to_string(n);
}

// Runs in the child: a large value first, so that each document takes several write calls, then
// one new key per write. Tells the parent through `ready` once writing has begun.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& folder, int ready) {
    PreferenceStore store(folder, {});
    store.set("ballast", std::string(256 * 1024, 'x'));
    for (int n = 0; n < writesPerRound; ++n) {
        store.set(writeKey(n), n);
        if (n == 0)
            (void)!::write(ready, "1", 1);
    }
    ::_exit(0);
}

} // namespace

TEST(PreferenceCrash, KilledWriterLeavesAWholeDocumentWithAPrefixOfItsWrites) {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicros(0, 40000);
    int killedMidway = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        TemporaryFolder folder;
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            writeUntilKilled(folder.path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char started = 0;
        ASSERT_EQ(::read(pipeFds[0], &started, 1), 1);
        ::close(pipeFds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        killedMidway += WIFSIGNALED(status);

        std::vector<std::string> console;
        PreferenceStore store(folder.path(),
                              [&](const std::string& line) { console.push_back(line); });
        EXPECT_TRUE(console.empty()) << console.front();
        EXPECT_EQ(store.stringValue("ballast"), std::string(256 * 1024, 'x'));
        int count = 0;
        while (store.has(writeKey(count))) {
            ASSERT_EQ(store.objectValue(writeKey(count)), Value(count));
            ++count;
        }
        EXPECT_GE(count, 1);
        for (int n = count; n < writesPerRound; ++n)
            ASSERT_FALSE(store.has(writeKey(n))) << "gap before write " << n;
    }
    EXPECT_GT(killedMidway, 0);
}
