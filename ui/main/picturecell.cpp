#include "picturecell.h"

#include <QMouseEvent>

namespace ui {

PictureCell::PictureCell(QWidget *parent)
    : PictureBox(Border::Single, QColor(128, 128, 128), parent)
{
}

void PictureCell::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureCell::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace ui
