/*
 * Starts a program with its three standard streams on pipes and serves them all from one poll loop
 * until both outputs close, then collects the exit status.
 */
#include "support/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>

namespace velmora::test {

ProgramRun runProgram(const std::vector<std::string>& command, const std::string& input) {
    int in[2], out[2], err[2];
    if (command.empty() || pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
        return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        // The child must drop its copy of in[1] above all: while it held that write end, its
        // standard input would never reach end of file.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        std::vector<char*> argv;
        for (const std::string& arg : command)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        // execv does no PATH search, so the command needs a real path. If it fails, _exit ends the
        // child with 127 without running the test process's exit handlers.
        execv(argv[0], argv.data());
        _exit(127);
    }
    // Without closing the child's ends here, reads of its output would never see end of file.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // Standard input is written as the program reads it, between reads of its output: a large
    // input and a large output would otherwise wait on each other.
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    // A program may exit without reading its input; write then returns an error instead of killing
    // the test. The setting outlasts this call.
    std::signal(SIGPIPE, SIG_IGN);
    std::size_t written = 0;
    if (input.empty()) {
        close(in[1]);
        // poll skips negative descriptors, so -1 marks a finished stream.
        in[1] = -1;
    }

    ProgramRun run;
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    // Counts the two outputs only; unread input does not keep the loop going.
    int open = 2;
    while (open > 0 && poll(fds, 3, 60000) > 0) {
        if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = write(fds[2].fd, input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<std::size_t>(n);
            if (n < 0 || written == input.size()) {
                close(fds[2].fd);
                fds[2].fd = -1;
            }
        }
        for (int i = 0; i < 2; ++i) {
            // POLLHUP can arrive with data still in the pipe, so reading goes on until read
            // returns 0.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[65536];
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
    if (fds[2].fd >= 0)
        close(fds[2].fd);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace velmora::test
