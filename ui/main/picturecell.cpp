#include "picturecell.h"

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
    clearPicture();
}

namespace {

// What a sighted player reads from each picture a cell can show.
QString meaning(assets::Picture picture)
{
    switch (picture) {
    case assets::Picture::X:
        return QStringLiteral("X");
    case assets::Picture::O:
        return QStringLiteral("O");
    case assets::Picture::Vc:
        return QStringLiteral("winning X");
    case assets::Picture::Fel:
        return QStringLiteral("winning O");
    case assets::Picture::Inf:
        return QStringLiteral("beaten O");
    default:
        return QString();
    }
}

}  // namespace

void PictureCell::showPicture(const QPixmap &picture, const QString &content)
{
    picture_ = picture;
    setAccessibleName(QStringLiteral("%1 %2").arg(number_).arg(content));
    update();
}

void PictureCell::setPicture(assets::Picture picture)
{
    showPicture(assets::pixmap(picture), meaning(picture));
}

void PictureCell::clearPicture()
{
    showPicture({}, QStringLiteral("empty"));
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
