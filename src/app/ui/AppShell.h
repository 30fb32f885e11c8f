#pragma once
// The window scene on the Qt side: what Main.qml shows (the launch image, then the home screen)
// and the answers SceneDelegate needs from the window. Each new home screen gets a new
// calculator, which its page destroys when it goes (base/ui/HandOver.h).

#include "app/SceneDelegate.h"
#include "app/WindowPlacement.h"
#include "base/ui/QtPlatformUi.h"
#include "calculator/ui/CalculatorVC.h"
#include "onboarding/ui/CarouselVC.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

class PreferenceStore;

class AppShell : public QObject, public SceneHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates its shell")
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool tablet READ tablet CONSTANT)
    // Where the window opens and how small it may get, in logical pixels.
    Q_PROPERTY(int windowX READ windowX CONSTANT)
    Q_PROPERTY(int windowY READ windowY CONSTANT)
    Q_PROPERTY(int windowWidth READ openingWidth CONSTANT)
    Q_PROPERTY(int windowHeight READ openingHeight CONSTANT)
    Q_PROPERTY(bool openMaximized READ openMaximized CONSTANT)
    Q_PROPERTY(int minimumWidth READ minimumWidth CONSTANT)
    Q_PROPERTY(int minimumHeight READ minimumHeight CONSTANT)
    Q_PROPERTY(QColor launchColor READ launchColor CONSTANT)
    Q_PROPERTY(bool homeScreenActive READ homeScreenActive NOTIFY homeScreenChanged)
    Q_PROPERTY(double leftPanelWidth READ leftPanelWidth NOTIFY homeScreenChanged)
    Q_PROPERTY(int crossDissolveMs READ crossDissolveMs NOTIFY homeScreenChanged)
    Q_PROPERTY(velmora::CalculatorVC* calculator READ calculator NOTIFY homeScreenChanged)
    Q_PROPERTY(velmora::QtPlatformUi* platform READ platform CONSTANT)
    Q_PROPERTY(bool platformLayerActive READ platformLayerActive NOTIFY platformLayerChanged)
    // The first-run carousel on screen, or null.
    Q_PROPERTY(velmora::CarouselVC* onboarding READ onboarding NOTIFY onboardingChanged)

public:
    struct Window {
        bool tablet = false;
        // The idiom's size, in points: what the Parts' sizes are drawn for.
        int width = 400;
        int height = 860;
        bool dark = true;   // until the scene sets it
        QColor launchColor; // the mark's colour on the launch image
        // Where the window opens (WindowFrameKeeper::openingFrame); none: the idiom's size.
        std::optional<WindowFrame> frame;
        WindowSize minimum = kMinimumWindowSize;
        // Opens maximised (as the last run left it); `frame` is what it restores to.
        bool maximized = false;
    };
    // Makes a calculator with the given parent.
    using CalculatorFactory = std::function<CalculatorVC*(QObject*)>;
    // Makes a first-run carousel of the kind with the given parent.
    using OnboardingFactory = std::function<CarouselVC*(CarouselKind, QObject*)>;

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
    int windowX() const { return window_.frame ? window_.frame->x : 0; }
    int windowY() const { return window_.frame ? window_.frame->y : 0; }
    int openingWidth() const { return window_.frame ? window_.frame->width : window_.width; }
    int openingHeight() const { return window_.frame ? window_.frame->height : window_.height; }
    bool openMaximized() const { return window_.maximized; }
    int minimumWidth() const { return window_.minimum.width; }
    int minimumHeight() const { return window_.minimum.height; }
    QColor launchColor() const { return window_.launchColor; }
    bool homeScreenActive() const { return calculator_ != nullptr; }
    double leftPanelWidth() const { return layout_.leftPanelWidth; }
    int crossDissolveMs() const { return static_cast<int>(layout_.crossDissolveSeconds * 1000); }
    CalculatorVC* calculator() const { return calculator_; }
    QtPlatformUi* platform() const { return &platform_; }
    bool platformLayerActive() const { return platformLayerActive_; }
    CarouselVC* onboarding() const { return onboarding_; }
    void setOnboardingFactory(OnboardingFactory factory) { makeOnboarding_ = std::move(factory); }
    // Type-ahead: keys typed before the calculator is up are kept, in order, and handed to it
    // once its screen has the keyboard; each key once.
    Q_INVOKABLE void keepTypedKey(int key, int modifiers, const QString& text);
    Q_INVOKABLE void replayTypedKeys();
    // The window is about to close: true when it may. When the kept tape cannot be saved, an
    // alert offers to quit anyway (closeRequested) or to keep the window open, and it may not.
    Q_INVOKABLE bool mayClose();
    // The program is told to end from outside (a logout, a closed terminal): the kept tape is
    // saved now and the window closes, with no question, since nobody may be there to answer.
    void quitWithoutAsking();
    // Builds what the platform services show (alerts, toasts, the loader): after the home
    // screen's first frame, so it costs the start-up nothing. Requests wait for it.
    void activatePlatformLayer();

    // SceneHost. The side menu's width follows the idiom's window; the home screen narrows it
    // to a window that is smaller.
    double windowWidth() const override { return window_.width; }
    void setDarkAppearance(bool dark) override;
    void presentHomeScreen(const HomeScreenLayout& layout) override;
    // Without a factory there are no carousels.
    bool presentOnboarding(CarouselKind kind) override;

signals:
    void darkChanged();
    void homeScreenChanged();
    // The window should come to the front (a second start of the program asked for it).
    void raiseRequested();
    void platformLayerChanged();
    void onboardingChanged();
    // Quit anyway, though the tape could not be saved.
    void closeRequested();

private:
    Window window_;
    QtPlatformUi& platform_;
    CalculatorFactory makeCalculator_;
    HomeScreenLayout layout_;
    bool dark_;
    bool platformLayerActive_ = false;
    QPointer<CalculatorVC> calculator_;
    OnboardingFactory makeOnboarding_;
    QPointer<CarouselVC> onboarding_;
    struct TypedKey {
        int key;
        int modifiers;
        QString text;
    };
    std::vector<TypedKey> typedKeys_;
    bool closingUnsaved_ = false;
};

} // namespace velmora
