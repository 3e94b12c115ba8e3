// One match after another against the computer, and the score of the run:
// what the main window's handlers decide, without the window. Each user
// action leaves a View, a plain description of everything the window shows
// after it, of the news a screen reader hears for it and of where the
// keyboard focus goes; a front end forwards the action and draws the View.
// Names: see the README's "Names" section.
#pragma once

#include "board.h"
#include "design/look.h"
#include "design/pictures.h"
#include "opponent.h"
#include "random_source.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

// A cell as a screen reader names it: its number and what it shows ("5 X",
// "2 winning O", "7 empty").
std::string cellName(Cell cell, std::optional<design::Picture> picture);

// Who moves first, the values of the option buttons `Primo(1)`, `Primo(2)`.
enum class First : std::int16_t { Computer = 1, Human = 2 };

// An arrow key, as the board moves the focus with it.
enum class Arrow : std::uint8_t { Left, Right, Up, Down };

// A cell as the window shows it: its picture (none when empty) and its
// name for a screen reader.
struct CellView {
    std::optional<design::Picture> picture;
    std::string name;
    friend bool operator==(const CellView &, const CellView &) = default;
};

// A counter as its label shows it, and its name for a screen reader, with
// its caption: "Computer 1".
struct Counter {
    std::int16_t value = 0;
    std::string name;
    friend bool operator==(const Counter &, const Counter &) = default;
};

// Everything the main window shows that a match changes.
struct View {
    // The nine cells, indexed from 1; entry 0 is unused.
    std::array<CellView, CellCount + 1> T{};
    std::string Messaggio;
    design::Rgb messageColour{};
    // Computer wins, human wins and draws.
    Counter PC;
    Counter PU;
    Counter PP;
    // Whether the cells, the turn choice `Primo` and the level choice
    // `Brain` take input. Start, OK and the menu always do.
    bool boardEnabled = false;
    bool turnChoiceEnabled = true;
    bool levelChoiceEnabled = true;
    // What a screen reader hears for the last action, its pieces joined
    // into sentences in the order they happened; empty when the action
    // brought nothing new.
    std::string news;
    // The main window's control that the last action sent the keyboard
    // focus to (an arrow on the board), or null; see focusAfter().
    const design::Control *focus = nullptr;

    friend bool operator==(const View &, const View &) = default;
};

// Where the keyboard focus is once `view` is drawn, given the main window's
// control that holds it before (null: none of them): where the action sent
// it; else Start, when the action has locked the control that holds it;
// else still `focused`. Controls are told apart by their design names.
const design::Control *focusAfter(const View &view, const design::Control *focused);

class Match {
public:
    // The computer's chance moves come from `random` (never null). Starts
    // as the window opens: no match yet, empty locked cells, zero counters.
    explicit Match(std::unique_ptr<RandomSource> random);

    // Start: a new match with an empty board, from the user's two choices
    // (`level` 1..4), abandoning a running one; the computer moves at once
    // when it is first.
    const View &btnInizioClick(First first, Level level);
    // A click on cell `index` (1..9): the human's O and the computer's
    // reply. Ignored on a locked board, as a disabled cell takes no click,
    // and on a taken cell.
    const View &TClick(Cell index);
    // The digit of cell `cell` (1..9): the click of that cell when it can
    // take one; otherwise it changes nothing and the news names the cell
    // and what it shows, so the digits read the board.
    const View &keyDigit(Cell cell);
    // The access key of a locked choice: changes nothing; the news says
    // why. No news while the choices are unlocked.
    const View &keyLockedChoice();
    // Changes nothing; the news names cell `cell` (1..9) again.
    const View &nameCell(Cell cell);
    // The score key: changes nothing; the news reads the message line and
    // the three counters as they stand on the window, top to bottom
    // ("Go! Human 0. Computer 1. Parity 0").
    const View &keyScore();
    // An arrow key on cell `from` (1..9): sends the focus to the next cell
    // that way as the cells lie on the board; at the board's edge the focus
    // stays and, since a screen reader hears nothing of a focus that does
    // not move, the news names the cell again.
    const View &keyArrow(Cell from, Arrow arrow);

    // What the window shows now, with the news of the last action.
    const View &view() const { return view_; }

    // Read-only views of the state.
    const Board &board() const { return board_; }
    bool gameOver() const { return GameOver; }
    std::int16_t computerWins() const { return ComputerWins; }
    std::int16_t humanWins() const { return HumanWins; }
    std::int16_t draws() const { return Draws; }

private:
    // The design's operations, in the order of a match.
    void Load();
    void LockBoard() { view_.boardEnabled = false; }
    void UnlockBoard() { view_.boardEnabled = true; }
    void LockTurnChoice() { view_.turnChoiceEnabled = false; }
    void UnlockTurnChoice() { view_.turnChoiceEnabled = true; }
    void LockLevelChoice() { view_.levelChoiceEnabled = false; }
    void UnlockLevelChoice() { view_.levelChoiceEnabled = true; }
    void ClearBoard();
    void ResetScores();
    void HumanMove(Cell cell);
    void ComputerMove();
    void CheckEnd();
    void ShowResult(const Line &WinLine);
    void ShowComputerLine(Cell first, Cell second, Cell third);
    void ShowHumanLine(Cell first, Cell second, Cell third);
    void ShowBeatenMarks();

    // Every action begins with no news.
    View &beginAction();
    // What the controls show, with what a screen reader names them.
    void showMessage(const char *text, design::Rgb colour);
    void showCell(Cell cell, std::optional<design::Picture> picture);
    void showCounter(Counter &shown, std::int16_t value, const design::Control &caption);

    // The board and the level keep their types' names; the members are
    // named apart from them.
    Board board_{};
    bool GameOver = false;
    bool MoveDone = false;
    Level level_ = 0;
    Mark WinnerMark = Mark::Empty;
    std::int16_t ComputerWins = 0;
    std::int16_t HumanWins = 0;
    std::int16_t Draws = 0;

    std::unique_ptr<RandomSource> random_;
    View view_;
};

}  // namespace game
