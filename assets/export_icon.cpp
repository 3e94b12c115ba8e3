// Build-time tool: writes the board icon as PNG files at the sizes that
// desktops and software centres look for, so the desktop shows the program
// with the very picture that its window carries.
// Usage: ttt_export_icon <directory> <size>...
// writes <directory>/tictactoe-<size>.png for each size.
//
// Every file is made of the icon's own pixels, never of new colours:
// - 32: the icon itself;
// - a multiple of 32: each pixel enlarged to a k x k square;
// - another size above 32: the icon itself, centred on a transparent canvas;
// - below 32: a reduction that keeps whole pixels: each column (row) of the
//   file is one column (row) of the icon, taken from the span of icon
//   columns (rows) it stands for.
#include "assets/pictures.h"

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int IconSize = 32;

// In a reduction, the column (row) d of n stands for icon columns
// [d*32/n, (d+1)*32/n); it takes the one at (d*32 + phase)/n, phase < 32.
// The phases keep the board's grid lines (columns 10 and 18, rows 11 and
// 19) and, at 24, its frame (columns 1 and 27, rows 2 and 28); at 16 no
// phase keeps both, and the grid wins.
struct Phase {
    int size;
    int x;
    int y;
};
constexpr Phase ReductionPhases[] = {{16, 0, 16}, {24, 24, 16}};

QImage reduced(const QImage &icon, int n)
{
    int px = -1;
    int py = -1;
    for (const Phase &p : ReductionPhases) {
        if (p.size == n) {
            px = p.x;
            py = p.y;
        }
    }
    if (px < 0)
        return {};
    QImage out(n, n, QImage::Format_ARGB32);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x)
            out.setPixel(x, y, icon.pixel((x * IconSize + px) / n, (y * IconSize + py) / n));
    }
    return out;
}

QImage sized(const QImage &icon, int n)
{
    if (n == IconSize)
        return icon;
    if (n % IconSize == 0)
        return icon.scaled(n, n, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (n > IconSize) {
        QImage out(n, n, QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage((n - IconSize) / 2, (n - IconSize) / 2, icon);
        return out;
    }
    return reduced(icon, n);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <directory> <size>...\n", argv[0]);
        return 2;
    }
    // QImage, QPainter on an image and the PNG writer need no application
    // object.
    const QImage icon = assets::image(assets::Picture::BoardIcon);
    for (int i = 2; i < argc; ++i) {
        const int n = std::atoi(argv[i]);
        const QImage out = n > 0 ? sized(icon, n) : QImage();
        if (out.isNull()) {
            std::fprintf(stderr, "%s: no rule for size %s\n", argv[0], argv[i]);
            return 2;
        }
        const QString file = QStringLiteral("%1/tictactoe-%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(n);
        if (!out.save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
