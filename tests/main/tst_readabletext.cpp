// Window text under any colour scheme: the scheme's colour where it reads on
// the fixed grounds, black where it does not, and the borders drawn in the
// window text follow the colour chosen.
#include "game/random_source.h"
#include "ui/colours.h"
#include "ui/dialogs/jtinfo.h"
#include "ui/main/tttmain.h"
#include "ui/readabletext.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

namespace {

constexpr QColor Black = ui::qColor(design::colours::Black);
constexpr QColor LightGrey = ui::qColor(design::colours::LightGrey);
constexpr QColor Grey = ui::qColor(design::colours::DarkGrey);

QPalette scheme(const QColor &windowText)
{
    // A scheme's text roles go together, as in a dark desktop theme.
    QPalette palette = QApplication::style()->standardPalette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, windowText);
    return palette;
}

}  // namespace

class TestReadableText : public QObject {
    Q_OBJECT

private slots:
    void init() { defaultPalette_ = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(defaultPalette_); }

    void contrastFollowsTheGuidelines()
    {
        // Reference figures: black on white is 21 : 1, and #767676 is the
        // lightest grey that reaches 4.5 : 1 on white.
        QCOMPARE(qRound(ui::contrastRatio(Black, Qt::white) * 100), 2100);
        QCOMPARE(qRound(ui::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) * 100), 454);
        QCOMPARE(qRound(ui::contrastRatio(Qt::white, QColor(0x77, 0x77, 0x77)) * 100), 448);
        QCOMPARE(ui::contrastRatio(Qt::white, Black), ui::contrastRatio(Black, Qt::white));
    }

    void windowText_data()
    {
        QTest::addColumn<QColor>("schemeText");
        QTest::addColumn<QColor>("mainText");   // on the main window's light grey
        QTest::addColumn<QColor>("aboutText");  // on the about window's grey
        const QColor navy(0, 0, 128), darkNavy(0, 0, 64), darkGrey(64, 64, 64);
        QTest::newRow("light scheme: black kept") << Black << Black << Black;
        QTest::newRow("dark scheme: near-white text replaced") << QColor(0xee, 0xee, 0xec) << Black << Black;
        QTest::newRow("high contrast, white on black: replaced") << QColor(Qt::white) << Black << Black;
        QTest::newRow("high contrast, yellow on black: replaced") << QColor(Qt::yellow) << Black << Black;
        // 4.9 : 1 on the grey.
        QTest::newRow("dark navy reads on both greys: kept") << darkNavy << darkNavy << darkNavy;
        // 8.8 : 1 on the light grey, 4.0 : 1 on the grey.
        QTest::newRow("navy: kept on light grey only") << navy << navy << Black;
        // 5.7 : 1 on the light grey, 2.0 : 1 on the grey.
        QTest::newRow("dark grey: kept on light grey only") << darkGrey << darkGrey << Black;
        // 4.2 : 1 on the light grey, just short.
        QTest::newRow("grey 83: replaced") << QColor(83, 83, 83) << Black << Black;
    }

    void windowText()
    {
        QFETCH(QColor, schemeText);
        QFETCH(QColor, mainText);
        QFETCH(QColor, aboutText);
        QApplication::setPalette(scheme(schemeText));

        ui::TttMain main(std::make_unique<game::ClockRandomSource>());
        for (const char *name : {"Label1", "Label2", "Label3"}) {
            auto *caption = main.findChild<QLabel *>(QString::fromLatin1(name));
            QVERIFY(caption);
            QCOMPARE(caption->palette().color(QPalette::Active, QPalette::WindowText), mainText);
            QCOMPARE(caption->palette().color(QPalette::Inactive, QPalette::WindowText), mainText);
        }
        // The pixels: a cell's border, a counter's border, and the "Human"
        // caption, drawn in the colour chosen (and its blends with the
        // ground at the glyphs' edges, never lighter than the ground).
        const QImage shot = main.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect cell = main.findChild<QWidget *>(QStringLiteral("T(5)"))->geometry();
        const QRect counter = main.findChild<QWidget *>(QStringLiteral("PU"))->geometry();
        QCOMPARE(shot.pixelColor(cell.topLeft() + QPoint(5, 0)), mainText);
        QCOMPARE(shot.pixelColor(counter.bottomLeft() + QPoint(5, 0)), mainText);
        const QRect human = main.findChild<QWidget *>(QStringLiteral("Label2"))->geometry();
        int textPixels = 0;
        for (int y = human.top(); y <= human.bottom(); ++y)
            for (int x = human.left(); x <= human.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                textPixels += c == mainText;
                QVERIFY2(ui::relativeLuminance(c) <= ui::relativeLuminance(LightGrey), qPrintable(c.name()));
            }
        QVERIFY(textPixels > 20);
        // The menu bar's "Game" on the same light grey: its darkest pixels
        // stand out from it.
        const QImage bar = main.menuBar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QColor darkest = LightGrey;
        for (int y = 0; y < bar.height(); ++y)
            for (int x = 0; x < bar.width(); ++x)
                if (ui::relativeLuminance(bar.pixelColor(x, y)) < ui::relativeLuminance(darkest))
                    darkest = bar.pixelColor(x, y);
        QVERIFY2(ui::contrastRatio(darkest, LightGrey) >= 4.5, qPrintable(darkest.name()));

        ui::JTInfo about;
        for (const char *name : {"Titolo2", "Titolo3"})
            QCOMPARE(about.findChild<QLabel *>(QString::fromLatin1(name))->palette().color(QPalette::WindowText),
                     aboutText);
    }

private:
    QPalette defaultPalette_;
};

QTEST_MAIN(TestReadableText)
#include "tst_readabletext.moc"
