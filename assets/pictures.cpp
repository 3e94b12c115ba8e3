// The picture store: decodes the compiled-in XPM images on first use and
// hands out images, pixmaps, the board icon and the cells' cursor.
#include "assets/pictures.h"

#include <QPoint>
#include <QRgb>

#include <array>
#include <cstddef>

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

// The XPM data of each picture, in the order of assets::Picture. Vc has
// none of its own: it is X with its black turned red.
constexpr std::array<const char *const *, 9> Sources{
    x_xpm, o_xpm, nullptr, fel_xpm, inf_xpm, board_icon_xpm, picture1_xpm, check_mark_xpm, lettering_xpm,
};
static_assert(Sources.size() == static_cast<std::size_t>(assets::Picture::Lettering) + 1);

std::size_t indexOf(assets::Picture picture)
{
    return static_cast<std::size_t>(picture);
}

// The pictures are decoded together the first time one is asked for and
// kept for the rest of the run; QImage needs no application, so a plain
// static will do.
const QImage &stored(assets::Picture picture)
{
    using assets::Picture;
    static const std::array<QImage, Sources.size()> images = [] {
        std::array<QImage, Sources.size()> all;
        for (std::size_t i = 0; i < Sources.size(); ++i)
            if (Sources[i])
                all[i] = decode(Sources[i]);
        all[indexOf(Picture::Vc)] = blackToRed(all[indexOf(Picture::X)]);
        return all;
    }();
    return images[indexOf(picture)];
}

}  // namespace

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

}  // namespace assets
