#include "picturebox.h"

#include "outline.h"

#include <QPainter>

namespace ui {

PictureBox::PictureBox(const QColor &ground, const QPixmap &picture, QWidget *parent)
    : QWidget(parent)
    , ground_(ground)
    , picture_(picture)
{
    if (ground_.isValid())
        setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    paintPictureBox(this, Border::None, ground_, picture_);
}

void paintPictureBox(QWidget *widget, PictureBox::Border border, const QColor &ground, const QPixmap &picture)
{
    QPainter p(widget);
    const bool single = border == PictureBox::Border::Single;
    const QRect inner = single ? widget->rect().adjusted(1, 1, -1, -1) : widget->rect();
    if (ground.isValid())
        p.fillRect(inner, ground);
    if (!picture.isNull()) {
        // Cut off at the right and bottom of the inner area.
        p.setClipRect(inner);
        p.drawPixmap(inner.topLeft(), picture);
        p.setClipping(false);
    }
    if (single) {
        // The border keeps the window-text colour in every state.
        drawOutline(p, widget->rect(), widget->palette().color(QPalette::Active, QPalette::WindowText));
    }
}

}  // namespace ui
