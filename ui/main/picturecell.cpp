#include "picturecell.h"

#include "assets/pictures.h"
#include "design/main_window.h"
#include "outline.h"
#include "picturebox.h"
#include "ui/colours.h"

#include <QKeyEvent>
#include <QPainter>

namespace ui {

PictureCell::PictureCell(const design::Control &row, QWidget *parent)
    : QAbstractButton(parent)
    , ground_(qColor(row.ground.rgb))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The focus comes by Tab (and the arrow keys), so a mouse player never
    // sees the focus ring.
    setFocusPolicy(Qt::TabFocus);
}

void PictureCell::showCell(const game::CellView &cell)
{
    picture_ = cell.picture ? assets::pixmap(*cell.picture) : QPixmap();
    setAccessibleName(QString::fromStdString(cell.name));
    update();
}

void PictureCell::paintEvent(QPaintEvent *)
{
    paintPictureBox(this, PictureBox::Border::Single, ground_, picture_);
    if (hasFocus()) {
        // Two outlines over the ground or the picture, the inner one a
        // pixel further in than the outer.
        const design::main::FocusRing &ring = design::main::CellFocusRing;
        const int outer = ring.inset;
        const int inner = ring.inset + 1;
        QPainter p(this);
        drawOutline(p, rect().adjusted(outer, outer, -outer, -outer), qColor(ring.outer));
        drawOutline(p, rect().adjusted(inner, inner, -inner, -inner), qColor(ring.inner));
    }
}

void PictureCell::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->ignore();
        break;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

}  // namespace ui
