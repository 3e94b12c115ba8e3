// Checks an application icon of the web page against the design's board
// icon: SIZE x SIZE pixels, SIZE a multiple of the icon's own size, each of
// the icon's pixels a square of SIZE / 32 pixels of the same colour, the
// transparent ones fully transparent. The file is read by Qt, not by the
// page's own writer. Prints what differs; exit status 1 if anything.
// usage: check_web_icon SIZE ICON.png
#include "design/pictures.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 1) {
        std::fprintf(stderr, "usage: check_web_icon SIZE ICON.png\n");
        return 2;
    }
    const design::Image &icon = design::image(design::Picture::BoardIcon);
    const QImage image = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_ARGB32);
    if (image.width() != size || image.height() != size) {
        std::fprintf(stderr, "check_web_icon: %s is %d x %d, not %d x %d\n", argv[2], image.width(), image.height(),
                     size, size);
        return 1;
    }
    if (size % icon.width != 0 || icon.width != icon.height) {
        std::fprintf(stderr, "check_web_icon: %d is no whole multiple of the board icon's %d x %d\n", size, icon.width,
                     icon.height);
        return 1;
    }
    const int k = size / icon.width;
    int faults = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb got = image.pixel(x, y);
            const bool opaque = icon.opaqueAt(x / k, y / k);
            const design::Rgb c = icon.colourAt(x / k, y / k);
            const bool same = opaque ? got == qRgb(c.red, c.green, c.blue) : qAlpha(got) == 0;
            if (!same && faults++ < 20)
                std::fprintf(stderr, "check_web_icon: %s at (%d, %d) is %08X, not %s of the icon's (%d, %d)\n", argv[2],
                             x, y, got, opaque ? "the colour" : "transparent as", x / k, y / k);
        }
    }
    return faults == 0 ? 0 : 1;
}
