#pragma once

#include "base/ui/LeafAccessibility.h"

#include <QAccessibleTextInterface>

namespace velmora {

// A label or heading as a screen reader should meet it: its words are its text, not only its
// name. Qt Quick 6.4 gives a text interface to editable text alone, so a reader that reads a
// label's text (as Orca's flat review does) found every label empty. The text is what the item
// shows (its `text`), else its accessible name; a label never has a selection or a caret.
class LabelAccessibility : public LeafAccessibility, public QAccessibleTextInterface {
public:
    explicit LabelAccessibility(QQuickItem* label) : LeafAccessibility(label) {}

    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    void* interface_cast(QAccessible::InterfaceType kind) override;

    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString words() const;
};

// Our interface for a QML Text (a label or a heading: the only roles Velmora gives a Text);
// none for anything else, which Qt's own interface then serves.
QAccessibleInterface* accessibleLabel(const QString& className, QObject* object);

} // namespace velmora
