#include "app/ui/WindowFrameKeeper.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace velmora {

namespace {

WindowFrame toFrame(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// Wayland's compositor places every window itself and tells no client where: a stored position
// picks no screen there and is not asked for; only the size is the window's own.
bool positionsAreKnown() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

WindowFrame WindowFrameKeeper::openingFrame(const PreferenceStore& store, WindowSize preferred) {
    const std::optional<WindowFrame> stored = storedWindowFrame(store);
    QScreen* screen = nullptr;
    if (stored && positionsAreKnown())
        screen = QGuiApplication::screenAt(
            QPoint(stored->x + stored->width / 2, stored->y + stored->height / 2));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const WindowFrame available =
        screen ? toFrame(screen->availableGeometry()) : WindowFrame{0, 0, 1366, 768};
    return placeWindow(stored, preferred, available);
}

WindowFrameKeeper::WindowFrameKeeper(QWindow& window, PreferenceStore& store, int settleMs)
    : window_(window), store_(store) {
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, &WindowFrameKeeper::saveNow);
    for (auto signal :
         {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(&window_, signal, &settle_, qOverload<>(&QTimer::start));
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WindowFrameKeeper::saveNow);
}

WindowFrameKeeper::~WindowFrameKeeper() {
    if (settle_.isActive())
        saveNow();
}

void WindowFrameKeeper::saveNow() {
    settle_.stop();
    if (window_.windowStates() != Qt::WindowNoState || !window_.isVisible())
        return;
    storeWindowFrame(store_, frameToKeep(storedWindowFrame(store_), toFrame(window_.geometry()),
                                         positionsAreKnown()));
}

} // namespace velmora
