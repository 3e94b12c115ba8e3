// The Windows program's icon file (the cross build's tictactoe.ico, which
// windres puts into the .exe) must hold the desktop icons, pixel for pixel,
// at every size: each entry's colours and alpha as the PNG of its size
// shows them, and its AND mask transparent exactly where that PNG is, for
// whatever draws the icon without alpha.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include <algorithm>

class TestWindowsIcon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everySizeIsThere();
    void entryIsTheDesktopIcon_data();
    void entryIsTheDesktopIcon();

private:
    static QImage desktopIcon(int size);
    // The bit of the AND mask of the entry `index` for pixel (x, y):
    // true where the entry is transparent.
    bool maskBit(int index, int x, int y) const;

    QByteArray file;
    QList<int> fileSizes;  // entry sizes, in the file's order
};

namespace {

const QList<int> Sizes{TTT_ICON_SIZES};

quint32 little(const QByteArray &bytes, qsizetype at, int count)
{
    quint32 v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = v << 8 | static_cast<quint8>(bytes.at(at + i));
    return v;
}

}  // namespace

QImage TestWindowsIcon::desktopIcon(int size)
{
    return QImage(QStringLiteral(TTT_ICON_DIR "/tictactoe-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool TestWindowsIcon::maskBit(int index, int x, int y) const
{
    // ICONDIRENTRY: offset at 12; the entry: a 40-byte header (bits per
    // pixel at 14), a palette for 8 bits or fewer, the colour rows, then the
    // mask rows, every row padded to 32 bits, bottom row first.
    const qsizetype offset = little(file, 6 + 16 * index + 12, 4);
    const int n = fileSizes[index];
    const int bits = int(little(file, offset + 14, 2));
    const qsizetype palette = bits <= 8 ? (qsizetype(1) << bits) * 4 : 0;
    const qsizetype colourRowBytes = (qsizetype(n) * bits + 31) / 32 * 4;
    const qsizetype rowBytes = (n + 31) / 32 * 4;
    const qsizetype at = offset + 40 + palette + colourRowBytes * n + (n - 1 - y) * rowBytes + x / 8;
    return (static_cast<quint8>(file.at(at)) & (0x80 >> (x % 8))) != 0;
}

void TestWindowsIcon::initTestCase()
{
    QFile ico(QStringLiteral(TTT_WINDOWS_ICON));
    QVERIFY2(
        ico.open(QIODevice::ReadOnly),
        qPrintable(QStringLiteral("no %1: build the Windows program with scripts/windows.sh").arg(ico.fileName())));
    file = ico.readAll();
    QVERIFY(file.size() > 6);
    QCOMPARE(little(file, 2, 2), 1u);  // an icon, not a cursor
    const int count = int(little(file, 4, 2));
    QVERIFY(file.size() >= 6 + 16 * count);
    for (int i = 0; i < count; ++i) {
        const int width = static_cast<quint8>(file.at(6 + 16 * i));
        fileSizes << (width == 0 ? 256 : width);
    }
}

void TestWindowsIcon::everySizeIsThere()
{
    QList<int> sorted = fileSizes;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, Sizes);
}

// clang-format off
void TestWindowsIcon::entryIsTheDesktopIcon_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < fileSizes.size(); ++i)
        QTest::addRow("%d", fileSizes[i]) << i;
}
// clang-format on

void TestWindowsIcon::entryIsTheDesktopIcon()
{
    QFETCH(int, index);
    const int size = fileSizes[index];
    const QImage png = desktopIcon(size);
    QVERIFY2(!png.isNull(), qPrintable(QStringLiteral("no desktop icon at %1 px").arg(size)));

    QImageReader reader(QStringLiteral(TTT_WINDOWS_ICON), "ico");
    QVERIFY(reader.jumpToImage(index));
    const QImage entry = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY2(!entry.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(entry.size(), QSize(size, size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (entry.pixel(x, y) != png.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: .ico %3, desktop icon %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(entry.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(png.pixel(x, y), 8, 16, QLatin1Char('0'))));
            }
            const bool transparent = qAlpha(png.pixel(x, y)) == 0;
            if (maskBit(index, x, y) != transparent) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: the mask says %3, the desktop icon is %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(transparent ? "drawn" : "transparent")
                                     .arg(transparent ? "transparent" : "drawn")));
            }
        }
    }
}

QTEST_MAIN(TestWindowsIcon)
#include "tst_windows_icon.moc"
