// Finds a window on a screenshot of a whole Wayland screen and reads the
// title bar that the Wayland decoration draws above it.
// usage: find_window SCREEN.png WINDOW.png
//   Finds the window's contents, taken from its screenshot on X11, pixel for
//   pixel. Prints "found at X,Y" and the title bar's buttons from the right
//   ("buttons: close maximise minimise"); exit status 1 if the window's
//   contents are not on the screen, 3 if they are and its title bar has a
//   maximise button.
// usage: find_window --frame BEFORE.png AFTER.png TITLE_HEIGHT [X Y W H]
//   Finds the window that AFTER shows over BEFORE: the smallest rectangle
//   holding every pixel that differs (by more than the noise of mutter's
//   background, see differs()), outside the rectangle X Y W H if given
//   (the title bar of a window that the new one made inactive), its title
//   bar the top TITLE_HEIGHT rows of it. Prints "frame X Y WIDTH HEIGHT", "title X Y" (a point on
//   the title bar away from its buttons), the buttons as above and, where
//   there is one, "maximise X Y" (its centre); exit status 1 if the two
//   screens are the same.
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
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

// Whether two pixels differ by more than mutter's background noise: it
// draws its background with a dither that changes a colour by a step or two
// wherever it redraws, while a window's pixels differ from it by far more.
bool differs(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 || std::abs(qBlue(a) - qBlue(b)) > 8;
}

struct Glyph {
    QString name;
    QRect box;
};

// The glyphs in the right part of the title bar, right to left: each a run
// of columns holding pixels other than the bar's ground (its commonest
// colour), named by shape. A hollow box of at least 6 x 6 pixels is the
// maximise button's window; a flat line is minimise; anything else is
// close.
std::vector<Glyph> titleButtons(const QImage &screen, const QRect &bar)
{
    QMap<QRgb, int> counts;
    for (int y = bar.top(); y <= bar.bottom(); ++y)
        for (int x = bar.left(); x <= bar.right(); ++x)
            ++counts[screen.pixel(x, y) & 0xffffff];
    QRgb ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(ground))
            ground = it.key();
    auto ink = [&](int x, int y) { return (screen.pixel(x, y) & 0xffffff) != ground; };
    auto columnInk = [&](int cx) {
        for (int y = bar.top(); y <= bar.bottom(); ++y)
            if (ink(cx, y))
                return true;
        return false;
    };
    std::vector<Glyph> glyphs;
    int x = bar.right();
    while (x >= bar.left()) {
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
        glyphs.push_back({hollowBox ? QStringLiteral("maximise")
                          : h <= 3  ? QStringLiteral("minimise")
                                    : QStringLiteral("close"),
                          QRect(QPoint(left, top), QPoint(right, bottom))});
    }
    return glyphs;
}

QString names(const std::vector<Glyph> &glyphs)
{
    QStringList list;
    for (const Glyph &glyph : glyphs)
        list << glyph.name;
    return list.isEmpty() ? QStringLiteral("(none)") : list.join(QLatin1Char(' '));
}

QImage load(const char *path)
{
    return QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_RGB32);
}

int findFrame(const QImage &before, const QImage &after, int titleHeight, const QRect &ignored)
{
    if (before.size() != after.size()) {
        std::fprintf(stderr, "find_window: the screenshots differ in size\n");
        return 2;
    }
    QRect frame;
    for (int y = 0; y < after.height(); ++y) {
        const auto *b = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *a = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        for (int x = 0; x < after.width(); ++x)
            if (differs(a[x], b[x]) && !ignored.contains(x, y))
                frame |= QRect(x, y, 1, 1);
    }
    if (frame.isEmpty()) {
        std::printf("no new window\n");
        return 1;
    }
    std::printf("frame %d %d %d %d\n", frame.x(), frame.y(), frame.width(), frame.height());
    // The buttons sit in the right half of the title bar, clear of the
    // frame's edges and of the bar's lowest rows, which may hold a border.
    const QRect bar(frame.left() + frame.width() / 2, frame.top() + 2, frame.width() / 2 - 4, titleHeight - 4);
    std::vector<Glyph> buttons = titleButtons(after, bar);
    // Past the three buttons lies the title's text.
    if (buttons.size() > 3)
        buttons.resize(3);
    std::printf("title %d %d\n", frame.left() + frame.width() / 4, frame.top() + titleHeight / 2);
    std::printf("buttons: %s\n", qPrintable(names(buttons)));
    for (const Glyph &glyph : buttons)
        if (glyph.name == QLatin1String("maximise"))
            std::printf("maximise %d %d\n", glyph.box.center().x(), glyph.box.center().y());
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    if ((argc == 5 || argc == 9) && QLatin1String(argv[1]) == QLatin1String("--frame")) {
        const QImage before = load(argv[2]), after = load(argv[3]);
        const int titleHeight = std::atoi(argv[4]);
        if (before.isNull() || after.isNull() || titleHeight < 8) {
            std::fprintf(stderr, "find_window: cannot read the screenshots or the title bar's height\n");
            return 2;
        }
        const QRect ignored =
            argc == 9 ? QRect(std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8])) : QRect();
        return findFrame(before, after, titleHeight, ignored);
    }
    if (argc != 3) {
        std::fprintf(
            stderr, "usage: find_window SCREEN.png WINDOW.png | --frame BEFORE.png AFTER.png TITLE_HEIGHT [X Y W H]\n");
        return 2;
    }
    const QImage screen = load(argv[1]);
    const QImage window = load(argv[2]);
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
    const std::vector<Glyph> buttons = titleButtons(screen, bar);
    std::printf("buttons: %s\n", qPrintable(names(buttons)));
    for (const Glyph &glyph : buttons)
        if (glyph.name == QLatin1String("maximise"))
            return 3;
    return 0;
}
