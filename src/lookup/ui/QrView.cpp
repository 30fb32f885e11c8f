#include "lookup/ui/QrView.h"

#include <QPainter>

namespace velmora {

QrView::QrView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(false);
}

void QrView::setImage(const QImage& image) {
    image_ = image;
    emit imageChanged();
    update();
}

void QrView::paint(QPainter* painter) {
    if (image_.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(boundingRect(), image_);
}

} // namespace velmora
