// The picture boxes of the main window: PictureBox shows one fixed picture,
// without a border, at its own size at its top-left, optionally on a ground
// colour of its own; paintPictureBox() draws that face for it and, with a
// single-line border, for the cells. Pictures are never smoothed, so an
// enlarged screen shows them pixel for pixel, and never greyed when
// disabled.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace ui {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    // The border of a painted face: picture boxes have none, cells one line.
    enum class Border { None, Single };

    // An invalid `ground` lets the parent's ground show through.
    PictureBox(const QColor &ground, const QPixmap &picture, QWidget *parent = nullptr);

    const QPixmap &picture() const { return picture_; }
    QColor ground() const { return ground_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor ground_;
    QPixmap picture_;
};

// Paints a picture box's face on `widget` (a picture box, or a cell):
// `ground` (if valid) inside the optional border, `picture` at the inner top-left, cut off at the inner
// area, and the border in the window-text colour.
void paintPictureBox(QWidget *widget, PictureBox::Border border, const QColor &ground, const QPixmap &picture);

}  // namespace ui
