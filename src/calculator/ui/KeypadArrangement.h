#pragma once
// The two keypad arrangements. The keypad has five columns of keys; the right-handed one shows
// them as laid out, the left-handed one moves the last column to the front and then the new
// last column to second place (1 2 3 4 5 becomes 5 4 1 2 3), bringing the operators under the
// left thumb, and swaps the heads of the two operator groups (GT and %).

#include <array>
#include <cstdint>

namespace velmora {

enum class KeypadArrangement { Right, Left };

// Mode 1 is the right-handed arrangement; every other stored mode is the left-handed one.
constexpr KeypadArrangement arrangementForMode(std::int64_t mode) {
    return mode == 1 ? KeypadArrangement::Right : KeypadArrangement::Left;
}

// Which column (0-4, as laid out) stands at each position, left to right.
constexpr std::array<int, 5> columnOrder(KeypadArrangement arrangement) {
    if (arrangement == KeypadArrangement::Right)
        return {0, 1, 2, 3, 4};
    std::array<int, 5> order{0, 1, 2, 3, 4};
    // The last column to the front, then the new last to second place.
    auto moveToIndex = [&order](int from, int to) {
        const int column = order[static_cast<std::size_t>(from)];
        for (int i = from; i > to; --i)
            order[static_cast<std::size_t>(i)] = order[static_cast<std::size_t>(i - 1)];
        order[static_cast<std::size_t>(to)] = column;
    };
    moveToIndex(4, 0);
    moveToIndex(4, 1);
    return order;
}

} // namespace velmora
