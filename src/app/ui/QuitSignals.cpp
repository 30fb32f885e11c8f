/*
 * Turns a quit signal into an ordinary call on the event loop. The handler writes to a socket
 * pair, and a notifier on the other end runs the callback there, outside signal context.
 */
#include "app/ui/QuitSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
// [0] is read by the event loop, [1] written by the handler.
int wakeUp[2] = {-1, -1};

void onSignal(int) {
    const int saved = errno;
    // The handler can interrupt code about to check errno, which the write may change.
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeUp[1], &byte, 1);
    errno = saved;
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> quit, QObject* parent)
    : QObject(parent), quit_(std::move(quit)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeUp) != 0) {
        wakeUp[0] = wakeUp[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // The read end does not block, so this empties it and stops: three queued signals lead to
        // one quit.
        while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
        }
        if (quit_)
            quit_();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

// Handlers go first, so none writes to a closed descriptor.
QuitSignals::~QuitSignals() {
    for (int signal : kSignals)
        ::signal(signal, SIG_DFL);
    delete notifier_;
    for (int& fd : wakeUp) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace velmora
