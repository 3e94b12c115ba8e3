// The frame shared by the help and about windows: a modal dialog of fixed
// size at a fixed place on the screen, with only a close box, no icon of its
// own and no keyboard shortcut that closes it behind the user's back.
#pragma once

#include "ui/twips.h"

#include <QDialog>

#include <span>

class QKeyEvent;

namespace ui {

class FixedDialog : public QDialog {
    Q_OBJECT

public:
    // Takes its name, its title, its place on the screen and the size of its
    // inside area from `window`.
    FixedDialog(const design::Window &window, QWidget *parent);

protected:
    // Chains the controls named by `order` (design names) for Tab, and
    // gives the first the focus as the window opens.
    void followFocusOrder(std::span<const design::Control *const> order);
    // Escape is passed on instead of rejecting the dialog: only the close box
    // and the window's own buttons close it. Everything else is QDialog's.
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

}  // namespace ui
