// Checks the built-in pictures against what each is meant to show: the
// strokes and shadow of the cross, the disc and features of the faces, the
// boards and their games, the about window's pictures, and the images that
// must be the same picture; and that the program's own XPM decoding gives
// every pixel that Qt's XPM reader gives.
#include "assets/pictures.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

using assets::Picture;
using Points = QSet<QPoint>;

namespace {

// The picture files, read here by Qt's XPM reader as the oracle.
#include "design/xpm/board_icon.xpm"
#include "design/xpm/check_mark.xpm"
#include "design/xpm/fel.xpm"
#include "design/xpm/inf.xpm"
#include "design/xpm/lettering.xpm"
#include "design/xpm/o.xpm"
#include "design/xpm/picture1.xpm"
#include "design/xpm/x.xpm"

// A pixel as a letter: the 16 standard colours (lowercase the dark half of
// the palette, uppercase the bright half), '.' transparent, '?' anything else.
// clang-format off
constexpr std::array<std::pair<QRgb, char>, 16> Palette{{
    {0x000000, 'k'}, {0x800000, 'r'}, {0x008000, 'g'}, {0x808000, 'y'},
    {0x000080, 'b'}, {0x800080, 'm'}, {0x008080, 'c'}, {0xC0C0C0, 'w'},
    {0x808080, 'K'}, {0xFF0000, 'R'}, {0x00FF00, 'G'}, {0xFFFF00, 'Y'},
    {0x0000FF, 'B'}, {0xFF00FF, 'M'}, {0x00FFFF, 'C'}, {0xFFFFFF, 'W'},
}};
// clang-format on

char code(const QImage &image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    if (qAlpha(pixel) == 0)
        return '.';
    if (qAlpha(pixel) != 255)
        return '?';
    for (const auto &[rgb, letter] : Palette) {
        if ((pixel & 0xFFFFFF) == rgb)
            return letter;
    }
    return '?';
}

bool inside(const QImage &image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

int count(const QImage &image, char letter)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += code(image, x, y) == letter;
    }
    return n;
}

Points pixelsOf(const QImage &image, char letter)
{
    Points points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (code(image, x, y) == letter)
                points.insert({x, y});
        }
    }
    return points;
}

// Compares every pixel with `expected` and names the first that differs;
// empty when all agree.
QString firstDifference(const QImage &image, const std::function<char(int, int)> &expected)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const char want = expected(x, y);
            const char got = code(image, x, y);
            if (got != want)
                return QStringLiteral("pixel (%1,%2) is '%3', expected '%4'")
                    .arg(x)
                    .arg(y)
                    .arg(QChar::fromLatin1(got))
                    .arg(QChar::fromLatin1(want));
        }
    }
    return {};
}

Points hline(int y, int x0, int x1)
{
    Points points;
    for (int x = x0; x <= x1; ++x)
        points.insert({x, y});
    return points;
}

Points vline(int x, int y0, int y1)
{
    Points points;
    for (int y = y0; y <= y1; ++y)
        points.insert({x, y});
    return points;
}

// A 45-degree run of pixels from `from` to `to`, both included.
Points diagonal(QPoint from, QPoint to)
{
    Points points;
    const QPoint step((to.x() > from.x()) ? 1 : -1, (to.y() > from.y()) ? 1 : -1);
    for (QPoint p = from; p != to + step; p += step)
        points.insert(p);
    return points;
}

// An upright eye: four pixels wide, the middle two only in its top and
// bottom rows.
Points eye(int left)
{
    Points points = hline(8, left + 1, left + 2) | hline(14, left + 1, left + 2);
    for (int y = 9; y <= 13; ++y)
        points |= hline(y, left, left + 3);
    return points;
}

// An opaque pixel on the rim of the picture's opaque area.
bool onRim(const QImage &image, int x, int y)
{
    if (code(image, x, y) == '.')
        return false;
    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        if (!inside(image, x + d.x(), y + d.y()) || code(image, x + d.x(), y + d.y()) == '.')
            return true;
    }
    return false;
}

bool touching(QPoint a, QPoint b)
{
    return a != b && qAbs(a.x() - b.x()) <= 1 && qAbs(a.y() - b.y()) <= 1;
}

// The transparent pixels that can be reached from the picture's border.
Points outsideArea(const QImage &image)
{
    Points seen;
    QList<QPoint> todo;
    for (int i = 0; i < image.width(); ++i)
        todo << QPoint(i, 0) << QPoint(i, image.height() - 1) << QPoint(0, i) << QPoint(image.width() - 1, i);
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        if (!inside(image, p.x(), p.y()) || seen.contains(p) || code(image, p.x(), p.y()) != '.')
            continue;
        seen.insert(p);
        todo << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
    }
    return seen;
}

// The computer's cross: two bands five pixels wide along the diagonals,
// each cut off square to its own direction.
bool onCross(int x, int y)
{
    const bool falling = qAbs(x - y) <= 2 && x + y >= 4 && x + y <= 56;
    const bool rising = qAbs(x + y - 30) <= 2 && qAbs(x - y) <= 26;
    return falling || rising;
}

// Runs of `letter` in one row, as (first, last) columns.
QList<std::pair<int, int>> runs(const QImage &image, int y, char letter)
{
    QList<std::pair<int, int>> result;
    for (int x = 0; x < image.width(); ++x) {
        if (code(image, x, y) != letter)
            continue;
        if (!result.isEmpty() && result.last().second == x - 1)
            result.last().second = x;
        else
            result.append({x, x});
    }
    return result;
}

struct BoardLayout {
    static constexpr std::array<int, 3> MarkLeft{4, 12, 20};
    static constexpr std::array<int, 3> MarkTop{5, 13, 21};

    static bool inMark(int x, int y)
    {
        for (const int left : MarkLeft) {
            for (const int top : MarkTop) {
                if (x >= left && x < left + 5 && y >= top && y < top + 5)
                    return true;
            }
        }
        return false;
    }

    // Black frame, its drop shadow and the grid lines.
    static bool isLine(int x, int y)
    {
        const bool frame = ((y == 2 || y == 28) && x >= 1 && x <= 27) || ((x == 1 || x == 27) && y >= 2 && y <= 28);
        const bool shadow = (x == 28 && y >= 3 && y <= 29) || (y == 29 && x >= 2 && x <= 28);
        const bool grid = ((x == 10 || x == 18) && y >= 4 && y <= 26) || ((y == 11 || y == 19) && x >= 3 && x <= 25);
        return frame || shadow || grid;
    }

    static bool inField(int x, int y) { return x >= 2 && x <= 26 && y >= 3 && y <= 27; }
};

// Reads the nine marks of a board picture as "XOO/XOX/OXX": 'X' for the two
// blue diagonals, 'O' for the red ring with cut corners, '?' otherwise.
QString readMarks(const QImage &image, char field)
{
    QString marks;
    for (const int top : BoardLayout::MarkTop) {
        if (!marks.isEmpty())
            marks += '/';
        for (const int left : BoardLayout::MarkLeft) {
            bool isX = true;
            bool isO = true;
            for (int i = 0; i < 5; ++i) {
                for (int j = 0; j < 5; ++j) {
                    const char c = code(image, left + i, top + j);
                    const bool diagonal = i == j || i == 4 - j;
                    const bool ring = (i == 0 || i == 4) != (j == 0 || j == 4);
                    isX = isX && c == (diagonal ? 'B' : field);
                    isO = isO && c == (ring ? 'R' : field);
                }
            }
            marks += isX ? 'X' : isO ? 'O' : '?';
        }
    }
    return marks;
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void sizesAndColours_data();
    void sizesAndColours();
    void pixmapsKeepEveryPixel_data();
    void pixmapsKeepEveryPixel();
    void decodedAsQtReadsThem_data();
    void decodedAsQtReadsThem();

    void crossStrokes();
    void crossEnds_data();
    void crossEnds();
    void crossShadow();
    void winningCrossIsXInRed();

    void faceDisc();
    void faces_data();
    void faces();
    void facesShareAllButTheMouth_data();
    void facesShareAllButTheMouth();

    void boards_data();
    void boards();

    void checkMark();
    void lettering();

    void cellCursorIsTheFace();
    void iconIsTheBoard();
};

// clang-format off
void TestPictures::sizesAndColours_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("opaque");

    QTest::newRow("X") << assets::image(Picture::X) << 32 << false;
    QTest::newRow("O") << assets::image(Picture::O) << 32 << false;
    QTest::newRow("Vc") << assets::image(Picture::Vc) << 32 << false;
    QTest::newRow("Fel") << assets::image(Picture::Fel) << 32 << false;
    QTest::newRow("Inf") << assets::image(Picture::Inf) << 32 << false;
    QTest::newRow("BoardIcon") << assets::image(Picture::BoardIcon) << 32 << false;
    QTest::newRow("Picture1") << assets::image(Picture::Picture1) << 32 << true;
    QTest::newRow("CheckMark") << assets::image(Picture::CheckMark) << 32 << true;
    QTest::newRow("Lettering") << assets::image(Picture::Lettering) << 32 << true;
}
// clang-format on

void TestPictures::sizesAndColours()
{
    QFETCH(QImage, image);
    QFETCH(int, side);
    QFETCH(bool, opaque);

    QCOMPARE(image.size(), QSize(side, side));
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(count(image, '?'), 0);
    QCOMPARE(count(image, '.') == 0, opaque);
}

// clang-format off
void TestPictures::pixmapsKeepEveryPixel_data()
{
    QTest::addColumn<Picture>("picture");
    const std::pair<const char *, Picture> all[]{
        {"X", Picture::X}, {"O", Picture::O}, {"Vc", Picture::Vc}, {"Fel", Picture::Fel},
        {"Inf", Picture::Inf}, {"BoardIcon", Picture::BoardIcon}, {"Picture1", Picture::Picture1},
        {"CheckMark", Picture::CheckMark}, {"Lettering", Picture::Lettering}};
    for (const auto &[name, picture] : all)
        QTest::newRow(name) << picture;
}
// clang-format on

void TestPictures::pixmapsKeepEveryPixel()
{
    QFETCH(Picture, picture);
    const QPixmap pixmap = assets::pixmap(picture);
    QCOMPARE(pixmap.size(), QSize(32, 32));
    QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), assets::image(picture));
}

// clang-format off
void TestPictures::decodedAsQtReadsThem_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QImage>("read");
    const struct {
        const char *name;
        Picture picture;
        const char *const *xpm;
    } all[]{
        {"X", Picture::X, x_xpm}, {"O", Picture::O, o_xpm}, {"Fel", Picture::Fel, fel_xpm},
        {"Inf", Picture::Inf, inf_xpm}, {"BoardIcon", Picture::BoardIcon, board_icon_xpm},
        {"Picture1", Picture::Picture1, picture1_xpm}, {"CheckMark", Picture::CheckMark, check_mark_xpm},
        {"Lettering", Picture::Lettering, lettering_xpm}};
    for (const auto &p : all)
        QTest::newRow(p.name) << p.picture << QImage(p.xpm).convertToFormat(QImage::Format_ARGB32);
}
// clang-format on

void TestPictures::decodedAsQtReadsThem()
{
    QFETCH(Picture, picture);
    QFETCH(QImage, read);
    QVERIFY(!read.isNull());
    const QImage image = assets::image(picture);
    QCOMPARE(image.size(), read.size());
    const QString difference = firstDifference(image, [&](int x, int y) { return code(read, x, y); });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Every bit, transparent pixels included.
    QCOMPARE(image, read);
}

void TestPictures::crossStrokes()
{
    const QImage x = assets::image(Picture::X);
    // In each full row the falling stroke covers y-2..y+2 and the rising one
    // 28-y..32-y; they meet only in rows 13 to 17.
    for (int y = 3; y <= 27; ++y) {
        const auto black = runs(x, y, 'k');
        if (y >= 13 && y <= 17) {
            QCOMPARE(black.size(), 1);
            QCOMPARE(black.first(), std::make_pair(qMin(y, 30 - y) - 2, qMax(y, 30 - y) + 2));
        } else {
            QCOMPARE(black.size(), 2);
            QCOMPARE(black.first(), std::make_pair(qMin(y, 30 - y) - 2, qMin(y, 30 - y) + 2));
            QCOMPARE(black.last(), std::make_pair(qMax(y, 30 - y) - 2, qMax(y, 30 - y) + 2));
        }
    }
    for (const int y : {0, 30, 31})
        QVERIFY2(runs(x, y, 'k').isEmpty(), qPrintable(QString::number(y)));
}

// clang-format off
void TestPictures::crossEnds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("fallingFrom");
    QTest::addColumn<int>("fallingTo");
    QTest::addColumn<int>("risingFrom");
    QTest::addColumn<int>("risingTo");

    // Each stroke narrows to three pixels, then one, keeping the side of the
    // band that leads on along its own direction.
    QTest::newRow("row 1") << 1 << 3 << 3 << 27 << 27;
    QTest::newRow("row 2") << 2 << 2 << 4 << 26 << 28;
    QTest::newRow("row 28") << 28 << 26 << 28 << 2 << 4;
    QTest::newRow("row 29") << 29 << 27 << 27 << 3 << 3;
}
// clang-format on

void TestPictures::crossEnds()
{
    QFETCH(int, row);
    QFETCH(int, fallingFrom);
    QFETCH(int, fallingTo);
    QFETCH(int, risingFrom);
    QFETCH(int, risingTo);

    const auto black = runs(assets::image(Picture::X), row, 'k');
    QCOMPARE(black.size(), 2);
    QVERIFY(black.contains(std::make_pair(fallingFrom, fallingTo)));
    QVERIFY(black.contains(std::make_pair(risingFrom, risingTo)));
}

void TestPictures::crossShadow()
{
    const QImage x = assets::image(Picture::X);
    QCOMPARE(count(x, 'K'), 53);
    // The shadow is the cross moved one right and one down, behind it.
    const QString difference = firstDifference(x, [](int px, int py) {
        return onCross(px, py) ? 'k' : onCross(px - 1, py - 1) ? 'K' : '.';
    });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPictures::winningCrossIsXInRed()
{
    const QImage x = assets::image(Picture::X);
    const QImage vc = assets::image(Picture::Vc);
    QCOMPARE(count(vc, 'k'), 0);
    const QString difference = firstDifference(vc, [&](int px, int py) {
        const char c = code(x, px, py);
        return c == 'k' ? 'R' : c;
    });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPictures::faceDisc()
{
    const QImage o = assets::image(Picture::O);
    const Points corners = outsideArea(o);
    QCOMPARE(count(o, '.'), 212);
    QCOMPARE(corners.size(), 212);
    for (const QPoint p : corners) {
        QVERIFY(corners.contains(QPoint(31 - p.x(), p.y())));
        QVERIFY(corners.contains(QPoint(p.y(), p.x())));
    }
    // The outline touches each edge of the square over 12..19 only.
    for (int i = 0; i < 32; ++i) {
        const char touching = (i >= 12 && i <= 19) ? 'k' : '.';
        QCOMPARE(code(o, i, 0), touching);
        QCOMPARE(code(o, i, 31), touching);
        QCOMPARE(code(o, 0, i), touching);
        QCOMPARE(code(o, 31, i), touching);
    }
}

// clang-format off
void TestPictures::faces_data()
{
    QTest::addColumn<QImage>("face");
    QTest::addColumn<Points>("mouth");
    QTest::addColumn<int>("tongue");

    QTest::newRow("O smiling")
            << assets::image(Picture::O)
            << (vline(8, 18, 20) | vline(24, 18, 20) | diagonal({9, 21}, {12, 24})
                | diagonal({23, 21}, {20, 24}) | hline(25, 13, 19))
            << 0;
    QTest::newRow("Fel grinning")
            << assets::image(Picture::Fel)
            << (vline(8, 15, 20) | vline(23, 15, 20) | diagonal({9, 21}, {13, 25})
                | diagonal({22, 21}, {18, 25}) | hline(26, 14, 17) | hline(18, 4, 7)
                | hline(18, 24, 27) | hline(23, 13, 18))
            << 12;
    QTest::newRow("Inf straight") << assets::image(Picture::Inf) << hline(23, 11, 20) << 0;
}
// clang-format on

void TestPictures::faces()
{
    QFETCH(QImage, face);
    QFETCH(Points, mouth);
    QFETCH(int, tongue);

    const Points black = eye(10) | eye(18) | mouth;
    // The tongue fills the open mouth between its two sides, rows 23 to 25.
    const auto inTongue = [&](int x, int y) {
        if (tongue == 0 || y < 23 || y > 25)
            return false;
        int left = 32;
        int right = -1;
        for (const QPoint p : mouth) {
            if (p.y() == y) {
                left = qMin(left, p.x());
                right = qMax(right, p.x());
            }
        }
        return x > left && x < right && !mouth.contains(QPoint(x, y));
    };
    const QString difference = firstDifference(face, [&](int x, int y) {
        if (code(face, x, y) == '.')
            return '.';
        if (onRim(face, x, y) || black.contains(QPoint(x, y)))
            return 'k';
        return inTongue(x, y) ? 'R' : 'Y';
    });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(count(face, 'R'), tongue);
}

// clang-format off
void TestPictures::facesShareAllButTheMouth_data()
{
    QTest::addColumn<Picture>("face");
    QTest::newRow("Fel") << Picture::Fel;
    QTest::newRow("Inf") << Picture::Inf;
}
// clang-format on

void TestPictures::facesShareAllButTheMouth()
{
    QFETCH(Picture, face);
    const QImage o = assets::image(Picture::O);
    const QImage other = assets::image(face);
    // The mouths, cheek lines included, lie within x 4..27, y 15..26.
    const QString difference = firstDifference(other, [&](int x, int y) {
        const bool mouthArea = x >= 4 && x <= 27 && y >= 15 && y <= 26;
        const char c = code(o, x, y);
        return (mouthArea && c != '.') ? code(other, x, y) : c;
    });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(pixelsOf(other, '.'), pixelsOf(o, '.'));
}

// clang-format off
void TestPictures::boards_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<char>("ground");
    QTest::addColumn<char>("field");
    QTest::addColumn<QString>("marks");

    QTest::newRow("BoardIcon") << Picture::BoardIcon << '.' << 'Y' << QStringLiteral("XOO/XOX/OXX");
    QTest::newRow("Picture1") << Picture::Picture1 << 'w' << 'w' << QStringLiteral("XXO/XOO/OXX");
}
// clang-format on

void TestPictures::boards()
{
    QFETCH(Picture, picture);
    QFETCH(char, ground);
    QFETCH(char, field);
    QFETCH(QString, marks);

    const QImage board = assets::image(picture);
    const QString difference = firstDifference(board, [&](int x, int y) {
        if (BoardLayout::inMark(x, y))
            return code(board, x, y);
        if (BoardLayout::isLine(x, y))
            return 'k';
        return BoardLayout::inField(x, y) ? field : ground;
    });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(readMarks(board, field), marks);
}

void TestPictures::checkMark()
{
    const QImage icon = assets::image(Picture::CheckMark);
    QCOMPARE(count(icon, 'w') + count(icon, 'B') + count(icon, 'K') + count(icon, 'k') + count(icon, 'W'), 32 * 32);
    QCOMPARE(code(icon, 0, 0), 'w');
    QCOMPARE(code(icon, 31, 31), 'w');

    // The frame: a blue square ring three pixels thick, found from the
    // rows and columns that are blue over most of the picture.
    QList<int> fullRows;
    QList<int> fullColumns;
    for (int i = 0; i < 32; ++i) {
        int row = 0;
        int column = 0;
        for (int j = 0; j < 32; ++j) {
            row += code(icon, j, i) == 'B';
            column += code(icon, i, j) == 'B';
        }
        if (row >= 16)
            fullRows << i;
        if (column >= 16)
            fullColumns << i;
    }
    QCOMPARE(fullRows.size(), 6);
    QCOMPARE(fullColumns.size(), 6);
    const int top = fullRows.first();
    const int bottom = fullRows.last();
    const int left = fullColumns.first();
    const int right = fullColumns.last();
    QCOMPARE(bottom - top, right - left);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const bool ring = x < left + 3 || x > right - 3 || y < top + 3 || y > bottom - 3;
            if (ring)
                QCOMPARE(code(icon, x, y), 'B');
        }
    }

    // The long stroke runs through the top-right corner and two pixels beyond.
    QCOMPARE(code(icon, right + 1, top - 1), 'B');
    QCOMPARE(code(icon, right + 2, top - 2), 'B');
    QCOMPARE(code(icon, right + 3, top - 3), 'w');
    // The mark itself fills part of the inside of the frame.
    int markInside = 0;
    for (int y = top + 3; y <= bottom - 3; ++y) {
        for (int x = left + 3; x <= right - 3; ++x)
            markInside += code(icon, x, y) == 'B';
    }
    QVERIFY(markInside >= 40);

    // A short black bar on the frame's right side, two white pixels on the
    // edge of the mark, a little grey shading.
    const auto bar = [&] {
        QList<QPoint> points = pixelsOf(icon, 'k').values();
        std::sort(points.begin(), points.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
        return points;
    }();
    QVERIFY(bar.size() >= 3 && bar.size() <= 8);
    for (int i = 0; i < bar.size(); ++i) {
        QVERIFY(bar[i].x() >= right - 2 && bar[i].x() <= right + 1);
        QCOMPARE(bar[i].x(), bar.first().x());
        QCOMPARE(bar[i].y(), bar.first().y() + i);
    }
    const Points white = pixelsOf(icon, 'W');
    QCOMPARE(white.size(), 2);
    for (const QPoint p : white) {
        bool besideMark = false;
        for (const QPoint q : pixelsOf(icon, 'B'))
            besideMark = besideMark || (touching(p, q) && q.x() > left + 2 && q.x() < right - 2);
        QVERIFY(besideMark);
    }
    QVERIFY(count(icon, 'K') > 0);
}

void TestPictures::lettering()
{
    const QImage tile = assets::image(Picture::Lettering);
    QCOMPARE(count(tile, 'w') + count(tile, 'K') + count(tile, 'W') + count(tile, 'C'), 32 * 32);

    // Framed dark grey at the top and left, white at the right and bottom.
    for (int i = 0; i < 31; ++i) {
        QCOMPARE(code(tile, i, 0), 'K');
        QCOMPARE(code(tile, 0, i), 'K');
        QCOMPARE(code(tile, i + 1, 31), 'W');
        QCOMPARE(code(tile, 31, i + 1), 'W');
    }

    // White letters, each fully outlined in cyan, standing in the middle.
    int letterPixels = 0;
    QRect outline;
    for (int y = 1; y < 31; ++y) {
        for (int x = 1; x < 31; ++x) {
            const char c = code(tile, x, y);
            bool besideWhite = false;
            bool besideSilver = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    besideWhite = besideWhite || code(tile, x + dx, y + dy) == 'W';
                    besideSilver = besideSilver || code(tile, x + dx, y + dy) == 'w';
                }
            }
            if (c == 'W') {
                ++letterPixels;
                QVERIFY2(!besideSilver, qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
            } else if (c == 'C') {
                QVERIFY2(besideWhite, qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
                outline |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY(letterPixels >= 40);
    QVERIFY(qAbs(outline.center().x() - 15) <= 2);
    QVERIFY(qAbs(outline.center().y() - 15) <= 2);

    // Every pixel: the letters T and S in white ('#'), from 5, 10; cyan
    // wherever a letter pixel is a neighbour, sideways or corner to corner;
    // silver elsewhere within the frame, whose top and left rows are dark
    // grey, its right and bottom rows white.
    // clang-format off
    constexpr std::array<const char *, 12> letters{
        "##########....#######",
        "##########...########",
        "....##.......##......",
        "....##.......##......",
        "....##.......#######.",
        "....##........#######",
        "....##.............##",
        "....##.............##",
        "....##.............##",
        "....##.............##",
        "....##.......########",
        "....##.......#######.",
    };
    // clang-format on
    const auto isLetter = [&](int x, int y) {
        const int row = y - 10, column = x - 5;
        return row >= 0 && row < int(letters.size()) && column >= 0 && column < 21 && letters[row][column] == '#';
    };
    const QString difference = firstDifference(tile, [&](int x, int y) {
        if (x == 0 || y == 0)
            return 'K';
        if (x == 31 || y == 31)
            return 'W';
        if (isLetter(x, y))
            return 'W';
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (isLetter(x + dx, y + dy))
                    return 'C';
        return 'w';
    });
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPictures::cellCursorIsTheFace()
{
    const QCursor cursor = assets::cellCursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
    QCOMPARE(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), assets::image(Picture::O));
}

void TestPictures::iconIsTheBoard()
{
    const QIcon icon = assets::boardIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    QCOMPARE(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), assets::image(Picture::BoardIcon));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
