/*
 * Paints the sheet's image stretched over the whole item, and repaints when another sheet is set.
 */
#include "lookup/ui/QrView.h"

#include <QPainter>

namespace velmora {

QrView::QrView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(false);
}

void QrView::setSheet(GSTQRVC* sheet) {
    if (sheet == sheet_)
        return;
    sheet_ = sheet;
    emit sheetChanged();
    update();
}

void QrView::paint(QPainter* painter) {
    // The QPointer turns null when its sheet is destroyed, so that case also paints nothing.
    if (!sheet_ || sheet_->image().isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(boundingRect(), sheet_->image());
}

} // namespace velmora
