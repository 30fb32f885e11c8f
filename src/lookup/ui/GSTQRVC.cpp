/*
 * Drives the QR sheet through the sheetBottom property, which QML follows, and two delayed steps
 * on the main queue: coming up after loading and dismissal after closing. Once closing starts it
 * is final for this object.
 */
#include "lookup/ui/GSTQRVC.h"

#include <QPointer>

namespace velmora {

namespace {

QImage toQImage(const GrayImage& image) {
    QImage out(image.width, image.height, QImage::Format_Grayscale8);
    // Copied line by line because QImage pads each line to a multiple of four bytes: a width of 30
    // takes 32 there, but 30 in the source.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixels.data() + static_cast<std::size_t>(y) * image.width, image.width,
                    out.scanLine(y));
    return out;
}

} // namespace

// qimage_ is built from the member image_, since the parameter has been moved from by then; this
// relies on image_ being declared first.
GSTQRVC::GSTQRVC(const LookupScreenContext& context, GrayImage image, std::string gstin,
                 std::function<void()> onPresented, QObject* parent)
    : QObject(parent), context_(context), image_(std::move(image)), qimage_(toQImage(image_)),
      gstin_(std::move(gstin)), onPresented_(std::move(onPresented)), sheetBottom_(hiddenBottom()) {
}

void GSTQRVC::setSheetBottom(double bottom) {
    if (bottom == sheetBottom_)
        return;
    sheetBottom_ = bottom;
    emit sheetBottomChanged();
}

void GSTQRVC::viewDidLoad() {
    setSheetBottom(hiddenBottom());
    QPointer<GSTQRVC> self(this);
    context_.queue.postAfter(kAppearDelaySeconds, [self] {
        // The sheet may be gone, or closed within the delay; without the second test a closing
        // sheet would slide up again.
        if (self && !self->closing_)
            self->setSheetBottom(0);
    });
}

void GSTQRVC::presented() {
    // Emptied before the call, so the callback runs at most once, even if it leads back here.
    if (auto done = std::exchange(onPresented_, {}))
        done();
}

void GSTQRVC::closeTapped() {
    // A second tap while the sheet slides away would dismiss it twice.
    if (closing_)
        return;
    closing_ = true;
    setSheetBottom(hiddenBottom());
    QPointer<GSTQRVC> self(this);
    context_.queue.postAfter(kSlideSeconds, [self] {
        if (self)
            emit self->dismissed();
    });
}

void GSTQRVC::shareTapped(const QRectF& button) {
    std::optional<ShareAnchor> anchor;
    if (context_.tablet)
        anchor = ShareAnchor{"btnShare",     button.x(),      button.y(),
                             button.width(), button.height(), std::nullopt};
    ShareItem item;
    item.kind = ShareItem::Kind::Image;
    item.image = image_;
    item.text = gstin_;
    context_.ui.presentShareSheet({std::move(item)}, "GSTQRVC", anchor, {});
}

} // namespace velmora
