#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleObject>

class QQuickItem;

namespace velmora {

// A button as a screen reader should meet it, disabled when it is. Qt Quick 6.4 reports every
// item as enabled and sensitive, whatever its `enabled` says, so a button drawn greyed out
// would be announced as one to press. Items that declare `reportsEnabledState: true` (and have
// no accessible children) get this interface instead of Qt's own; installAccessibleButtons()
// puts it in place before the first window shows.
class ButtonAccessibility : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit ButtonAccessibility(QQuickItem* button);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType kind) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QQuickItem* button() const;
};

void installAccessibleButtons();

} // namespace velmora
