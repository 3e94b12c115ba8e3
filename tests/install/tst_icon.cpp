// The desktop icon written at build time must be the window's own icon,
// pixel for pixel, transparency included.
#include "assets/pictures.h"

#include <QIcon>
#include <QImage>
#include <QtTest>

class TstIcon : public QObject
{
    Q_OBJECT

private slots:
    void desktopIconIsTheWindowIcon();
};

void TstIcon::desktopIconIsTheWindowIcon()
{
    QImage desktop(QStringLiteral(TTT_ICON_PNG));
    QVERIFY2(!desktop.isNull(), "cannot read " TTT_ICON_PNG);
    QCOMPARE(desktop.size(), QSize(32, 32));
    QVERIFY(desktop.hasAlphaChannel());

    // Premultiplied, every fully transparent pixel reads as 0 whatever
    // colour it nominally had.
    const QImage window = assets::boardIcon().pixmap(32, 32).toImage()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    desktop = desktop.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(window.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (desktop.pixel(x, y) != window.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: desktop icon %3, window icon %4")
                                     .arg(x).arg(y)
                                     .arg(desktop.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(window.pixel(x, y), 8, 16, QLatin1Char('0'))));
            }
        }
    }
}

QTEST_MAIN(TstIcon)
#include "tst_icon.moc"
