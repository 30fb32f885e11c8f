// velmora-mapwatch: starts a program under an X server and reports when its first top-level
// window was mapped and the program's peak resident memory.
//
//   velmora-mapwatch [--settle MS] [--timeout MS] -- PROGRAM [ARGS...]
//
// Prints one JSON line: {"map_ms": 152.3, "peak_rss_kib": 88012, "exit": "terminated"}.
// After the window is mapped the program runs for --settle milliseconds (default 2000) so that
// its memory reaches its resting size; then it gets SIGTERM unless it has exited by itself.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int usage() {
    std::fprintf(stderr,
                 "usage: velmora-mapwatch [--settle MS] [--timeout MS] -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    int settleMs = 2000;
    int timeoutMs = 15000;
    int i = 1;
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            return usage();
        if (std::strcmp(argv[i], "--settle") == 0)
            settleMs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--timeout") == 0)
            timeoutMs = std::atoi(argv[++i]);
        else
            return usage();
    }
    if (i >= argc)
        return usage();

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "velmora-mapwatch: cannot reach the X server\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[i], argv + i);
        std::perror("velmora-mapwatch: exec");
        _exit(127);
    }

    double mapMs = -1;
    bool exited = false;
    int status = 0;
    rusage usage{};
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!exited) {
        const double elapsed = msSince(start);
        if (mapMs < 0 && elapsed > timeoutMs)
            break;
        if (mapMs >= 0 && elapsed > mapMs + settleMs)
            break;
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            exited = true;
            break;
        }
        poll(&fd, 1, 5);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && mapMs < 0) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect && map->event == screen->root)
                    mapMs = msSince(start);
            }
            std::free(event);
        }
    }
    const char* how = "exited";
    if (!exited) {
        kill(child, SIGTERM);
        how = "terminated";
        for (int n = 0; n < 200 && wait4(child, &status, WNOHANG, &usage) != child; ++n)
            usleep(10000);
        if (wait4(child, &status, WNOHANG, &usage) == 0) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            how = "killed";
        }
    }
    std::printf("{\"map_ms\": %.1f, \"peak_rss_kib\": %ld, \"exit\": \"%s\"}\n", mapMs,
                usage.ru_maxrss, how);
    xcb_disconnect(connection);
    return mapMs < 0 ? 1 : 0;
}
