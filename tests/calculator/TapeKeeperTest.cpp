// Keeping the tape between runs: what a restart gives back, what a kill in the middle of a save
// leaves, and what happens to a document that cannot be read.
#include "calculator/TapeKeeper.h"
#include "CalculatorTestSupport.h"
#include "base/ManualQueue.h"
#include "calculator/TapeDocument.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora::test {
namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the main queue until `done` holds: what the writer's thread posts arrives in real time.
bool runUntil(ManualQueue& queue, const std::function<bool()>& done) {
    for (int i = 0; i < 1000 && !done(); ++i)
        queue.waitAndRun(std::chrono::milliseconds(10));
    return done();
}

void expectSameState(const CalculatorState& a, const CalculatorState& b) {
    EXPECT_EQ(TapeDocument::encode(a), TapeDocument::encode(b));
    EXPECT_EQ(a.groups, b.groups);
    EXPECT_EQ(a.memoryString, b.memoryString);
    EXPECT_EQ(a.inputLine, b.inputLine);
}

class TapeKeeperTest : public testing::Test {
protected:
    TemporaryFolder folder;
    ManualQueue queue;
    std::vector<std::string> console;
    ConsoleSink sink = [this](const std::string& line) { console.push_back(line); };
};

TEST_F(TapeKeeperTest, ARestartCarriesOnExactlyWhereTheRunStopped) {
    CalculatorOptions options;
    options.interState = true;
    options.carryFullPrecision = true;
    CalculatorEngine first("en_IN");
    first.setOptions(options);
    {
        TapeKeeper keeper(folder.path(), queue, sink);
        press(first, "1000 +18% M+ 10 ÷ 3 = × 3 = 7 × 5 + 2");
        keeper.changed(first.state());
        queue.advance(TapeKeeper::kSaveDelay);
    }
    CalculatorEngine second("en_IN");
    second.setOptions(options);
    TapeKeeper keeper(folder.path(), queue, sink);
    std::optional<CalculatorState> kept = keeper.restore();
    ASSERT_TRUE(kept);
    second.restoreState(*kept);
    expectSameState(second.state(), first.state());
    // The restored calculator goes on as the first would have, exact values included.
    press(first, "= MR × 3 =");
    press(second, "= MR × 3 =");
    expectSameState(second.state(), first.state());
    EXPECT_TRUE(console.empty());
}

TEST_F(TapeKeeperTest, ABurstOfChangesIsSavedOnceAfterTheDelay) {
    CalculatorEngine engine("en_US");
    TapeKeeper keeper(folder.path(), queue, sink);
    press(engine, "12 + 3 =");
    keeper.changed(engine.state());
    press(engine, "+ 5 =");
    keeper.changed(engine.state());
    EXPECT_FALSE(std::filesystem::exists(keeper.documentPath()));
    EXPECT_EQ(queue.pendingCount(), 1u);
    queue.advance(TapeKeeper::kSaveDelay);
    // Written on the writer's thread: the document appears whole, by a rename.
    ASSERT_TRUE(runUntil(queue, [&] { return std::filesystem::exists(keeper.documentPath()); }));
    std::string problem;
    auto saved = TapeDocument::decode(readFile(keeper.documentPath()), problem);
    ASSERT_TRUE(saved) << problem;
    EXPECT_EQ(saved->groups.back().back(), "= 20");
}

// The save runs on the writer's thread; its failure is told once, on the main queue, and what
// failed is saved by the next change or at quit.
TEST_F(TapeKeeperTest, ASaveThatFailsInTheBackgroundIsToldOnceAndTriedAgain) {
    std::vector<std::string> told;
    CalculatorEngine engine("en_US");
    TapeKeeper keeper(folder.path(), queue, sink,
                      [&](const std::string& reason) { told.push_back(reason); });
    const std::filesystem::path blocker = folder.path() / "tape.json.tmp" / "inside";
    ASSERT_TRUE(std::filesystem::create_directories(blocker));
    press(engine, "12 + 3 =");
    keeper.changed(engine.state());
    queue.advance(TapeKeeper::kSaveDelay);
    ASSERT_TRUE(runUntil(queue, [&] { return !told.empty(); }));
    EXPECT_FALSE(keeper.saveFailure().empty());

    press(engine, "+ 1 =");
    keeper.changed(engine.state());
    queue.advance(TapeKeeper::kSaveDelay);
    EXPECT_FALSE(keeper.flush()); // after the save in the background, which failed too
    queue.runDue();
    EXPECT_EQ(told.size(), 1u);

    std::filesystem::remove_all(blocker.parent_path());
    EXPECT_TRUE(keeper.flush()); // what failed is saved now, with no change since
    EXPECT_TRUE(keeper.saveFailure().empty());
    std::string problem;
    auto saved = TapeDocument::decode(readFile(keeper.documentPath()), problem);
    ASSERT_TRUE(saved) << problem;
    EXPECT_EQ(saved->groups.back().back(), "= 16");
}

TEST_F(TapeKeeperTest, AllClearIsKeptToo) {
    CalculatorEngine engine("en_US");
    {
        TapeKeeper keeper(folder.path(), queue, sink);
        press(engine, "12 + 3 = M+ AC");
        keeper.changed(engine.state());
    } // quitting saves what is waiting
    TapeKeeper keeper(folder.path(), queue, sink);
    std::optional<CalculatorState> kept = keeper.restore();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->groups.empty());
    EXPECT_TRUE(kept->memoryString.empty());
}

// AC can be undone until the next key, so the tape on disk stays until that key confirms it:
// a quit right after AC, or AC then Undo, loses nothing.
TEST_F(TapeKeeperTest, AClearIsKeptOnlyOnceTheNextKeyConfirmsIt) {
    CalculatorEngine engine("en_US");
    auto keep = [&](const std::string& keys) {
        TapeKeeper keeper(folder.path(), queue, sink);
        press(engine, keys);
        keeper.changed(engine.keptState());
        EXPECT_TRUE(keeper.flush());
        return keeper.restore();
    };
    press(engine, "12 + 3 = M+");
    const CalculatorState before = engine.state();

    std::optional<CalculatorState> kept = keep("AC");
    ASSERT_TRUE(kept);
    expectSameState(*kept, before);

    kept = keep("UNDO");
    ASSERT_TRUE(kept);
    expectSameState(*kept, before);
    expectSameState(engine.state(), before);

    kept = keep("AC 5");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->groups.empty());
    EXPECT_TRUE(kept->memoryString.empty());
    EXPECT_EQ(kept->inputLine, "5");
}

// A whole tape with one member replaced by `value` (or dropped, when `value` is empty).
std::string tapeWith(const std::string& name, const std::string& value) {
    const std::vector<std::pair<std::string, std::string>> members = {
        {"format", R"("velmora-tape")"},
        {"version", "1"},
        {"inputLine", R"("0")"},
        {"calculationString", R"("")"},
        {"flags", R"({"pointExist":false})"},
        {"count", "1"},
        {"memory", "[]"},
        {"array", "[]"},
        {"exactArray", "[]"},
        {"groups", R"([["12","+ 3","= 15"]])"},
        {"exactGroups", R"([["","",""]])"},
    };
    std::string text = "{";
    for (const auto& [key, standard] : members) {
        const std::string& written = key == name ? value : standard;
        if (written.empty())
            continue;
        text += (text.size() > 1 ? ",\"" : "\"") + key + "\":" + written;
    }
    return text + "}";
}

TEST_F(TapeKeeperTest, EveryMemberOfTheDocumentIsOfTheKindExpected) {
    std::string problem;
    ASSERT_TRUE(TapeDocument::decode(tapeWith("", ""), problem)) << problem;
    // The first kept tapes had no exact values: they are read with blank ones.
    auto older = TapeDocument::decode(tapeWith("exactGroups", ""), problem);
    ASSERT_TRUE(older) << problem;
    EXPECT_EQ(older->exactGroups, (std::vector<ExactValues>{{"", "", ""}}));
    // An exact value no calculation makes is left out, as the lines are what a person sees.
    auto overlong = TapeDocument::decode(
        tapeWith("exactGroups", R"([["12","3",")" + std::string(1 << 20, '5') + R"("]])"), problem);
    ASSERT_TRUE(overlong) << problem;
    EXPECT_EQ(overlong->exactGroups, (std::vector<ExactValues>{{"", "", ""}}));

    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"format", "3"},
             {"format", "null"},
             {"format", R"(["velmora-tape"])"},
             {"format", ""},
             {"version", R"("1")"},
             {"version", "1.0"},
             {"inputLine", "0"},
             {"calculationString", "null"},
             {"flags", R"({"pointExist":"yes"})"},
             {"flags", "[]"},
             {"count", "-1"},
             {"count", "2"},
             {"count", "18446744073709551615"},
             {"count", "1.5"},
             {"memory", R"([1250])"},
             {"array", R"({"0":"1"})"},
             {"groups", R"([["12", 3]])"},
             {"groups", R"(["12"])"},
             {"exactArray", "0"},
             {"exactGroups", R"([[null,null,null]])"},
             // Right in every member but the version: one from a later Velmora, or none known.
             {"version", "2"},
             {"version", "0"},
             {"version", "-1"},
             // A line longer than the calculator ever makes.
             {"inputLine", '"' + std::string(257, '1') + '"'},
             {"calculationString", '"' + std::string(257, '1') + '"'},
             {"memory", R"([")" + std::string(257, '1') + R"("])"},
             {"array", R"([")" + std::string(257, '1') + R"("])"},
             {"groups", R"([["12","+ 3","= )" + std::string(300, '5') + R"("]])"},
         }) {
        SCOPED_TRACE(name + " = " + value);
        EXPECT_FALSE(TapeDocument::decode(tapeWith(name, value), problem));
        EXPECT_FALSE(problem.empty());
    }
}

TEST_F(TapeKeeperTest, ADocumentThatCannotBeReadIsMovedAsideNeverLost) {
    for (const std::string& garbage : std::vector<std::string>{
             "{\"format\":\"velmora-tape\",\"version\":1,\"groups\":", "\x01\x02 binary",
             R"({"format":"velmora-tape","version":2,"groups":[]})",
             R"({"format":"velmora-tape","version":1,"inputLine":"0","calculationString":"",
              "flags":{},"count":5,"memory":[],"array":[],"groups":[["1"]]})",
             R"({"format":7,"version":1})", R"({"format":null})", R"({"format":["velmora-tape"]})",
             tapeWith("flags", R"({"isGST":1})")}) {
        TemporaryFolder here;
        std::ofstream(here.path() / "tape.json") << garbage;
        console.clear();
        TapeKeeper keeper(here.path(), queue, sink);
        EXPECT_FALSE(keeper.restore());
        EXPECT_FALSE(std::filesystem::exists(here.path() / "tape.json"));
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(here.path()))
            aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), garbage);
        ASSERT_EQ(console.size(), 1u);
        EXPECT_NE(console[0].find("moved it to"), std::string::npos) << console[0];
    }
}

// Keeping switched on while a tape kept earlier lies unread (the settings were lost, so keeping
// read as off): the kept calculations come first, then today's, and the calculator carries on.
TEST_F(TapeKeeperTest, SwitchingKeepingOnPutsTheKeptTapeBeforeTheCurrentOne) {
    CalculatorEngine earlier("en_US");
    press(earlier, "12 + 3 = 7 ×");
    {
        TapeKeeper keeper(folder.path(), queue, sink);
        keeper.changed(earlier.state());
    }
    CalculatorEngine now("en_US");
    press(now, "100 +18% 5 + 5 = + 1");
    TapeKeeper keeper(folder.path(), queue, sink);
    std::optional<CalculatorState> both = keeper.restoreBefore(now.state());
    ASSERT_TRUE(both);
    now.restoreState(*both);
    press(now, "=");
    const std::vector<Calculation> kept = earlier.state().groups;
    const std::vector<Calculation>& tape = now.state().groups;
    ASSERT_EQ(tape.size(), kept.size() + 3);
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), tape.begin()));
    EXPECT_EQ(tape[kept.size()], earlier.state().array); // "7 ×" was not lost
    EXPECT_EQ(tape.back().back(), "= 11");
    EXPECT_EQ(now.state().exactGroups.size(), tape.size());
    keeper.changed(now.state());
    ASSERT_TRUE(keeper.flush());
    std::string problem;
    EXPECT_TRUE(TapeDocument::decode(readFile(keeper.documentPath()), problem)) << problem;

    // With nothing kept, there is nothing to put back.
    TemporaryFolder empty;
    TapeKeeper fresh(empty.path(), queue, sink);
    EXPECT_FALSE(fresh.restoreBefore(now.state()));
}

TEST_F(TapeKeeperTest, AHugeTapeOrOneThatIsNoFileIsSetAsideUnread) {
    for (const auto& make : std::vector<std::function<void(const std::filesystem::path&)>>{
             [](const std::filesystem::path& tape) {
                 std::ofstream(tape) << tapeWith("", "");
                 std::filesystem::resize_file(tape, TapeKeeper::kMaxBytes + 1); // sparse
             },
             [](const std::filesystem::path& tape) {
                 std::filesystem::create_symlink("/dev/zero", tape);
             },
             [](const std::filesystem::path& tape) { ASSERT_EQ(::mkfifo(tape.c_str(), 0600), 0); },
         }) {
        TemporaryFolder here;
        make(here.path() / "tape.json");
        console.clear();
        TapeKeeper keeper(here.path(), queue, sink);
        EXPECT_FALSE(keeper.restore());
        EXPECT_FALSE(
            std::filesystem::exists(std::filesystem::symlink_status(here.path() / "tape.json")));
        ASSERT_EQ(console.size(), 1u);
        EXPECT_NE(console[0].find("moved it to"), std::string::npos) << console[0];
    }
}

// Lines of a megabyte, which no calculation makes, set the kept tape aside at once rather than
// holding up every start.
TEST_F(TapeKeeperTest, ATapeOfHugeLinesIsSetAside) {
    std::string groups = "[[";
    for (int i = 0; i < 50; ++i)
        groups += (i > 0 ? ",\"" : "\"") + std::string(1 << 20, '7') + '"';
    groups += "]]";
    std::string exact = "[[";
    for (int i = 0; i < 50; ++i)
        exact += i > 0 ? ",\"\"" : "\"\"";
    exact += "]]";
    std::string text = tapeWith("groups", groups);
    const std::string blanks = R"([["","",""]])";
    text.replace(text.find(blanks), blanks.size(), exact);
    std::ofstream(folder.path() / "tape.json") << text;
    TapeKeeper keeper(folder.path(), queue, sink);
    EXPECT_FALSE(keeper.restore());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "tape.json"));
    ASSERT_EQ(console.size(), 1u);
    EXPECT_NE(console[0].find("a line longer than any calculation makes"), std::string::npos)
        << console[0];
}

// Another Velmora held the folder at start; once it is gone, saving when asked takes the folder
// and the tape reaches the disk.
TEST_F(TapeKeeperTest, AFolderHeldByAnotherVelmoraIsTriedAgainWhenASaveIsAsked) {
    const int other = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    CalculatorEngine engine("en_US");
    TapeKeeper keeper(folder.path(), queue, sink);
    press(engine, "12 + 3 =");
    keeper.changed(engine.state());
    EXPECT_FALSE(keeper.flush());
    EXPECT_FALSE(std::filesystem::exists(keeper.documentPath()));
    EXPECT_FALSE(keeper.flush()); // still held: tried again, still refused

    ::close(other); // the other Velmora quit
    EXPECT_TRUE(keeper.flush());
    std::string problem;
    const auto kept = TapeDocument::decode(readFile(keeper.documentPath()), problem);
    ASSERT_TRUE(kept) << problem;
    EXPECT_EQ(kept->groups, engine.state().groups);
    EXPECT_TRUE(keeper.saveFailure().empty());
}

TEST_F(TapeKeeperTest, ForgettingRemovesTheDocument) {
    CalculatorEngine engine("en_US");
    TapeKeeper keeper(folder.path(), queue, sink);
    press(engine, "12 + 3 =");
    keeper.changed(engine.state());
    keeper.flush();
    ASSERT_TRUE(std::filesystem::exists(keeper.documentPath()));
    press(engine, "+ 1 =");
    keeper.changed(engine.state());
    keeper.forget();
    queue.advance(TapeKeeper::kSaveDelay);
    EXPECT_FALSE(std::filesystem::exists(keeper.documentPath()));
}

// A child process saves two large tapes in turn as fast as it can and is killed at a random
// moment; the document left behind is always one of the two, whole.
TEST_F(TapeKeeperTest, AKillDuringASaveLeavesTheOldOrTheNewTape) {
    CalculatorEngine a("en_US");
    CalculatorEngine b("en_US");
    for (int i = 0; i < 2000; ++i) {
        press(a, "1234.5 +18%");
        press(b, "99 × 7 =");
    }
    const std::string textA = TapeDocument::encode(a.state());
    const std::string textB = TapeDocument::encode(b.state());
    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        TemporaryFolder here;
        {
            TapeKeeper keeper(here.path(), queue, sink);
            keeper.changed(a.state());
            ASSERT_TRUE(keeper.flush());
        }
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ManualQueue childQueue;
            TapeKeeper keeper(here.path(), childQueue, {});
            for (bool useB = true;; useB = !useB) {
                keeper.changed(useB ? b.state() : a.state());
                keeper.flush();
            }
        }
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 60)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string left = readFile(here.path() / "tape.json");
        EXPECT_TRUE(left == textA || left == textB)
            << "round " << round << ": a torn tape of " << left.size() << " bytes";
    }
}

} // namespace
} // namespace velmora::test
