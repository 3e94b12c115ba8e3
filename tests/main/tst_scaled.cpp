// On a screen scaled by two (run with QT_SCALE_FACTOR=2) the window is
// exactly twice as large and its pictures are enlarged pixel for pixel,
// without blur.
#include "window_fixture.h"

#include <QMenuBar>
#include <QTest>

class TestScaled : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(testwindow::strayWindows(), QString()); }
    void twiceAsLarge();
};

void TestScaled::twiceAsLarge()
{
    testwindow::Window w;
    w.random->script = "5";
    QVERIFY(w.showExposed());
    QCOMPARE(w.main.devicePixelRatioF(), 2.0);
    QCOMPARE(w.main.centralWidget()->size(), QSize(271, 287));

    w.start();
    w.clickCell(1);
    const QImage shot = w.main.centralWidget()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shot.size(), QSize(542, 574));

    // Each picture pixel becomes a 2 x 2 block of the same colour: Picture2's
    // BoardIcon at 116, 236 and the O on cell 1, whose inner area starts at
    // 161, 49 (31 x 31 pixels of the picture show there).
    const struct {
        QPoint at;
        assets::Picture picture;
        int shown;
    } checks[] = {{{116, 236}, assets::Picture::BoardIcon, 32}, {{161, 49}, assets::Picture::O, 31}};
    for (const auto &c : checks) {
        const QImage src = assets::image(c.picture).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < c.shown; ++y) {
            for (int x = 0; x < c.shown; ++x) {
                const QRgb p = src.pixel(x, y);
                if (qAlpha(p) == 0)
                    continue;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        QVERIFY2(
                            shot.pixel(2 * (c.at.x() + x) + dx, 2 * (c.at.y() + y) + dy) == p,
                            qPrintable(QStringLiteral("picture %1 at %2, %3: %4 instead of %5")
                                           .arg(int(c.picture))
                                           .arg(x)
                                           .arg(y)
                                           .arg(shot.pixel(2 * (c.at.x() + x) + dx, 2 * (c.at.y() + y) + dy), 0, 16)
                                           .arg(p, 0, 16)));
            }
        }
    }
}

QTEST_MAIN(TestScaled)
#include "tst_scaled.moc"
