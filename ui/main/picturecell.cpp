#include "picturecell.h"

#include "ui/colours.h"

namespace ui {

PictureCell::PictureCell(QWidget *parent)
    : QAbstractButton(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PictureCell::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void PictureCell::paintEvent(QPaintEvent *)
{
    paintPictureBox(this, PictureBox::Border::Single, colours::DarkGrey, picture_);
}

}  // namespace ui
