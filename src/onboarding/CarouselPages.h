#pragma once

#include <string>
#include <vector>

namespace velmora {

// The two first-run carousels: the tips carousel (four calculator gestures, for the region "IN"
// or none) and the feature carousel (five pages of what Velmora does, for every other region).
enum class CarouselKind { Tips, Features };

struct CarouselPage {
    std::string title;
    std::string description; // the tips carousel's only
    std::string picture;     // "board_1" ... or "in_board_1" ...
};

// The pages of one carousel and where the person is in them. Either the button or a swipe
// moves between pages; only the button on the last page leaves the carousel.
class CarouselPages {
public:
    explicit CarouselPages(CarouselKind kind);

    CarouselKind kind() const { return kind_; }
    const std::vector<CarouselPage>& pages() const { return pages_; }
    int scrolIndex() const { return scrolIndex_; }
    bool onLastPage() const { return scrolIndex_ == static_cast<int>(pages_.size()) - 1; }

    // The collection scrolled: the page under the centre of the visible area becomes the current
    // one. Nothing changes when no page lies there. Returns whether the page changed.
    bool scrolled(double contentX, double visibleWidth, double pageWidth);
    // The button: true when it moved to the next page, false on the last page (leave the
    // carousel).
    bool advance();

    // "Continue" on the tips carousel's last page, "Next" everywhere else.
    std::string buttonTitle() const;
    // The feature carousel hides its page indicator on the last page.
    bool pageIndicatorVisible() const;

private:
    CarouselKind kind_;
    std::vector<CarouselPage> pages_;
    int scrolIndex_ = 0;
};

} // namespace velmora
