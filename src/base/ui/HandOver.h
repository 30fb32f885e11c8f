#pragma once

#include <QObject>
#include <QQmlEngine>

namespace velmora {

// A controller made for a QML page: its creator stays its parent, so the garbage collector never
// takes it while the page shows it, and the page may destroy() it when the page goes.
template <class Controller> Controller* handOver(Controller* controller) {
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::JavaScriptOwnership);
    return controller;
}

} // namespace velmora
