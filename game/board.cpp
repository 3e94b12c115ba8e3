// Evaluation of a board into an outcome.
#include "board.h"

namespace game {

// Compares the table's lines with one mark at a time, then looks for an empty cell; a draw comes
// out as GameOver 1 with WinnerMark still Empty.
Outcome EvaluateOutcome(const Board &board)
{
    constexpr std::array<Mark, 2> Marks{Mark::X, Mark::O};

    Outcome outcome;
    for (Mark m : Marks) {
        for (const Line &line : LineTable) {
            if (board[line.first] == m && board[line.second] == m && board[line.third] == m) {
                outcome.WinnerMark = m;
                outcome.GameOver = 1;
                outcome.WinLine = line;
                // Leaves only the line loop, so O is still scanned after X.
                break;
            }
        }
    }

    bool full = true;
    for (Cell cell = 1; cell <= 9; ++cell)
        if (board[cell] == Mark::Empty)
            full = false;
    // A win that fills the ninth cell also gets here and keeps its winner.
    if (full)
        outcome.GameOver = 1;

    return outcome;
}

}  // namespace game
