// Checks a screenshot of the real main window, taken on an X server at
// 96 dpi: the menu bar over a 271 x 287 inside area, the nine cells on
// shared border lines, BoardIcon in the square at 116, 236, and nothing
// below the inside area. Prints what differs; exit status 1 if anything.
#include "assets/pictures.h"

#include <QImage>

#include <cstdio>

namespace {

int faults = 0;

void expect(bool ok, const char *what, int x = -1, int y = -1)
{
    if (!ok && faults++ < 20)
        std::fprintf(stderr, "check_window_shot: %s (at %d, %d)\n", what, x, y);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: check_window_shot WINDOW.png\n");
        return 2;
    }
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        std::fprintf(stderr, "check_window_shot: cannot read %s\n", argv[1]);
        return 2;
    }
    expect(shot.width() == 271, "the window is 271 pixels wide");
    const int menu = shot.height() - 287;
    expect(menu >= 12 && menu <= 40, "a menu bar stands over the 287 pixels of the inside area");
    if (faults)
        return 1;
    auto at = [&](int x, int y) { return shot.pixel(x, menu + y) & 0xffffff; };

    // The cells: black lines every 32 pixels from 160, 48, dark grey inside.
    for (int y = 48; y <= 144; ++y)
        for (int x = 160; x <= 256; ++x) {
            const bool line = (x - 160) % 32 == 0 || (y - 48) % 32 == 0;
            expect(at(x, y) == (line ? 0x000000u : 0x808080u), line ? "cell border line" : "empty cell", x, y);
        }

    // BoardIcon over the light grey of the level frame.
    const QImage icon = assets::image(assets::Picture::BoardIcon);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = icon.pixel(x, y);
            const QRgb want = qAlpha(p) == 0 ? 0xc0c0c0u : (p & 0xffffff);
            expect(at(116 + x, 236 + y) == want, "BoardIcon pixel", 116 + x, 236 + y);
        }

    // The bottom row of the inside area is the window's light grey all the
    // way: no stored picture or its border shows there.
    for (int x = 0; x < 271; ++x)
        expect(at(x, 286) == 0xc0c0c0u, "light grey bottom row", x, 286);

    // The message in blue on the frame of a single line.
    bool blue = false;
    for (int y = 13; y < 36; ++y)
        for (int x = 13; x < 257; ++x)
            blue = blue || at(x, y) == 0x0000ffu;
    expect(blue, "the message is drawn in blue");
    expect(at(12, 12) == 0 && at(257, 36) == 0, "the message's border line");

    if (faults)
        std::fprintf(stderr, "check_window_shot: %d pixels differ\n", faults);
    return faults ? 1 : 0;
}
