// Build-time tool: writes the board icon as PNG files at the sizes that
// desktops and software centres look for, so the desktop shows the program
// with the very picture that its window carries. The sizes are made from
// the design's pixels; Qt only writes the files.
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
#include "design/pictures.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

constexpr int IconSize = assets::IconReductionFrom;

// An n x n picture whose pixel (x, y) is the icon's pixel `from(x, y)`, or
// transparent where that gives nothing.
design::Image resampled(const design::Image &icon, int n, const std::function<std::optional<int>(int, int)> &from)
{
    design::Image out{n, n, {}, {}};
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const std::optional<int> at = from(x, y);
            out.colour.push_back(at ? icon.colour[static_cast<std::size_t>(*at)] : design::Rgb{0, 0, 0});
            out.opaque.push_back(at ? icon.opaque[static_cast<std::size_t>(*at)] : 0);
        }
    }
    return out;
}

std::optional<design::Image> sized(const design::Image &icon, int n)
{
    const auto index = [](int x, int y) { return std::optional<int>(y * IconSize + x); };
    if (n == IconSize)
        return icon;
    if (n % IconSize == 0) {
        const int k = n / IconSize;
        return resampled(icon, n, [&](int x, int y) { return index(x / k, y / k); });
    }
    if (n > IconSize) {
        const int margin = (n - IconSize) / 2;
        return resampled(icon, n, [&](int x, int y) -> std::optional<int> {
            const int ix = x - margin;
            const int iy = y - margin;
            if (ix < 0 || iy < 0 || ix >= IconSize || iy >= IconSize)
                return std::nullopt;
            return index(ix, iy);
        });
    }
    for (const assets::IconReduction &r : assets::IconReductions) {
        if (r.size == n)
            return resampled(icon, n, [&](int x, int y) {
                return index(r.columns[static_cast<std::size_t>(x)], r.rows[static_cast<std::size_t>(y)]);
            });
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <directory> <size>...\n", argv[0]);
        return 2;
    }
    const design::Image &icon = design::image(design::Picture::BoardIcon);
    for (int i = 2; i < argc; ++i) {
        const int n = std::atoi(argv[i]);
        const std::optional<design::Image> out = n > 0 ? sized(icon, n) : std::nullopt;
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
