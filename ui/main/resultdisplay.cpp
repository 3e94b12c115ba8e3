// The end of a match on screen: the message in the result's colour, the
// counter of its kind, and the pictures of the winning line.
#include "tttmain.h"

#include "assets/pictures.h"
#include "borderedlabel.h"
#include "design/main_window.h"
#include "picturecell.h"
#include "ui/colours.h"

#include <limits>

namespace ui {

using game::Cell;
using game::Mark;

namespace {

// A counter stops at the largest value it can hold instead of wrapping
// round to a negative count.
void countOne(std::int16_t &counter, BorderedLabel *label)
{
    if (counter < std::numeric_limits<std::int16_t>::max())
        ++counter;
    label->setCaption(QString::number(counter));
}

bool onLine(Cell i, Cell first, Cell second, Cell third)
{
    return i == first || i == second || i == third;
}

}  // namespace

void TttMain::ShowResult(const game::Line &WinLine)
{
    struct Result {
        Mark winner;
        design::main::Message message;
        std::int16_t *counter;
        BorderedLabel *label;
    };
    const std::array<Result, 3> results{{
        {Mark::X, design::main::ComputerWins, &ComputerWins, PC},
        {Mark::O, design::main::HumanWins, &HumanWins, PU},
        {Mark::Empty, design::main::Draw, &Draws, PP},
    }};

    for (const Result &r : results) {
        if (GameOver != 1 || WinnerMark != r.winner)
            continue;
        Messaggio->setTextColor(qColor(r.message.colour));
        Messaggio->setCaption(QString::fromUtf8(r.message.text));
        news_ << Messaggio->text();
        UnlockTurnChoice();
        UnlockLevelChoice();
        LockBoard();
        countOne(*r.counter, r.label);
        if (r.winner == Mark::X) {
            ShowComputerLine(WinLine.first, WinLine.second, WinLine.third);
            ShowBeatenMarks();
        } else if (r.winner == Mark::O) {
            ShowHumanLine(WinLine.first, WinLine.second, WinLine.third);
        }
    }
}

void TttMain::ShowComputerLine(Cell first, Cell second, Cell third)
{
    for (Cell i = 1; i <= game::CellCount; ++i)
        if (Board[i] == Mark::X && onLine(i, first, second, third))
            T[i]->setPicture(assets::Picture::Vc);
}

void TttMain::ShowHumanLine(Cell first, Cell second, Cell third)
{
    for (Cell i = 1; i <= game::CellCount; ++i)
        if (Board[i] == Mark::O && onLine(i, first, second, third))
            T[i]->setPicture(assets::Picture::Fel);
}

void TttMain::ShowBeatenMarks()
{
    for (Cell i = 1; i <= game::CellCount; ++i)
        if (Board[i] == Mark::O)
            T[i]->setPicture(assets::Picture::Inf);
}

}  // namespace ui
