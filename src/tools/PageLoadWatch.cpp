/*
 * Follows one page load at a time through its states and turns a failure into words for the
 * person. started() arms a time-out, and whichever of finished(), failed() or the time-out comes
 * first ends the load through settle(); later reports are ignored until the next started().
 * pageFailureMessage() picks the text by kind of failure and leaves network errors to
 * networkFailureMessage().
 */
#include "tools/PageLoadWatch.h"
#include "base/Translatable.h"

namespace velmora {

PageLoadWatch::PageLoadWatch(MainQueue& queue, std::function<void()> changed,
                             std::function<void()> timedOut)
    : queue_(queue), changed_(std::move(changed)), timedOut_(std::move(timedOut)) {}

PageLoadWatch::~PageLoadWatch() = default;

void PageLoadWatch::started() {
    // Replacing the attempt drops the previous one, so a time-out left from an earlier load finds
    // its weak pointer expired and cannot fail this one.
    attempt_ = std::make_shared<Attempt>();
    queue_.postAfter(timeout, [this, weak = std::weak_ptr<Attempt>(attempt_)] {
        if (!weak.lock() || state_ != State::Loading)
            return;
        // The state must be Failed before the view is told to stop: the abort which that stop
        // reports then reaches failed() outside Loading and leaves the time-out message in place.
        settle(State::Failed, pageFailureMessage(Failure::TimedOut, 0));
        if (timedOut_)
            timedOut_();
    });
    settle(State::Loading, {});
}

// A finish that arrives after a time-out or failure does not turn the result into a success.
void PageLoadWatch::finished() {
    if (state_ == State::Loading)
        settle(State::Finished, {});
}

void PageLoadWatch::failed(Failure failure, int code) {
    if (state_ == State::Loading)
        settle(State::Failed, pageFailureMessage(failure, code));
}

void PageLoadWatch::settle(State state, std::string message) {
    // An ended load gives up its attempt, which disarms the time-out still waiting in the queue.
    if (state != State::Loading)
        attempt_.reset();
    state_ = state;
    message_ = std::move(message);
    // Runs last, so that a listener reading state() and message() gets the new values.
    if (changed_)
        changed_();
}

namespace {

// What a failure below HTTP means, from the web engine's network error code: Chromium's codes
// are negative and grouped by hundreds (1xx connection, 2xx certificate, 3xx HTTP, 8xx DNS).
// None of them is an HTTP status.
std::string networkFailureMessage(int netError) {
    // Single codes come first, because some need other words than their range: -107 and -113 lie
    // among the connection errors but concern the secure connection.
    switch (netError) {
    case -105: // NAME_NOT_RESOLVED
    case -137: // NAME_RESOLUTION_FAILED
    case -800: // DNS_MALFORMED_RESPONSE and the rest of the DNS range
        return VELMORA_TEXT("Tools", "The site's address could not be found. Please check the "
                                     "address and your internet connection.");
    case -7:   // TIMED_OUT
    case -100: // CONNECTION_CLOSED
    case -101: // CONNECTION_RESET
    case -102: // CONNECTION_REFUSED
    case -103: // CONNECTION_ABORTED
    case -104: // CONNECTION_FAILED
    case -109: // ADDRESS_UNREACHABLE
    case -118: // CONNECTION_TIMED_OUT
        return VELMORA_TEXT("Tools", "Could not connect to the site. Please try again later.");
    case -107: // SSL_PROTOCOL_ERROR
    case -113: // SSL_VERSION_OR_CIPHER_MISMATCH
        return VELMORA_TEXT(
            "Tools",
            "A secure connection to the site could not be made, so the page was not opened.");
    case -310: // TOO_MANY_REDIRECTS
        return VELMORA_TEXT("Tools",
                            "The site redirected too many times, so the page was not opened.");
    case -324: // EMPTY_RESPONSE
        return VELMORA_TEXT("Tools", "The site sent an empty response. Please try again later.");
    case -300: // INVALID_URL
    case -301: // DISALLOWED_URL_SCHEME
    case -312: // UNSAFE_PORT
        return VELMORA_TEXT("Tools", "This address cannot be opened.");
    default:
        break;
    }
    // Any other code from -801 to -899 takes the text of -800; that code has its own case above,
    // so the call goes one level deep.
    if (netError <= -800 && netError > -900)
        return networkFailureMessage(-800);
    // -200 to -299 share the text of a certificate failure reported directly. That case returns at
    // once, so the two functions do not call each other in a loop.
    if (netError <= -200 && netError > -300)
        return pageFailureMessage(PageLoadWatch::Failure::Certificate, 0);
    // Reached by what the cases above left of -300 to -399, such as -320.
    if (netError <= -300 && netError > -400)
        return VELMORA_TEXT("Tools",
                            "The site's answer could not be read. Please try again later.");
    // Also the answer for 0, the code of an unknown error.
    return VELMORA_TEXT(
        "Tools",
        "The page could not be loaded. Please check your internet connection and try again.");
}

} // namespace

std::string pageFailureMessage(PageLoadWatch::Failure failure, int code) {
    using Failure = PageLoadWatch::Failure;
    switch (failure) {
    case Failure::TimedOut:
        return VELMORA_TEXT("Tools", "The page took too long to load.");
    case Failure::Certificate:
        return VELMORA_TEXT("Tools", "The site's security certificate could not be verified, so "
                                     "the page was not opened.");
    case Failure::Http:
        // Only a real status is one: anything else is the engine's own error.
        if (code >= 100 && code <= 999)
            return "The site answered with an error (HTTP " + std::to_string(code) + ").";
        // A code outside 100 to 999 is read as a network error below: Http with -105 gives the
        // address-not-found text.
        break;
    case Failure::Unavailable:
        return VELMORA_TEXT(
            "Tools",
            "Web pages cannot be shown: part of Velmora is missing. Please reinstall Velmora.");
    case Failure::Network:
        break;
    }
    return networkFailureMessage(code);
}

} // namespace velmora
