#pragma once
// The signals that end a desktop program from outside: SIGTERM (the session ends, a logout),
// SIGHUP (its terminal closed) and SIGINT (Ctrl+C in it). Left to their default they kill the
// program on the spot, and keys of the last moments, not yet saved, are lost. Here each one only
// writes a byte to a socket pair (all a signal handler may safely do); the event loop reads it
// and runs `quit`, which ends the program as Ctrl+Q does.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace velmora {

class QuitSignals final : public QObject {
    Q_OBJECT

public:
    // One at a time: the handlers write to the latest one's socket pair.
    explicit QuitSignals(std::function<void()> quit, QObject* parent = nullptr);
    // Gives the signals back their default.
    ~QuitSignals() override;

private:
    std::function<void()> quit_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace velmora
