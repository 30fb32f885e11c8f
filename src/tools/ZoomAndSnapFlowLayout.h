#pragma once
// The more-apps carousel's layout: square items in one horizontal row, 5 points apart, with
// section insets that let the first and the last item reach the middle. The item nearest the
// middle is drawn larger, and a scroll comes to rest with an item centred.

#include <cstddef>
#include <optional>

namespace velmora {

struct EdgeInsets {
    double top = 0, left = 0, bottom = 0, right = 0;
};

class ZoomAndSnapFlowLayout {
public:
    static constexpr double activeDistance = 30;
    static constexpr double zoomFactor = 0.2;
    static constexpr double minimumLineSpacing = 5;

    // The side of the square items, fixed when the carousel is made: a seventh of the window's
    // width on a tablet, a quarter on a phone.
    static double itemSide(double windowWidth, bool tablet);
    // The scale of an item whose centre is `distance` points from the middle of the view.
    static double zoom(double distance);

    ZoomAndSnapFlowLayout(double itemSide, std::size_t itemCount);

    // The view's size and its content insets; sets the item side and the section insets from
    // them. The items stay square and, zoomed, within the view's height: on a window much
    // wider than a phone the side from its width would not fit.
    void prepare(double viewWidth, double viewHeight, const EdgeInsets& contentInsets = {});
    double itemSide() const { return side_; }
    const EdgeInsets& sectionInsets() const { return sectionInsets_; }

    double contentWidth() const;
    double itemCentreX(std::size_t index) const;
    // The content offset that puts the item in the middle of the view.
    double offsetCentring(std::size_t index) const;
    // Where a scroll proposed to end at `proposedX` comes to rest: moved so that the item
    // nearest the middle of the view there is centred (the first on equal distances); unmoved
    // when no item is in view there.
    double snapOffset(double proposedX) const;
    // The item under the middle of the view at `offsetX`; nothing when the middle falls
    // between items.
    std::optional<std::size_t> itemAtMiddle(double offsetX) const;

private:
    double nominalSide_;
    double side_;
    std::size_t count_;
    double viewWidth_ = 0;
    EdgeInsets sectionInsets_;
};

} // namespace velmora
