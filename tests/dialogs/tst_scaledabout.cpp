// On a screen scaled by a whole number (run with QT_SCALE_FACTOR=2 or 3) the
// about window's icon is enlarged pixel for pixel, without blur, both its
// check mark and the lettering it shows while pressed; and the help and
// about windows, whose places lie partly off such a screen, are moved onto
// it the least distance (the offscreen platform's screen is 800 x 800).
#include "assets/pictures.h"
#include "dialog_checks.h"
#include "ui/dialogs/jtinfo.h"
#include "ui/dialogs/tttaiuto.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <iterator>

using ui::JTInfo;
using ui::TttAiuto;

class TestScaledAbout : public QObject {
    Q_OBJECT

private slots:
    void iconStaysSharp_data();
    void iconStaysSharp();
    void windowsStayOnScreen();
};

// clang-format off
void TestScaledAbout::iconStaysSharp_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<int>("picture");
    QTest::newRow("check mark") << false << int(assets::Picture::CheckMark);
    QTest::newRow("lettering while pressed") << true << int(assets::Picture::Lettering);
}
// clang-format on

void TestScaledAbout::iconStaysSharp()
{
    QFETCH(bool, pressed);
    QFETCH(int, picture);
    JTInfo about;
    dialogchecks::showActive(about);
    auto *icon = about.findChild<QLabel *>(QStringLiteral("JTIcona"));
    QVERIFY(icon);
    const int scale = qRound(icon->devicePixelRatioF());
    QVERIFY2(scale >= 2 && scale == icon->devicePixelRatioF(), "run on a screen scaled by 2 or 3");
    if (pressed)
        QTest::mousePress(icon, Qt::LeftButton, {}, QPoint(5, 5));

    const QImage shot = icon->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shot.size(), QSize(32, 33) * scale);
    // Each picture pixel becomes a scale x scale block of its own colour.
    const QImage src = assets::image(assets::Picture(picture)).convertToFormat(QImage::Format_ARGB32);
    int wrong = 0;
    QString first;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = src.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    const QRgb shown = shot.pixel(scale * x + dx, scale * y + dy);
                    if (shown != p && wrong++ == 0)
                        first =
                            QStringLiteral("%1, %2: %3 instead of %4").arg(x).arg(y).arg(shown, 8, 16).arg(p, 8, 16);
                }
            }
        }
    }
    QVERIFY2(wrong == 0,
             qPrintable(QStringLiteral("%1 device pixels off, first at picture pixel %2").arg(wrong).arg(first)));
    if (pressed)
        QTest::mouseRelease(icon, Qt::LeftButton, {}, QPoint(5, 5));
}

void TestScaledAbout::windowsStayOnScreen()
{
    TttAiuto help;
    JTInfo about;
    // Moved the least distance: scaled by 2 (a screen of 400 x 400) the help
    // window (426 x 304, placed at 114, 93) is wider than the screen and goes
    // to its left edge, the about window (337 x 143, at 155, 145) against its
    // right edge; scaled by 3 (267 x 267) both go to the left edge, and the
    // about window up against the bottom edge.
    const struct {
        int scale;
        QPoint help;
        QPoint about;
    } places[] = {{2, {0, 93}, {63, 145}}, {3, {0, 0}, {0, 124}}};
    const int scale = qRound(help.devicePixelRatioF());
    const auto *expected =
        std::find_if(std::begin(places), std::end(places), [&](const auto &p) { return p.scale == scale; });
    QVERIFY2(expected != std::end(places), "run on a screen scaled by 2 or 3");
    for (QWidget *window : {static_cast<QWidget *>(&help), static_cast<QWidget *>(&about)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->pos(), window == &help ? expected->help : expected->about);
        // The frame's place with the inside area's size (the frame's own size
        // is not known before the window shows), or its top-left part when
        // that is larger than the screen.
        const QRect screen = window->screen()->availableGeometry();
        const QRect fitting(window->pos(), window->size().boundedTo(screen.size()));
        QVERIFY2(screen.contains(fitting), qPrintable(QStringLiteral("%1 at %2, %3 (%4 x %5) on a screen of %6 x %7")
                                                          .arg(window->objectName())
                                                          .arg(window->x())
                                                          .arg(window->y())
                                                          .arg(window->width())
                                                          .arg(window->height())
                                                          .arg(screen.width())
                                                          .arg(screen.height())));
        window->hide();
    }
}

QTEST_MAIN(TestScaledAbout)
#include "tst_scaledabout.moc"
