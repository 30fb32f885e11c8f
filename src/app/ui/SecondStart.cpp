/*
 * Passes the request to the running instance and returns 0 if that succeeds. Otherwise it prints
 * the message, shows it in a small QML window with an event loop of its own, and returns 1.
 */
#include "app/ui/SecondStart.h"

#include "app/ui/SingleInstance.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include <cstdio>

namespace velmora {

namespace {
constexpr const char* kNoAnswer =
    // not translated: said on the terminal, before any translation is loaded
    "Velmora is already running but does not answer. Close it and start Velmora again.";
}

int handOverToFirstInstance(SingleInstance& instance, const QString& type) {
    if (instance.forwardToRunning(type))
        return 0;
    std::fprintf(stderr, "velmora: %s\n", kNoAnswer);
    QQmlApplicationEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    engine.setInitialProperties({{"message", QString(kNoAnswer)}});
    engine.load(QUrl("qrc:/qt/qml/Velmora/App/InstanceAlert.qml"));
    // With no window loaded, nothing could be closed to end the loop below.
    if (engine.rootObjects().isEmpty())
        return 1;
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QGuiApplication::exec();
    return 1;
}

} // namespace velmora
