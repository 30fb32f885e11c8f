#include "tools/PageLoadWatch.h"

namespace velmora {

PageLoadWatch::PageLoadWatch(MainQueue& queue, std::function<void()> changed,
                             std::function<void()> timedOut)
    : queue_(queue), changed_(std::move(changed)), timedOut_(std::move(timedOut)) {}

PageLoadWatch::~PageLoadWatch() = default;

void PageLoadWatch::started() {
    attempt_ = std::make_shared<Attempt>();
    queue_.postAfter(timeout, [this, weak = std::weak_ptr<Attempt>(attempt_)] {
        if (!weak.lock() || state_ != State::Loading)
            return;
        settle(State::Failed, pageFailureMessage(Failure::TimedOut, 0));
        if (timedOut_)
            timedOut_();
    });
    settle(State::Loading, {});
}

void PageLoadWatch::finished() {
    if (state_ == State::Loading)
        settle(State::Finished, {});
}

void PageLoadWatch::failed(Failure failure, int httpStatus) {
    if (state_ == State::Loading)
        settle(State::Failed, pageFailureMessage(failure, httpStatus));
}

void PageLoadWatch::settle(State state, std::string message) {
    if (state != State::Loading)
        attempt_.reset();
    state_ = state;
    message_ = std::move(message);
    if (changed_)
        changed_();
}

std::string pageFailureMessage(PageLoadWatch::Failure failure, int httpStatus) {
    using Failure = PageLoadWatch::Failure;
    switch (failure) {
    case Failure::TimedOut:
        return "The page took too long to load.";
    case Failure::Certificate:
        return "The site's security certificate could not be verified, so the page was not "
               "opened.";
    case Failure::Http:
        return "The site answered with an error (HTTP " + std::to_string(httpStatus) + ").";
    case Failure::Unavailable:
        return "Web pages cannot be shown: part of Velmora is missing. Please reinstall Velmora.";
    case Failure::Network:
        break;
    }
    return "The page could not be loaded. Please check your internet connection and try again.";
}

} // namespace velmora
