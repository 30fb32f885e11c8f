/*
 * Presents a QML text item to screen readers through both its accessible properties and a
 * read-only text interface. Range reads, the character count and the attribute range all rest on
 * words(), so their offsets refer to the same string.
 */
#include "base/ui/LabelAccessibility.h"

#include <QQuickItem>

namespace velmora {

QString LabelAccessibility::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
        return accessibleProperty(item(), "name").toString();
    case QAccessible::Description:
        return accessibleProperty(item(), "description").toString();
    default:
        return {};
    }
}

QAccessible::Role LabelAccessibility::role() const {
    // Read when asked: QML sets the role after the interface is made.
    const int declared = accessibleProperty(item(), "role").toInt();
    return declared == QAccessible::NoRole ? QAccessible::StaticText
                                           : static_cast<QAccessible::Role>(declared);
}

void* LabelAccessibility::interface_cast(QAccessible::InterfaceType kind) {
    if (kind == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return LeafAccessibility::interface_cast(kind);
}

QString LabelAccessibility::words() const {
    const QString shown = item()->property("text").toString();
    return shown.isEmpty() ? text(QAccessible::Name) : shown;
}

// Both offsets must be written even with no selection; equal ones mean an empty range.
void LabelAccessibility::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString LabelAccessibility::text(int startOffset, int endOffset) const {
    const QString all = words();
    // Offsets are clamped, and a negative end means the end of the text: for "Total", (1, -1)
    // gives "otal" and (3, 2) gives an empty string.
    startOffset = qBound(0, startOffset, int(all.size()));
    endOffset = endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int LabelAccessibility::characterCount() const {
    return int(words().size());
}

QString LabelAccessibility::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QAccessibleInterface* accessibleLabel(const QString&, QObject* object) {
    // Chosen by kind, not by role: the interface is made as soon as the item's Accessible is,
    // before QML has set its role.
    auto* item = qobject_cast<QQuickItem*>(object);
    // The class is matched by name, which needs no private Qt header.
    return item && item->inherits("QQuickText") ? new LabelAccessibility(item) : nullptr;
}

} // namespace velmora
