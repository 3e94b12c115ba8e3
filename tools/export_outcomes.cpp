// Writes the game's own verdict on every board of marks, so that the
// drivers that play the real program from outside judge what it shows by
// the rules it runs, not by a copy of them: one line a board,
// tab-separated:
//   BOARD GAMEOVER WINNER LINE
// BOARD is nine of '.', 'X', 'O' (cells 1..9 row by row), GAMEOVER 1 or 0,
// WINNER the reported line's mark ('X', 'O') or '.', LINE its three cells
// ("159") or '.' when none. All 3^9 boards, reachable in a match or not.
// usage: export_outcomes OUT.tsv
#include "game/board.h"

#include <cstdio>
#include <fstream>

namespace {

char letter(game::Mark mark)
{
    return mark == game::Mark::X ? 'X' : mark == game::Mark::O ? 'O' : '.';
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_outcomes OUT.tsv\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::trunc);
    if (!out) {
        std::fprintf(stderr, "export_outcomes: cannot write %s\n", argv[1]);
        return 1;
    }
    out << "# board\tgameover\twinner\tline\n";
    constexpr game::Mark marks[]{game::Mark::Empty, game::Mark::X, game::Mark::O};
    int count = 1;
    for (int i = 0; i < game::CellCount; ++i)
        count *= 3;
    for (int code = 0; code < count; ++code) {
        game::Board board;
        int rest = code;
        for (game::Cell cell = 1; cell <= game::CellCount; ++cell, rest /= 3)
            board[cell] = marks[rest % 3];
        const game::Outcome outcome = game::EvaluateOutcome(board);
        for (game::Cell cell = 1; cell <= game::CellCount; ++cell)
            out << letter(board[cell]);
        out << '\t' << outcome.GameOver << '\t' << letter(outcome.WinnerMark) << '\t';
        if (outcome.WinLine.first == 0)
            out << '.';
        else
            out << outcome.WinLine.first << outcome.WinLine.second << outcome.WinLine.third;
        out << '\n';
    }
    out.flush();
    return out ? 0 : 1;
}
