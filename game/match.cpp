// The flow of a match: Start, the human's move and the computer's reply, the
// end test after every mark and the result, kept as a View for the window.
#include "match.h"

#include "design/main_window.h"
#include "news.h"

#include <cstring>
#include <limits>

namespace game {

namespace dm = design::main;

std::string cellName(Cell cell, std::optional<design::Picture> picture)
{
    return std::to_string(cell) + ' ' + (picture ? design::spokenName(*picture) : "empty");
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

bool named(const design::Control *control, const design::Control &as)
{
    // A null control matches nothing, so a focus that is on none of the controls never counts as
    // locked.
    return control && std::strcmp(control->name, as.name) == 0;
}

template <std::size_t N>
bool among(const design::Control *control, const std::array<design::Control, N> &group)
{
    // The groups are numbered from 1 like the cells, so entry 0 is not compared.
    for (std::size_t i = 1; i < N; ++i)
        if (named(control, group[i]))
            return true;
    return false;
}

}  // namespace

const design::Control *focusAfter(const View &view, const design::Control *focused)
{
    if (view.focus)
        return view.focus;
    // Reads the flags as the action left them. When a match starts while an entry of Primo holds
    // the focus, turnChoiceEnabled has just become false, so the focus moves to btnInizio.
    const bool locked = (among(focused, dm::T) && !view.boardEnabled)
                        || (among(focused, dm::Primo) && !view.turnChoiceEnabled)
                        || (among(focused, dm::Brain) && !view.levelChoiceEnabled);
    return locked ? &dm::btnInizio : focused;
}

Match::Match(std::unique_ptr<RandomSource> random)
    : random_(std::move(random))
{
    Load();
}

View &Match::beginAction()
{
    view_.news.clear();
    view_.focus = nullptr;
    return view_;
}

const View &Match::btnInizioClick(First first, Level level)
{
    beginAction();
    // ComputerMove returns at once while GameOver is set, so the flag of a finished match must be
    // cleared before the opening move.
    GameOver = false;
    LockTurnChoice();
    LockLevelChoice();
    UnlockBoard();
    ClearBoard();
    showMessage(dm::Go.text, dm::Go.colour);
    // Added before the opening move, so that the news keeps the order of events: "Go! The computer
    // takes cell 5."
    addNews(view_.news, view_.Messaggio);
    MoveDone = false;
    level_ = level;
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
    // MoveDone is how HumanMove reports that it placed a mark; on a taken cell it is false and the
    // computer does not reply. After a mark that ends the match the call is still made, but
    // ComputerMove then returns without moving.
    if (MoveDone) {
        MoveDone = false;
        ComputerMove();
    }
    return view_;
}

const View &Match::keyDigit(Cell cell)
{
    if (!validCell(cell))
        return beginAction();
    // Both tests are needed: a match won early leaves cells that are still Empty in board_
    // although the board is locked.
    if (view_.boardEnabled && board_[cell] == Mark::Empty)
        return TClick(cell);
    // A taken or locked cell ignores its digit, as it ignores a click.
    return nameCell(cell);
}

const View &Match::keyLockedChoice()
{
    beginAction();
    if (!view_.turnChoiceEnabled || !view_.levelChoiceEnabled)
        addNews(view_.news, "Locked until the match ends.");
    return view_;
}

const View &Match::nameCell(Cell cell)
{
    beginAction();
    if (validCell(cell))
        addNews(view_.news, view_.T[static_cast<std::size_t>(cell)].name);
    return view_;
}

const View &Match::keyScore()
{
    beginAction();
    addNews(view_.news, view_.Messaggio);
    for (const Counter *counter : {&view_.PU, &view_.PC, &view_.PP})
        addNews(view_.news, counter->name);
    return view_;
}

const View &Match::keyArrow(Cell from, Arrow arrow)
{
    if (!validCell(from))
        return beginAction();
    // Cells 1 2 3 / 4 5 6 / 7 8 9.
    int column = (from - 1) % 3;
    int row = (from - 1) / 3;
    switch (arrow) {
    case Arrow::Left:
        --column;
        break;
    case Arrow::Right:
        ++column;
        break;
    case Arrow::Up:
        --row;
        break;
    case Arrow::Down:
        ++row;
        break;
    }
    // Tested on column and row, because the cell number alone would hide the edge: Right from 3
    // gives row 0, column 3, which would work out as cell 4 in the next row.
    if (column < 0 || column > 2 || row < 0 || row > 2)
        return nameCell(from);
    beginAction();
    // Turns the zero-based row and column back into a cell number: Up from 6 gives row 0, column
    // 2, so 0 * 3 + 2 + 1 = 3.
    view_.focus = &dm::T[static_cast<std::size_t>(row * 3 + column + 1)];
    return view_;
}

void Match::Load()
{
    showMessage(dm::Messaggio.caption, dm::Messaggio.text.rgb);
    // Also gives each cell its spoken name, such as "1 empty", which a default CellView lacks.
    for (Cell i = 1; i <= CellCount; ++i)
        showCell(i, std::nullopt);
    LockBoard();
    ResetScores();
}

void Match::showMessage(const char *text, design::Rgb colour)
{
    view_.messageColour = colour;
    view_.Messaggio = text;
}

void Match::showCell(Cell cell, std::optional<design::Picture> picture)
{
    CellView &shown = view_.T[static_cast<std::size_t>(cell)];
    shown.picture = picture;
    shown.name = cellName(cell, picture);
}

void Match::showCounter(Counter &shown, std::int16_t value, const design::Control &caption)
{
    shown.value = value;
    shown.name = std::string(caption.caption) + ' ' + std::to_string(value);
}

void Match::ClearBoard()
{
    // The pictures are stored apart from the marks, so both are reset together; otherwise the
    // window would show marks that the rules no longer see.
    for (Cell i = 1; i <= CellCount; ++i) {
        board_[i] = Mark::Empty;
        showCell(i, std::nullopt);
    }
}

void Match::ResetScores()
{
    ComputerWins = 0;
    HumanWins = 0;
    Draws = 0;
    showCounter(view_.PC, ComputerWins, dm::Label1);
    showCounter(view_.PU, HumanWins, dm::Label2);
    showCounter(view_.PP, Draws, dm::Label3);
}

void Match::HumanMove(Cell cell)
{
    if (GameOver)
        return;
    if (board_[cell] != Mark::Empty) {
        MoveDone = false;
        return;
    }
    MoveDone = true;
    board_[cell] = Mark::O;
    showCell(cell, design::Picture::O);
    CheckEnd();
}

void Match::ComputerMove()
{
    if (GameOver)
        return;
    Cell cell = ChooseCell(board_, level_);
    if (cell == 0)
        cell = PickRandomEmptyCell(board_, *random_);
    // The random pick returns 0 only for a full board, and CheckEnd has set GameOver by then, so
    // the cell is 1..9 here. A 0 would index outside the array.
    board_[cell] = Mark::X;
    showCell(cell, design::Picture::X);
    // Comes before CheckEnd, which may add the result, so the move is heard first.
    addNews(view_.news, "The computer takes cell " + std::to_string(cell) + '.');
    CheckEnd();
}

void Match::CheckEnd()
{
    const Outcome outcome = EvaluateOutcome(board_);
    WinnerMark = outcome.WinnerMark;
    // Only raised here, never lowered: btnInizioClick clears it for the next match.
    if (outcome.GameOver == 1)
        GameOver = true;
    ShowResult(outcome.WinLine);
}

void Match::ShowResult(const Line &WinLine)
{
    struct Result {
        Mark winner;
        const dm::Message &message;
        std::int16_t *counter;
        Counter *shown;
        const design::Control &caption;
    };
    const std::array<Result, 3> results{{
        {Mark::X, dm::ComputerWins, &ComputerWins, &view_.PC, dm::Label1},
        {Mark::O, dm::HumanWins, &HumanWins, &view_.PU, dm::Label2},
        {Mark::Empty, dm::Draw, &Draws, &view_.PP, dm::Label3},
    }};

    // Three independent tests; at most one matches, none while the match
    // goes on.
    for (const Result &r : results) {
        // WinnerMark is Empty both for a draw and while the match goes on; without the GameOver
        // test each unfinished move would count as a draw.
        if (!GameOver || WinnerMark != r.winner)
            continue;
        showMessage(r.message.text, r.message.colour);
        // Reads the text that showMessage has just stored, so it has to follow that call.
        addNews(view_.news, view_.Messaggio);
        UnlockTurnChoice();
        UnlockLevelChoice();
        LockBoard();
        // Raised before showCounter, which takes the value as it is at the call.
        countOne(*r.counter);
        showCounter(*r.shown, *r.counter, r.caption);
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
    // Changes pictures only; board_ keeps its X marks, and those off the line keep their plain
    // picture.
    for (Cell i = 1; i <= CellCount; ++i)
        if (board_[i] == Mark::X && onLine(i, first, second, third))
            showCell(i, design::Picture::Vc);
}

void Match::ShowHumanLine(Cell first, Cell second, Cell third)
{
    for (Cell i = 1; i <= CellCount; ++i)
        if (board_[i] == Mark::O && onLine(i, first, second, third))
            showCell(i, design::Picture::Fel);
}

void Match::ShowBeatenMarks()
{
    for (Cell i = 1; i <= CellCount; ++i)
        if (board_[i] == Mark::O)
            showCell(i, design::Picture::Inf);
}

}  // namespace game
