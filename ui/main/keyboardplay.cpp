// The board from the keyboard, and a word to screen readers on every key
// that cannot act: the match decides what a digit or an arrow does, what is
// said and where the focus goes; the window tells which key is meant and
// which control holds the focus.
#include "tttmain.h"

#include "design/main_window.h"
#include "picturecell.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace ui {

using game::Cell;

namespace {

std::optional<game::Arrow> arrowOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return game::Arrow::Left;
    case Qt::Key_Right:
        return game::Arrow::Right;
    case Qt::Key_Up:
        return game::Arrow::Up;
    case Qt::Key_Down:
        return game::Arrow::Down;
    default:
        return std::nullopt;
    }
}

// The digit that key `event` carries, top row or keypad, or none. With Num
// Lock off the keypad's keys arrive as Insert, End, Down, Page Down, Left,
// the middle key, Right, Home, Up and Page Up: they still carry their
// digits, since the board has no other use for them.
std::optional<int> digitOf(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    if (!(event.modifiers() & Qt::KeypadModifier))
        return std::nullopt;
    // clang-format off
    static constexpr std::array<int, 10> keypad{
        Qt::Key_Insert, Qt::Key_End,  Qt::Key_Down,  Qt::Key_PageDown, Qt::Key_Left,
        Qt::Key_Clear,  Qt::Key_Right, Qt::Key_Home, Qt::Key_Up,       Qt::Key_PageUp,
    };
    // clang-format on
    const auto at = std::find(keypad.begin(), keypad.end(), key);
    if (at == keypad.end())
        return std::nullopt;
    return static_cast<int>(at - keypad.begin());
}

// The main window's design row of `widget`, found by its name; null for a
// widget that is none of the controls that take the focus.
const design::Control *designControl(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    const QByteArray name = widget->objectName().toLatin1();
    for (const design::Control *control : design::main::FocusOrder)
        if (std::strcmp(control->name, name.constData()) == 0)
            return control;
    return nullptr;
}

}  // namespace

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
    if (keyDigit(*event))
        return;
    const auto *focused = qobject_cast<const PictureCell *>(focusWidget());
    const auto at = std::find(T.begin() + 1, T.end(), focused);
    const std::optional<game::Arrow> arrow = arrowOf(key);
    if (focused && at != T.end() && arrow) {
        drawView(match_.keyArrow(static_cast<Cell>(at - T.begin()), *arrow));
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TttMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && keyDigit(*static_cast<QKeyEvent *>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool TttMain::keyDigit(const QKeyEvent &event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const std::optional<int> digit = digitOf(event);
    if (!digit)
        return false;
    // 0 reads the score; 1..9 are the cells' clicks, or on a taken or
    // locked cell the cell's name.
    drawView(*digit == 0 ? match_.keyScore() : match_.keyDigit(static_cast<Cell>(*digit)));
    return true;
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

void TttMain::moveFocus(const game::View &view)
{
    QWidget *focused = focusWidget();
    const design::Control *target = game::focusAfter(view, designControl(focused));
    if (!target)
        return;
    auto *widget = findChild<QWidget *>(QString::fromLatin1(target->name));
    // The keyboard's reason, so that a cell shows its focus ring.
    if (widget && widget != focused)
        widget->setFocus(Qt::TabFocusReason);
}

}  // namespace ui
