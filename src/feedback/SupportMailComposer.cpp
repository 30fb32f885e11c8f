/*
 * Passes the finished mailto: address to the platform and reacts to the one yes-or-no answer. Both
 * public forms go through handOver and differ in the text, the alert and what follows success. The
 * callbacks hold `this`, so the composer has to outlive a pending hand-over.
 */
#include "feedback/SupportMailComposer.h"
#include "base/Translatable.h"

#include "base/PlatformUi.h"
#include "base/UsageReporter.h"
#include "base/Utils.h"
#include "feedback/SupportMail.h"

namespace velmora {

void SupportMailComposer::handOver(const std::string& address, std::function<void(bool)> done) {
    // On this path `done` runs before handOver returns, so callers must be ready for an immediate
    // answer.
    if (!platform_.canSendMail() || !platform_.canOpenExternal(address)) {
        done(false);
        return;
    }
    platform_.openExternal(address, std::move(done));
}

void SupportMailComposer::composeSupportMail(const std::string& presenter) {
    handOver(mail_.mailtoAddress(""), [this, presenter](bool handedOver) {
        if (!handedOver)
            Utils(platform_, queue_)
                .showAlert(VELMORA_TEXT("Feedback", "Alert"),
                           VELMORA_TEXT("Feedback", "Mail not setup, please set and try again."),
                           presenter);
    });
}

void SupportMailComposer::composeFeedbackMail(const std::string& text, const std::string& presenter,
                                              std::function<void()> sent) {
    handOver(mail_.mailtoAddress(text), [this, presenter, sent = std::move(sent)](bool handedOver) {
        if (!handedOver) {
            reporter_.logEvent("not_mail_configure");
            Utils(platform_, queue_)
                .showAlert(VELMORA_TEXT("Feedback", "Mail Error"),
                           VELMORA_TEXT("Feedback", "No mail program is set up on this computer."),
                           presenter);
            return;
        }
        reporter_.logEvent("open_feedback_mail_from_popup");
        // Reached on success alone: after a refusal `sent` is not called, and the rating card
        // stays open with the alert.
        if (sent)
            sent();
    });
}

} // namespace velmora
