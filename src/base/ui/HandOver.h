#pragma once
// How every screen's controller lives. Whoever opens a screen (the shell for the calculator,
// LookupScreens and the lookup screens themselves for theirs) makes its controller as a QObject
// child and hands it to the QML page that shows it with handOver(). The page destroys it when
// the page goes (Component.onDestruction: controller.destroy()); until then the parent keeps
// the QML garbage collector away, and at the latest it goes with its parent. Work that may
// finish after the page is gone (queued tasks, network answers) holds a QPointer to the
// controller and does nothing once it is null.

#include <QObject>
#include <QQmlEngine>

namespace velmora {

template <class Controller> Controller* handOver(Controller* controller) {
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::JavaScriptOwnership);
    return controller;
}

} // namespace velmora
