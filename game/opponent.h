// The computer's choice of cell: fixed line-completion checks whose scope
// depends on the level, and a random empty cell when they find nothing.
#pragma once

#include "board.h"
#include "random_source.h"

#include <array>
#include <cstdint>

namespace game {

// The computer level of a match, 1..4.
using Level = std::int16_t;
inline constexpr Level LevelUmpire = 1;    // completes its own line, else blocks the human's
inline constexpr Level LevelDefender = 2;  // blocks the human's lines only
inline constexpr Level LevelForward = 3;   // completes its own lines only
inline constexpr Level LevelFootball = 4;  // always plays by chance
inline constexpr Level LevelCount = 4;

// What ChooseCell scans at one level: the first `count` marks of `marks`,
// in that order. Scanning O finds the human's lines to block, scanning X the
// computer's own lines to complete.
struct LevelScan {
    std::array<Mark, 2> marks;
    std::size_t count;
};

// Indexed by level; row 0 is unused.
inline constexpr std::array<LevelScan, LevelCount + 1> LevelScans{{
    {},
    {{Mark::O, Mark::X}, 2},  // Umpire: blocks, then completes (a completion wins)
    {{Mark::O}, 1},           // Defender
    {{Mark::X}, 1},           // Forward
    {{}, 0},                  // Football: scans nothing
}};

// One completion check: it passes when `target` is empty and both other
// cells hold the scanned mark.
struct CompletionCheck {
    Cell target;
    Cell other1;
    Cell other2;
};

// For each line (a, b, c) of LineTable in order: target c, then b, then a.
// clang-format off
inline constexpr std::array<CompletionCheck, 24> CompletionChecks{{
    {3, 1, 2}, {2, 1, 3}, {1, 2, 3},
    {6, 4, 5}, {5, 4, 6}, {4, 5, 6},
    {9, 7, 8}, {8, 7, 9}, {7, 8, 9},
    {7, 1, 4}, {4, 1, 7}, {1, 4, 7},
    {8, 2, 5}, {5, 2, 8}, {2, 5, 8},
    {9, 3, 6}, {6, 3, 9}, {3, 6, 9},
    {9, 1, 5}, {5, 1, 9}, {1, 5, 9},
    {7, 3, 5}, {5, 3, 7}, {3, 5, 7},
}};
// clang-format on

static_assert(
    [] {
        // Check 3k+1..3k+3 are the three ways of completing line k+1.
        for (std::size_t i = 0; i < CompletionChecks.size(); ++i) {
            const Line &l = LineTable[i / 3];
            const std::array<Cell, 3> cells{l.first, l.second, l.third};
            const std::size_t t = 2 - i % 3;  // target index within the line: c, b, a
            const CompletionCheck &c = CompletionChecks[i];
            Cell others[2]{};
            for (std::size_t j = 0, k = 0; j < 3; ++j)
                if (j != t)
                    others[k++] = cells[j];
            if (c.target != cells[t] || c.other1 != others[0] || c.other2 != others[1])
                return false;
        }
        return true;
    }(),
    "the completion checks follow the line table, target c, b, a");

// The empty cell (1..9) of the last line that the level's scanned marks
// complete (LevelScans): O is scanned before X at level 1, so completing the
// computer's own line overrides a block. Returns 0 when no check passes, and
// always at level 4; a level outside 1..4 scans as level 1 does. Pure.
Cell ChooseCell(const Board &board, Level level);

// Reseeds `random` once, then draws cells (integer part of 9r + 1) until one
// is empty on the board, and returns it. A board without an empty cell
// would make that loop endless: it returns 0 at once instead, without
// touching `random`.
Cell PickRandomEmptyCell(const Board &board, RandomSource &random);

}  // namespace game
