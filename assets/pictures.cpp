// The picture store's Qt side: the design's pixels as images, kept for the
// run, and the pixmaps, icon and cursor made from them.
#include "assets/pictures.h"

#include "design/main_window.h"

#include <QPoint>
#include <QRgb>

#include <array>
#include <cstddef>

namespace {

// QImage needs no application, so a plain static will do.
const QImage &stored(assets::Picture picture)
{
    static const std::array<QImage, design::PictureCount> images = [] {
        std::array<QImage, design::PictureCount> all;
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = assets::toImage(design::image(static_cast<design::Picture>(i)));
        return all;
    }();
    return images[static_cast<std::size_t>(picture)];
}

}  // namespace

namespace assets {

QImage toImage(const design::Image &image)
{
    QImage out(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            const design::Rgb c = image.colourAt(x, y);
            line[x] = image.opaqueAt(x, y) ? qRgb(c.red, c.green, c.blue) : qRgba(0, 0, 0, 0);
        }
    }
    return out;
}

QImage image(Picture picture)
{
    return stored(picture);
}

QPixmap pixmap(Picture picture)
{
    return QPixmap::fromImage(stored(picture));
}

QIcon boardIcon()
{
    return QIcon(pixmap(Picture::BoardIcon));
}

QCursor cellCursor()
{
    // The cursor is the human's mark itself, not a copy of its pixels.
    return QCursor(pixmap(design::main::CellCursor), design::main::CellCursorHotSpotX,
                   design::main::CellCursorHotSpotY);
}

}  // namespace assets
