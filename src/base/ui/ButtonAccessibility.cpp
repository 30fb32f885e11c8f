#include "base/ui/ButtonAccessibility.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace velmora {

ButtonAccessibility::ButtonAccessibility(QQuickItem* button) : QAccessibleObject(button) {}

QQuickItem* ButtonAccessibility::button() const {
    return static_cast<QQuickItem*>(object());
}

QWindow* ButtonAccessibility::window() const {
    return button()->window();
}

// The nearest ancestor that Qt shows to screen readers, as Qt's own items find theirs.
QAccessibleInterface* ButtonAccessibility::parent() const {
    QQuickWindow* window = button()->window();
    for (QQuickItem* item = button()->parentItem(); item; item = item->parentItem()) {
        if (window && item == window->contentItem())
            return QAccessible::queryAccessibleInterface(window);
        if (QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(item))
            return shown;
    }
    return nullptr;
}

QString ButtonAccessibility::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? button()->property("text").toString() : QString();
}

QAccessible::State ButtonAccessibility::state() const {
    QAccessible::State state;
    const QQuickItem* item = button();
    if (!item->window() || !item->window()->isVisible() || !item->isVisible() ||
        qFuzzyIsNull(item->opacity()))
        state.invisible = true;
    state.disabled = !item->isEnabled();
    state.focusable = item->isEnabled() && item->activeFocusOnTab();
    state.focused = item->hasActiveFocus();
    return state;
}

QRect ButtonAccessibility::rect() const {
    const QQuickItem* item = button();
    if (!item->window())
        return {};
    const QPointF topLeft = item->mapToGlobal(QPointF(0, 0));
    return QRect(topLeft.toPoint(), QSize(qRound(item->width()), qRound(item->height())));
}

void* ButtonAccessibility::interface_cast(QAccessible::InterfaceType kind) {
    if (kind == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return QAccessibleObject::interface_cast(kind);
}

QStringList ButtonAccessibility::actionNames() const {
    if (!button()->isEnabled())
        return {};
    return {pressAction()};
}

void ButtonAccessibility::doAction(const QString& name) {
    if (name == pressAction() && button()->isEnabled())
        QMetaObject::invokeMethod(button(), "clicked");
}

namespace {

QAccessibleInterface* accessibleButton(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item && item->property("reportsEnabledState").toBool())
        return new ButtonAccessibility(item);
    return nullptr;
}

} // namespace

void installAccessibleButtons() {
    // Factories installed later are asked first: this one comes before Qt Quick's.
    QAccessible::installFactory(accessibleButton);
}

} // namespace velmora
