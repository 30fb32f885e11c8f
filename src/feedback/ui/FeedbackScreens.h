#pragma once
// Opens feedback for the rest of the application with one call each: presentRatingCard() shows
// the rating card over whatever screen is up (the tools catalogue's rating card and the side
// menu's "Rate Us" call it), openSupportMail() writes the support mail (the side menu's "Help"
// and the "bugs" quick action). FeedbackHost.qml shows the card this object holds.

#include "feedback/ui/FeedbackVC.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace velmora {

class FeedbackScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the feedback screens")
    Q_PROPERTY(velmora::FeedbackVC* card READ card NOTIFY cardChanged)

public:
    explicit FeedbackScreens(FeedbackVC::Services services, QObject* parent = nullptr)
        : QObject(parent), services_(std::move(services)) {}

    // The card on screen, or null.
    FeedbackVC* card() const { return card_.get(); }

    // Shows a new rating card; nothing when one is already up.
    Q_INVOKABLE void presentRatingCard();
    // The support mail without words of the user's, or the alert that there is no mail program,
    // over the screen named `presenter`.
    Q_INVOKABLE void openSupportMail(const QString& presenter);
    // FeedbackHost: the card's dismissal has finished.
    Q_INVOKABLE void cardDismissed();

signals:
    void cardChanged();

private:
    FeedbackVC::Services services_;
    std::unique_ptr<FeedbackVC> card_;
    // The card that went last: kept until the next one comes, because the view that showed it
    // goes away only after it has told of the dismissal.
    std::unique_ptr<FeedbackVC> closed_;
};

} // namespace velmora
