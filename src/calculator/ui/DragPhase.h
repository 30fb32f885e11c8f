#pragma once
// The phases of a drag on the keypad or the tape, by name in QML (DragPhase.Began).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora::DragPhase {
Q_NAMESPACE
QML_ELEMENT

enum Phase { Began, Changed, Ended };
Q_ENUM_NS(Phase)

} // namespace velmora::DragPhase
