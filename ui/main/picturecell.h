// One cell of the board: a button in Qt's sense (so hit testing, disabled
// handling and the screen reader's press action come from Qt), drawn as a
// bordered picture box on dark grey showing one mark picture or none. It
// takes the focus by Tab, never by a click, and shows a focus ring only
// while it has it; screen readers read its number and what it shows.
#pragma once

#include "assets/pictures.h"

#include <QAbstractButton>

namespace ui {

class PictureCell : public QAbstractButton {
    Q_OBJECT

public:
    // `number` 1..9 is the cell's place on the board, in its spoken name.
    explicit PictureCell(int number, QWidget *parent = nullptr);

    // Shows one of the mark pictures (X, O, Vc, Fel, Inf), which a screen
    // reader reads as what it means ("X", "winning X"...).
    void setPicture(assets::Picture picture);
    // Shows the ground alone, read as "empty".
    void clearPicture();
    const QPixmap &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Enter and Return click as Space does; the arrow keys are left to the
    // window, which knows the board.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPicture(const QPixmap &picture, const QString &content);

    int number_;
    QPixmap picture_;
};

}  // namespace ui
