/*
 * Checks the page model behind the two onboarding carousels: their fixed texts and pictures, and
 * the current page with what follows from it. The current page changes either through a reported
 * scroll position or through advance, and the button title and the indicator's visibility are read
 * from it afterwards.
 */
#include "onboarding/CarouselPages.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

TEST(CarouselPages, TipsCarouselHasFourGesturePages) {
    const CarouselPages tips(CarouselKind::Tips);
    ASSERT_EQ(tips.pages().size(), 4u);
    EXPECT_EQ(tips.pages()[0].title, "Delete & AC");
    EXPECT_EQ(tips.pages()[1].description,
              "Double click on calculation area to copy or share to the world.");
    EXPECT_EQ(tips.pages()[3].picture, "board_4");
}

TEST(CarouselPages, FeatureCarouselTitlesHoldOneLineBreak) {
    const CarouselPages features(CarouselKind::Features);
    ASSERT_EQ(features.pages().size(), 5u);
    for (const auto& page : features.pages())
        EXPECT_EQ(std::count(page.title.begin(), page.title.end(), '\n'), 1) << page.title;
    EXPECT_EQ(features.pages()[2].title, "Toolkit with 20+ GST & E-way\nbill tools to save time.");
    EXPECT_EQ(features.pages()[4].picture, "in_board_5");
}

// The centre is the scroll offset plus half of 400, and its page is the centre divided by 400, so
// 1200 gives 1400 and page 3. The result tells whether the page changed. Centres of -300 and 1700
// lie outside the four pages and keep the old page, as do zero sizes, which could not be divided
// by.
TEST(CarouselPages, ThePageUnderTheCentreIsCurrent) {
    CarouselPages tips(CarouselKind::Tips);
    EXPECT_FALSE(tips.scrolled(100, 400, 400)); // centre at 300: still page 0
    EXPECT_TRUE(tips.scrolled(250, 400, 400));  // centre at 450: page 1
    EXPECT_EQ(tips.scrolIndex(), 1);
    EXPECT_FALSE(tips.scrolled(-500, 400, 400)); // overscroll before the first page
    EXPECT_FALSE(tips.scrolled(1500, 400, 400)); // centre past the last page
    EXPECT_EQ(tips.scrolIndex(), 1);
    EXPECT_FALSE(tips.scrolled(0, 0, 0)); // not laid out yet
    EXPECT_TRUE(tips.scrolled(1200, 400, 400));
    EXPECT_EQ(tips.scrolIndex(), 3);
}

// The title follows the current page and is not latched: an offset of 800 puts the centre at 1000,
// page 2, and "Next" returns.
TEST(CarouselPages, TipsButtonSaysContinueOnlyOnTheLastPage) {
    CarouselPages tips(CarouselKind::Tips);
    EXPECT_EQ(tips.buttonTitle(), "Next");
    tips.scrolled(1200, 400, 400);
    EXPECT_EQ(tips.buttonTitle(), "Continue");
    EXPECT_TRUE(tips.pageIndicatorVisible());
    tips.scrolled(800, 400, 400); // swiping back
    EXPECT_EQ(tips.buttonTitle(), "Next");
}

TEST(CarouselPages, FeatureCarouselHidesItsIndicatorOnTheLastPageAndKeepsItsButtonTitle) {
    CarouselPages features(CarouselKind::Features);
    // Each successful advance moves one page, so the loop body runs for pages 1 to 4 and also
    // checks the title on the last one.
    while (features.advance())
        EXPECT_EQ(features.buttonTitle(), "Next");
    EXPECT_EQ(features.scrolIndex(), 4);
    EXPECT_FALSE(features.pageIndicatorVisible());
    EXPECT_FALSE(features.advance()); // the last page leaves the carousel
    EXPECT_EQ(features.scrolIndex(), 4);
}

} // namespace
