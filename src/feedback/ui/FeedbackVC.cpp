/*
 * Drives the rating card from opening to dismissal. Ratings replace state_ through apply(), while
 * card height and star lift are kept apart so that opening and skipping can move them alone.
 * Submit and skip both end in dismiss(), which stores the follow-up work until dismissed() runs
 * it. Delayed work first checks that the card still exists.
 */
#include "feedback/ui/FeedbackVC.h"

#include "base/MainQueue.h"
#include "base/PlatformUi.h"
#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"
#include "base/UsageReporter.h"
#include "base/Utils.h"
#include "feedback/SupportMailComposer.h"

namespace velmora {

// The rating state reads services_, not the moved-from parameter, and so relies on services_ being
// declared before state_.
FeedbackVC::FeedbackVC(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)), state_(ratingStateFor(0, services_.tablet)) {
}

FeedbackVC::~FeedbackVC() {
    *alive_ = false;
}

void FeedbackVC::viewLoaded() {
    std::weak_ptr<bool> alive = alive_;
    services_.queue.postAfter(0.1, [this, alive] {
        // The card holds the one shared pointer, so a failed lock means that it has been
        // destroyed.
        if (!alive.lock() || leaving_)
            return;
        cardHeight_ = state_.cardHeight;
        starLift_ = state_.starLift;
        emit stateChanged();
    });
}

void FeedbackVC::ratingChanged(double value) {
    std::weak_ptr<bool> alive = alive_;
    services_.queue.postAfter(0.2, [this, alive, value] {
        if (alive.lock() && !leaving_)
            apply(value);
    });
}

void FeedbackVC::apply(double value) {
    state_ = ratingStateFor(value, services_.tablet);
    cardHeight_ = state_.cardHeight;
    starLift_ = state_.starLift;
    emit stateChanged();
}

void FeedbackVC::submitTapped(const QString& text) {
    if (!state_.buttonEnabled || leaving_)
        return;
    // The title chooses the path, so a new title in ratingStateFor needs a matching change here.
    // Ratings above 0 and up to 3 send a mail; higher ones open the review page.
    if (state_.buttonTitle == "Feedback") {
        if (text.isEmpty()) {
            Utils(services_.platform, services_.queue)
                .showAlert(tr("No Feedback?").toStdString(),
                           tr("Your feedback is much appreciated and will help us improve our "
                              "app. Please describe your feedback.")
                               .toStdString(),
                           "FeedbackVC");
            return;
        }
        std::weak_ptr<bool> alive = alive_;
        services_.mail.composeFeedbackMail(text.toStdString(), "FeedbackVC", [this, alive] {
            if (!alive.lock())
                return;
            // Bound to a local so that the follow-up captures the store and not the card.
            PreferenceStore& store = services_.store;
            dismiss([&store] { store.set(PreferenceKey::setFeedback, Value(true)); });
        });
        return;
    }
    // "Submit Review": the review page opens once the card has gone. What follows touches only
    // services that outlive the card.
    dismiss([services = services_] {
        if (!services.platform.canOpenExternal(services.reviewAddress))
            return;
        services.platform.openExternal(services.reviewAddress, [services](bool) {
            services.store.set(PreferenceKey::setFeedback, Value(true));
            services.reporter.logEvent("redirect_to_appstor_for_review");
        });
    });
}

void FeedbackVC::skipTapped() {
    if (leaving_)
        return;
    // Set before the wait, so a rating change still queued from the last 0.2 seconds cannot open
    // the card again while it collapses.
    leaving_ = true;
    cardHeight_ = 0;
    starLift_ = starLiftWhenSkipped;
    emit stateChanged();
    std::weak_ptr<bool> alive = alive_;
    services_.queue.postAfter(0.3, [this, alive] {
        if (!alive.lock())
            return;
        UsageReporter& reporter = services_.reporter;
        dismiss([&reporter] { reporter.logEvent("rating_popup_skip"); });
    });
}

void FeedbackVC::dismiss(std::function<void()> then) {
    // Tests dismissing_ because skipTapped has already set leaving_ and would block its own
    // request. The first request wins: if a mail is handed over during the skip's 0.3 seconds, its
    // follow-up stays and the skip's is dropped.
    if (dismissing_)
        return;
    dismissing_ = true;
    leaving_ = true;
    afterDismissal_ = std::move(then);
    emit dismissRequested();
}

void FeedbackVC::dismissed() {
    // Emptied before the call, so a repeated dismissed() finds nothing left to run.
    if (auto then = std::exchange(afterDismissal_, nullptr))
        then();
}

} // namespace velmora
