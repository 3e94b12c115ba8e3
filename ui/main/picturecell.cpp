#include "picturecell.h"

#include "ui/colours.h"

#include <QMouseEvent>

namespace ui {

PictureCell::PictureCell(QWidget *parent)
    : PictureBox(Border::Single, colours::DarkGrey, parent)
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
