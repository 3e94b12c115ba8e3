// Finds a window's contents, taken from its screenshot on X11, in a
// screenshot of a whole Wayland screen, pixel for pixel, and reads the
// title bar that the Wayland decoration draws above it.
// usage: find_window SCREEN.png WINDOW.png
// Prints "found at X,Y" and the title bar's buttons from the right
// ("buttons: close maximise minimise"); exit status 1 if the window's
// contents are not on the screen, 3 if they are and its title bar has a
// maximise button.
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

std::optional<QPoint> find(const QImage &screen, const QImage &window)
{
    for (int y = 0; y + window.height() <= screen.height(); ++y)
        for (int x = 0; x + window.width() <= screen.width(); ++x) {
            bool same = true;
            for (int wy = 0; same && wy < window.height(); ++wy) {
                const auto *s = reinterpret_cast<const QRgb *>(screen.constScanLine(y + wy)) + x;
                const auto *w = reinterpret_cast<const QRgb *>(window.constScanLine(wy));
                for (int wx = 0; same && wx < window.width(); ++wx)
                    same = (s[wx] & 0xffffff) == (w[wx] & 0xffffff);
            }
            if (same)
                return QPoint(x, y);
        }
    return std::nullopt;
}

// The glyphs in the right part of the title bar, right to left: each a run
// of columns holding pixels other than the bar's ground, named by shape. A
// hollow box of at least 6 x 6 pixels is the maximise button's window; a
// flat line is minimise; anything else that is square enough is close.
QStringList titleButtons(const QImage &screen, const QRect &bar)
{
    const QRgb ground = screen.pixel(bar.right() - 1, bar.top() + 2) & 0xffffff;
    auto ink = [&](int x, int y) { return (screen.pixel(x, y) & 0xffffff) != ground; };
    QStringList names;
    int x = bar.right();
    while (x >= bar.left()) {
        auto columnInk = [&](int cx) {
            for (int y = bar.top(); y <= bar.bottom(); ++y)
                if (ink(cx, y))
                    return true;
            return false;
        };
        if (!columnInk(x)) {
            --x;
            continue;
        }
        const int right = x;
        while (x >= bar.left() && columnInk(x))
            --x;
        const int left = x + 1;
        int top = bar.bottom(), bottom = bar.top();
        for (int cx = left; cx <= right; ++cx)
            for (int y = bar.top(); y <= bar.bottom(); ++y)
                if (ink(cx, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        const int w = right - left + 1, h = bottom - top + 1;
        bool hollowBox = w >= 6 && h >= 6;
        for (int cx = left; hollowBox && cx <= right; ++cx)
            hollowBox = ink(cx, top) && ink(cx, bottom);
        for (int y = top; hollowBox && y <= bottom; ++y)
            hollowBox = ink(left, y) && ink(right, y);
        if (hollowBox)
            hollowBox = !ink((left + right) / 2, (top + bottom) / 2 + 1);
        names << (hollowBox ? QStringLiteral("maximise") : h <= 3 ? QStringLiteral("minimise") : QStringLiteral("close"));
    }
    return names;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: find_window SCREEN.png WINDOW.png\n");
        return 2;
    }
    const QImage screen = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage window = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (screen.isNull() || window.isNull()) {
        std::fprintf(stderr, "find_window: cannot read the screenshots\n");
        return 2;
    }
    const std::optional<QPoint> at = find(screen, window);
    if (!at) {
        std::printf("not found\n");
        return 1;
    }
    std::printf("found at %d,%d\n", at->x(), at->y());
    // The title bar: the rows above the contents, over the right third of
    // their width, where title bars keep their buttons.
    const int barHeight = std::min(at->y(), 24);
    if (barHeight < 8) {
        std::printf("buttons: (no title bar)\n");
        return 0;
    }
    const QRect bar(at->x() + window.width() * 2 / 3, at->y() - barHeight, window.width() / 3, barHeight - 2);
    const QStringList buttons = titleButtons(screen, bar);
    std::printf("buttons: %s\n", qPrintable(buttons.join(QLatin1Char(' '))));
    return buttons.contains(QStringLiteral("maximise")) ? 3 : 0;
}
