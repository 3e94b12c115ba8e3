// Build-time tool: writes the board icon as PNG files at the sizes that
// desktops and software centres look for, so the desktop shows the program
// with the very picture that its window carries. The sizes are made from
// the design's pixels; Qt only writes the files.
// Usage: ttt_export_icon <directory> <size>...
// writes <directory>/tictactoe-<size>.png for each size.
//
// Every file is made of the icon's own pixels, never of new colours, by the
// rules of icon_sizes.h.
#include "assets/icon_sizes.h"
#include "assets/pictures.h"
#include "design/pictures.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <directory> <size>...\n", argv[0]);
        return 2;
    }
    const design::Image &icon = design::image(design::Picture::BoardIcon);
    for (int i = 2; i < argc; ++i) {
        const int n = std::atoi(argv[i]);
        const std::optional<design::Image> out = assets::iconAtSize(icon, n);
        if (!out) {
            std::fprintf(stderr, "%s: no rule for size %s\n", argv[0], argv[i]);
            return 2;
        }
        // QImage and its PNG writer need no application object.
        const QString file = QStringLiteral("%1/tictactoe-%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(n);
        if (!assets::toImage(*out).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
