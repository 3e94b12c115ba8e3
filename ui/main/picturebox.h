// A picture box: shows one picture (or none) at its own size at the
// top-left of its inner area, optionally on a ground colour of its own and
// inside a one-pixel border. Pictures are never smoothed, so an enlarged
// screen shows them pixel for pixel, and never greyed when disabled.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace ui {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    enum class Border { None, Single };

    // An invalid `ground` lets the parent's ground show through.
    explicit PictureBox(Border border, const QColor &ground, QWidget *parent = nullptr);

    // Shows `picture`; a null pixmap shows the ground alone.
    void setPicture(const QPixmap &picture);
    void clearPicture() { setPicture({}); }
    const QPixmap &picture() const { return picture_; }
    QColor ground() const { return ground_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
    Border border_;
    QColor ground_;
};

// Paints a picture box's face on `widget`: `ground` (if valid) inside the
// optional border, `picture` at the inner top-left, cut off at the inner
// area, and the border in the window-text colour.
void paintPictureBox(QWidget *widget, PictureBox::Border border, const QColor &ground, const QPixmap &picture);

}  // namespace ui
