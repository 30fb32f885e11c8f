#pragma once
// The window scene on the Qt side: what Main.qml shows (the launch image, then the home screen)
// and the answers SceneDelegate needs from the window. Each new home screen gets a new
// calculator, which its page destroys when it goes (base/ui/HandOver.h).

#include "app/SceneDelegate.h"
#include "base/ui/QtPlatformUi.h"
#include "calculator/ui/CalculatorVC.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmora {

class PreferenceStore;

class AppShell : public QObject, public SceneHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates its shell")
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool tablet READ tablet CONSTANT)
    Q_PROPERTY(int windowWidth READ windowWidthPoints CONSTANT)
    Q_PROPERTY(int windowHeight READ windowHeightPoints CONSTANT)
    Q_PROPERTY(QColor launchColor READ launchColor CONSTANT)
    Q_PROPERTY(bool homeScreenActive READ homeScreenActive NOTIFY homeScreenChanged)
    Q_PROPERTY(double leftPanelWidth READ leftPanelWidth NOTIFY homeScreenChanged)
    Q_PROPERTY(int crossDissolveMs READ crossDissolveMs NOTIFY homeScreenChanged)
    Q_PROPERTY(CalculatorVC* calculator READ calculator NOTIFY homeScreenChanged)
    Q_PROPERTY(QtPlatformUi* platform READ platform CONSTANT)
    Q_PROPERTY(bool platformLayerActive READ platformLayerActive NOTIFY platformLayerChanged)

public:
    struct Window {
        bool tablet = false;
        int width = 400;
        int height = 860;
        bool dark = true;   // until the scene sets it
        QColor launchColor; // the mark's colour on the launch image
    };
    // Makes a calculator with the given parent.
    using CalculatorFactory = std::function<CalculatorVC*(QObject*)>;

    AppShell(Window window, QtPlatformUi& platform, CalculatorFactory makeCalculator,
             QObject* parent = nullptr);

    // The window sizes of the two idioms, in points.
    static Window phoneWindow();
    static Window tabletWindow();
    // The window of the idiom wearing the stored appearance, so that the launch image matches
    // the home screen; a first run is dark.
    static Window windowFor(bool tablet, const PreferenceStore& store);

    bool dark() const { return dark_; }
    bool tablet() const { return window_.tablet; }
    int windowWidthPoints() const { return window_.width; }
    int windowHeightPoints() const { return window_.height; }
    QColor launchColor() const { return window_.launchColor; }
    bool homeScreenActive() const { return calculator_ != nullptr; }
    double leftPanelWidth() const { return layout_.leftPanelWidth; }
    int crossDissolveMs() const { return static_cast<int>(layout_.crossDissolveSeconds * 1000); }
    CalculatorVC* calculator() const { return calculator_; }
    QtPlatformUi* platform() const { return &platform_; }
    bool platformLayerActive() const { return platformLayerActive_; }
    // Builds what the platform services show (alerts, toasts, the loader): after the home
    // screen's first frame, so it costs the start-up nothing. Requests wait for it.
    void activatePlatformLayer();

    // SceneHost
    double windowWidth() const override { return window_.width; }
    void setDarkAppearance(bool dark) override;
    void presentHomeScreen(const HomeScreenLayout& layout) override;

signals:
    void darkChanged();
    void homeScreenChanged();
    // The window should come to the front (a second start of the program asked for it).
    void raiseRequested();
    void platformLayerChanged();

private:
    Window window_;
    QtPlatformUi& platform_;
    CalculatorFactory makeCalculator_;
    HomeScreenLayout layout_;
    bool dark_;
    bool platformLayerActive_ = false;
    QPointer<CalculatorVC> calculator_;
};

} // namespace velmora
