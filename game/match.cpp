// The flow of a match: Start, the human's move and the computer's reply, the
// end test after every mark and the result, kept as a View for the window.
#include "match.h"

#include "design/main_window.h"

#include <limits>

namespace game {

std::string_view spokenContent(CellPicture picture)
{
    switch (picture) {
    case CellPicture::X:
        return "X";
    case CellPicture::O:
        return "O";
    case CellPicture::Vc:
        return "winning X";
    case CellPicture::Fel:
        return "winning O";
    case CellPicture::Inf:
        return "beaten O";
    case CellPicture::Empty:
        break;
    }
    return "empty";
}

std::string cellName(Cell cell, CellPicture picture)
{
    return std::to_string(cell) + ' ' + std::string(spokenContent(picture));
}

namespace {

bool validCell(Cell cell)
{
    return cell >= 1 && cell <= CellCount;
}

bool onLine(Cell i, Cell first, Cell second, Cell third)
{
    return i == first || i == second || i == third;
}

// A counter stops at the largest value it can hold instead of wrapping
// round to a negative count.
void countOne(std::int16_t &counter)
{
    if (counter < std::numeric_limits<std::int16_t>::max())
        ++counter;
}

}  // namespace

Match::Match(std::unique_ptr<RandomSource> random)
    : random_(std::move(random))
{
    Load();
}

View &Match::beginAction()
{
    view_.news.clear();
    return view_;
}

const View &Match::btnInizioClick(First first, game::Level level)
{
    beginAction();
    GameOver = 0;
    LockTurnChoice();
    LockLevelChoice();
    UnlockBoard();
    ClearBoard();
    view_.messageColour = MessageColour::Blue;
    view_.Messaggio = design::main::Go.text;
    view_.news.push_back(view_.Messaggio);
    MoveDone = 0;
    Level = level;
    if (first == First::Computer)
        ComputerMove();
    return view_;
}

const View &Match::TClick(Cell index)
{
    beginAction();
    // A locked cell delivers no click.
    if (!validCell(index) || !view_.boardEnabled)
        return view_;
    HumanMove(index);
    if (MoveDone == 1) {
        MoveDone = 0;
        ComputerMove();
    }
    return view_;
}

const View &Match::keyDigit(Cell cell)
{
    if (!validCell(cell))
        return beginAction();
    if (view_.boardEnabled && Board[cell] == Mark::Empty)
        return TClick(cell);
    // A taken or locked cell ignores its digit, as it ignores a click.
    return nameCell(cell);
}

const View &Match::keyLockedChoice()
{
    beginAction();
    if (!view_.turnChoiceEnabled || !view_.levelChoiceEnabled)
        view_.news.push_back("Locked until the match ends.");
    return view_;
}

const View &Match::nameCell(Cell cell)
{
    beginAction();
    if (validCell(cell))
        view_.news.push_back(cellName(cell, view_.T[cell]));
    return view_;
}

void Match::Load()
{
    for (CellPicture &picture : view_.T)
        picture = CellPicture::Empty;
    LockBoard();
    ResetScores();
}

void Match::ClearBoard()
{
    for (Cell i = 1; i <= CellCount; ++i) {
        Board[i] = Mark::Empty;
        view_.T[i] = CellPicture::Empty;
    }
}

void Match::ResetScores()
{
    ComputerWins = 0;
    HumanWins = 0;
    Draws = 0;
    view_.PC = ComputerWins;
    view_.PU = HumanWins;
    view_.PP = Draws;
}

void Match::HumanMove(Cell cell)
{
    if (GameOver == 1)
        return;
    if (Board[cell] != Mark::Empty) {
        MoveDone = 0;
        return;
    }
    MoveDone = 1;
    Board[cell] = Mark::O;
    view_.T[cell] = CellPicture::O;
    CheckEnd();
}

void Match::ComputerMove()
{
    if (GameOver == 1)
        return;
    Cell cell = ChooseCell(Board, Level);
    if (cell == 0)
        cell = PickRandomEmptyCell(Board, *random_);
    Board[cell] = Mark::X;
    view_.T[cell] = CellPicture::X;
    view_.news.push_back("The computer takes cell " + std::to_string(cell) + '.');
    CheckEnd();
}

void Match::CheckEnd()
{
    const Outcome outcome = EvaluateOutcome(Board);
    WinnerMark = outcome.WinnerMark;
    if (outcome.GameOver == 1)
        GameOver = 1;
    ShowResult(outcome.WinLine);
}

void Match::ShowResult(const Line &WinLine)
{
    struct Result {
        Mark winner;
        MessageColour colour;
        const char *text;
        std::int16_t *counter;
        std::int16_t *shown;
    };
    const std::array<Result, 3> results{{
        {Mark::X, MessageColour::Red, design::main::ComputerWins.text, &ComputerWins, &view_.PC},
        {Mark::O, MessageColour::Blue, design::main::HumanWins.text, &HumanWins, &view_.PU},
        {Mark::Empty, MessageColour::Green, design::main::Draw.text, &Draws, &view_.PP},
    }};

    // Three independent tests; at most one matches, none while the match
    // goes on.
    for (const Result &r : results) {
        if (GameOver != 1 || WinnerMark != r.winner)
            continue;
        view_.messageColour = r.colour;
        view_.Messaggio = r.text;
        view_.news.push_back(view_.Messaggio);
        UnlockTurnChoice();
        UnlockLevelChoice();
        LockBoard();
        countOne(*r.counter);
        *r.shown = *r.counter;
        if (r.winner == Mark::X) {
            ShowComputerLine(WinLine.first, WinLine.second, WinLine.third);
            ShowBeatenMarks();
        } else if (r.winner == Mark::O) {
            ShowHumanLine(WinLine.first, WinLine.second, WinLine.third);
        }
    }
}

void Match::ShowComputerLine(Cell first, Cell second, Cell third)
{
    for (Cell i = 1; i <= CellCount; ++i)
        if (Board[i] == Mark::X && onLine(i, first, second, third))
            view_.T[i] = CellPicture::Vc;
}

void Match::ShowHumanLine(Cell first, Cell second, Cell third)
{
    for (Cell i = 1; i <= CellCount; ++i)
        if (Board[i] == Mark::O && onLine(i, first, second, third))
            view_.T[i] = CellPicture::Fel;
}

void Match::ShowBeatenMarks()
{
    for (Cell i = 1; i <= CellCount; ++i)
        if (Board[i] == Mark::O)
            view_.T[i] = CellPicture::Inf;
}

}  // namespace game
