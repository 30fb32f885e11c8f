#pragma once
// The sizes of the catalogue's grid: section insets of 10 and spacing of 2 points, tiles three
// to a row (more in a wide window, so that they stay tile-sized), cards as wide as the grid.

#include "base/DeviceConstants.h"

namespace velmora {

enum class ToolItemKind { Tile, InvoiceCard, MoreCard, RateCard };

struct ToolItemSize {
    double width = 0;
    double height = 0;
};

struct ToolsGrid {
    static constexpr double inset = 10;
    static constexpr double spacing = 2;

    // Tiles in a row for a grid `gridWidth` points wide: three, and more once three would be
    // wider than a tile ever needs to be.
    static int columns(double gridWidth, const DeviceConstants& device);
    static ToolItemSize itemSize(ToolItemKind kind, double gridWidth,
                                 const DeviceConstants& device);
    static double headerHeight(const DeviceConstants& device);
};

} // namespace velmora
