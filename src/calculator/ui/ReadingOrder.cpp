/*
 * Restacks an item directly before or after a sibling, and does nothing for null, for the same
 * item twice or for different parents.
 */
#include "calculator/ui/ReadingOrder.h"

namespace velmora {

void ReadingOrder::placeBefore(QQuickItem* item, QQuickItem* sibling) const {
    if (item && sibling && item != sibling && item->parentItem() == sibling->parentItem())
        item->stackBefore(sibling);
}

void ReadingOrder::placeAfter(QQuickItem* item, QQuickItem* sibling) const {
    if (item && sibling && item != sibling && item->parentItem() == sibling->parentItem())
        item->stackAfter(sibling);
}

} // namespace velmora
