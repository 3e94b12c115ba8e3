// The picture store: decodes the compiled-in XPM images on first use and
// hands out images, pixmaps, the board icon and the cells' cursor.
#include "assets/pictures.h"

#include <QPoint>
#include <QRgb>

namespace {

#include "assets/xpm/board_icon.xpm"
#include "assets/xpm/cell_cursor16.xpm"
#include "assets/xpm/check_mark.xpm"
#include "assets/xpm/fel.xpm"
#include "assets/xpm/inf.xpm"
#include "assets/xpm/lettering.xpm"
#include "assets/xpm/o.xpm"
#include "assets/xpm/picture1.xpm"
#include "assets/xpm/x.xpm"
#include "assets/xpm/x16.xpm"

// The centre of the 32 x 32 face, where the cells' pointer points.
constexpr QPoint CellCursorHotSpot{16, 16};

QImage decode(const char *const xpm[])
{
    // The XPM reader gives an indexed image whose None entry has alpha 0;
    // ARGB32 keeps that alpha and lets callers compare pixels as QRgb.
    return QImage(xpm).convertToFormat(QImage::Format_ARGB32);
}

// The winning cross is the computer's cross with its black turned red, so
// the shadow and the transparent area cannot drift apart from X's.
QImage blackToRed(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == qRgb(0, 0, 0))
                line[x] = qRgb(255, 0, 0);
        }
    }
    return image;
}

// Each image is decoded the first time it is asked for and kept for the
// rest of the run; QImage needs no application, so plain statics will do.
const QImage &stored(assets::Picture picture)
{
    using assets::Picture;
    switch (picture) {
    case Picture::X: {
        static const QImage image = decode(x_xpm);
        return image;
    }
    case Picture::O: {
        static const QImage image = decode(o_xpm);
        return image;
    }
    case Picture::Vc: {
        static const QImage image = blackToRed(stored(Picture::X));
        return image;
    }
    case Picture::Fel: {
        static const QImage image = decode(fel_xpm);
        return image;
    }
    case Picture::Inf: {
        static const QImage image = decode(inf_xpm);
        return image;
    }
    case Picture::BoardIcon: {
        static const QImage image = decode(board_icon_xpm);
        return image;
    }
    case Picture::Picture1: {
        static const QImage image = decode(picture1_xpm);
        return image;
    }
    case Picture::CheckMark: {
        static const QImage image = decode(check_mark_xpm);
        return image;
    }
    case Picture::Lettering: {
        static const QImage image = decode(lettering_xpm);
        return image;
    }
    }
    Q_UNREACHABLE();
}

} // namespace

namespace assets {

QImage image(Picture picture)
{
    return stored(picture);
}

QPixmap pixmap(Picture picture)
{
    return QPixmap::fromImage(stored(picture));
}

QImage smallX()
{
    static const QImage image = decode(x16_xpm);
    return image;
}

QImage smallCellCursor()
{
    static const QImage image = decode(cell_cursor16_xpm);
    return image;
}

QIcon boardIcon()
{
    return QIcon(pixmap(Picture::BoardIcon));
}

QCursor cellCursor()
{
    // The cursor is the human's mark itself, not a copy of its pixels.
    return QCursor(pixmap(Picture::O), CellCursorHotSpot.x(), CellCursorHotSpot.y());
}

} // namespace assets
