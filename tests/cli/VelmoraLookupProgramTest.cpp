// velmora-lookup as a person runs it: the real program against the sandbox server on a loopback
// port, with its standard input, output, error and exit status.

#include "lookup/LookupTestSupport.h"

#include "cli/VelmoraSandboxServer.h"
#include "lookup/GstinStructure.h"
#include "support/TemporaryFolder.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace velmora;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Binary mode keeps line endings as the program wrote them. A file that cannot be opened reads as
// empty text.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A final line break adds no empty line, and empty text gives no lines at all.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// One run of velmora-lookup, its service at `base`; standard input, output and error are files.
class LookupProcess {
public:
    // Starts the program at once. The caller then uses wait or poll for the exit status, and reads
    // out and err from the files.
    LookupProcess(std::vector<std::string> arguments, const std::string& base,
                  const std::string& input = "") {
        // The temporary stream closes at the end of this statement, so the input is complete
        // before the program opens it.
        std::ofstream(folder_.path() / "in") << input;
        arguments.insert(arguments.begin(), testpaths::lookupProgram());
        // These pointers lead into the strings of arguments, which must not change from here until
        // the spawn. The same goes for environment and envp below.
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> environment;
        // An inherited setting is left out, so the list holds the variable once and the program
        // cannot pick up the caller's value instead of base.
        for (char** variable = environ; *variable; ++variable)
            if (!std::string_view(*variable).starts_with("VELMORA_LOOKUP_SERVICE_BASE="))
                environment.emplace_back(*variable);
        environment.push_back("VELMORA_LOOKUP_SERVICE_BASE=" + base);
        std::vector<char*> envp;
        for (auto& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // These opens take place in the new process, before the program starts, so the test's own
        // standard streams are left alone.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, path("in").c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, path("out").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, path("err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // posix_spawn returns an error number and not -1. Setting pid_ to -1 makes wait, poll and
        // the destructor leave a process that never started alone.
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_GT(pid_, 0);
    }
    // Ends a program that is still running when a test leaves early, and collects it so that no
    // zombie remains. The folder is a member, so it goes only after this body is done.
    ~LookupProcess() {
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Blocks until the program ends, then keeps the status, so later calls do not wait for a
    // process already collected. Death by a signal gives 128 plus its number, as shells do: 9
    // gives 137. The result is -1 if the program never started.
    int wait() {
        int status = 0;
        if (pid_ > 0 && status_ < 0 && waitpid(pid_, &status, 0) == pid_)
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }
    // The exit status once the program has ended, without waiting; -1 while it runs.
    int poll() {
        int raw = 0;
        // With WNOHANG waitpid returns 0 while the program runs, which is not its id, so status_
        // stays at -1.
        if (pid_ > 0 && status_ < 0 && waitpid(pid_, &raw, WNOHANG) == pid_)
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return status_;
    }
    void interrupt() { kill(pid_, SIGINT); }

    // Can also be called while the program runs, and then gives what has been written so far.
    std::string out() const { return readFile(folder_.path() / "out"); }
    std::string err() const { return readFile(folder_.path() / "err"); }

private:
    std::string path(const char* name) const { return (folder_.path() / name).string(); }

    TemporaryFolder folder_;
    pid_t pid_ = -1;
    // Stays at -1 until the program has been collected; wait, poll and the destructor all go by
    // this.
    int status_ = -1;
};

// What is left of a run once its process object and folder are gone.
struct Finished {
    int status;
    std::string out;
    std::string err;
};

// Gives each test a sandbox server of its own, loaded with the fixtures and stopped at the end.
class VelmoraLookupProgram : public testing::Test {
protected:
    VelmoraLookupProgram() {
        std::string error;
        EXPECT_TRUE(sandbox.load(test::kSandboxFixtures, error)) << error;
        // Port 0 lets the system choose a free one, so test runs side by side do not collide.
        // Binding comes before start, and the address handed to the program depends on it.
        EXPECT_GT(sandbox.bind(0), 0);
        sandbox.start();
    }
    ~VelmoraLookupProgram() override { sandbox.stop(); }

    // Runs the program to its end, against the sandbox unless another base is given. The output is
    // read only after wait, when it is complete.
    Finished run(std::vector<std::string> arguments, const std::string& input = "",
                 std::string base = {}) {
        LookupProcess process(std::move(arguments), base.empty() ? sandbox.baseAddress() : base,
                              input);
        int status = process.wait();
        return {status, process.out(), process.err()};
    }

    SandboxServer sandbox;
};

// Expects one JSON value on each line; any other line makes parse throw, which fails the test.
std::vector<nlohmann::json> jsonLines(const std::string& out) {
    std::vector<nlohmann::json> rows;
    for (const auto& line : linesOf(out))
        rows.push_back(nlohmann::json::parse(line));
    return rows;
}

} // namespace

TEST_F(VelmoraLookupProgram, ChecksThenLooksUpEachGstinInOrder) {
    // The new variable hides the fixture's method of the same name, even in its own initialiser,
    // hence this->.
    auto run = this->run(
        {"--json", "27AAPFU0939F1ZV", "24ABVFS8107K1ZK", "27AAPFU0939F1ZW", "33AADCT5612H1ZL"});

    // One GSTIN is not found and one is malformed, and either is enough for status 1.
    EXPECT_EQ(run.status, 1);
    auto rows = jsonLines(run.out);
    ASSERT_EQ(rows.size(), 4u) << run.out;
    // The whole object is compared, so an extra or missing column fails too. State code and PAN
    // are cut from the GSTIN: 27, then AAPFU0939F.
    EXPECT_EQ(rows[0], nlohmann::json::parse(R"({"gstin":"27AAPFU0939F1ZV","wellFormed":true,
        "checkCharacter":"ok","stateCode":"27","state":"Maharashtra","pan":"AAPFU0939F",
        "holder":"Firm","lookup":"found","legalName":"UMA PRAKASH FABRICS",
        "tradeName":"UMA FABRICS","status":"Active","registrationDate":"2017-07-01"})"));
    EXPECT_EQ(rows[1]["lookup"], "not found");
    EXPECT_FALSE(rows[1].contains("legalName"));
    // Not being found is an answer from the service, not an error, so no reason is given.
    EXPECT_FALSE(rows[1].contains("error"));
    // Malformed: not sent, and told why.
    EXPECT_EQ(rows[2]["wellFormed"], false);
    // This GSTIN differs from the first only in its last character, W in place of V.
    EXPECT_EQ(rows[2]["checkCharacter"], "expected V");
    EXPECT_EQ(rows[2]["lookup"], "skipped");
    EXPECT_EQ(rows[2]["error"], "Check character should be V — a typing mistake?");
    // A record in the portal's key form gives the same columns.
    EXPECT_EQ(rows[3]["legalName"], "THAMIRA TEXTILE MILLS LIMITED");
    // The date stays as the record has it; it is not turned into the year-first form of the first
    // row.
    EXPECT_EQ(rows[3]["registrationDate"], "01/07/2017");
}

TEST_F(VelmoraLookupProgram, ExitStatusSaysWhetherEveryGstinPassed) {
    struct Row {
        const char* what;
        std::vector<std::string> arguments;
        int status;
    };
    // Status 0 means that every GSTIN passed, 1 that at least one did not, and 2 that the run
    // could not start on its list. 24ABVFS8107K1ZK gives 1 online, where it is not found, but 0
    // offline, where only its form counts.
    const Row rows[] = {
        {"all found", {"27AAPFU0939F1ZV", "29AAKCS2741R1ZJ"}, 0},
        {"one not found", {"27AAPFU0939F1ZV", "24ABVFS8107K1ZK"}, 1},
        {"one malformed", {"27AAPFU0939F1ZV", "27aapfu0939f1zv"}, 1},
        {"offline, all well formed", {"--offline", "24ABVFS8107K1ZK", "29AABCJ0355R1Z3"}, 0},
        {"offline, one malformed", {"--offline", "24ABVFS8107K1ZK", "40AAPFU0939F1ZV"}, 1},
        {"usage error", {"--jobs", "none"}, 2},
        {"unreadable input", {"--input", "/nonexistent/list.csv"}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(run(row.arguments).status, row.status);
    }
}

TEST_F(VelmoraLookupProgram, OfflineSendsNothing) {
    // Nothing answers at this address, so a request would show up as "failed" with status 1, as
    // the next test demonstrates.
    auto run = this->run({"--offline", "--json", "27AAPFU0939F1ZV"}, "", test::closedBaseAddress());

    EXPECT_EQ(run.status, 0) << run.err;
    auto rows = jsonLines(run.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["lookup"], "skipped");
    // The state comes from the GSTIN's first two digits, so it is known without the service.
    EXPECT_EQ(rows[0]["state"], "Maharashtra");
}

TEST_F(VelmoraLookupProgram, AStoppedServiceIsAFailedLookup) {
    auto run = this->run({"--json", "27AAPFU0939F1ZV"}, "", test::closedBaseAddress());

    EXPECT_EQ(run.status, 1);
    auto rows = jsonLines(run.out);
    ASSERT_EQ(rows.size(), 1u);
    // "failed" is kept apart from "not found": the service gave no answer, so nothing is known
    // about this GSTIN beyond its form.
    EXPECT_EQ(rows[0]["lookup"], "failed");
    EXPECT_THAT(rows[0]["error"].get<std::string>(), HasSubstr("127.0.0.1"));
    EXPECT_EQ(rows[0]["wellFormed"], true);
}

TEST_F(VelmoraLookupProgram, ReadsStandardInputAndWritesSpreadsheetSafeCsv) {
    auto run = this->run({}, "27AAPFU0939F1ZV\n\n=HYPERLINK(\"x\")\n");

    EXPECT_EQ(run.status, 1);
    auto lines = linesOf(run.out);
    // The heading and two rows: the empty input line gives no row.
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0], "gstin,wellFormed,checkCharacter,stateCode,state,pan,holder,lookup,"
                        "legalName,tradeName,status,registrationDate,error");
    // The row ends in a comma because its last cell, error, is empty; empty cells are written
    // without quotes.
    EXPECT_EQ(lines[1], R"("27AAPFU0939F1ZV","true","ok","27","Maharashtra","AAPFU0939F","Firm",)"
                        R"("found","UMA PRAKASH FABRICS","UMA FABRICS","Active","2017-07-01",)");
    // The apostrophe in front makes a spreadsheet take the cell as text instead of running it as a
    // formula. The raw string needs its own delimiter because the text contains a parenthesis
    // followed by a quote, which would end a plain one.
    EXPECT_EQ(lines[2], R"c("'=HYPERLINK(""x"")","false",,,,,,"skipped",,,,,)c"
                        R"c("Character 1 should be a digit or a letter")c");
}

TEST_F(VelmoraLookupProgram, ReadsTheNamedColumnOfACsvFile) {
    TemporaryFolder folder;
    auto list = folder.path() / "suppliers.csv";
    std::ofstream(list) << "\"Supplier, legal name\",\"Supplier GSTIN\"\r\n"
                           "\"Uma \"\"Prakash\"\" Fabrics\",\"27AAPFU0939F1ZV\"\r\n"
                           "Mehra,07AHKPM8423D1ZC\r\n";

    // The name is given in lower case while the heading has capitals. The comma inside the first
    // quoted heading must not shift the columns.
    auto run = this->run({"--json", "--input", list.string(), "--column", "supplier gstin"});

    EXPECT_EQ(run.status, 0) << run.err;
    auto rows = jsonLines(run.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["gstin"], "27AAPFU0939F1ZV");
    EXPECT_EQ(rows[1]["gstin"], "07AHKPM8423D1ZC");
    EXPECT_EQ(rows[1]["lookup"], "found");

    // Without --column the program looks for "gstin", and a heading that merely contains the word
    // does not count. Nothing may reach standard output in that case.
    auto missing = this->run({"--input", list.string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.err, HasSubstr("no column named gstin"));
    EXPECT_EQ(missing.out, "");
}

// --input reads regular files, and "-" standard input; a pipe or a folder is refused at once
// with what it is, never waited on or read as a CSV.
TEST_F(VelmoraLookupProgram, InputIsARegularFileOrStandardInput) {
    TemporaryFolder folder;
    const auto pipe = folder.path() / "pipe";
    // Nobody ever writes to this pipe, so a plain open for reading would block for good.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::filesystem::path& input : {pipe, folder.path()}) {
        SCOPED_TRACE(input.string());
        LookupProcess process({"--offline", "--input", input.string()}, sandbox.baseAddress());
        int status = -1;
        // Polls for up to 300 times 20 ms, about 6 seconds, because wait would hang the test along
        // with the program. If time runs out, the process object kills the program on the way out.
        for (int i = 0; i < 300 && status < 0; ++i) {
            std::this_thread::sleep_for(20ms);
            status = process.poll();
        }
        ASSERT_GE(status, 0) << "still waiting on " << input;
        EXPECT_EQ(status, 2);
        EXPECT_THAT(process.err(), HasSubstr(input.string() + ": not a regular file"));
        EXPECT_EQ(process.out(), "");
    }
    // With "--input -" standard input is read as a CSV with a heading row, unlike a run without
    // --input, which takes one GSTIN a line.
    auto fromStandardInput =
        run({"--offline", "--json", "--input", "-"}, "name,gstin\nUma,27AAPFU0939F1ZV\n");
    EXPECT_EQ(fromStandardInput.status, 0) << fromStandardInput.err;
    auto rows = jsonLines(fromStandardInput.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["gstin"], "27AAPFU0939F1ZV");
}

TEST_F(VelmoraLookupProgram, AThousandGstinsInBulk) {
    // Well-formed GSTINs across the states; every fourth one is known to the sandbox.
    const char* known[] = {"27AAPFU0939F1ZV", "29AAKCS2741R1ZJ", "07AHKPM8423D1ZC",
                           "33AADCT5612H1ZL"};
    std::vector<std::string> gstins;
    for (int i = 0; i < 1000; ++i) {
        if (i % 4 == 0) {
            // Every fourth index steps through the known ones in turn: 0, 4, 8 and 12 take entries
            // 0 to 3, and 16 starts again at 0.
            gstins.push_back(known[(i / 4) % 4]);
            continue;
        }
        // Room for 2 + 5 + 4 + 3 = 14 characters and the closing zero.
        char first14[15];
        // The state code runs from 01 to 38 and starts again, and the index fills the PAN's
        // digits: 1 gives 02AAPFU0001F1Z.
        std::snprintf(first14, sizeof first14, "%02dAAPFU%04dF1Z", 1 + i % 38, i);
        // The right check character is worked out and added, so these pass the check of form and
        // are really sent to the service.
        gstins.push_back(first14 + std::string(1, *gstinCheckCharacter(first14)));
    }
    std::string input;
    for (const auto& gstin : gstins)
        input += gstin + "\n";

    auto started = std::chrono::steady_clock::now();
    auto run = this->run({"--json", "--jobs", "8"}, input);
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    // The time is recorded and printed but not checked, so a slow machine does not fail the test.
    RecordProperty("seconds", std::to_string(seconds.count()));
    std::printf("1,000 GSTINs with --jobs 8: %.2f s\n", seconds.count());

    EXPECT_EQ(run.status, 1);
    auto rows = jsonLines(run.out);
    ASSERT_EQ(rows.size(), gstins.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(gstins[i]);
        // Eight lookups run at a time and may finish in any order, yet the rows must come out in
        // the order of the input.
        ASSERT_EQ(rows[i]["gstin"], gstins[i]);
        EXPECT_EQ(rows[i]["wellFormed"], true);
        EXPECT_EQ(rows[i]["lookup"], i % 4 == 0 ? "found" : "not found");
    }
}

TEST_F(VelmoraLookupProgram, CtrlCStopsAfterPrintingWhatIsDone) {
    // A service that answers nothing until the test ends.
    LoopbackHttpServer stuck;
    std::mutex mutex;
    std::condition_variable ended;
    bool over = false;
    stuck.server().Get("/wisdom/rest/searchGstin",
                       [&](const httplib::Request&, httplib::Response& response) {
                           std::unique_lock lock(mutex);
                           // The condition guards against a wake without cause, and lets a request
                           // that arrives after the release pass straight through.
                           ended.wait(lock, [&] { return over; });
                           response.set_content(R"({"status_code":0})", "application/json");
                       });
    stuck.bind(0);
    stuck.start();

    {
        // The first GSTIN is one character short, so it is skipped without a request and its row
        // appears at once. With a single job the second then hangs on the stuck service and the
        // third is not finished either.
        LookupProcess process(
            {"--json", "--jobs", "1", "27AAPFU0939F1Z", "27AAPFU0939F1ZV", "29AABCJ0355R1Z3"},
            stuck.baseAddress());
        // Waits up to 5 seconds for the first row, so the interrupt does not arrive before there
        // is something to keep.
        for (int waited = 0; waited < 500 && linesOf(process.out()).empty(); ++waited)
            std::this_thread::sleep_for(10ms);
        process.interrupt();
        // 130 is 128 plus 2, the number of SIGINT. wait would give the same for a program simply
        // killed by the signal; the message checked below shows that it stopped in order.
        EXPECT_EQ(process.wait(), 130);

        auto rows = jsonLines(process.out());
        // The lookup cut short must leave no row, not even a failed one.
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]["gstin"], "27AAPFU0939F1Z");
        EXPECT_EQ(rows[0]["lookup"], "skipped");
        EXPECT_THAT(process.err(), HasSubstr("stopped; 1 of 3 GSTINs done"));
    }
    {
        // Set under the lock, so that a handler cannot test the old value and then go to sleep
        // just after the notification.
        std::lock_guard lock(mutex);
        over = true;
    }
    ended.notify_all();
    // Stopped only after the handlers are released, and while the variables they refer to still
    // exist: stuck is declared before those and so is destroyed after them.
    stuck.stop();
}
