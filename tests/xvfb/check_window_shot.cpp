// Checks a screenshot of the real main window, taken on an X server at
// 96 dpi, against the design table the build writes (rectangles and
// colours): the menu bar over the
// inside area, the nine cells on shared border lines, BoardIcon in
// Picture2's square, the message's border line and blue text, and nothing
// below the inside area. Prints what differs; exit status 1 if anything.
#include "assets/pictures.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QTextStream>

#include <cstdio>

namespace {

int faults = 0;

void expect(bool ok, const char *what, int x = -1, int y = -1)
{
    if (!ok && faults++ < 20)
        std::fprintf(stderr, "check_window_shot: %s (at %d, %d)\n", what, x, y);
}

// The main window's rows of the design table: rectangles by control name,
// fixed colours by "control/role" (role text or ground).
struct MainDesign {
    QHash<QString, QRect> rects;
    QHash<QString, QRgb> colours;
};

MainDesign mainDesign()
{
    MainDesign design;
    QFile file(QStringLiteral(TTT_LAYOUT_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return design;
    QTextStream in(&file);
    for (QString line; in.readLineInto(&line);) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() == 6 && f[0] == QLatin1String("TttMain"))
            design.rects.insert(f[1], QRect(f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt()));
        else if (f.size() == 5 && f[0] == QLatin1String("colour") && f[1] == QLatin1String("TttMain"))
            design.colours.insert(f[2] + QLatin1Char('/') + f[3], f[4].toUInt(nullptr, 16));
    }
    return design;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: check_window_shot WINDOW.png\n");
        return 2;
    }
    const MainDesign design = mainDesign();
    const QHash<QString, QRect> &layout = design.rects;
    for (const char *name : {"TttMain", "T(1)", "T(9)", "Picture2", "Messaggio"})
        if (!layout.contains(QLatin1String(name))) {
            std::fprintf(stderr, "check_window_shot: no %s in %s\n", name, TTT_LAYOUT_FILE);
            return 2;
        }
    for (const char *name : {"TttMain/ground", "T(1)/ground", "Messaggio/text"})
        if (!design.colours.contains(QLatin1String(name))) {
            std::fprintf(stderr, "check_window_shot: no colour %s in %s\n", name, TTT_LAYOUT_FILE);
            return 2;
        }
    const QRgb windowGround = design.colours[QStringLiteral("TttMain/ground")];
    const QRgb cellGround = design.colours[QStringLiteral("T(1)/ground")];
    const QRgb messageText = design.colours[QStringLiteral("Messaggio/text")];
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        std::fprintf(stderr, "check_window_shot: cannot read %s\n", argv[1]);
        return 2;
    }
    const QSize inside = layout[QStringLiteral("TttMain")].size();
    expect(shot.width() == inside.width(), "the window is as wide as its inside area");
    const int menu = shot.height() - inside.height();
    expect(menu >= 12 && menu <= 40, "a menu bar stands over the inside area");
    if (faults)
        return 1;
    auto at = [&](int x, int y) { return shot.pixel(x, menu + y) & 0xffffff; };

    // The cells: 33-pixel squares that share their border lines, black
    // lines around dark grey.
    const QRect board = layout[QStringLiteral("T(1)")].united(layout[QStringLiteral("T(9)")]);
    const int step = layout[QStringLiteral("T(1)")].width() - 1;
    for (int y = board.top(); y <= board.bottom(); ++y)
        for (int x = board.left(); x <= board.right(); ++x) {
            const bool line = (x - board.left()) % step == 0 || (y - board.top()) % step == 0;
            expect(at(x, y) == (line ? 0x000000u : cellGround), line ? "cell border line" : "empty cell", x, y);
        }

    // BoardIcon over the light grey of the level frame.
    const QImage icon = assets::image(assets::Picture::BoardIcon);
    const QPoint iconAt = layout[QStringLiteral("Picture2")].topLeft();
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb p = icon.pixel(x, y);
            const QRgb want = qAlpha(p) == 0 ? windowGround : (p & 0xffffff);
            expect(at(iconAt.x() + x, iconAt.y() + y) == want, "BoardIcon pixel", iconAt.x() + x, iconAt.y() + y);
        }

    // The bottom row of the inside area is the window's light grey all the
    // way: no stored picture or its border shows there.
    for (int x = 0; x < inside.width(); ++x)
        expect(at(x, inside.height() - 1) == windowGround, "light grey bottom row", x, inside.height() - 1);

    // The message in blue inside the black border line of its frame.
    const QRect message = layout[QStringLiteral("Messaggio")];
    bool blue = false;
    for (int y = message.top() + 1; y < message.bottom(); ++y)
        for (int x = message.left() + 1; x < message.right(); ++x)
            blue = blue || at(x, y) == messageText;
    expect(blue, "the message is drawn in blue");
    expect(at(message.left(), message.top()) == 0 && at(message.right(), message.bottom()) == 0,
           "the message's border line");

    if (faults)
        std::fprintf(stderr, "check_window_shot: %d pixels differ\n", faults);
    return faults ? 1 : 0;
}
