// The board of a match, its eight winning lines, and the rule that decides
// after each placed mark whether the match is won, drawn or goes on.
#pragma once

#include <array>
#include <cstdint>

namespace game {

// A cell number 1..9, row by row from the top left; 0 means "no cell".
using Cell = std::int16_t;
inline constexpr Cell CellCount = 9;

// The contents of one cell. The human always places O, the computer X.
enum class Mark : std::uint8_t { Empty, X, O };

// Nine cells addressed 1..9. Only 1..9 are valid indices.
struct Board {
    std::array<Mark, CellCount> cells{};

    constexpr Mark operator[](Cell cell) const { return cells[static_cast<std::size_t>(cell - 1)]; }
    constexpr Mark &operator[](Cell cell) { return cells[static_cast<std::size_t>(cell - 1)]; }
    friend constexpr bool operator==(const Board &, const Board &) = default;
};

// Three cells that win together, in ascending order.
struct Line {
    Cell first = 0;
    Cell second = 0;
    Cell third = 0;
    friend constexpr bool operator==(const Line &, const Line &) = default;
};

// The eight lines in the order that decides which line is reported and in
// which order the computer's completion checks run: rows, columns, diagonals.
// clang-format off
inline constexpr std::array<Line, 8> LineTable{{
    {1, 2, 3}, {4, 5, 6}, {7, 8, 9},
    {1, 4, 7}, {2, 5, 8}, {3, 6, 9},
    {1, 5, 9}, {3, 5, 7},
}};
// clang-format on

static_assert(
    [] {
        for (const Line &l : LineTable)
            if (!(1 <= l.first && l.first < l.second && l.second < l.third && l.third <= 9))
                return false;
        return true;
    }(),
    "every line holds three ascending cells of the board");

struct Outcome {
    std::int16_t GameOver = 0;      // 1 = a line was found or the board is full
    Mark WinnerMark = Mark::Empty;  // the mark of the reported line, Empty if none
    Line WinLine{};                 // the reported line; 0, 0, 0 if none
    friend constexpr bool operator==(const Outcome &, const Outcome &) = default;
};

// Scans the lines for X, then for O (the first holding line in table order
// for each mark; a line of O replaces one of X), then tests for a full board,
// which sets GameOver but leaves WinnerMark and WinLine alone. Pure.
Outcome EvaluateOutcome(const Board &board);

}  // namespace game
