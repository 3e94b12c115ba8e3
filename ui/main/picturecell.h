// One cell of the board: a bordered picture box that shows one mark picture
// (or none) at its own size at the top-left of its inner area, and reports
// a click. Unlike a disabled QLabel it never greys its picture, so a
// finished match stays on show in full colour.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace ui {

class PictureCell : public QWidget {
    Q_OBJECT

public:
    explicit PictureCell(QWidget *parent = nullptr);

    // Shows `picture`; a null pixmap shows the cell's grey ground alone.
    void setPicture(const QPixmap &picture);
    void clearPicture() { setPicture({}); }
    const QPixmap &picture() const { return picture_; }

signals:
    // A press and a release of the left button, both over the cell.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap picture_;
    bool pressed_ = false;
};

} // namespace ui
