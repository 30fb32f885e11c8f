#pragma once

#include <QAccessibleObject>

class QQuickItem;

namespace velmora {

// What every interface of our own for a Qt Quick item with no accessible children shares: its
// place in the tree (the nearest ancestor Qt shows to screen readers), its window, its bounds
// and whether it shows or has the keyboard. Qt's own interface is replaced only where Qt 6.4
// tells a screen reader something wrong (see ButtonAccessibility, LabelAccessibility).
class LeafAccessibility : public QAccessibleObject {
public:
    explicit LeafAccessibility(QQuickItem* item);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::State state() const override;
    QRect rect() const override;

protected:
    QQuickItem* item() const;
};

// The QML `Accessible` properties of `object` ("name", "role", "description"); an invalid
// QVariant when the item has no Accessible attached or no such property.
QVariant accessibleProperty(const QObject* object, const char* name);

// Puts our own interfaces (buttons, labels) ahead of Qt Quick's; before the first window shows.
void installAccessibleItems();

} // namespace velmora
