/*
 * Holds at most one rating card on screen and passes support mail requests on to the composer.
 */
#include "feedback/ui/FeedbackScreens.h"

#include "feedback/SupportMailComposer.h"

#include <QQmlEngine>

namespace velmora {

void FeedbackScreens::presentRatingCard() {
    if (card_)
        return;
    closed_.reset();
    card_ = std::make_unique<FeedbackVC>(services_);
    // The unique_ptr owns the card; this keeps the QML engine from deleting it as well.
    QQmlEngine::setObjectOwnership(card_.get(), QQmlEngine::CppOwnership);
    emit cardChanged();
}

void FeedbackScreens::openSupportMail(const QString& presenter) {
    services_.mail.composeSupportMail(presenter.toStdString());
}

void FeedbackScreens::cardDismissed() {
    if (!card_)
        return;
    // Moving empties card_ first, so listeners to cardChanged already read null.
    closed_ = std::move(card_);
    emit cardChanged();
    closed_->dismissed();
}

} // namespace velmora
