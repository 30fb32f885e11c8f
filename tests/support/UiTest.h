#pragma once
// Helpers for the UI tests: find items by objectName (also those a Repeater or a view created,
// which have no QObject parent), click and drag them, and save screenshots for people to see.

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace velmora::uitest {

inline QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

inline QQuickItem* findItem(QQuickWindow* window, const QString& name) {
    if (auto* item = window->findChild<QQuickItem*>(name))
        return item;
    return findItem(window->contentItem(), name);
}

inline QPoint centreOf(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Clicks the item's centre; fails the test when the item is missing.
#define VELMORA_CLICK(window, name)                                                                \
    do {                                                                                           \
        QQuickItem* item_ = velmora::uitest::findItem(window, name);                               \
        QVERIFY2(item_, qPrintable(QStringLiteral("no item ") + (name)));                          \
        QTest::mouseClick(window, Qt::LeftButton, {}, velmora::uitest::centreOf(item_));           \
    } while (false)

// A drag with the mouse from `from`, `dy` points down, in small steps.
inline void drag(QQuickWindow* window, QPoint from, int dy, int steps = 12) {
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(window, from + QPoint(0, dy * i / steps), 16);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, dy), 16);
}

inline QString screenshot(QQuickWindow* window, const QString& name) {
    QDir().mkpath(VELMORA_SCREENSHOTS_DIR);
    const QString path = QStringLiteral(VELMORA_SCREENSHOTS_DIR "/") + name + ".png";
    window->grabWindow().save(path);
    return path;
}

} // namespace velmora::uitest
