/*
 * Checks the geometry of a carousel whose middle item is enlarged and which comes to rest with an
 * item centred. prepare() takes the size of the view and settles the side and the insets; the
 * offsets, the snapping and the item at the middle all follow from these, so each test of them
 * calls it first.
 */
#include "tools/ZoomAndSnapFlowLayout.h"

#include <gtest/gtest.h>

using velmora::ZoomAndSnapFlowLayout;

TEST(ZoomAndSnapFlowLayout, ZoomByDistanceFromTheMiddle) {
    const struct {
        // The zoom falls evenly from 1.2 at the middle to 1 at 30 points on either side: at 15 it
        // is 1 + 0.2 * (1 - 15 / 30) = 1.1.
        double distance, zoom;
    } rows[] = {{0, 1.2}, {15, 1.1}, {-15, 1.1}, {29.999, 1.0000067}, {30, 1}, {-30, 1}, {80, 1}};
    for (const auto& row : rows)
        EXPECT_NEAR(ZoomAndSnapFlowLayout::zoom(row.distance), row.zoom, 1e-6) << row.distance;
}

TEST(ZoomAndSnapFlowLayout, ItemSideAndInsetsLetTheEndsReachTheMiddle) {
    // A quarter of the width on a phone, a seventh on a tablet.
    EXPECT_DOUBLE_EQ(ZoomAndSnapFlowLayout::itemSide(400, false), 100);
    EXPECT_DOUBLE_EQ(ZoomAndSnapFlowLayout::itemSide(770, true), 110);

    ZoomAndSnapFlowLayout layout(100, 11);
    layout.prepare(380, 150, {10, 0, 20, 0});
    // (380 - 100) / 2: the side insets are worked out so that the first and last items can be
    // centred, while the top one stays as given.
    EXPECT_DOUBLE_EQ(layout.sectionInsets().left, 140);
    EXPECT_DOUBLE_EQ(layout.sectionInsets().right, 140);
    EXPECT_DOUBLE_EQ(layout.sectionInsets().top, 10);
    EXPECT_DOUBLE_EQ(layout.offsetCentring(0), 0);
    EXPECT_DOUBLE_EQ(layout.offsetCentring(10), 10 * 105);
    // This comes to 1430; less the view's 380 it leaves 1050, just the offset that centres item
    // 10.
    EXPECT_DOUBLE_EQ(layout.contentWidth(), 140 + 11 * 100 + 10 * 5 + 140);
}

// On a window far wider than a phone the side from the width would overflow the card: the items
// stay square and, zoomed, inside the view's height.
TEST(ZoomAndSnapFlowLayout, ItemsKeepTheirProportionsAtEveryWidth) {
    const struct {
        // The side is the smaller of a quarter of the window's width and the view's height divided
        // by 1.2. At 1366 by 150 that is 125, not 341.5.
        double windowWidth, viewHeight, side;
    } rows[] = {{375, 150, 93.75},      {400, 150, 100},  {1366, 150, 125},
                {1366, 100, 100 / 1.2}, {2560, 120, 100}, {375, 0, 0}};
    for (const auto& row : rows) {
        ZoomAndSnapFlowLayout layout(ZoomAndSnapFlowLayout::itemSide(row.windowWidth, false), 11);
        layout.prepare(row.windowWidth - 24, row.viewHeight);
        EXPECT_DOUBLE_EQ(layout.itemSide(), row.side) << row.windowWidth << " " << row.viewHeight;
        EXPECT_LE(layout.itemSide() * (1 + ZoomAndSnapFlowLayout::zoomFactor),
                  row.viewHeight + 1e-9);
        // The ends still reach the middle.
        EXPECT_DOUBLE_EQ(layout.sectionInsets().left, (row.windowWidth - 24 - row.side) / 2);
        EXPECT_DOUBLE_EQ(layout.offsetCentring(10), 10 * (row.side + 5));
    }
}

TEST(ZoomAndSnapFlowLayout, AFlingRestsOnTheNearerItem) {
    ZoomAndSnapFlowLayout layout(100, 11);
    layout.prepare(380, 150);
    // Items sit 105 points apart; item 3 is centred at offset 315, item 4 at 420.
    const struct {
        double proposed, rest;
    } rows[] = {
        {315, 315}, {340, 315}, {366, 315},   {368, 420},
        {400, 420}, {-50, 0},   {1100, 1050}, {5000, 5000},
    };
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(layout.snapOffset(row.proposed), row.rest) << row.proposed;
}

TEST(ZoomAndSnapFlowLayout, EqualDistancesGoToTheFirstItem) {
    ZoomAndSnapFlowLayout layout(100, 11);
    layout.prepare(380, 150);
    // Exactly 52.5 points from both 315 and 420.
    EXPECT_DOUBLE_EQ(layout.snapOffset(367.5), 315);
}

TEST(ZoomAndSnapFlowLayout, NoItemInViewLeavesTheOffsetAlone) {
    ZoomAndSnapFlowLayout empty(100, 0);
    empty.prepare(380, 150);
    EXPECT_DOUBLE_EQ(empty.snapOffset(42), 42);
    EXPECT_EQ(empty.itemAtMiddle(0), std::nullopt);
}

TEST(ZoomAndSnapFlowLayout, ItemAtTheMiddle) {
    ZoomAndSnapFlowLayout layout(100, 11);
    layout.prepare(380, 150);
    // Item i covers the middle for offsets within 50 points of i * 105, which leaves gaps of 5
    // between items. 1101 is 51 past the centre of the last item, and -60 lies before the first.
    EXPECT_EQ(layout.itemAtMiddle(0), 0u);
    EXPECT_EQ(layout.itemAtMiddle(49), 0u);
    EXPECT_EQ(layout.itemAtMiddle(52), std::nullopt); // in the gap between items 0 and 1
    EXPECT_EQ(layout.itemAtMiddle(420), 4u);
    EXPECT_EQ(layout.itemAtMiddle(1050), 10u);
    EXPECT_EQ(layout.itemAtMiddle(1101), std::nullopt);
    EXPECT_EQ(layout.itemAtMiddle(-60), std::nullopt);
}
