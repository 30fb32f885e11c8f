#pragma once

#include "lookup/ui/GSTQRVC.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace velmora {

// Shows a QR sheet's picture scaled without smoothing, so its modules keep sharp edges at any
// size.
class QrView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::GSTQRVC* sheet READ sheet WRITE setSheet NOTIFY sheetChanged)

public:
    explicit QrView(QQuickItem* parent = nullptr);

    GSTQRVC* sheet() const { return sheet_; }
    void setSheet(GSTQRVC* sheet);
    void paint(QPainter* painter) override;

signals:
    void sheetChanged();

private:
    QPointer<GSTQRVC> sheet_;
};

} // namespace velmora
