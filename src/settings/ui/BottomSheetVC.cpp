/*
 * Raises and lowers a sheet by changing one number and timing the steps on the main queue.
 * closing_ is never cleared, so each object serves a single showing.
 */
#include "settings/ui/BottomSheetVC.h"

#include <QPointer>

namespace velmora {

BottomSheetVC::BottomSheetVC(MainQueue& queue, bool tablet, double hiddenBottom, QObject* parent)
    : QObject(parent), queue_(queue), tablet_(tablet), hiddenBottom_(hiddenBottom),
      sheetBottom_(hiddenBottom) {}

void BottomSheetVC::setSheetBottom(double bottom) {
    if (bottom == sheetBottom_)
        return;
    sheetBottom_ = bottom;
    emit sheetBottomChanged();
}

void BottomSheetVC::viewDidLoad() {
    setSheetBottom(hiddenBottom_);
    QPointer<BottomSheetVC> self(this);
    queue_.postAfter(kAppearDelaySeconds, [self] {
        // By now the sheet may be gone, or closed during the delay; raising it then would undo the
        // close.
        if (self && !self->closing_)
            self->setSheetBottom(0);
    });
    loaded();
}

void BottomSheetVC::closeTapped() {
    // A second tap while the sheet slides away would dismiss it twice.
    if (closing_)
        return;
    closing_ = true;
    setSheetBottom(hiddenBottom_);
    QPointer<BottomSheetVC> self(this);
    // The wait leaves time for the slide before the presenter removes the sheet.
    queue_.postAfter(kSlideSeconds, [self] {
        if (self)
            emit self->dismissed();
    });
}

} // namespace velmora
