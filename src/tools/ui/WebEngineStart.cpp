#include "tools/ui/WebEngineStart.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQuickWindow>

#include <unistd.h>

namespace velmora {

namespace {

QLoggingCategory::CategoryFilter otherFilters = nullptr;

// Qt WebEngine 6.4 describes the shared OpenGL context in its start-up report without looking
// whether there is one, and crashes where there is none; the report stays off.
void withoutContextReport(QLoggingCategory* category) {
    if (otherFilters)
        otherFilters(category);
    if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
    }
}

} // namespace

void prepareWebEngine(bool windowDrawsInSoftware) {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArrayLiteral("1"));
    // A window drawn in software has web views drawn in software too (Qt WebEngine turns its
    // GPU use off then), so OpenGL, which would load Mesa's rasterizer with every start, is
    // left alone.
    if (windowDrawsInSoftware) {
        if (!otherFilters)
            otherFilters = QLoggingCategory::installFilter(withoutContextReport);
        return;
    }
    // What Qt WebEngine's own initialisation does, without loading its libraries at start-up:
    // the web views draw with OpenGL contexts shared with the window's, which Qt only makes
    // when told before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (const auto api = QQuickWindow::graphicsApi();
        api != QSGRendererInterface::OpenGL && api != QSGRendererInterface::Vulkan)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

} // namespace velmora
