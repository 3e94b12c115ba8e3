// Build-time tool: writes the board icon as a PNG file, so the desktop shows
// the program with the very picture that its window carries.
// Usage: ttt_export_icon <output.png>
#include "assets/pictures.h"

#include <QImage>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    // QImage and the PNG writer need no application object.
    if (!assets::image(assets::Picture::BoardIcon).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
