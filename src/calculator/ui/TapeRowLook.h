#pragma once
// How a tape line looks, as TapeListModel's "kind" role. QML reads it by name (TapeRow.Result);
// in C++ the name TapeRow is already the core's row, hence TapeRowLook here.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmora::TapeRowLook {
Q_NAMESPACE
QML_NAMED_ELEMENT(TapeRow)

enum Kind {
    Plain,  // in the text colour
    Result, // "= 15": highlighted
    Dimmed, // CGST and SGST lines: light grey
};
Q_ENUM_NS(Kind)

} // namespace velmora::TapeRowLook
