// Tests of the about window: its frame, layout and captions, the signature
// printed while a mouse button is held on the icon, and the keys that close it.
#include "assets/pictures.h"
#include "dialog_checks.h"
#include "tests/image_difference.h"
#include "ui/dialogs/jtinfo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

using ui::JTInfo;

namespace {

// The signature's colour, which the pixel counts search for both to prove that the signature is
// there and to prove that it has gone.
const QColor Cyan(0, 255, 255);
const QColor White(255, 255, 255);
const QColor DarkOlive(64, 64, 0);
// The leading space belongs to the text: printedLines() is compared with it exactly, and it adds
// to the width measured for the pixel check.
const QString Signature = QStringLiteral(" Ostvu#Pelk");

// The name must be the object name of a QLabel inside the window: findChild gives null for
// anything else, and the callers use the result at once.
QLabel *label(JTInfo &about, const char *name)
{
    return about.findChild<QLabel *>(QString::fromLatin1(name));
}
QLabel *icon(JTInfo &about)
{
    return label(about, "JTIcona");
}
QPushButton *okButton(JTInfo &about)
{
    return about.findChild<QPushButton *>(QStringLiteral("btn_OK"));
}

// Compares the pixmap the label holds, not what has been painted, so it needs no wait after a
// press or release. Both sides are converted because QImage counts images of different formats as
// unequal even when their pixels look the same.
bool shows(QLabel *box, assets::Picture picture)
{
    return box->pixmap().toImage().convertToFormat(QImage::Format_ARGB32)
           == assets::image(picture).convertToFormat(QImage::Format_ARGB32);
}

// Squared distance in RGB space. The root is left out because the results are only compared with
// one another; the largest possible value, 3 x 255 x 255 = 195075, fits an int.
int distance(const QColor &a, const QColor &b)
{
    const int r = a.red() - b.red(), g = a.green() - b.green(), bl = a.blue() - b.blue();
    return r * r + g * g + bl * bl;
}

// Pixels in `area`, leaving out those in `skipped`, that are nearer to
// `colour` than to `background`: smoothed text edges count as well.
int countPixels(const QImage &image, const QColor &colour, const QRect &area, const QRect &skipped = {},
                const QColor &background = QColor(128, 128, 128))
{
    int count = 0;
    // Clipping keeps pixelColor() within the image. An area wholly outside gives an empty
    // rectangle, whose bottom lies above its top, so the loops don't run and the count is 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The condition adds 1 or 0, and a tie isn't counted. With cyan on grey 128, an edge
            // pixel of (64, 192, 192) lies 12034 from cyan and 12288 from the grey, so it counts.
            // The default `skipped` is a null rectangle, which contains no point.
            count += distance(pixel, colour) < distance(pixel, background) && !skipped.contains(x, y);
        }
    return count;
}

// What the screen shows of `window`: what was last painted there. A change
// reaches it only through a repaint, which grab() would force.
QImage onScreen(QWidget &window)
{
    return window.screen()->grabWindow(window.winId()).toImage();
}

using testimage::firstDifference;

// One press's block: four empty lines from `firstLine` on, then the signature.
QList<JTInfo::PrintedLine> block(int firstLine, int lineHeight)
{
    QList<JTInfo::PrintedLine> lines;
    for (int i = 0; i < 4; ++i)
        lines.append({QPoint(0, (firstLine + i) * lineHeight), QString()});
    // For block(5, h) the empty lines lie at 5h to 8h and the signature at 9h, so the next free
    // line is 10h, the position expected after two presses.
    lines.append({QPoint(0, (firstLine + 4) * lineHeight), Signature});
    return lines;
}

}  // namespace

// Qt Test finds the private slots by itself: one ending in _data supplies the rows for its
// namesake, and cleanup() runs after each test function and each data row. The tests share no
// window; they build their own as a local, which is destroyed before cleanup() looks.
class TestJTInfo : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void windowSettings();
    void geometry_data();
    void geometry();
    void fonts_data();
    void fonts();
    void iconAtTopLeftOverOlive();
    void captions();
    void captionsFitAndKeepTheirColours();

    void iconPressAndRelease_data();
    void iconPressAndRelease();
    void secondButtonPrintsBelowFirst();
    void quickSecondPressPrintsToo();

    void keys_data();
    void keys();
    void closeBoxCloses();
    void repeatedOpeningsStartAtRestAndLeaveNoWindow();
};

// topLevelWidgets() lists hidden windows too, so a window that was closed but never destroyed
// fails here as well as one still showing.
void TestJTInfo::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestJTInfo::windowSettings()
{
    dialogchecks::checkFrame<JTInfo>(QStringLiteral("About"), QSize(337, 143), QPoint(155, 145));
    // A failed check returns only from the function it stands in, so after a failure inside the
    // helper the test has to stop by itself.
    if (QTest::currentTestFailed())
        return;

    JTInfo about;
    QCOMPARE(about.palette().color(QPalette::Window), QColor(128, 128, 128));
    QCOMPARE(about.palette().color(QPalette::WindowText), Cyan);
    QCOMPARE(about.font().pointSizeF(), 9.75);
    QVERIFY(about.font().bold());
    QCOMPARE(about.cursor().shape(), Qt::ForbiddenCursor);
    // A child without a cursor of its own reports its parent's, here the forbidden sign, so these
    // two checks pass only if the icon and the button set the arrow themselves.
    QCOMPARE(icon(about)->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(okButton(about)->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(okButton(about)->text(), QStringLiteral("&OK"));
    // An auto-default button in a QDialog can answer Enter pressed elsewhere in the dialog, while
    // keys() expects Enter on the icon to leave the window open.
    QVERIFY(!okButton(about)->isDefault());
    QVERIFY(!okButton(about)->autoDefault());

    // The icon comes first in the tab order, the button second.
    dialogchecks::showActive(about);
    // focusWidget() needs an active window, hence showActive() first. Nothing in the test sets the
    // focus, so the icon has to receive it from the window's own order.
    QCOMPARE(QApplication::focusWidget(), icon(about));
    QTest::keyClick(icon(about), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), okButton(about));
}

// clang-format off
void TestJTInfo::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");

    // The box is one row higher than the 32 x 32 picture. That extra row is the olive strip which
    // iconAtTopLeftOverOlive() checks and the last row of iconPressAndRelease_data() presses.
    QTest::newRow("JTIcona") << "JTIcona" << QRect(16, 10, 32, 33);
    QTest::newRow("btn_OK") << "btn_OK" << QRect(136, 103, 72, 24);
    QTest::newRow("Titolo1") << "Titolo1" << QRect(56, 20, 225, 17);
    QTest::newRow("Titolo2") << "Titolo2" << QRect(88, 47, 169, 15);
    QTest::newRow("Titolo3") << "Titolo3" << QRect(88, 75, 169, 15);
}
// clang-format on

void TestJTInfo::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);

    JTInfo about;
    // The window is shown before measuring because isVisible() is true for a child only while its
    // window is shown, and because a layout may move children at that moment.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *control = about.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), rect);
    QVERIFY(control->isVisible());
}

// clang-format off
void TestJTInfo::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    QTest::newRow("Titolo1") << "Titolo1" << 9.75 << true << false;
    // The window's own font is bold, and children inherit it, so this row proves that the caption
    // turns bold off for itself.
    QTest::newRow("Titolo2, the release") << "Titolo2" << 8.25 << false << true;
    QTest::newRow("Titolo3") << "Titolo3" << 8.25 << true << false;
    QTest::newRow("btn_OK") << "btn_OK" << 8.25 << true << false;
}
// clang-format on

// Each caption's font as drawn: the face that the system found for it.
void TestJTInfo::fonts()
{
    QFETCH(QString, name);
    QFETCH(qreal, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    JTInfo about;
    auto *control = about.findChild<QWidget *>(name);
    QVERIFY(control);
    const QFontInfo drawn(control->font());
    // The size comes from the font asked for, the style from the font found: if the system lacked
    // a bold or italic face, only QFontInfo would tell.
    QCOMPARE(control->font().pointSizeF(), pointSize);
    QCOMPARE(drawn.bold(), bold);
    QCOMPARE(drawn.italic(), italic);
}

void TestJTInfo::iconAtTopLeftOverOlive()
{
    JTInfo about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // grab() renders the label afresh, so this tests its painting and not just the pixmap it
    // holds. The 32 x 32 copy matches the picture only at a device pixel ratio of 1, where widget
    // coordinates and image pixels coincide.
    const QImage drawn = icon(about)->grab().toImage();
    const QImage picture = assets::image(assets::Picture::CheckMark);
    QCOMPARE(drawn.copy(0, 0, 32, 32).convertToFormat(QImage::Format_ARGB32),
             picture.convertToFormat(QImage::Format_ARGB32));
    // Row 32 is the last of the box's 33 rows and lies below the picture, so it shows the label's
    // own ground.
    for (int x = 0; x < 32; ++x)
        QCOMPARE(drawn.pixelColor(x, 32), DarkOlive);
    // A screen reader names the picture, pressed or not.
    QCOMPARE(icon(about)->accessibleName(), QStringLiteral("Check-mark icon"));
}

void TestJTInfo::captions()
{
    JTInfo about;
    // Two captions stay empty until setTitles() fills them, in the order of its arguments; the
    // third has its text from construction.
    QCOMPARE(label(about, "Titolo1")->text(), QString());
    QCOMPARE(label(about, "Titolo2")->text(), QString());
    QCOMPARE(label(about, "Titolo3")->text(), QStringLiteral("Tarvessa s.a.s."));

    about.setTitles(QStringLiteral("Tic Tac Toe for Windows 95"), QStringLiteral("Release 1.00 - 1998"));
    QCOMPARE(label(about, "Titolo1")->text(), QStringLiteral("Tic Tac Toe for Windows 95"));
    QCOMPARE(label(about, "Titolo2")->text(), QStringLiteral("Release 1.00 - 1998"));
}

void TestJTInfo::captionsFitAndKeepTheirColours()
{
    JTInfo about;
    about.setTitles(QStringLiteral("Tic Tac Toe for Windows 95"), QStringLiteral("Release 1.00 - 1998"));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The whole window is grabbed, so each caption's geometry(), which is relative to its parent,
    // can serve directly as the area to count in.
    const QImage window = about.grab().toImage();
    // Taken from the application's palette on purpose: the window's own WindowText is cyan, and a
    // caption that inherited it would fail the last check in the loop.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);

    struct Title {
        const char *name;
        QColor text;
    };
    for (const Title &title : {Title{"Titolo1", White}, Title{"Titolo2", windowText}, Title{"Titolo3", windowText}}) {
        QLabel *caption = label(about, title.name);
        // A caption too large for its label would be drawn cut off, and the pixel count below
        // would still find the part that shows, so the size is checked separately.
        const QRect needed = QFontMetrics(caption->font()).boundingRect(caption->text());
        QVERIFY2(needed.width() <= caption->width(), title.name);
        QVERIFY2(QFontMetrics(caption->font()).height() <= caption->height(), title.name);
        QVERIFY2(countPixels(window, title.text, caption->geometry()) > 0, title.name);
        // The window's cyan is for the signature only.
        QVERIFY2(countPixels(window, Cyan, caption->geometry()) == 0, title.name);
    }
}

// clang-format off
void TestJTInfo::iconPressAndRelease_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QPoint>("pos");

    const Qt::KeyboardModifiers none;
    QTest::newRow("left") << Qt::LeftButton << none << QPoint(16, 16);
    QTest::newRow("right") << Qt::RightButton << none << QPoint(16, 16);
    QTest::newRow("middle") << Qt::MiddleButton << none << QPoint(16, 16);
    // From here the presses move to the corners. In a box of 32 x 33, (31, 32) is the very last
    // pixel, so the strip below the picture must react as well.
    QTest::newRow("left with Shift") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(0, 0);
    QTest::newRow("left with Ctrl") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << QPoint(31, 0);
    QTest::newRow("left with Alt") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::AltModifier) << QPoint(0, 31);
    QTest::newRow("right with all three, on the olive strip")
            << Qt::RightButton << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << QPoint(31, 32);
}
// clang-format on

void TestJTInfo::iconPressAndRelease()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, pos);

    JTInfo about;
    dialogchecks::showActive(about);
    QLabel *box = icon(about);
    const int lineHeight = QFontMetrics(about.font()).lineSpacing();
    QVERIFY(lineHeight > 0);
    // The signature's line must lie within the window.
    QVERIFY(5 * lineHeight <= about.height());
    // The fifth line, at index 4, after the four empty ones. With a line height of 16 it covers
    // rows 64 to 79.
    const QRect signatureLine(0, 4 * lineHeight, about.width(), lineHeight);

    QTest::mousePress(box, button, modifiers, pos);
    QVERIFY(shows(box, assets::Picture::Lettering));
    QCOMPARE(about.printedLines(), block(0, lineHeight));
    QCOMPARE(about.printPosition(), QPoint(0, 5 * lineHeight));
    // The printed lines change during the press, but their painting waits for a paint event. The
    // macro keeps the event loop running until the cyan appears or two seconds have passed.
    QTRY_VERIFY_WITH_TIMEOUT(countPixels(onScreen(about), Cyan, signatureLine) > 0, 2000);
    // Pixel for pixel: the signature in the window's font and cyan on its
    // grey, from the left edge, its baseline one ascent below the line's top.
    const QFontMetrics metrics(about.font());
    const QRect signatureText(0, 4 * lineHeight, metrics.horizontalAdvance(Signature), lineHeight);
    QImage expected(signatureText.size(), QImage::Format_RGB32);
    // The ground must be the window's grey before the text is drawn: smoothed edges blend with
    // what lies beneath, so another ground would give other edge pixels.
    expected.fill(QColor(128, 128, 128));
    QPainter painter(&expected);
    painter.setFont(about.font());
    painter.setPen(Cyan);
    painter.drawText(QPoint(0, metrics.ascent()), Signature);
    painter.end();
    // Both images are in RGB32, which carries no transparency, so only colours can differ. An
    // empty result means that they agree.
    const QString difference =
        firstDifference(onScreen(about).copy(signatureText).convertToFormat(QImage::Format_RGB32), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("signature pixel %1").arg(difference)));
    // Nothing cyan above the signature's line but the lettering in the icon.
    QCOMPARE(countPixels(onScreen(about), Cyan, QRect(0, 0, about.width(), 4 * lineHeight), box->geometry()), 0);
    QVERIFY(about.isVisible());

    QTest::mouseRelease(box, button, modifiers, pos);
    QVERIFY(shows(box, assets::Picture::CheckMark));
    QVERIFY(about.printedLines().isEmpty());
    QCOMPARE(about.printPosition(), QPoint(0, 0));
    // The whole window is counted, icon included, since the check mark has replaced the lettering
    // by now. The wait is again for the repaint.
    QTRY_COMPARE_WITH_TIMEOUT(countPixels(onScreen(about), Cyan, about.rect()), 0, 2000);
}

void TestJTInfo::secondButtonPrintsBelowFirst()
{
    JTInfo about;
    dialogchecks::showActive(about);
    QLabel *box = icon(about);
    const int lineHeight = QFontMetrics(about.font()).lineSpacing();

    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mousePress(box, Qt::RightButton, {}, QPoint(12, 10));
    QCOMPARE(about.printedLines(), block(0, lineHeight) + block(5, lineHeight));
    // Ten lines may reach past the window's 143 rows, as at 16 pixels a line they need 160, so
    // this test compares the printed lines and not the screen.
    QCOMPARE(about.printPosition(), QPoint(0, 10 * lineHeight));
    QVERIFY(shows(box, assets::Picture::Lettering));

    // The first release clears both blocks; the second changes nothing.
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(about.printedLines().isEmpty());
    QCOMPARE(about.printPosition(), QPoint(0, 0));
    QVERIFY(shows(box, assets::Picture::CheckMark));
    QTest::mouseRelease(box, Qt::RightButton, {}, QPoint(12, 10));
    QVERIFY(about.printedLines().isEmpty());
    QVERIFY(shows(box, assets::Picture::CheckMark));

    // A press after the clear starts again at the top.
    QTest::mousePress(box, Qt::MiddleButton, {}, QPoint(10, 10));
    QCOMPARE(about.printedLines(), block(0, lineHeight));
    QTest::mouseRelease(box, Qt::MiddleButton, {}, QPoint(10, 10));
}

void TestJTInfo::quickSecondPressPrintsToo()
{
    // A fast second press of the same button reaches the icon as a double
    // click rather than a press; it still holds the button down.
    JTInfo about;
    dialogchecks::showActive(about);
    QLabel *box = icon(about);
    const int lineHeight = QFontMetrics(about.font()).lineSpacing();
    const QPointF at(8, 8);

    // The left button is given twice: as the one that caused the event and as part of the buttons
    // held, since the state sent with a press already includes the new button.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    // sendEvent() returns only after the icon has handled the event, so the result can be checked
    // at once.
    QApplication::sendEvent(box, &doubleClick);
    QCOMPARE(about.printedLines(), block(0, lineHeight));
    QVERIFY(shows(box, assets::Picture::Lettering));
    QTest::mouseRelease(box, Qt::LeftButton, {}, at.toPoint());
    QVERIFY(about.printedLines().isEmpty());
}

// clang-format off
void TestJTInfo::keys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("closes");

    const Qt::KeyboardModifiers none;
    const QString button = QStringLiteral("btn_OK");
    const QString iconBox = QStringLiteral("JTIcona");
    QTest::newRow("Enter on btn_OK") << Qt::Key_Enter << none << button << true;
    QTest::newRow("Return on btn_OK") << Qt::Key_Return << none << button << true;
    QTest::newRow("Escape on btn_OK") << Qt::Key_Escape << none << button << true;
    QTest::newRow("a on btn_OK") << Qt::Key_A << none << button << true;
    // Only "&OK" defines an access key, O. With Alt held, A must therefore neither press the
    // button nor count as the plain A of the row above.
    QTest::newRow("Alt+A on btn_OK, no access key") << Qt::Key_A << Qt::KeyboardModifiers(Qt::AltModifier) << button
                                                    << false;
    QTest::newRow("Space on btn_OK") << Qt::Key_Space << none << button << true;
    QTest::newRow("Tab on btn_OK moves on") << Qt::Key_Tab << none << button << false;
    QTest::newRow("Enter on the icon") << Qt::Key_Enter << none << iconBox << false;
    QTest::newRow("Return on the icon") << Qt::Key_Return << none << iconBox << false;
    // A QDialog closes on Escape by default, so this row guards against that behaviour coming
    // back. On the button the same key is expected to close the window.
    QTest::newRow("Escape on the icon") << Qt::Key_Escape << none << iconBox << false;
    QTest::newRow("a on the icon") << Qt::Key_A << none << iconBox << false;
    QTest::newRow("Space on the icon") << Qt::Key_Space << none << iconBox << false;
    // The one row in which a key sent to the icon closes the window: it works through the button's
    // access key, wherever the focus is.
    QTest::newRow("Alt+O on the icon") << Qt::Key_O << Qt::KeyboardModifiers(Qt::AltModifier) << iconBox << true;
}
// clang-format on

void TestJTInfo::keys()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, focus);
    QFETCH(bool, closes);

    JTInfo about;
    dialogchecks::showActive(about);
    auto *target = about.findChild<QWidget *>(focus);
    target->setFocus();
    // Makes sure that the row tests what its name says: a widget that refused the focus would
    // leave the key without the intended starting point.
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, key, modifiers);
    // An access key presses its button with a short animation.
    if (closes)
        QTRY_VERIFY(!about.isVisible());
    else
        QVERIFY(about.isVisible());
}

void TestJTInfo::closeBoxCloses()
{
    JTInfo about;
    bool visibleInside = false;
    // exec() blocks until the window closes, so the closing has to be queued beforehand; the timer
    // fires once exec() runs its event loop. Without it the test would hang.
    QTimer::singleShot(0, &about, [&] {
        visibleInside = about.isVisible();
        // Closing the QWindow takes the route of the title bar's close box instead of calling the
        // widget's own close(). The handle exists only once the window has been created natively,
        // which showing it does.
        about.windowHandle()->close();
    });
    about.exec();
    QVERIFY(visibleInside);
    QVERIFY(!about.isVisible());
}

void TestJTInfo::repeatedOpeningsStartAtRestAndLeaveNoWindow()
{
    // The lambda only records, and the checks follow after the loop: a failed QVERIFY inside it
    // would return from the lambda alone, before the window is closed, and leave exec() waiting.
    struct Seen {
        QString title;
        QString release;
        bool atRest = false;
        bool printedOnPress = false;
    };
    QList<Seen> openings;
    QList<int> topLevelsAfter;
    for (int opening = 0; opening < 20; ++opening) {
        {
            // The inner scope destroys the window before the top-level windows are counted;
            // counted inside it, the window itself would always be included.
            JTInfo about;
            about.setTitles(QStringLiteral("Tic Tac Toe for Windows 95"), QStringLiteral("Release 1.00 - 1998"));
            QTimer::singleShot(0, &about, [&] {
                QLabel *box = icon(about);
                Seen seen{label(about, "Titolo1")->text(), label(about, "Titolo2")->text(),
                          about.printedLines().isEmpty() && about.printPosition() == QPoint(0, 0)
                              && shows(box, assets::Picture::CheckMark),
                          false};
                // Leave the window pressed and released, as a user would.
                QTest::mousePress(box, Qt::LeftButton);
                // Five lines make one press's block: four empty ones and the signature.
                seen.printedOnPress = about.printedLines().size() == 5;
                QTest::mouseRelease(box, Qt::LeftButton);
                openings.append(seen);
                // Even openings close by the button and odd ones by the close box, ten of each, so
                // both ways are shown to leave nothing behind.
                if (opening % 2 == 0)
                    okButton(about)->click();
                else
                    about.windowHandle()->close();
            });
            about.exec();
        }
        topLevelsAfter.append(int(QApplication::topLevelWidgets().size()));
    }

    // Checked first because the loop below would pass without testing anything if the list were
    // empty.
    QCOMPARE(openings.size(), 20);
    for (const Seen &seen : openings) {
        QCOMPARE(seen.title, QStringLiteral("Tic Tac Toe for Windows 95"));
        QCOMPARE(seen.release, QStringLiteral("Release 1.00 - 1998"));
        QVERIFY(seen.atRest);
        QVERIFY(seen.printedOnPress);
    }
    // The parentheses matter: they make twenty zeros, while braces would make a list of the two
    // numbers 20 and 0.
    QCOMPARE(topLevelsAfter, QList<int>(20, 0));
}

// Supplies main() with a QApplication, which widgets need. The .moc file has to be included
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestJTInfo)
#include "tst_jtinfo.moc"
