/*
 * Computes the carousel's geometry from the item count and the view's size, without touching a
 * view. prepare() must run before the positions are asked for, and again when the size changes,
 * because it sets the view width, item side and section insets that the other calculations share.
 * Snapping and centring both rest on itemCentreX(), so they agree on where an item sits.
 */
#include "tools/ZoomAndSnapFlowLayout.h"

#include <algorithm>
#include <cmath>

namespace velmora {

double ZoomAndSnapFlowLayout::itemSide(double windowWidth, bool tablet) {
    return tablet ? windowWidth / 7 : windowWidth * 0.25;
}

double ZoomAndSnapFlowLayout::zoom(double distance) {
    const double d = std::abs(distance);
    // Written as a negation so that a NaN distance also gives scale 1. The scale falls evenly from
    // 1.2 at the middle through 1.1 at 15 points to 1 at 30, without a jump at the edge.
    if (!(d < activeDistance))
        return 1;
    return 1 + zoomFactor * (1 - d / activeDistance);
}

ZoomAndSnapFlowLayout::ZoomAndSnapFlowLayout(double itemSide, std::size_t itemCount)
    : nominalSide_(itemSide), side_(itemSide), count_(itemCount) {}

void ZoomAndSnapFlowLayout::prepare(double viewWidth, double viewHeight,
                                    const EdgeInsets& contentInsets) {
    viewWidth_ = viewWidth;
    const double height = viewHeight - contentInsets.top - contentInsets.bottom;
    // Dividing by 1.2 leaves room for the zoomed item: a height of 90 allows a side of 75, drawn
    // at 90 when centred. The nominal side is kept apart so that a later, taller view can restore
    // it.
    side_ = std::min(nominalSide_, std::max(0.0, height / (1 + zoomFactor)));
    const double vertical = (viewHeight - contentInsets.top - contentInsets.bottom - side_) / 2;
    // With a view 375 wide and a side of 75 this is 150, which puts the first item's centre at
    // 187.5, the middle of the view at offset 0.
    const double horizontal = (viewWidth - contentInsets.left - contentInsets.right - side_) / 2;
    sectionInsets_ = {vertical, horizontal, vertical, horizontal};
}

double ZoomAndSnapFlowLayout::contentWidth() const {
    const auto n = static_cast<double>(count_);
    // The empty case is separate because n - 1 would otherwise take off a gap that does not exist.
    const double items = count_ == 0 ? 0 : n * side_ + (n - 1) * minimumLineSpacing;
    return sectionInsets_.left + items + sectionInsets_.right;
}

double ZoomAndSnapFlowLayout::itemCentreX(std::size_t index) const {
    return sectionInsets_.left + static_cast<double>(index) * (side_ + minimumLineSpacing) +
           side_ / 2;
}

double ZoomAndSnapFlowLayout::offsetCentring(std::size_t index) const {
    return itemCentreX(index) - viewWidth_ / 2;
}

// In that same view, a proposed offset of 50 has its middle at 237.5: item 0 lies 50 to the left
// and item 1 lies 30 to the right, so the scroll rests at 80.
double ZoomAndSnapFlowLayout::snapOffset(double proposedX) const {
    const double middle = proposedX + viewWidth_ / 2;
    std::optional<double> best;
    for (std::size_t i = 0; i < count_; ++i) {
        const double centre = itemCentreX(i);
        // Only the items that show in the view at the proposed offset take part.
        if (centre + side_ / 2 < proposedX || centre - side_ / 2 > proposedX + viewWidth_)
            continue;
        const double a = centre - middle;
        if (!best || std::abs(a) < std::abs(*best))
            best = a;
    }
    return proposedX + best.value_or(0);
}

std::optional<std::size_t> ZoomAndSnapFlowLayout::itemAtMiddle(double offsetX) const {
    const double x = offsetX + viewWidth_ / 2 - sectionInsets_.left;
    // Negative positions must go before the conversion to an unsigned index below, which is
    // undefined for them.
    if (x < 0 || count_ == 0)
        return std::nullopt;
    const double pitch = side_ + minimumLineSpacing;
    const auto index = static_cast<std::size_t>(std::floor(x / pitch));
    // Each pitch is an item followed by its gap. With a side of 75 and a pitch of 80, a remainder
    // of 75.5 falls in the gap and gives no item.
    if (index >= count_ || x - static_cast<double>(index) * pitch > side_)
        return std::nullopt;
    return index;
}

} // namespace velmora
