/*
 * Works out the column count and the sizes of tiles and cards from the grid width and the device,
 * keeping no state between calls. itemSize() divides the row by the count from columns(), so the
 * view must lay out with that same count for the tiles to fill the row.
 */
#include "tools/ToolsGrid.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The widest a tile grows before another column is added: a little above a tablet's three.
double widestTile(const DeviceConstants& device) {
    return device.isTablet ? 260 : 170;
}

double rowWidth(double gridWidth) {
    return std::max(0.0, gridWidth - 2 * ToolsGrid::inset);
}

} // namespace

int ToolsGrid::columns(double gridWidth, const DeviceConstants& device) {
    const double perTile = widestTile(device) + spacing;
    // A row of n tiles has n - 1 gaps, so one gap is added before dividing. A phone grid 800 wide
    // gives 782 / 172 = 4.55, rounded up to 5 tiles of 154.4, under the limit of 170.
    const int fitting = static_cast<int>(std::ceil((rowWidth(gridWidth) + spacing) / perTile));
    return std::max(3, fitting);
}

ToolItemSize ToolsGrid::itemSize(ToolItemKind kind, double gridWidth,
                                 const DeviceConstants& device) {
    const double cardWidth = rowWidth(gridWidth);
    switch (kind) {
    case ToolItemKind::MoreCard:
        return {cardWidth, device.isTablet ? 345.0 : 230.0};
    case ToolItemKind::InvoiceCard:
    case ToolItemKind::RateCard:
        return {cardWidth, device.isTablet ? 240.0 : 160.0};
    case ToolItemKind::Tile:
        break;
    }
    const int n = columns(gridWidth, device);
    // On a phone grid 375 wide, three tiles share 355 - 4 and are 117 wide, and 102 high unless
    // square. The clamps keep a very narrow grid from giving negative sizes.
    const double width = std::max(0.0, (cardWidth - spacing * (n - 1)) / n);
    const bool square = !device.isTablet && device.isSmallPhone;
    return {width, square ? width : std::max(0.0, width - 15)};
}

double ToolsGrid::headerHeight(const DeviceConstants& device) {
    return device.isTablet ? 75 : 50;
}

} // namespace velmora
