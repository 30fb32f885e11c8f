/*
 * Supplies the pages of one of two carousels and tracks the current one, whether the user scrolls
 * or presses the button. Both ways of moving return true only when the index changed, which tells
 * the caller whether there is anything to update. The kind given at construction selects the pages
 * and also affects the button title and the page indicator.
 */
#include "onboarding/CarouselPages.h"
#include "base/Translatable.h"

#include <cmath>

namespace velmora {

namespace {

std::vector<CarouselPage> tipsPages() {
    return {
        {VELMORA_TEXT("Onboarding", "Delete & AC"),
         VELMORA_TEXT("Onboarding",
                      "Single tap to delete an entry & long press to clear all calculation."),
         "board_1"},
        {VELMORA_TEXT("Onboarding", "Share Calculation"),
         VELMORA_TEXT("Onboarding",
                      "Double click on calculation area to copy or share to the world."),
         "board_2"},
        {VELMORA_TEXT("Onboarding", "MR & MC"),
         VELMORA_TEXT("Onboarding",
                      "Single tap to recall memory(MR) & long press to clear memory(MC)."),
         "board_3"},
        {VELMORA_TEXT("Onboarding", "UNDO"),
         VELMORA_TEXT("Onboarding", "Use it simply to UNDO your wrong or unwanted calculations."),
         "board_4"},
    };
}

// These pages have an empty second text, and their titles carry their own line breaks.
std::vector<CarouselPage> featurePages() {
    return {
        {VELMORA_TEXT("Onboarding", "Calculate GST With regular\nbusiness calculations."), "",
         "in_board_1"},
        {VELMORA_TEXT("Onboarding", "Get GST details for your business\n& your competitor's."), "",
         "in_board_2"},
        {VELMORA_TEXT("Onboarding", "Toolkit with 20+ GST & E-way\nbill tools to save time."), "",
         "in_board_3"},
        {VELMORA_TEXT("Onboarding", "Get a record of GST filing\nhistory in one-click."), "",
         "in_board_4"},
        {VELMORA_TEXT("Onboarding", "Your feedback helps us to grow\nour product better"), "",
         "in_board_5"},
    };
}

} // namespace

CarouselPages::CarouselPages(CarouselKind kind)
    : kind_(kind), pages_(kind == CarouselKind::Tips ? tipsPages() : featurePages()) {}

bool CarouselPages::scrolled(double contentX, double visibleWidth, double pageWidth) {
    // Written as a negation so that NaN is refused along with zero and negative widths, before the
    // division.
    if (!(pageWidth > 0))
        return false;
    // The middle of the visible area decides the page. With both widths 300, contentX 140 puts the
    // centre at 290, still page 0; contentX 160 puts it at 310, page 1.
    const double centre = contentX + visibleWidth / 2;
    if (centre < 0)
        return false;
    const auto page = static_cast<long long>(std::floor(centre / pageWidth));
    // Scrolling past the end keeps the last index: with four pages 300 wide, a centre of 1250
    // gives page 4, which does not exist.
    if (page >= static_cast<long long>(pages_.size()) || page == scrolIndex_)
        return false;
    scrolIndex_ = static_cast<int>(page);
    return true;
}

bool CarouselPages::advance() {
    // Stops the index from passing the end; false tells the caller that no page is left.
    if (onLastPage())
        return false;
    ++scrolIndex_;
    return true;
}

std::string CarouselPages::buttonTitle() const {
    // Only the last tips page reads "Continue"; feature pages read "Next" to the end.
    return kind_ == CarouselKind::Tips && onLastPage() ? VELMORA_TEXT("Onboarding", "Continue")
                                                       : VELMORA_TEXT("Onboarding", "Next");
}

// Tips show the indicator throughout, while the feature pages drop it on their last page.
bool CarouselPages::pageIndicatorVisible() const {
    return kind_ == CarouselKind::Tips || !onLastPage();
}

} // namespace velmora
