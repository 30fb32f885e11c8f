#include "app/ui/FirstFrame.h"

#include <QQuickWindow>
#include <QTimer>

#include <memory>

namespace velmora {

void afterNextFrame(QQuickWindow* window, std::function<void()> then, int fallbackMs) {
    struct Once {
        std::function<void()> then;
        QMetaObject::Connection connection;
        void run() {
            QObject::disconnect(connection);
            if (auto f = std::move(then)) {
                then = nullptr;
                f();
            }
        }
    };
    auto once = std::make_shared<Once>();
    once->then = std::move(then);
    // frameSwapped may come from a render thread; the queued call lands on the window's thread.
    once->connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [once] { once->run(); }, Qt::QueuedConnection);
    QTimer::singleShot(fallbackMs, window, [once] { once->run(); });
    window->update();
}

} // namespace velmora
