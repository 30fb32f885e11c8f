// Opening a portal page from the tools catalogue, as a person does it: the real QML and Qt
// WebEngine offscreen, a loopback page, a click on the tile. Prints, for the first open (web
// engine cold) and the second, the milliseconds from the click to the load's end, and the
// process's resident memory before the first open and after each.
//
//   velmora-tools-web-open [RUNS]     (RUNS warm opens after the cold one; default 5)

#include "base/BuildSettings.h"
#include "base/NotificationCenter.h"
#include "base/PreferenceStore.h"
#include "base/ui/QtMainQueue.h"
#include "support/LoopbackSite.h"
#include "support/RecordingPlatform.h"
#include "support/UiTest.h"
#include "tools/ui/ToolsScreens.h"
#include "tools/ui/WebEngineStart.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <fstream>
#include <string>

// The QML modules are linked in as static plugins, which must be imported by name here before the
// harness can import them.
Q_IMPORT_QML_PLUGIN(Velmora_BasePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ToolsPlugin)

using namespace velmora;

namespace {

// The window that stands in for the application. `screens` is a required property, so main must
// hand it over before loading. main calls the two functions by name; popTools unwinds the stack to
// its first item.
const char* kHarness = R"(
import QtQuick
import Velmora.Base
import Velmora.Tools
Window {
    id: window
    required property ToolsScreens screens
    width: 375
    height: 812
    visible: true
    ToolsPresentation { id: tools; width: window.width; height: window.height }
    function openCatalogue() { tools.present(screens.catalogueScreen, screens.newCatalogue(false, width)) }
    function popTools() { tools.stack.pop(null, 0) }
}
)";

// Resident memory of this process alone, without any helper processes. The kernel gives the figure
// in kB: a line with 204800 kB returns 200. Without a VmRSS line the result is 0.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Zero, a negative number or text that is not a number becomes 1, so there is at least one
    // warm open.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // Qt reads these while the application object is built, so they must be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    prepareWebEngine(true);
    QGuiApplication app(argc, argv);

    const uitest::LoopbackSite site;

    PreferenceStore store{PreferenceStore::InMemory{}};
    QtMainQueue queue;
    RecordingPlatformUi ui;
    RecordingUsageReporter reporter;
    NotificationCenter notifications;
    // The lookup answers null for every name, so variables set in the caller's shell cannot change
    // the measurement.
    BuildSettings settings = BuildSettings::fromEnvironment([](const char*) { return nullptr; });
    // Points the portal at the loopback page, which keeps the network out of the times.
    settings.servicesPortal = site.base();
    ToolsScreens screens(
        {store, queue, ui, reporter, notifications, settings, standardErrorConsole(), false});

    // Declared after the objects its QML uses, so it is destroyed before them.
    QQmlApplicationEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    engine.setInitialProperties({{"screens", QVariant::fromValue(&screens)}});
    engine.loadData(kHarness);
    // If the harness does not load there is no root object, and value(0) gives null.
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QMetaObject::invokeMethod(window, "openCatalogue");
    // Lets the catalogue settle, so that its memory belongs to the "before" figure and the tile is
    // in place.
    QTest::qWait(800);

    auto* stack = uitest::findItem(window, QStringLiteral("toolsStack"));
    const double before = residentMiB();
    std::printf("{\"rss_before_mib\": %.1f, \"opens\": [", before);
    // Runs from 0 to `runs` inclusive: the default 5 gives six opens, the cold one first.
    for (int i = 0; i <= runs; ++i) {
        auto* tile = uitest::findItem(window, QStringLiteral("tile_Track Application Status"));
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(window, Qt::LeftButton, {}, uitest::centreOf(tile));
        QObject* page = nullptr;
        // Keeps events running until the web page is on top and has finished loading, or 30
        // seconds pass. The class check matters: a controller without a "loading" property would
        // read as not loading and end the wait at once.
        const bool done = QTest::qWaitFor(
            [&] {
                auto* top = stack->property("currentItem").value<QQuickItem*>();
                page = top ? top->property("controller").value<QObject*>() : nullptr;
                return page && page->inherits("velmora::WebViewVC") &&
                       !page->property("loading").toBool();
            },
            30000);
        const double ms = clock.nsecsElapsed() / 1e6;
        // `page` may be null after a timeout; testing `done` first keeps it from being used then.
        const bool ok = done && !page->property("failed").toBool();
        std::printf("%s{\"open\": %d, \"ms\": %.0f, \"ok\": %s, \"rss_mib\": %.1f}", i ? ", " : "",
                    i + 1, ms, ok ? "true" : "false", residentMiB());
        std::fflush(stdout);
        // The memory was printed with the page still open. Now back to the catalogue, with time to
        // settle before the next click.
        QMetaObject::invokeMethod(window, "popTools");
        QTest::qWait(500);
    }
    std::printf("]}\n");
    return 0;
}
