// The frame shared by the help and about windows: a modal dialog of fixed
// size at a fixed place on the screen, with only a close box, no icon of its
// own and no keyboard shortcut that closes it behind the user's back.
#pragma once

#include "ui/twips.h"

#include <QDialog>

class QKeyEvent;

namespace ui {

class FixedDialog : public QDialog {
    Q_OBJECT

public:
    // `frame` gives the window's place on the screen (left, top) and the size
    // of its inside area, in twips; `caption` is its title.
    FixedDialog(const ui::Place &frame, const QString &caption, QWidget *parent);

protected:
    // Escape is passed on instead of rejecting the dialog: only the close box
    // and the window's own buttons close it. Everything else is QDialog's.
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

}  // namespace ui
