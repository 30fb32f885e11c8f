#pragma once

#include "base/ui/LeafAccessibility.h"

#include <QAccessibleActionInterface>

namespace velmora {

// A button as a screen reader should meet it, disabled when it is. Qt Quick 6.4 reports every
// item as enabled and sensitive, whatever its `enabled` says, so a button drawn greyed out
// would be announced as one to press. Items that declare `reportsEnabledState: true` (and have
// no accessible children) get this interface instead of Qt's own; installAccessibleItems()
// puts it in place before the first window shows.
class ButtonAccessibility : public LeafAccessibility, public QAccessibleActionInterface {
public:
    explicit ButtonAccessibility(QQuickItem* button) : LeafAccessibility(button) {}

    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    void* interface_cast(QAccessible::InterfaceType kind) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Our interface for an item that declares `reportsEnabledState: true`; none for anything else.
QAccessibleInterface* accessibleButton(const QString& className, QObject* object);

} // namespace velmora
