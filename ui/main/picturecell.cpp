#include "picturecell.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

namespace {
const QColor CellGround(128, 128, 128);
}

PictureCell::PictureCell(QWidget *parent)
    : QWidget(parent)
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
    QPainter p(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    p.fillRect(inner, CellGround);
    if (!picture_.isNull()) {
        // At its own size, cut off at the right and bottom of the inner area;
        // no smoothing, so enlarged screens show sharp pixels.
        p.setClipRect(inner);
        p.drawPixmap(inner.topLeft(), picture_);
        p.setClipping(false);
    }
    // The single-line border in the window-text colour, whatever the state.
    p.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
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
