// One cell of the board: a button in Qt's sense (so hit testing, disabled
// handling and the screen reader's press action come from Qt), drawn as a
// bordered picture box on dark grey showing one mark picture or none. It
// takes the focus by Tab, never by a click, and shows a focus ring only
// while it has it; screen readers read its number and what it shows.
#pragma once

#include "game/match.h"

#include <QAbstractButton>

namespace ui {

class PictureCell : public QAbstractButton {
    Q_OBJECT

public:
    // `number` 1..9 is the cell's place on the board, in its spoken name.
    explicit PictureCell(int number, QWidget *parent = nullptr);

    // Shows one of the mark pictures, or the ground alone for Empty; a
    // screen reader reads the cell as the match names it ("5 winning X").
    void setPicture(game::CellPicture picture);
    const QPixmap &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Enter and Return click as Space does; the arrow keys are left to the
    // window, which knows the board.
    void keyPressEvent(QKeyEvent *event) override;

private:
    int number_;
    QPixmap picture_;
};

}  // namespace ui
