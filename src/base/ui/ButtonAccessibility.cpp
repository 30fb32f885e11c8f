/*
 * Offers a button's name and press action to assistive technology. The factory picks items by
 * their property, and a requested press is invoked on the item as clicked.
 */
#include "base/ui/ButtonAccessibility.h"

#include <QMetaObject>
#include <QQuickItem>

namespace velmora {

QString ButtonAccessibility::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? item()->property("text").toString() : QString();
}

void* ButtonAccessibility::interface_cast(QAccessible::InterfaceType kind) {
    // The cast selects the action base; a void pointer to the whole object could address the wrong
    // one.
    if (kind == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return LeafAccessibility::interface_cast(kind);
}

QStringList ButtonAccessibility::actionNames() const {
    if (!item()->isEnabled())
        return {};
    return {pressAction()};
}

void ButtonAccessibility::doAction(const QString& name) {
    // Tested again, since the item may have been disabled after its actions were listed.
    if (name == pressAction() && item()->isEnabled())
        QMetaObject::invokeMethod(item(), "clicked");
}

QAccessibleInterface* accessibleButton(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item && item->property("reportsEnabledState").toBool())
        return new ButtonAccessibility(item);
    return nullptr;
}

} // namespace velmora
