#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// The order in which a screen reader meets sibling items is the order of the items in their
// parent, not where they show. Views that make or move their items out of screen order (the
// tape makes its newest, lowest row first; the keypad's arrangement moves whole columns) put
// them back in reading order with these.
class ReadingOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE void placeBefore(QQuickItem* item, QQuickItem* sibling) const;
    Q_INVOKABLE void placeAfter(QQuickItem* item, QQuickItem* sibling) const;
};

} // namespace velmora
