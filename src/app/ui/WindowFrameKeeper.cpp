/*
 * Chooses the opening frame from the stored one, then follows the live window with two single-shot
 * timers. One is restarted by each move or resize and saves when it runs out; the other polls for
 * the window manager's margins and fits the frame once. Both rely on whether the platform reveals
 * window positions.
 */
#include "app/ui/WindowFrameKeeper.h"

#include "base/PreferenceKeys.h"
#include "base/PreferenceStore.h"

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

// Where the window system places windows itself, it reports no work area either.
WindowFrame areaFor(const QScreen& screen) {
    const WindowFrame available = toFrame(screen.availableGeometry());
    return positionsAreKnown() ? available : roomBesidePanels(available);
}

} // namespace

WindowFrame WindowFrameKeeper::openingFrame(const PreferenceStore& store, WindowSize preferred) {
    const std::optional<WindowFrame> stored = storedWindowFrame(store);
    QScreen* screen = nullptr;
    // The window's centre picks the screen: x 100 and width 800 look up x 500. If that point is
    // now on no screen, the primary one is used.
    if (stored && positionsAreKnown())
        screen = QGuiApplication::screenAt(
            QPoint(stored->x + stored->width / 2, stored->y + stored->height / 2));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const WindowFrame available = screen ? areaFor(*screen) : WindowFrame{0, 0, 1366, 768};
    return placeWindow(stored, preferred, available);
}

WindowFrameKeeper::WindowFrameKeeper(QWindow& window, PreferenceStore& store, int settleMs)
    : window_(window), store_(store) {
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, &WindowFrameKeeper::saveNow);
    // Each change restarts the timer, so with the default 500 ms a drag is stored half a second
    // after its last step.
    for (auto signal :
         {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(&window_, signal, &settle_, qOverload<>(&QTimer::start));
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WindowFrameKeeper::saveNow);
    // Maximised or not is kept as it changes; full screen (F11) is left out of it.
    connect(&window_, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        // Minimising is skipped too, so a maximised window that is minimised and then closed still
        // counts as maximised.
        if (state == Qt::WindowNoState || state == Qt::WindowMaximized)
            store_.set(PreferenceKey::windowMaximized, Value(state == Qt::WindowMaximized));
    });
    framed_.setSingleShot(true);
    framed_.setInterval(100);
    connect(&framed_, &QTimer::timeout, this, &WindowFrameKeeper::fitFrameOnce);
    connect(&window_, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible && framedTries_ == 0)
            framed_.start();
    });
    if (window_.isVisible())
        framed_.start();
}

void WindowFrameKeeper::fitFrameOnce() {
    // At 100 ms a try, the polling ends about two seconds after the window is shown.
    constexpr int kTries = 20;
    const QMargins margins = window_.frameMargins();
    if (margins.isNull()) {
        if (++framedTries_ < kTries)
            framed_.start();
        return;
    }
    // Marks the fitting as done, so hiding and showing the window again does not restart it.
    framedTries_ = kTries;
    QScreen* screen = window_.screen();
    if (!screen || window_.windowStates() != Qt::WindowNoState)
        return;
    const WindowFrame now = toFrame(window_.geometry());
    const WindowFrame fitted = fitWithFrame(
        now, {margins.left(), margins.top(), margins.right(), margins.bottom()}, areaFor(*screen));
    // The new geometry fires the change signals above, so the fitted frame is stored in its turn.
    if (fitted != now)
        window_.setGeometry(fitted.x, fitted.y, fitted.width, fitted.height);
}

// A running timer means a change not yet stored. Saving reads the window and writes the store, so
// both must outlive the keeper.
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
