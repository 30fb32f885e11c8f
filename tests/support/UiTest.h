#pragma once
// Helpers for the UI tests: find items by objectName (also those a Repeater or a view created,
// which have no QObject parent), click and drag them, and save screenshots for people to see.

#include "support/TestPaths.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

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

// Sets properties of the shared Style, as the application's window does.
class StyleSetter {
public:
    // False (with the reason in `error`) when the setter could not be made.
    bool set(QQmlEngine& engine, const char* property, const QVariant& value,
             QString* error = nullptr) {
        if (!setter_) {
            QQmlComponent component(&engine);
            component.setData("import QtQuick\nimport Velmora.Base\nQtObject { "
                              "function set(name, value) { Style[name] = value } }",
                              QUrl());
            setter_.reset(component.create());
            if (!setter_) {
                if (error)
                    *error = component.errorString();
                return false;
            }
        }
        return QMetaObject::invokeMethod(setter_.get(), "set", Q_ARG(QVariant, QString(property)),
                                         Q_ARG(QVariant, value));
    }
    // Before the engine goes.
    void reset() { setter_.reset(); }

private:
    std::unique_ptr<QObject> setter_;
};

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

// Types the characters as key clicks on the window.
inline void typeText(QWindow* window, const char* text) {
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

// A drag with the mouse from `from`, `dy` points down, in small steps.
inline void drag(QQuickWindow* window, QPoint from, int dy, int steps = 12) {
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(window, from + QPoint(0, dy * i / steps), 16);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, dy), 16);
}

// The name a screen reader reads for the item (its Accessible.name); empty when it has none.
inline QString accessibleName(const QQuickItem* item) {
    for (const QObject* child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child->property("name").toString();
    return {};
}

// Every visible item under `root` that takes clicks, taps, text or keyboard focus and that
// neither itself nor its parent or grandparent (a key's mouse area, a cell's tap handler) gives
// a name to a screen reader; each as its objectName or, without one, its class.
inline QStringList unnamedInteractiveItems(QQuickItem* root) {
    QStringList unnamed;
    const auto interactive = [](QQuickItem* item) {
        for (const char* kind :
             {"QQuickMouseArea", "QQuickAbstractButton", "QQuickTextInput", "QQuickTextEdit"})
            if (item->inherits(kind))
                return true;
        for (const QObject* child : item->children())
            if (child->inherits("QQuickTapHandler"))
                return true;
        return item->activeFocusOnTab();
    };
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (interactive(item)) {
            bool named = false;
            QQuickItem* holder = item;
            for (int up = 0; up < 3 && holder && !named; ++up, holder = holder->parentItem())
                named = !accessibleName(holder).isEmpty();
            if (!named)
                unnamed << (item->objectName().isEmpty()
                                ? QString::fromUtf8(item->metaObject()->className())
                                : item->objectName());
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    return unnamed;
}

// Visible items under `root` whose objectName starts with one of `prefixes` and that do not lie
// wholly inside `bounds` (in scene coordinates): clipped keys.
inline QStringList itemsOutside(QQuickItem* root, const QStringList& prefixes, QRectF bounds) {
    QStringList outside;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        const QString name = item->objectName();
        for (const QString& prefix : prefixes) {
            if (!name.startsWith(prefix))
                continue;
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (!bounds.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r) || r.isEmpty())
                outside << QStringLiteral("%1 at (%2, %3, %4 x %5)")
                               .arg(name)
                               .arg(r.x())
                               .arg(r.y())
                               .arg(r.width())
                               .arg(r.height());
            break;
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    return outside;
}

inline QString screenshot(QQuickWindow* window, const QString& name) {
    QDir().mkpath(testpaths::screenshots());
    const QString path = QString(testpaths::screenshots()) + "/" + name + ".png";
    window->grabWindow().save(path);
    return path;
}

} // namespace velmora::uitest
