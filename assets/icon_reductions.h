// The desktop icons smaller than the board icon's own 32 x 32 pixels: which
// of its columns and rows each one keeps. Shared by the tool that writes the
// icons and the test that checks them.
//
// No enlargement fits below 32, and sampling at a fixed step loses the
// board's grid lines or the edges of its marks. So a small icon is the board
// icon with whole columns and rows left out, chosen from the drawing: first
// the empty border lines, then the middle line of each 5-pixel mark (its X
// or O keeps its shape at 4 pixels), then yellow margin lines; at 16 also
// the second and fourth line of each mark (3 pixels) and the drop shadow.
// The frame and the grid lines always stay.
#pragma once

#include <array>

namespace assets {

constexpr int IconReductionFrom = 32;

struct IconReduction {
    int size;
    // Icon columns and rows in their order; the first `size` entries count.
    std::array<int, IconReductionFrom> columns;
    std::array<int, IconReductionFrom> rows;
};

constexpr std::array IconReductions{
    IconReduction{16,
                  {1, 3, 4, 6, 8, 10, 11, 12, 14, 16, 18, 19, 20, 22, 24, 27},
                  {2, 4, 5, 7, 9, 11, 12, 13, 15, 17, 19, 20, 21, 23, 25, 28}},
    IconReduction{24,
                  {1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28},
                  {2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 29}},
};

// Each list picks `size` distinct lines of the icon, in their order.
constexpr bool picksInOrder(const std::array<int, IconReductionFrom> &lines, int size)
{
    for (int i = 0; i < size; ++i) {
        if (lines[i] < (i == 0 ? 0 : lines[i - 1] + 1) || lines[i] >= IconReductionFrom)
            return false;
    }
    return true;
}
static_assert(picksInOrder(IconReductions[0].columns, IconReductions[0].size)
              && picksInOrder(IconReductions[0].rows, IconReductions[0].size)
              && picksInOrder(IconReductions[1].columns, IconReductions[1].size)
              && picksInOrder(IconReductions[1].rows, IconReductions[1].size));

}  // namespace assets
