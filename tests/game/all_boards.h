// All 3^9 boards, for the tests that check the rules over every board
// (through test_boards.h).
#pragma once

#include "game/board.h"

#include <vector>

namespace testboards {

// Every board whose cells hold "", "X" or "O", reachable in play or not:
// board n has cell k set from the k-th base-3 digit of n.
inline std::vector<game::Board> allBoards()
{
    constexpr game::Mark digitMark[3]{game::Mark::Empty, game::Mark::X, game::Mark::O};
    std::vector<game::Board> boards;
    boards.reserve(19683);
    for (int n = 0; n < 19683; ++n) {
        game::Board b;
        int rest = n;
        for (game::Cell cell = 1; cell <= game::CellCount; ++cell, rest /= 3)
            b[cell] = digitMark[rest % 3];
        boards.push_back(b);
    }
    return boards;
}

}  // namespace testboards
