#include "picturebox.h"

#include "outline.h"

#include <QPainter>

namespace ui {

PictureBox::PictureBox(Border border, const QColor &ground, QWidget *parent)
    : QWidget(parent)
    , border_(border)
    , ground_(ground)
{
    if (ground_.isValid())
        setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect inner = border_ == Border::Single ? rect().adjusted(1, 1, -1, -1) : rect();
    if (ground_.isValid())
        p.fillRect(inner, ground_);
    if (!picture_.isNull()) {
        // Cut off at the right and bottom of the inner area.
        p.setClipRect(inner);
        p.drawPixmap(inner.topLeft(), picture_);
        p.setClipping(false);
    }
    if (border_ == Border::Single) {
        // The border keeps the window-text colour in every state.
        drawOutline(p, rect(), palette().color(QPalette::Active, QPalette::WindowText));
    }
}

} // namespace ui
