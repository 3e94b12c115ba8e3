// The computer's choice of cell.
#include "opponent.h"

namespace game {

Cell ChooseCell(const Board &board, Level level)
{
    // Scan order of the marks: O (blocks) first, X (completions) second.
    constexpr std::array<Mark, 2> Marks{Mark::O, Mark::X};

    Cell result = 0;
    if (level == LevelFootball)
        return 0;

    const std::size_t first = level == LevelForward ? 1 : 0;
    const std::size_t last = level == LevelDefender ? 0 : 1;
    for (std::size_t i = first; i <= last; ++i) {
        const Mark m = Marks[i];
        // No early exit: the last passing check decides.
        for (const CompletionCheck &check : CompletionChecks)
            if (board[check.target] == Mark::Empty && board[check.other1] == m && board[check.other2] == m)
                result = check.target;
    }
    return result;
}

Cell PickRandomEmptyCell(const Board &board, RandomSource &random)
{
    bool anyEmpty = false;
    for (Mark m : board.cells)
        anyEmpty = anyEmpty || m == Mark::Empty;
    if (!anyEmpty)
        return 0;

    random.reseed();
    for (;;) {
        const float r = random.draw();
        // In double so that no rounding can lift 9r + 1 to 10.
        const auto cell = static_cast<Cell>(9.0 * static_cast<double>(r) + 1.0);
        if (cell >= 1 && cell <= 9 && board[cell] == Mark::Empty)
            return cell;
    }
}

} // namespace game
