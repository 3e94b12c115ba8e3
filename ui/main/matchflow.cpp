// The flow of a match: Start, the human's move and the computer's reply,
// the end test after every mark, and the commands that end the program.
#include "tttmain.h"

#include "assets/pictures.h"
#include "borderedlabel.h"
#include "design/main_window.h"
#include "picturecell.h"
#include "ui/colours.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QRadioButton>

namespace ui {

using game::Cell;
using game::Mark;

void TttMain::Load()
{
    for (Cell i = 1; i <= game::CellCount; ++i)
        T[i]->clearPicture();
    LockBoard();
    ResetScores();
}

void TttMain::btnInizioClick()
{
    GameOver = 0;
    LockTurnChoice();
    LockLevelChoice();
    UnlockBoard();
    ClearBoard();
    Messaggio->setTextColor(qColor(design::main::Go.colour));
    Messaggio->setCaption(QString::fromUtf8(design::main::Go.text));
    news_ << Messaggio->text();
    MoveDone = 0;
    Level = static_cast<game::Level>(levelGroup_->checkedId());
    if (turnGroup_->checkedId() == 1)
        ComputerMove();
    announceNews();
}

void TttMain::TClick(Cell index)
{
    HumanMove(index);
    if (MoveDone == 1) {
        MoveDone = 0;
        ComputerMove();
    }
    announceNews();
}

void TttMain::btnOKClick()
{
    // Closing the last window only asks for a quit, and any window shown
    // before that quit is handled cancels it; end the program here instead.
    close();
    QCoreApplication::exit(0);
}

void TttMain::LockBoard()
{
    for (Cell i = 1; i <= game::CellCount; ++i) {
        focusStartInsteadOf(T[i]);
        T[i]->setEnabled(false);
    }
}

void TttMain::UnlockBoard()
{
    for (Cell i = 1; i <= game::CellCount; ++i)
        T[i]->setEnabled(true);
}

void TttMain::LockTurnChoice()
{
    focusStartInsteadOf(Primo[1]);
    Primo[1]->setEnabled(false);
    focusStartInsteadOf(Primo[2]);
    Primo[2]->setEnabled(false);
}

void TttMain::UnlockTurnChoice()
{
    Primo[1]->setEnabled(true);
    Primo[2]->setEnabled(true);
}

void TttMain::LockLevelChoice()
{
    for (int i = 1; i <= game::LevelCount; ++i) {
        focusStartInsteadOf(Brain[i]);
        Brain[i]->setEnabled(false);
    }
}

void TttMain::UnlockLevelChoice()
{
    for (int i = 1; i <= game::LevelCount; ++i)
        Brain[i]->setEnabled(true);
}

void TttMain::ClearBoard()
{
    for (Cell i = 1; i <= game::CellCount; ++i) {
        Board[i] = Mark::Empty;
        T[i]->clearPicture();
    }
}

void TttMain::ResetScores()
{
    ComputerWins = 0;
    HumanWins = 0;
    Draws = 0;
}

void TttMain::HumanMove(Cell cell)
{
    if (GameOver == 1)
        return;
    if (Board[cell] != Mark::Empty) {
        MoveDone = 0;
        return;
    }
    MoveDone = 1;
    Board[cell] = Mark::O;
    T[cell]->setPicture(assets::Picture::O);
    CheckEnd();
}

void TttMain::ComputerMove()
{
    if (GameOver == 1)
        return;
    Cell cell = game::ChooseCell(Board, Level);
    if (cell == 0)
        cell = game::PickRandomEmptyCell(Board, *random_);
    Board[cell] = Mark::X;
    T[cell]->setPicture(assets::Picture::X);
    news_ << QStringLiteral("The computer takes cell %1.").arg(cell);
    CheckEnd();
}

void TttMain::CheckEnd()
{
    const game::Outcome outcome = game::EvaluateOutcome(Board);
    WinnerMark = outcome.WinnerMark;
    if (outcome.GameOver == 1)
        GameOver = 1;
    ShowResult(outcome.WinLine);
}

}  // namespace ui
