// velmora-calc end to end: the built program run with arguments and standard input.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs velmora-calc with `args`, feeding `input` on standard input.
ProgramRun runCalc(const std::vector<std::string>& args, const std::string& input = "") {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
        return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        std::vector<char*> argv = {const_cast<char*>(VELMORA_CALC_PATH)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(VELMORA_CALC_PATH, argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (!input.empty())
        (void)!write(in[1], input.data(), input.size());
    close(in[1]);

    ProgramRun run;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0 && poll(fds, 2, 10000) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[4096];
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(VelmoraCalc, PrintsTheStateAsOneJsonObject) {
    ProgramRun run =
        runCalc({"--json", "--locale", "en_US", "1", "2", "+", "3", "=", "+", "5", "="});
    ASSERT_EQ(run.status, 0) << run.err;
    nlohmann::json state = nlohmann::json::parse(run.out);
    EXPECT_EQ(state["groups"], nlohmann::json::parse(R"([["12","+ 3","= 15","+ 5","= 20"]])"));
    EXPECT_EQ(state["inputLine"], "= 20");
    EXPECT_EQ(state["array"], nlohmann::json::array());
    EXPECT_EQ(state["memory"], nlohmann::json::array());
    EXPECT_EQ(state["count"], 0);
    EXPECT_EQ(state.size(), 5u);
}

TEST(VelmoraCalc, PrintsTheTapeForAPersonEndingWithTheInputLine) {
    ProgramRun run = runCalc({"--locale", "en_IN", "1000000", "+", "1", "="});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "   10,00,000\n"
                       "         + 1\n"
                       " = 10,00,001\n"
                       "------------\n"
                       " = 10,00,001\n");
}

TEST(VelmoraCalc, SeparatesCalculationsWithABlankLine) {
    ProgramRun run = runCalc({"--locale", "en_US", "12", "+", "3", "=", "7", "×", "2", "="});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "          12\n         + 3\n        = 15\n\n           7\n         × 2\n"
                       "        = 14\n------------\n        = 14\n");
}

TEST(VelmoraCalc, ReadsKeysFromStandardInputWhenNoneAreGiven) {
    ProgramRun run = runCalc({"--json", "--locale=en_US"}, "1 2 +\n3\t=\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["inputLine"], "= 15");
}

struct RefusedCase {
    std::vector<std::string> args;
    std::string errorStart;
};

class VelmoraCalcRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(VelmoraCalcRefuses, WithStatusTwoAndNothingOnStandardOutput) {
    ProgramRun run = runCalc(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, GetParam().errorStart.size()), GetParam().errorStart);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VelmoraCalcRefuses,
    testing::Values(RefusedCase{{"1", "+", "x", "="}, "unknown key: x\n"},
                    RefusedCase{{"--json", "1", "1.2.3"}, "unknown key: 1.2.3\n"},
                    RefusedCase{{"--locale", "!!!", "1"}, "velmora-calc: --locale needs"},
                    RefusedCase{{"--locale"}, "velmora-calc: --locale needs"},
                    RefusedCase{{"--rates", "+1,+2,+3,+4,-1,-2,-3", "1"}, "velmora-calc: --rates"},
                    RefusedCase{{"--rates", "+1,+2,+3,-4,-1,-2,-3,-4"}, "velmora-calc: --rates"},
                    RefusedCase{{"--rates", "+1,+2,+3,+4,-1,-2,-3,-x"}, "velmora-calc: --rates"},
                    RefusedCase{{"--colour", "1"}, "velmora-calc: unknown option: --colour"}));

TEST(VelmoraCalc, UnknownKeyAppliesNoKeyEvenFromStandardInput) {
    ProgramRun run = runCalc({"--json"}, "1 + 2 = nine");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "unknown key: nine\n");
}

} // namespace
