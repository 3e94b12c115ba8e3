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
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        // The cell's click, or on a taken or locked cell the cell's name.
        drawView(match_.keyDigit(static_cast<Cell>(key - Qt::Key_0)));
        return;
    }
    const auto *focused = qobject_cast<const PictureCell *>(focusWidget());
    const auto at = std::find(T.begin() + 1, T.end(), focused);
    const std::optional<game::Arrow> arrow = arrowOf(key);
    if (focused && at != T.end() && arrow) {
        drawView(match_.keyArrow(static_cast<Cell>(at - T.begin()), *arrow));
        return;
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
