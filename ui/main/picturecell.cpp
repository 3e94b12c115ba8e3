#include "picturecell.h"

#include "assets/pictures.h"
#include "outline.h"
#include "picturebox.h"
#include "ui/colours.h"

#include <QKeyEvent>
#include <QPainter>

namespace ui {

PictureCell::PictureCell(int number, QWidget *parent)
    : QAbstractButton(parent)
    , number_(number)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The focus comes by Tab (and the arrow keys), so a mouse player never
    // sees the focus ring.
    setFocusPolicy(Qt::TabFocus);
    setPicture(game::CellPicture::Empty);
}

namespace {

// The pictures a cell can show; Empty shows none.
QPixmap pixmapOf(game::CellPicture picture)
{
    switch (picture) {
    case game::CellPicture::X:
        return assets::pixmap(assets::Picture::X);
    case game::CellPicture::O:
        return assets::pixmap(assets::Picture::O);
    case game::CellPicture::Vc:
        return assets::pixmap(assets::Picture::Vc);
    case game::CellPicture::Fel:
        return assets::pixmap(assets::Picture::Fel);
    case game::CellPicture::Inf:
        return assets::pixmap(assets::Picture::Inf);
    case game::CellPicture::Empty:
        break;
    }
    return {};
}

}  // namespace

void PictureCell::setPicture(game::CellPicture picture)
{
    picture_ = pixmapOf(picture);
    setAccessibleName(QString::fromStdString(game::cellName(static_cast<game::Cell>(number_), picture)));
    update();
}

void PictureCell::paintEvent(QPaintEvent *)
{
    paintPictureBox(this, PictureBox::Border::Single, colours::DarkGrey, picture_);
    if (hasFocus()) {
        // Black and white, two pixels inside the border: seen on the dark
        // grey and on every picture.
        QPainter p(this);
        drawOutline(p, rect().adjusted(2, 2, -2, -2), colours::White);
        drawOutline(p, rect().adjusted(3, 3, -3, -3), colours::Black);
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
