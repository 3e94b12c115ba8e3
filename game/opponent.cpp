// The computer's choice of cell.
#include "opponent.h"

namespace game {

Cell ChooseCell(const Board &board, Level level)
{
    const LevelScan &scan =
        level >= 1 && level <= LevelCount ? LevelScans[static_cast<std::size_t>(level)] : LevelScans[LevelUmpire];
    Cell result = 0;
    for (std::size_t i = 0; i < scan.count; ++i) {
        const Mark m = scan.marks[i];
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

}  // namespace game
