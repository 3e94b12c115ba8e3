// A command button pressed from the keyboard by Enter as well as by Space
// while it has the focus, in every window. It is never a window's default
// button, so Enter typed anywhere else does not press it.
#pragma once

#include <QKeyEvent>
#include <QPushButton>

namespace ui {

class CommandButton : public QPushButton {
public:
    explicit CommandButton(const QString &text, QWidget *parent = nullptr)
        : QPushButton(text, parent)
    {
        // A push button in a dialog is auto-default unless told otherwise.
        setAutoDefault(false);
        setDefault(false);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && !event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace ui
