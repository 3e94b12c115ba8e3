// The board from the keyboard, and the news of a match for screen readers.
#include "tttmain.h"

#include "announcer.h"
#include "picturecell.h"

#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace ui {

using game::Cell;

void TttMain::keyPressEvent(QKeyEvent *event)
{
    // Reached by the keys that the focused control leaves alone; no
    // control of the window takes text.
    const int key = event->key();
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        // A locked cell ignores its digit, as it ignores a click.
        T[static_cast<Cell>(key - Qt::Key_0)]->click();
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
        if (next >= 0) {
            T[static_cast<std::size_t>(next + 1)]->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void TttMain::focusStartInsteadOf(QWidget *control)
{
    if (focusWidget() == control)
        btnInizio->setFocus(Qt::TabFocusReason);
}

void TttMain::announceNews()
{
    if (!news_.isEmpty())
        announcer_->announce(news_.join(QLatin1Char(' ')));
    news_.clear();
}

}  // namespace ui
