// The main window: the board, the choice of who moves first and of the
// computer level, the message line, the score, the Start and OK buttons and
// the Game menu. It owns the match of the whole run (game/match.h), forwards
// the user's input to it and draws what the match describes; the match and
// the rules hold all game state and decisions.
// Names: see the README's "Names" section.
#pragma once

#include "game/match.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>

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
    const game::Match &match() const { return match_; }
    const game::Board &board() const { return match_.board(); }
    bool gameOver() const { return match_.gameOver(); }
    std::int16_t computerWins() const { return match_.computerWins(); }
    std::int16_t humanWins() const { return match_.humanWins(); }
    std::int16_t draws() const { return match_.draws(); }

protected:
    void showEvent(QShowEvent *event) override;
    // Digits 1..9 press the cells, 0 reads the score; the arrow keys move
    // the focus among the cells (keyboardplay.cpp).
    void keyPressEvent(QKeyEvent *event) override;
    // The digits, whichever control has the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building the window: the controls from the bottom of the stacking
    // order up, then the menu, then the connections (tttmain.cpp).
    void createControls();
    void createMenus();
    void createConnections();
    // Draws every control as the match describes it before any action: no
    // match yet (matchflow.cpp).
    void drawWholeView();

    // Event handlers of the match: each forwards to the match and draws
    // what it leaves (matchflow.cpp).
    void btnInizioClick();
    void TClick(game::Cell index);
    void btnOKClick();

    // The Game menu's commands (menucommands.cpp).
    void AiutoClick();
    void InfoClick();
    void FineClick();

    // The one place where the window follows the match: it puts the focus
    // where the match says, changes the controls that `view` shows otherwise
    // than they are shown (all of them when `whole`), and hands the view's
    // news to screen readers as one announcement (matchflow.cpp).
    void drawView(const game::View &view, bool whole = false);

    // Keyboard play (keyboardplay.cpp).
    // Gives the focus to the control that game::focusAfter() names for
    // `view`, if another holds it. Called before the controls that `view`
    // locks are disabled: the control with the focus hands it straight to
    // Start, rather than to the next controls of the chain one by one as
    // each is locked in turn, each heard by a screen reader.
    void moveFocus(const game::View &view);
    // Whether Alt+`key` is the access key of a locked choice.
    bool lockedAccessKey(int key) const;
    // Acts on a digit key, top row or keypad; false for any other key.
    bool keyDigit(const QKeyEvent &event);

    game::Match match_;
    // What the controls show now; drawView() changes only what differs.
    game::View shown_;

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
