// One match after another against the computer, and the score of the run:
// what the main window's handlers decide, without the window. Each user
// action leaves a View, a plain description of everything the window shows
// and of the news a screen reader hears for that action; a front end
// forwards the action and draws the View.
//
// Names: the state, the handlers and the operations keep the spelling of
// the window's design: the handlers are named by control and event
// (`btnInizioClick` for Start, `TClick` for the cells `T(1)`..`T(9)`), the
// operations verb first as the design has them (`HumanMove`, `CheckEnd`,
// `LockBoard`...), the View's fields after the controls they describe
// (`T`, `Messaggio`, `PC`, `PU`, `PP`). What the design does not name
// follows the house style: camelCase, operations verb first (`keyDigit`,
// `nameCell`, `view()`).
#pragma once

#include "board.h"
#include "opponent.h"
#include "random_source.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What a cell shows, named after the picture boxes that hold the pictures.
enum class CellPicture : std::uint8_t {
    Empty,
    X,    // the computer's mark
    O,    // the human's mark
    Vc,   // an X of the computer's winning line
    Fel,  // an O of the human's winning line
    Inf,  // an O beaten by the computer's win
};

// What a screen reader says for a cell's picture: "empty", "X", "O",
// "winning X", "winning O", "beaten O".
std::string_view spokenContent(CellPicture picture);
// A cell as a screen reader names it: its number and what it shows ("5 X").
std::string cellName(Cell cell, CellPicture picture);

// The message line's text colour: blue RGB(0, 0, 255), red RGB(255, 0, 0),
// green RGB(0, 128, 0).
enum class MessageColour : std::uint8_t { Blue, Red, Green };

// Who moves first, the values of the option buttons `Primo(1)`, `Primo(2)`.
enum class First : std::int16_t { Computer = 1, Human = 2 };

// Everything the main window shows that a match changes.
struct View {
    // The nine cells, indexed from 1; entry 0 is unused.
    std::array<CellPicture, CellCount + 1> T{};
    std::string Messaggio = "Match!";
    MessageColour messageColour = MessageColour::Blue;
    // Computer wins, human wins and draws, as their labels show them.
    std::int16_t PC = 0;
    std::int16_t PU = 0;
    std::int16_t PP = 0;
    // Whether the cells, the turn choice `Primo` and the level choice
    // `Brain` take input. Start, OK and the menu always do.
    bool boardEnabled = false;
    bool turnChoiceEnabled = true;
    bool levelChoiceEnabled = true;
    // What a screen reader hears for the last action, piece by piece in
    // the order it happened; empty when the action brought nothing new.
    std::vector<std::string> news;

    friend bool operator==(const View &, const View &) = default;
};

class Match {
public:
    // The computer's chance moves come from `random` (never null). Starts
    // as the window opens: no match yet, empty locked cells, zero counters.
    explicit Match(std::unique_ptr<RandomSource> random);

    // Start: a new match with an empty board, from the user's two choices
    // (`level` 1..4), abandoning a running one; the computer moves at once
    // when it is first.
    const View &btnInizioClick(First first, game::Level level);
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
    // Changes nothing; the news names cell `cell` (1..9) again, as when the
    // focus cannot move past the board's edge.
    const View &nameCell(Cell cell);

    // What the window shows now, with the news of the last action.
    const View &view() const { return view_; }

    // Read-only views of the state.
    const game::Board &board() const { return Board; }
    bool gameOver() const { return GameOver != 0; }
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

    // Qualified: the members take the names of their types.
    game::Board Board{};
    std::int16_t GameOver = 0;
    std::int16_t MoveDone = 0;
    game::Level Level = 0;
    Mark WinnerMark = Mark::Empty;
    std::int16_t ComputerWins = 0;
    std::int16_t HumanWins = 0;
    std::int16_t Draws = 0;

    std::unique_ptr<RandomSource> random_;
    View view_;
};

}  // namespace game
