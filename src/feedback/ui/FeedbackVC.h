#pragma once
// The rating card: five stars, a message and a button that follow the rating (RatingStates), a
// text box for low and middling ratings, and a skip control. A high rating leads to the store's
// review page, a lower one sends the typed text as a support mail; either marks "setFeedback"
// once it has happened. The card asks to be dismissed with dismissRequested and hears that it
// has gone through dismissed(); whatever waits for the dismissal runs then.

#include "feedback/RatingStates.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <string>

namespace velmora {

class MainQueue;
class PlatformUi;
class PreferenceStore;
class SupportMailComposer;
class UsageReporter;

class FeedbackVC : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("FeedbackScreens presents the rating card")
    Q_PROPERTY(double cardHeight READ cardHeight NOTIFY stateChanged)
    Q_PROPERTY(double textHeight READ textHeight NOTIFY stateChanged)
    Q_PROPERTY(double starLift READ starLift NOTIFY stateChanged)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY stateChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY stateChanged)
    Q_PROPERTY(double buttonOpacity READ buttonOpacity NOTIFY stateChanged)
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(bool textBoxVisible READ textBoxVisible NOTIFY stateChanged)

public:
    struct Services {
        PreferenceStore& store;
        MainQueue& queue;
        PlatformUi& platform;
        UsageReporter& reporter;
        SupportMailComposer& mail;
        // The store's write-a-review page.
        std::string reviewAddress;
        bool tablet = false;
    };

    explicit FeedbackVC(Services services, QObject* parent = nullptr);
    ~FeedbackVC() override;

    double cardHeight() const { return cardHeight_; }
    double textHeight() const { return state_.textHeight; }
    double starLift() const { return starLift_; }
    QString buttonTitle() const { return QString::fromStdString(state_.buttonTitle); }
    bool buttonEnabled() const { return state_.buttonEnabled; }
    double buttonOpacity() const { return state_.buttonOpacity; }
    QString message() const { return QString::fromStdString(state_.message); }
    bool textBoxVisible() const { return state_.textBox != RatingState::TextBox::Hidden; }

    // The card is on screen: it grows in while the stars slide up into it.
    Q_INVOKABLE void viewLoaded();
    // The stars report a new rating (0 to 5).
    Q_INVOKABLE void ratingChanged(double value);
    Q_INVOKABLE void submitTapped(const QString& text);
    Q_INVOKABLE void skipTapped();
    // The card's dismissal has finished.
    Q_INVOKABLE void dismissed();

signals:
    void stateChanged();
    void dismissRequested();

private:
    // Asks for the dismissal once; `then` runs when it is done.
    void dismiss(std::function<void()> then);
    void apply(double value);

    Services services_;
    RatingState state_;
    double cardHeight_ = 0;
    double starLift_ = starLiftBeforeOpening;
    // Leaving: the card takes no more input. Dismissing: it has asked to be dismissed.
    bool leaving_ = false;
    bool dismissing_ = false;
    std::function<void()> afterDismissal_;
    // Guards main-queue work that may run after the card is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace velmora
