// The main window: the board, the choice of who moves first and of the
// computer level, the message line, the score, the Start and OK buttons and
// the Game menu. It owns all game state for the whole run and turns clicks
// into the flow of a match; the rules themselves live in game/.
#pragma once

#include "game/board.h"
#include "game/opponent.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

namespace game {
class RandomSource;
}

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace ui {

class Announcer;
class BorderedLabel;
class ClassicFrame;
class PictureBox;
class PictureCell;

class TttMain : public QMainWindow {
    Q_OBJECT

public:
    // The computer's chance moves come from `random`: the program passes the
    // clock-seeded source, tests a scripted one.
    explicit TttMain(std::unique_ptr<game::RandomSource> random, QWidget *parent = nullptr);
    ~TttMain() override;

    // Read-only views of the game state, for tests.
    const game::Board &board() const { return Board; }
    bool gameOver() const { return GameOver != 0; }
    std::int16_t computerWins() const { return ComputerWins; }
    std::int16_t humanWins() const { return HumanWins; }
    std::int16_t draws() const { return Draws; }

protected:
    void showEvent(QShowEvent *event) override;
    // Digits 1..9 press the cells; the arrow keys move the focus among
    // them (keyboardplay.cpp).
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Building the window: the controls from the bottom of the stacking
    // order up, then the menu, then the connections (tttmain.cpp).
    void createControls();
    void createMenus();
    void createConnections();
    // The window's Load: empty, locked cells and zero counters (matchflow.cpp).
    void Load();

    // Event handlers of the match (matchflow.cpp).
    void btnInizioClick();
    void TClick(game::Cell index);
    void btnOKClick();

    // The Game menu's commands (menucommands.cpp).
    void AiutoClick();
    void InfoClick();
    void FineClick();

    // The match flow (matchflow.cpp).
    void LockBoard();
    void UnlockBoard();
    void LockTurnChoice();
    void UnlockTurnChoice();
    void LockLevelChoice();
    void UnlockLevelChoice();
    void ClearBoard();
    void ResetScores();
    void HumanMove(game::Cell cell);
    void ComputerMove();
    void CheckEnd();

    // Keyboard play and the news for screen readers (keyboardplay.cpp).
    // Called before `control` is locked: if it has the focus, Start takes
    // it, rather than the next controls of the chain one by one as each is
    // locked in turn.
    void focusStartInsteadOf(QWidget *control);
    // Whether Alt+`key` is the access key of a locked choice.
    bool lockedAccessKey(int key) const;
    // Speaks what one user action brought, gathered in `news_`.
    void announceNews();

    // The result display (resultdisplay.cpp).
    void ShowResult(const game::Line &WinLine);
    void ShowComputerLine(game::Cell first, game::Cell second, game::Cell third);
    void ShowHumanLine(game::Cell first, game::Cell second, game::Cell third);
    void ShowBeatenMarks();

    // Game state; lives as long as the window.
    game::Board Board{};
    std::int16_t GameOver = 0;
    std::int16_t MoveDone = 0;
    game::Level Level = 0;
    game::Mark WinnerMark = game::Mark::Empty;
    std::int16_t ComputerWins = 0;
    std::int16_t HumanWins = 0;
    std::int16_t Draws = 0;

    std::unique_ptr<game::RandomSource> random_;
    QStringList news_;

    // Controls, arrays indexed from 1 as the window numbers them.
    std::array<PictureCell *, game::CellCount + 1> T{};
    BorderedLabel *Messaggio = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    BorderedLabel *PC = nullptr;
    BorderedLabel *PU = nullptr;
    BorderedLabel *PP = nullptr;
    ClassicFrame *Primo_giocatore = nullptr;
    std::array<QRadioButton *, 3> Primo{};
    ClassicFrame *IC = nullptr;
    std::array<QRadioButton *, game::LevelCount + 1> Brain{};
    PictureBox *Picture1 = nullptr;
    PictureBox *Picture2 = nullptr;
    QPushButton *btnInizio = nullptr;
    QPushButton *btnOK = nullptr;
    QButtonGroup *turnGroup_ = nullptr;
    QButtonGroup *levelGroup_ = nullptr;
    Announcer *announcer_ = nullptr;

    QMenu *Gioco = nullptr;
    QAction *Aiuto = nullptr;
    QAction *rigaa = nullptr;
    QAction *Info = nullptr;
    QAction *rigab = nullptr;
    QAction *Fine = nullptr;
};

}  // namespace ui
