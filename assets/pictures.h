// The built-in pictures as Qt images, pixmaps, the window icon and the
// cells' cursor, made from the design's pixels (design/pictures.h).
// image() needs no application; the pixmap, icon and cursor need a
// QGuiApplication.
#pragma once

#include "design/pictures.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace assets {

using Picture = design::Picture;

// `image` as ARGB32, alpha 0 (and colour black) on transparent pixels.
QImage toImage(const design::Image &image);

// The 32 x 32 picture as toImage() makes it.
QImage image(Picture picture);
QPixmap pixmap(Picture picture);

// BoardIcon, at 32 x 32.
QIcon boardIcon();

// The pointer over a cell: the face of O, hot spot 16, 16.
QCursor cellCursor();

}  // namespace assets
