#include "base/ui/LeafAccessibility.h"

#include "base/ui/ButtonAccessibility.h"
#include "base/ui/LabelAccessibility.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace velmora {

LeafAccessibility::LeafAccessibility(QQuickItem* item) : QAccessibleObject(item) {}

QQuickItem* LeafAccessibility::item() const {
    return static_cast<QQuickItem*>(object());
}

QWindow* LeafAccessibility::window() const {
    return item()->window();
}

// The nearest ancestor that Qt shows to screen readers, as Qt's own items find theirs.
QAccessibleInterface* LeafAccessibility::parent() const {
    QQuickWindow* window = item()->window();
    for (QQuickItem* ancestor = item()->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (window && ancestor == window->contentItem())
            return QAccessible::queryAccessibleInterface(window);
        if (QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(ancestor))
            return shown;
    }
    return nullptr;
}

QAccessible::State LeafAccessibility::state() const {
    QAccessible::State state;
    const QQuickItem* leaf = item();
    if (!leaf->window() || !leaf->window()->isVisible() || !leaf->isVisible() ||
        qFuzzyIsNull(leaf->opacity()))
        state.invisible = true;
    state.disabled = !leaf->isEnabled();
    state.focusable = leaf->isEnabled() && leaf->activeFocusOnTab();
    state.focused = leaf->hasActiveFocus();
    return state;
}

QRect LeafAccessibility::rect() const {
    const QQuickItem* leaf = item();
    if (!leaf->window())
        return {};
    const QPointF topLeft = leaf->mapToGlobal(QPointF(0, 0));
    return QRect(topLeft.toPoint(), QSize(qRound(leaf->width()), qRound(leaf->height())));
}

QVariant accessibleProperty(const QObject* object, const char* name) {
    // The attached object is a child of the item it is attached to.
    for (const QObject* child : object->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child->property(name);
    return {};
}

void installAccessibleItems() {
    // Factories installed later are asked first: these come before Qt Quick's.
    QAccessible::installFactory(accessibleButton);
    QAccessible::installFactory(accessibleLabel);
}

} // namespace velmora
