// The desktop icons written at build time must be the window's own icon,
// pixel for pixel, transparency included: the 32-pixel one is the icon
// itself, larger ones are whole-pixel enlargements or the icon centred on a
// transparent canvas, smaller ones the icon with whole lines left out
// that still shows the board's frame, grid and marks.
#include "assets/icon_reductions.h"
#include "assets/pictures.h"

#include <QIcon>
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <optional>

class TestIcon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everySizeIsWritten();
    void desktopIconIsTheWindowIcon_data();
    void desktopIconIsTheWindowIcon();
    void reductionLeavesOutWholeLines_data();
    void reductionLeavesOutWholeLines();

private:
    static QImage desktopIcon(int size);
    // The icon pixel that pixel (x, y) of the file shows, or nothing where
    // the file must be transparent.
    using Source = std::function<std::optional<QPoint>(int x, int y)>;
    // Where the file differs from what source() says, a description of the
    // first difference; otherwise an empty string.
    QString difference(const QImage &file, const Source &source) const;

    QImage window;
};

namespace {

constexpr int IconSize = 32;
const QList<int> Sizes{TTT_ICON_SIZES};

}  // namespace

QImage TestIcon::desktopIcon(int size)
{
    const QString name = QStringLiteral(TTT_ICON_DIR "/tictactoe-%1.png").arg(size);
    QImage image(name);
    if (image.isNull())
        return image;
    // Premultiplied, every fully transparent pixel reads as 0 whatever
    // colour it nominally had.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString TestIcon::difference(const QImage &file, const Source &source) const
{
    for (int y = 0; y < file.height(); ++y) {
        for (int x = 0; x < file.width(); ++x) {
            const std::optional<QPoint> from = source(x, y);
            const QRgb want = from ? window.pixel(*from) : 0;
            if (file.pixel(x, y) != want) {
                return QStringLiteral("pixel %1,%2: desktop icon %3, window icon %4")
                    .arg(x)
                    .arg(y)
                    .arg(file.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(want, 8, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

void TestIcon::initTestCase()
{
    window =
        assets::boardIcon().pixmap(IconSize, IconSize).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(window.size(), QSize(IconSize, IconSize));
}

void TestIcon::everySizeIsWritten()
{
    // The sizes no desktop does without: hicolor's base size, 48, and the
    // 64 and 128 that software centres cache.
    for (int size : {48, 64, 128})
        QVERIFY2(Sizes.contains(size), qPrintable(QStringLiteral("no %1 px icon").arg(size)));
    for (int size : Sizes) {
        const QImage file = desktopIcon(size);
        QVERIFY2(!file.isNull(), qPrintable(QStringLiteral("cannot read the %1 px icon").arg(size)));
        QCOMPARE(file.size(), QSize(size, size));
        QVERIFY(file.hasAlphaChannel());
    }
}

// clang-format off
void TestIcon::desktopIconIsTheWindowIcon_data()
{
    QTest::addColumn<int>("size");
    for (int size : Sizes) {
        if (size >= IconSize)
            QTest::addRow("%d", size) << size;
    }
}
// clang-format on

void TestIcon::desktopIconIsTheWindowIcon()
{
    QFETCH(int, size);
    const QImage file = desktopIcon(size);
    QVERIFY(!file.isNull());

    Source source;
    if (size % IconSize == 0) {
        // Each pixel of the icon becomes a k x k square (k = 1 at 32).
        const int k = size / IconSize;
        source = [k](int x, int y) { return std::optional<QPoint>({x / k, y / k}); };
    } else {
        // The icon itself in the middle, transparent around it.
        const int margin = (size - IconSize) / 2;
        source = [margin](int x, int y) {
            const QPoint p(x - margin, y - margin);
            return QRect(0, 0, IconSize, IconSize).contains(p) ? std::optional<QPoint>(p) : std::nullopt;
        };
    }
    const QString diff = difference(file, source);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// clang-format off
void TestIcon::reductionLeavesOutWholeLines_data()
{
    QTest::addColumn<int>("size");
    for (int size : Sizes) {
        if (size < IconSize)
            QTest::addRow("%d", size) << size;
    }
}
// clang-format on

void TestIcon::reductionLeavesOutWholeLines()
{
    QFETCH(int, size);
    const QImage file = desktopIcon(size);
    QVERIFY(!file.isNull());

    const auto reduction = std::find_if(assets::IconReductions.begin(), assets::IconReductions.end(),
                                        [size](const assets::IconReduction &r) { return r.size == size; });
    QVERIFY2(reduction != assets::IconReductions.end(), "no reduction for this size");
    const QList<int> columns(reduction->columns.begin(), reduction->columns.begin() + size);
    const QList<int> rows(reduction->rows.begin(), reduction->rows.begin() + size);

    // The file is the window icon with the other lines left out.
    const QString diff = difference(file, [&](int x, int y) { return std::optional<QPoint>({columns[x], rows[y]}); });
    QVERIFY2(diff.isEmpty(), qPrintable(diff));

    // What is left is still the board: its frame and grid lines (columns 1,
    // 10, 18, 27; rows 2, 11, 19, 28) and at least 3 of the 5 lines of every
    // mark (columns from 4, 12, 20; rows from 5, 13, 21), so each X and O
    // keeps its shape.
    for (int c : {1, 10, 18, 27})
        QVERIFY2(columns.contains(c), qPrintable(QStringLiteral("column %1 left out").arg(c)));
    for (int r : {2, 11, 19, 28})
        QVERIFY2(rows.contains(r), qPrintable(QStringLiteral("row %1 left out").arg(r)));
    const auto kept = [](const QList<int> &lines, int first) {
        return std::count_if(lines.begin(), lines.end(), [first](int l) { return l >= first && l < first + 5; });
    };
    for (int first : {4, 12, 20}) {
        QVERIFY2(kept(columns, first) >= 3, qPrintable(QStringLiteral("mark columns from %1").arg(first)));
        QVERIFY2(kept(rows, first + 1) >= 3, qPrintable(QStringLiteral("mark rows from %1").arg(first + 1)));
    }
}

QTEST_MAIN(TestIcon)
#include "tst_icon.moc"
