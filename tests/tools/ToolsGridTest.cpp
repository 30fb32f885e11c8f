/*
 * Checks the sizes of the tiles and cards on the tools screen, worked out from the kind of item,
 * the width of the grid and the device. No window is needed: the device is made from plain
 * numbers.
 */
#include "tools/ToolsGrid.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

DeviceConstants device(double width, double height, DeviceIdiom idiom) {
    return DeviceConstants::from({width, height, idiom});
}

} // namespace

TEST(ToolsGrid, ItemSizes) {
    struct Row {
        ToolItemKind kind;
        double gridWidth;
        DeviceConstants device;
        double width, height;
    };
    const auto smallPhone = device(375, 667, DeviceIdiom::Phone);
    const auto phone = device(375, 812, DeviceIdiom::Phone);
    const auto tablet = device(768, 1024, DeviceIdiom::Tablet);
    // The grid keeps 20 points of its width free: 375 leaves 355, which three tiles of 117 and two
    // gaps of 2 fill exactly. Cards take the whole 355. A tile is 15 points lower than it is wide,
    // except on the 667-point phone, where it is square.
    const Row rows[] = {
        {ToolItemKind::Tile, 375, smallPhone, 117, 117},
        {ToolItemKind::Tile, 375, phone, 117, 102},
        {ToolItemKind::Tile, 768, tablet, 248, 233},
        {ToolItemKind::MoreCard, 375, phone, 355, 230},
        {ToolItemKind::MoreCard, 768, tablet, 748, 345},
        {ToolItemKind::RateCard, 375, phone, 355, 160},
        {ToolItemKind::InvoiceCard, 768, tablet, 748, 240},
    };
    for (const Row& row : rows) {
        const ToolItemSize size = ToolsGrid::itemSize(row.kind, row.gridWidth, row.device);
        EXPECT_DOUBLE_EQ(size.width, row.width)
            << static_cast<int>(row.kind) << " " << row.gridWidth;
        EXPECT_DOUBLE_EQ(size.height, row.height)
            << static_cast<int>(row.kind) << " " << row.gridWidth;
    }
    EXPECT_EQ(ToolsGrid::headerHeight(phone), 50);
    EXPECT_EQ(ToolsGrid::headerHeight(tablet), 75);
}

TEST(ToolsGrid, AWideWindowGetsMoreColumnsOfTilesThatStillFillTheRow) {
    // The same device gives three columns at 400 points and more at 1366, so the grid's width
    // decides.
    const auto wide = device(1366, 768, DeviceIdiom::Phone);
    EXPECT_EQ(ToolsGrid::columns(400, wide), 3);
    const int columns = ToolsGrid::columns(1366, wide);
    EXPECT_GT(columns, 3);
    const ToolItemSize tile = ToolsGrid::itemSize(ToolItemKind::Tile, 1366, wide);
    // With the row filled, this limit needs at least eight columns: seven tiles of 170 and their
    // gaps cover only 1202 of 1346 points.
    EXPECT_LE(tile.width, 170);
    EXPECT_NEAR(columns * tile.width + (columns - 1) * ToolsGrid::spacing, 1366 - 20, 1e-9);
}

TEST(ToolsGrid, ANarrowOrEmptyGridGivesNoNegativeSizes) {
    const auto phone = device(0, 0, DeviceIdiom::Phone);
    // Taking the 20 free points from a width of 0 would go below zero if nothing held it back.
    const ToolItemSize tile = ToolsGrid::itemSize(ToolItemKind::Tile, 0, phone);
    EXPECT_GE(tile.width, 0);
    EXPECT_GE(tile.height, 0);
}
