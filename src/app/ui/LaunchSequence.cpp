#include "app/ui/LaunchSequence.h"

#include "app/StartupClock.h"
#include "app/ui/FirstFrame.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <memory>

namespace velmora {

void startLaunchSequence(const LaunchSequence& launch) {
    QQuickWindow* root = &launch.window;
    // The first activation is the first screen's first frame; the window becoming active again
    // after that is the next one. One fetch of the configuration each.
    auto activated = std::make_shared<bool>(false);
    // Launch runs once the launch image is on screen, so the person sees the window at once.
    afterNextFrame(root, [launch, root, activated] {
        QMetaObject::invokeMethod(root, "preload");
        launch.appDelegate.didFinishLaunching();
        launch.scene.willConnect(launch.shortcut);
        afterNextFrame(root, [launch, root, activated] {
            if (launch.exitAfterFirstFrame) {
                std::printf("velmora: home screen first frame %.0f ms after process start\n",
                            millisecondsSinceProcessStart());
                // What a test checks the window's fit by: its frame (with the title bar the
                // window system or Qt draws) inside the area its screen offers.
                const QRect frame = root->frameGeometry();
                const QRect area = root->screen() ? root->screen()->availableGeometry() : QRect();
                std::printf("velmora: window frame %d x %d, screen area %d x %d\n", frame.width(),
                            frame.height(), area.width(), area.height());
                std::fflush(stdout);
                QCoreApplication::exit(0);
                return;
            }
            launch.shell.activatePlatformLayer();
            launch.platform.warmUpSound();
            *activated = true;
            launch.scene.didBecomeActive();
        });
    });

    launch.instance.listen([launch](const QString& type) {
        if (type.isEmpty())
            emit launch.shell.raiseRequested();
        else
            launch.scene.performQuickAction(type.toStdString());
    });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &launch.shell,
                     [launch, activated, wasActive = false](Qt::ApplicationState state) mutable {
                         const bool active = state == Qt::ApplicationActive;
                         if (active && !wasActive && *activated)
                             launch.scene.didBecomeActive();
                         wasActive = active;
                     });
}

} // namespace velmora
