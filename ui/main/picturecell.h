// One cell of the board: a button in Qt's sense (so hit testing, disabled
// handling and the screen reader's press action come from Qt), drawn as a
// bordered picture box on its design's ground showing one picture or none.
// It takes the focus by Tab, never by a click, and shows the design's focus
// ring only while it has it; screen readers read it as the match names it.
#pragma once

#include "design/look.h"
#include "game/match.h"

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

namespace ui {

class PictureCell : public QAbstractButton {
    Q_OBJECT

public:
    // `row` is the cell's design row (one of design::main::T), which gives
    // its ground.
    explicit PictureCell(const design::Control &row, QWidget *parent = nullptr);

    // Shows the cell as the match describes it: its picture, or the ground
    // alone, and its name for screen readers ("5 winning X").
    void showCell(const game::CellView &cell);
    const QPixmap &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Enter and Return click as Space does; the arrow keys are left to the
    // window, which hands them to the match.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor ground_;
    QPixmap picture_;
};

}  // namespace ui
