// The board from the keyboard, and a word to screen readers on every key
// that cannot act: the match decides what a digit does and what is said,
// the window which key is meant and where the focus goes.
#include "tttmain.h"

#include "picturecell.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace ui {

using game::Cell;

void TttMain::keyPressEvent(QKeyEvent *event)
{
    // Reached by the keys that the focused control leaves alone; no
    // control of the window takes text.
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::AltModifier && lockedAccessKey(key)) {
        // Ignored, as a click on the locked choice is; a screen reader
        // hears why.
        drawView(match_.keyLockedChoice());
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        // The cell's click, or on a taken or locked cell the cell's name.
        drawView(match_.keyDigit(static_cast<Cell>(key - Qt::Key_0)));
        return;
    }
    const auto *focused = qobject_cast<const PictureCell *>(focusWidget());
    const auto at = std::find(T.begin() + 1, T.end(), focused);
    if (focused && at != T.end()) {
        // Cells 1 2 3 / 4 5 6 / 7 8 9; the focus stops at the board's edge.
        const int i = int(at - T.begin()) - 1;
        const int row = i / 3, column = i % 3;
        int next = -1;
        switch (key) {
        case Qt::Key_Left:
            next = column > 0 ? i - 1 : i;
            break;
        case Qt::Key_Right:
            next = column < 2 ? i + 1 : i;
            break;
        case Qt::Key_Up:
            next = row > 0 ? i - 3 : i;
            break;
        case Qt::Key_Down:
            next = row < 2 ? i + 3 : i;
            break;
        default:
            break;
        }
        if (next == i) {
            // At the board's edge the focus stays; a screen reader, which
            // hears nothing of a focus that does not move, names the cell
            // again.
            drawView(match_.nameCell(static_cast<Cell>(i + 1)));
            return;
        }
        if (next >= 0) {
            T[static_cast<std::size_t>(next + 1)]->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

bool TttMain::lockedAccessKey(int key) const
{
    // The choices are locked during a match; the key of a choice that is
    // locked reaches the window unused.
    for (const auto *choice : {Primo[1], Primo[2], Brain[1], Brain[2], Brain[3], Brain[4]}) {
        if (choice->isEnabled())
            continue;
        if (QKeySequence::mnemonic(choice->text()) == QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key))))
            return true;
    }
    return false;
}

void TttMain::focusStartInsteadOf(QWidget *control)
{
    if (focusWidget() == control)
        btnInizio->setFocus(Qt::TabFocusReason);
}

}  // namespace ui
