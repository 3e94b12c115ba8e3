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
// - below 32: the icon with whole columns and rows left out.
#include "assets/icon_reductions.h"
#include "assets/pictures.h"

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int IconSize = assets::IconReductionFrom;

QImage reduced(const QImage &icon, int n)
{
    for (const assets::IconReduction &r : assets::IconReductions) {
        if (r.size != n)
            continue;
        QImage out(n, n, QImage::Format_ARGB32);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x)
                out.setPixel(x, y, icon.pixel(r.columns[x], r.rows[y]));
        }
        return out;
    }
    return {};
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

}  // namespace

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
