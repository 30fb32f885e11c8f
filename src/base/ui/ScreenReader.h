#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// What Qt Quick 6.4 does not tell a screen reader by itself, told over the accessibility bridge
// (AT-SPI on Linux). Qt 6.4 has no announcement event; what Orca speaks without the keyboard
// moving is an object of the notification role that shows, so shown() reports such an object
// as shown again each time it carries a new text (Announcer.qml). A text field whose text is
// set by its controller reports no insertions or deletions, so typed characters would not be
// echoed: textChanged() reports the difference as the bridge's insert and delete events.
class ScreenReader : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE void shown(QQuickItem* item) const;
    Q_INVOKABLE void textChanged(QQuickItem* field, const QString& before,
                                 const QString& after) const;
    // The item's `enabled` changed (for items whose accessibility reports it).
    Q_INVOKABLE void enabledChanged(QQuickItem* item) const;
};

} // namespace velmora
