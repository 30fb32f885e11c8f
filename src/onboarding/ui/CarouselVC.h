#pragma once
// The two first-run carousels on Qt Quick: the tips carousel ViewController and the feature
// carousel OnboardingVC share this controller; their screens share CarouselView.qml. The shell
// makes one when the scene asks for a carousel; the last page's button leaves it for the home
// screen.

#include "onboarding/CarouselPages.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmora {

class MainQueue;
class PlatformUi;
class UsageReporter;

class CarouselVC : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(QStringList arrTitle READ arrTitle CONSTANT)
    Q_PROPERTY(QStringList arrDesc READ arrDesc CONSTANT)
    Q_PROPERTY(QStringList pictures READ pictures CONSTANT)
    Q_PROPERTY(int scrolIndex READ scrolIndex NOTIFY pageChanged)
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    Q_PROPERTY(QString desc READ desc NOTIFY pageChanged)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY pageChanged)
    Q_PROPERTY(bool pageIndicatorVisible READ pageIndicatorVisible NOTIFY pageChanged)
    Q_PROPERTY(bool tips READ tips CONSTANT)

public:
    struct Services {
        MainQueue& queue;
        PlatformUi& platform;
        UsageReporter& reporter;
        // The window's appearance; the carousels are dark whatever "DarkDefault" says.
        std::function<void(bool dark)> setDarkAppearance;
        // Replaces the carousel by the home screen (the switch variant).
        std::function<void()> showHomeScreen;
    };

    CarouselVC(CarouselKind kind, Services services, QObject* parent = nullptr);

    QStringList arrTitle() const;
    QStringList arrDesc() const;
    QStringList pictures() const;
    int scrolIndex() const { return pages_.scrolIndex(); }
    QString title() const;
    QString desc() const;
    QString buttonTitle() const { return QString::fromStdString(pages_.buttonTitle()); }
    bool pageIndicatorVisible() const { return pages_.pageIndicatorVisible(); }
    bool tips() const { return pages_.kind() == CarouselKind::Tips; }

    // The screen has loaded.
    Q_INVOKABLE void screenLoaded();
    // The page collection scrolled (positions in pixels).
    Q_INVOKABLE void scrolled(double contentX, double visibleWidth, double pageWidth);
    Q_INVOKABLE void btnNextTapped();

signals:
    void pageChanged();
    // The collection should scroll, animated, to the page's left edge.
    void scrollRequested(int page);

protected:
    CarouselPages pages_;
    Services services_;
    bool left_ = false;
};

// The tips carousel: four calculator gestures.
class ViewController final : public CarouselVC {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
public:
    explicit ViewController(Services services, QObject* parent = nullptr)
        : CarouselVC(CarouselKind::Tips, std::move(services), parent) {}
};

// The feature carousel: five pages of what Velmora does; it logs that it loaded, and asks for a
// store rating after the person leaves it. A desktop has no consent or tracking-permission
// service, so that step does not happen.
class OnboardingVC final : public CarouselVC {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
public:
    explicit OnboardingVC(Services services, QObject* parent = nullptr)
        : CarouselVC(CarouselKind::Features, std::move(services), parent) {}
};

// The carousel of the kind, made for the shell.
CarouselVC* makeCarousel(CarouselKind kind, CarouselVC::Services services, QObject* parent);

} // namespace velmora
