// The desktop icons written at build time must be the window's own icon,
// pixel for pixel, transparency included: the 32-pixel one is the icon
// itself, larger ones are whole-pixel enlargements or the icon centred on a
// transparent canvas, smaller ones keep whole columns and rows of it.
#include "assets/pictures.h"

#include <QIcon>
#include <QImage>
#include <QtTest>

#include <functional>
#include <optional>

class TstIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everySizeIsWritten();
    void desktopIconIsTheWindowIcon_data();
    void desktopIconIsTheWindowIcon();
    void reductionKeepsWholePixelsAndTheGrid_data();
    void reductionKeepsWholePixelsAndTheGrid();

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

} // namespace

QImage TstIcon::desktopIcon(int size)
{
    const QString name = QStringLiteral(TTT_ICON_DIR "/tictactoe-%1.png").arg(size);
    QImage image(name);
    if (image.isNull())
        return image;
    // Premultiplied, every fully transparent pixel reads as 0 whatever
    // colour it nominally had.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString TstIcon::difference(const QImage &file, const Source &source) const
{
    for (int y = 0; y < file.height(); ++y) {
        for (int x = 0; x < file.width(); ++x) {
            const std::optional<QPoint> from = source(x, y);
            const QRgb want = from ? window.pixel(*from) : 0;
            if (file.pixel(x, y) != want) {
                return QStringLiteral("pixel %1,%2: desktop icon %3, window icon %4")
                    .arg(x).arg(y)
                    .arg(file.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(want, 8, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

void TstIcon::initTestCase()
{
    window = assets::boardIcon().pixmap(IconSize, IconSize).toImage()
                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(window.size(), QSize(IconSize, IconSize));
}

void TstIcon::everySizeIsWritten()
{
    // The sizes that launchers, docks and software centres look up; the
    // software centres want at least 64.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(Sizes.contains(size), qPrintable(QStringLiteral("no %1 px icon").arg(size)));
    for (int size : Sizes) {
        const QImage file = desktopIcon(size);
        QVERIFY2(!file.isNull(), qPrintable(QStringLiteral("cannot read the %1 px icon").arg(size)));
        QCOMPARE(file.size(), QSize(size, size));
        QVERIFY(file.hasAlphaChannel());
    }
}

void TstIcon::desktopIconIsTheWindowIcon_data()
{
    QTest::addColumn<int>("size");
    for (int size : Sizes) {
        if (size >= IconSize)
            QTest::addRow("%d", size) << size;
    }
}

void TstIcon::desktopIconIsTheWindowIcon()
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
            return QRect(0, 0, IconSize, IconSize).contains(p) ? std::optional<QPoint>(p)
                                                              : std::nullopt;
        };
    }
    const QString diff = difference(file, source);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TstIcon::reductionKeepsWholePixelsAndTheGrid_data()
{
    QTest::addColumn<int>("size");
    for (int size : Sizes) {
        if (size < IconSize)
            QTest::addRow("%d", size) << size;
    }
}

void TstIcon::reductionKeepsWholePixelsAndTheGrid()
{
    QFETCH(int, size);
    const QImage file = desktopIcon(size);
    QVERIFY(!file.isNull());

    // Column x of the file stands for icon columns [x*32/size,
    // (x+1)*32/size); a whole-pixel reduction shows one of them, the same
    // offset into the span for every column: (x*32 + phase)/size with
    // phase < 32. Rows likewise, with their own phase. Look for the phases
    // that give the file.
    const auto pick = [size](int d, int phase) { return (d * IconSize + phase) / size; };
    std::optional<QPoint> phases;
    for (int py = 0; py < IconSize && !phases; ++py) {
        for (int px = 0; px < IconSize && !phases; ++px) {
            const Source source = [&](int x, int y) {
                return std::optional<QPoint>({pick(x, px), pick(y, py)});
            };
            if (difference(file, source).isEmpty())
                phases = QPoint(px, py);
        }
    }
    QVERIFY2(phases, "the icon is not a whole-pixel reduction of the window icon");

    // The board's grid lines (columns 10 and 18, rows 11 and 19) survive.
    QList<int> columns;
    QList<int> rows;
    for (int d = 0; d < size; ++d) {
        columns << pick(d, phases->x());
        rows << pick(d, phases->y());
    }
    for (int c : {10, 18})
        QVERIFY2(columns.contains(c), qPrintable(QStringLiteral("grid column %1 dropped").arg(c)));
    for (int r : {11, 19})
        QVERIFY2(rows.contains(r), qPrintable(QStringLiteral("grid row %1 dropped").arg(r)));
}

QTEST_MAIN(TstIcon)
#include "tst_icon.moc"
