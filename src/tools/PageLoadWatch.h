#pragma once
// One page load in a web viewer followed to its end: finished, failed, or given up after 60
// seconds. A page that never finishes would otherwise leave its indicator spinning for ever;
// a failure comes with a plain message for the person and can be tried again.

#include "base/MainQueue.h"

#include <functional>
#include <memory>
#include <string>

namespace velmora {

class PageLoadWatch {
public:
    static constexpr double timeout = 60;
    enum class State { Idle, Loading, Finished, Failed };
    // Unavailable: the web engine itself could not be loaded (a broken installation).
    enum class Failure { Network, TimedOut, Certificate, Http, Unavailable };

    // `changed` runs after every change of state; `timedOut` asks the view to stop loading.
    PageLoadWatch(MainQueue& queue, std::function<void()> changed, std::function<void()> timedOut);
    ~PageLoadWatch();
    PageLoadWatch(const PageLoadWatch&) = delete;
    PageLoadWatch& operator=(const PageLoadWatch&) = delete;

    void started();
    void finished();
    // Ignored unless a load is under way: the stop after a time-out reports an abort too.
    // `code`: the HTTP status for Http; for Network, the web engine's (negative) network error
    // code, 0 when unknown.
    void failed(Failure failure, int code = 0);

    State state() const { return state_; }
    bool loading() const { return state_ == State::Loading; }
    // What the person reads when the load failed; empty otherwise.
    const std::string& message() const { return message_; }

private:
    struct Attempt {};
    void settle(State state, std::string message);

    MainQueue& queue_;
    std::function<void()> changed_;
    std::function<void()> timedOut_;
    State state_ = State::Idle;
    std::string message_;
    // The time-out holds it weakly: a later attempt or the watch's end disarms it.
    std::shared_ptr<Attempt> attempt_;
};

// The plain message for a failure; `code` as for PageLoadWatch::failed.
std::string pageFailureMessage(PageLoadWatch::Failure failure, int code);

} // namespace velmora
