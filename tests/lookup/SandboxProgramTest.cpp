/*
 * Runs the sandbox program as a real child process and checks what a caller sees of it: the
 * address it prints, an answer over HTTP and its exit codes. SandboxProcess starts the program
 * with its standard output tied to a pipe. A test then either reads the first line and talks to
 * the running server, or waits for a program that ends by itself. The destructor stops a child
 * that has not been waited for.
 */
#include "LookupTestSupport.h"

#include "lookup/http/HttpClient.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <future>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora;

namespace {

// velmora-sandbox as a child process whose standard output the test reads.
class SandboxProcess {
public:
    explicit SandboxProcess(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), testpaths::sandboxProgram());
        // The pointers refer to the strings in arguments, so that vector must not change once this
        // loop has begun. The null pointer added afterwards marks the end of the list for
        // posix_spawn.
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its copy of the write end. While it stayed open, firstLine would
        // wait forever for a child that ended without printing, because the pipe would never
        // report its end.
        close(pipeEnds[1]);
        output_ = fdopen(pipeEnds[0], "r");
    }
    ~SandboxProcess() {
        // Once exitCode has collected the child, its process number may belong to another process,
        // so it must not be signalled again.
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (output_)
            fclose(output_);
    }

    std::string firstLine() {
        char line[256] = {};
        if (!output_ || !fgets(line, sizeof line, output_))
            return {};
        std::string text(line);
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    }

    // Blocks until the child ends, so it suits only runs that are expected to stop by themselves.
    // A child ended by a signal gives -1.
    int exitCode() {
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    bool exited_ = false;
};

} // namespace

TEST(SandboxProgram, PrintsItsBaseAddressAndServesTheFixtures) {
    // Port 0 lets the system pick a free port, so the printed line is the only way to learn the
    // address.
    SandboxProcess sandbox({"--port", "0", "--fixtures", test::kSandboxFixtures});
    std::string base = sandbox.firstLine();
    const std::string prefix = "http://127.0.0.1:";
    ASSERT_EQ(base.rfind(prefix, 0), 0u) << base;
    ASSERT_GT(base.size(), prefix.size()) << base;
    EXPECT_EQ(base.find_first_not_of("0123456789", prefix.size()), std::string::npos) << base;

    HttpClient http;
    std::promise<HttpResult> answer;
    HttpRequest request;
    request.url = base + "/velmora/ads.json";
    http.send(request, [&](HttpResult result) { answer.set_value(result); });
    // Waits here for the handler, which writes to the local promise by reference.
    HttpResult result = answer.get_future().get();
    ASSERT_TRUE(std::holds_alternative<HttpResponse>(result));
    EXPECT_EQ(std::get<HttpResponse>(result).status, 200);
    EXPECT_EQ(nlohmann::json::parse(std::get<HttpResponse>(result).body),
              test::readJsonFile(test::kSandboxFixtures + "/ads.json"));
}

TEST(SandboxProgram, RefusesUnknownArgumentsAndMissingFixtures) {
    SandboxProcess badArgument({"--verbose"});
    EXPECT_EQ(badArgument.exitCode(), 2);
    SandboxProcess noFixtures({"--port", "0", "--fixtures", "/nonexistent/velmora"});
    EXPECT_EQ(noFixtures.exitCode(), 1);
}
