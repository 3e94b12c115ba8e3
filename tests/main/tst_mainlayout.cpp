// The main window as laid out in twips: every control's place and size, captions,
// colours, access keys, the first state, the tab order, the option groups,
// the menu, captions that fit, and what the window shows where controls
// overlap.
#include "assets/pictures.h"
#include "tests/image_difference.h"
#include "ui/main/picturebox.h"
#include "window_fixture.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformmenu.h>
#include <qpa/qplatformtheme.h>

#include <utility>

using testwindow::Window;

namespace {

// A control's rectangle in the window's inside area (below the menu bar).
QRect insideRect(const Window &w, const QWidget *control)
{
    const QWidget *area = w.main.centralWidget();
    return QRect(control->mapTo(area, QPoint(0, 0)), control->size());
}

using testimage::firstDifference;

// A desktop with a global menu, as the toolkit sees one while this lives:
// its theme offers a menu bar of the desktop's own, which a window's menu
// bar takes unless told not to, leaving the window without one.
class GlobalMenuDesktop {
public:
    GlobalMenuDesktop()
        : previous_(std::exchange(QGuiApplicationPrivate::platform_theme, &theme_))
    {}
    ~GlobalMenuDesktop() { QGuiApplicationPrivate::platform_theme = previous_; }
    GlobalMenuDesktop(const GlobalMenuDesktop &) = delete;
    GlobalMenuDesktop &operator=(const GlobalMenuDesktop &) = delete;

private:
    class MenuBar : public QPlatformMenuBar {
    public:
        void insertMenu(QPlatformMenu *, QPlatformMenu *) override {}
        void removeMenu(QPlatformMenu *) override {}
        void syncMenu(QPlatformMenu *) override {}
        void handleReparent(QWindow *) override {}
        QPlatformMenu *menuForTag(quintptr) const override { return nullptr; }
    };
    class Theme : public QPlatformTheme {
    public:
        QPlatformMenuBar *createPlatformMenuBar() const override { return new MenuBar; }
    };

    Theme theme_;
    QPlatformTheme *previous_;
};

}  // namespace

class TestMainLayout : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(testwindow::strayWindows(), QString()); }
    void windowSettings();
    void controls_data();
    void controls();
    void coloursAndFonts();
    void firstState();
    void optionGroups();
    void optionHitArea_data();
    void optionHitArea();
    void tabOrder_data();
    void tabOrder();
    void menu();
    void captionsFit();
    void frameCaptionsBreakTheLine();
    void sharedBordersAndCoveredPictures();
    void picturesInCells_data();
    void picturesInCells();
    void countersDrawnAtTheTop();
    void cellCursor();
    void lockedCaptionsStayReadable();
};

void TestMainLayout::windowSettings()
{
    Window w;
    QVERIFY(w.showExposed());
    QCOMPARE(w.main.windowTitle(), QStringLiteral("Tic tac toe"));
    QCOMPARE(w.main.centralWidget()->size(), QSize(271, 287));
    // The whole window is the menu bar on top of the inside area, fixed.
    const int menuHeight = w.main.menuBar()->height();
    QVERIFY(menuHeight > 0);
    QCOMPARE(w.main.size(), QSize(271, 287 + menuHeight));
    QCOMPARE(w.main.minimumSize(), w.main.maximumSize());
    // A maximised or full-screen state, given or asked for, is taken back,
    // and the limits that the window system sees stay at the window's size
    // all along.
    QWindow *handle = w.main.windowHandle();
    const QSize size = w.main.size();
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        handle->setWindowStates(state);
        QTRY_COMPARE(handle->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QTRY_COMPARE(w.main.size(), size);
        QCOMPARE(handle->maximumSize(), size);
        QCOMPARE(handle->minimumSize(), size);
    }
    QCOMPARE(w.main.pos(), QPoint(183, 120));
    const Qt::WindowFlags flags = w.main.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(w.main.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             assets::image(assets::Picture::BoardIcon).convertToFormat(QImage::Format_ARGB32));
}

// clang-format off
void TestMainLayout::controls_data()
{
    // Pixels at 96 dpi, from the inside area's top-left corner.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    const struct {
        const char *name;
        QRect rect;
    } places[] = {
        {"T(1)", {160, 48, 33, 33}},   {"T(2)", {192, 48, 33, 33}},   {"T(3)", {224, 48, 33, 33}},
        {"T(4)", {160, 80, 33, 33}},   {"T(5)", {192, 80, 33, 33}},   {"T(6)", {224, 80, 33, 33}},
        {"T(7)", {160, 112, 33, 33}},  {"T(8)", {192, 112, 33, 33}},  {"T(9)", {224, 112, 33, 33}},
        {"Messaggio", {12, 12, 246, 25}},
        {"Label2", {164, 160, 57, 17}}, {"Label1", {164, 176, 57, 17}}, {"Label3", {164, 192, 57, 17}},
        {"PU", {224, 160, 33, 17}},    {"PC", {224, 176, 33, 17}},    {"PP", {224, 192, 33, 17}},
        {"Primo_giocatore", {12, 44, 141, 85}},
        {"Primo(2)", {20, 72, 81, 17}}, {"Primo(1)", {20, 96, 101, 17}},
        {"IC", {12, 144, 141, 129}},
        {"Brain(1)", {20, 168, 97, 17}}, {"Brain(2)", {20, 192, 81, 17}},
        {"Brain(3)", {20, 216, 93, 17}}, {"Brain(4)", {20, 240, 81, 17}},
        {"Picture2", {116, 236, 33, 33}},
        {"btnInizio", {160, 220, 97, 21}}, {"btnOK", {160, 252, 97, 21}},
        {"Picture1", {116, 236, 32, 32}},
    };
    for (const auto &p : places)
        QTest::newRow(p.name) << QString::fromLatin1(p.name) << p.rect;
}
// clang-format on

void TestMainLayout::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    Window w;
    const QWidget *control = w.control(qPrintable(name));
    QCOMPARE(insideRect(w, control), rect);
    QVERIFY(!control->isHidden());
}

void TestMainLayout::coloursAndFonts()
{
    Window w;
    const struct {
        const char *name;
        QColor text;
        QColor ground;  // invalid: the toolkit's default
    } labels[] = {
        {"Messaggio", QColor(0, 0, 255), {}},
        {"PU", QColor(0, 255, 255), QColor(0, 0, 0)},
        {"PC", QColor(192, 0, 0), QColor(0, 0, 0)},
        {"PP", QColor(0, 128, 0), QColor(0, 0, 0)},
    };
    for (const auto &l : labels) {
        const QLabel *label = w.label(l.name);
        const QString name = QString::fromLatin1(l.name);
        COMPARE_ITEM(name, label->palette().color(QPalette::WindowText), l.text);
        COMPARE_ITEM(name, label->autoFillBackground(), l.ground.isValid());
        if (l.ground.isValid())
            COMPARE_ITEM(name, label->palette().color(QPalette::Window), l.ground);
    }
    QCOMPARE(w.main.centralWidget()->palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(w.main.centralWidget()->autoFillBackground());
    QCOMPARE(w.control<ui::PictureBox>("Picture1")->ground(), QColor(255, 255, 0));
    QVERIFY(!w.control<ui::PictureBox>("Picture2")->ground().isValid());

    // Fonts: the window's is 8.25 pt bold, the message's 9.75 pt bold.
    QCOMPARE(w.main.font().pointSizeF(), 8.25);
    QVERIFY(w.main.font().bold());
    QCOMPARE(w.label("Messaggio")->font().pointSizeF(), 9.75);
    QVERIFY(w.label("Messaggio")->font().bold());
    QCOMPARE(w.label("PC")->font(), w.main.font());

    // Alignment: captions to the right, counters and message centred.
    for (const char *name : {"Label1", "Label2", "Label3"})
        QVERIFY(w.label(name)->alignment() & Qt::AlignRight);
    for (const char *name : {"Messaggio", "PC", "PU", "PP"})
        QVERIFY(w.label(name)->alignment() & Qt::AlignHCenter);
}

void TestMainLayout::firstState()
{
    Window w;
    const struct {
        const char *name;
        const char *text;
        // clang-format off
    } captions[] = {
        {"Messaggio", "Match!"}, {"Label1", "Computer"}, {"Label2", "Human"}, {"Label3", "Parity"},
        {"PC", "0"}, {"PU", "0"}, {"PP", "0"},
    };
    // clang-format on
    for (const auto &c : captions)
        COMPARE_ITEM(QString::fromLatin1(c.name), w.label(c.name)->text(), QString::fromLatin1(c.text));
    const struct {
        const char *name;
        const char *text;
        bool checked;
        // clang-format off
    } buttons[] = {
        {"Primo(2)", "&Human", true}, {"Primo(1)", "&Computer", false},
        {"Brain(1)", "&Umpire", true}, {"Brain(2)", "&Defender", false},
        {"Brain(3)", "&Forward", false}, {"Brain(4)", "F&ootball", false},
        {"btnInizio", "&Start", false}, {"btnOK", "&OK", false},
    };
    // clang-format on
    for (const auto &b : buttons) {
        const QString name = QString::fromLatin1(b.name);
        COMPARE_ITEM(name, w.button(b.name)->text(), QString::fromLatin1(b.text));
        COMPARE_ITEM(name, w.button(b.name)->isChecked(), b.checked);
        QVERIFY2(w.button(b.name)->isEnabled(), b.name);
    }
    for (const char *name : {"btnInizio", "btnOK"}) {
        const auto *b = w.control<QPushButton>(name);
        QVERIFY2(!b->isDefault(), name);
        QVERIFY2(!b->autoDefault(), name);
    }
    QCOMPARE(w.control<QGroupBox>("Primo_giocatore")->title(), QStringLiteral("Turn"));
    QCOMPARE(w.control<QGroupBox>("IC")->title(), QStringLiteral("Computer level"));
    for (int i = 1; i <= 9; ++i) {
        QVERIFY2(!w.cell(i)->isEnabled(), qPrintable(w.cell(i)->objectName()));
        QVERIFY2(w.cell(i)->picture().isNull(), qPrintable(w.cell(i)->objectName()));
    }
    QCOMPARE(w.control<ui::PictureBox>("Picture2")->picture().toImage().convertToFormat(QImage::Format_ARGB32),
             assets::image(assets::Picture::BoardIcon).convertToFormat(QImage::Format_ARGB32));
    // A screen reader names the picture it shows.
    QCOMPARE(w.control("Picture2")->accessibleName(), QStringLiteral("Board picture"));
}

void TestMainLayout::optionGroups()
{
    Window w;
    const QList<QList<const char *>> groups{{"Primo(1)", "Primo(2)"}, {"Brain(1)", "Brain(2)", "Brain(3)", "Brain(4)"}};
    for (const auto &group : groups) {
        for (const char *pick : group) {
            w.click(w.button(pick));
            for (const char *other : group)
                QCOMPARE(w.button(other)->isChecked(), qstrcmp(other, pick) == 0);
        }
    }
    // Choosing in one group leaves the other alone.
    w.click(w.button("Primo(1)"));
    QVERIFY(w.button("Brain(4)")->isChecked());
}

// clang-format off
void TestMainLayout::optionHitArea_data()
{
    // A click anywhere in an option button's rectangle selects it, also
    // right of its caption and at its corners.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    const struct {
        const char *name;
        const char *other;
    } buttons[] = {{"Primo(1)", "Primo(2)"}, {"Primo(2)", "Primo(1)"}, {"Brain(1)", "Brain(4)"},
                   {"Brain(2)", "Brain(1)"}, {"Brain(3)", "Brain(1)"}, {"Brain(4)", "Brain(1)"}};
    for (const auto &b : buttons) {
        QTest::addRow("%s top right", b.name) << QString::fromLatin1(b.name) << QString::fromLatin1(b.other) << true << false;
        QTest::addRow("%s bottom right", b.name) << QString::fromLatin1(b.name) << QString::fromLatin1(b.other) << true << true;
        QTest::addRow("%s top left", b.name) << QString::fromLatin1(b.name) << QString::fromLatin1(b.other) << false << false;
    }
}
// clang-format on

void TestMainLayout::optionHitArea()
{
    QFETCH(QString, name);
    QFETCH(QString, other);
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    Window w;
    QVERIFY(w.showExposed());
    w.button(qPrintable(other))->setChecked(true);
    QAbstractButton *b = w.button(qPrintable(name));
    QVERIFY(!b->isChecked());
    const QPoint at(right ? b->width() - 1 : 0, bottom ? b->height() - 1 : 0);
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
    QVERIFY(b->isChecked());
}

// clang-format off
void TestMainLayout::tabOrder_data()
{
    // Within each option group the checked button stands for the group, as
    // option groups do, whichever it is; during a match the cells come
    // first and the locked options drop out.
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("match");
    QTest::addColumn<QStringList>("order");
    const QStringList cells{"T(1)", "T(2)", "T(3)", "T(4)", "T(5)", "T(6)", "T(7)", "T(8)", "T(9)"};
    for (int level = 1; level <= 4; ++level) {
        const QString brain = QStringLiteral("Brain(%1)").arg(level);
        QTest::addRow("between matches, level %d", level)
            << brain << false << QStringList{"Primo(2)", brain, "btnInizio", "btnOK", "Primo(2)"};
    }
    QTest::newRow("turn Computer") << "Primo(1)" << false
                                   << QStringList{"Primo(1)", "Brain(1)", "btnInizio", "btnOK", "Primo(1)"};
    QTest::newRow("during a match") << "Brain(3)" << true << QStringList{"btnInizio", "btnOK"} + cells + QStringList{"btnInizio"};
}
// clang-format on

void TestMainLayout::tabOrder()
{
    QFETCH(QString, checked);
    QFETCH(bool, match);
    QFETCH(QStringList, order);
    Window w;
    QVERIFY(w.showActive());
    w.click(w.button(qPrintable(checked)));
    if (match)
        w.start();
    w.control(qPrintable(order.first()))->setFocus(Qt::TabFocusReason);
    QStringList seen;
    for (qsizetype i = 0; i < order.size(); ++i) {
        seen << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(seen, order);
}

void TestMainLayout::menu()
{
    {
        // On a desktop with a global menu the menu bar stays in the window.
        GlobalMenuDesktop desktop;
        Window onDesktop;
        QVERIFY(!onDesktop.main.menuBar()->isNativeMenuBar());
    }
    Window w;
    const QList<QAction *> bar = w.main.menuBar()->actions();
    QCOMPARE(bar.size(), 1);
    QCOMPARE(bar[0]->text(), QStringLiteral("&Game"));
    const QList<QAction *> items = bar[0]->menu()->actions();
    const struct {
        const char *name;
        const char *text;  // nullptr: a separator
    } expected[] = {{"Aiuto", "&Help"}, {"rigaa", nullptr}, {"Info", "&About"}, {"rigab", nullptr}, {"Fine", "&End"}};
    QCOMPARE(items.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->objectName(), QString::fromLatin1(expected[i].name));
        QCOMPARE(items[i]->isSeparator(), expected[i].text == nullptr);
        if (expected[i].text)
            QCOMPARE(items[i]->text(), QString::fromLatin1(expected[i].text));
        QVERIFY(items[i]->isEnabled());
    }
}

void TestMainLayout::captionsFit()
{
    // Every caption fits its control at the font it is drawn in; option
    // buttons leave room for their round indicator as well.
    Window w;
    for (const char *name : {"Messaggio", "Label1", "Label2", "Label3", "PC", "PU", "PP"}) {
        const QLabel *l = w.label(name);
        const QFontMetrics fm(l->font());
        QVERIFY2(fm.horizontalAdvance(l->text()) <= l->contentsRect().width(), name);
        QVERIFY2(fm.height() <= l->contentsRect().height(), name);
    }
    // The longest texts the message and the counters ever show.
    const QLabel *message = w.label("Messaggio");
    for (const char *text : {"I win, the computer!", "You win, human being!", "Parity!", "Go!"})
        QVERIFY2(QFontMetrics(message->font()).horizontalAdvance(QString::fromLatin1(text))
                     <= message->contentsRect().width(),
                 text);
    QVERIFY(QFontMetrics(w.label("PC")->font()).horizontalAdvance(QStringLiteral("32767"))
            <= w.label("PC")->contentsRect().width());

    for (const char *name :
         {"Primo(1)", "Primo(2)", "Brain(1)", "Brain(2)", "Brain(3)", "Brain(4)", "btnInizio", "btnOK"}) {
        const QAbstractButton *b = w.button(name);
        QVERIFY2(b->sizeHint().width() <= b->width(), name);
        QVERIFY2(QFontMetrics(b->font()).height() <= b->height(), name);
    }
    for (const char *name : {"Primo_giocatore", "IC"}) {
        const auto *frame = w.control<QGroupBox>(name);
        QVERIFY2(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) + 16 <= frame->width(), name);
    }
}

// Each frame's etched top line stops at its caption, which stands on the
// frame's own ground: no line runs through "Turn" or "Computer level".
void TestMainLayout::frameCaptionsBreakTheLine()
{
    Window w;
    const QRgb white = qRgb(255, 255, 255);
    for (const char *name : {"Primo_giocatore", "IC"}) {
        auto *frame = w.control<QGroupBox>(name);
        const QImage img = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The white row of the etched line, found near the frame's right end.
        int line = -1;
        for (int y = 0; y < img.height() / 2 && line < 0; ++y)
            line = img.pixel(img.width() - 4, y) == white ? y : -1;
        QVERIFY2(line >= 0, name);
        const int captionEnd = 8 + QFontMetrics(frame->font()).horizontalAdvance(frame->title());
        int through = 0;
        for (int x = 12; x < captionEnd - 2; ++x)
            through += img.pixel(x, line) == white ? 1 : 0;
        QVERIFY2(through == 0,
                 qPrintable(QStringLiteral("%1: %2 pixels of the line under the caption").arg(name).arg(through)));
        // The caption itself in the window text, not in the greyed colour:
        // frames are never locked.
        int text = 0;
        for (int y = 0; y < QFontMetrics(frame->font()).height(); ++y)
            for (int x = 8; x < captionEnd; ++x)
                text += img.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
        QVERIFY2(text >= 10,
                 qPrintable(QStringLiteral("%1: %2 pixels of the caption in the window text").arg(name).arg(text)));
        // Pixel for pixel: the caption's ground from 8 pixels in, one pixel
        // wider than the text on each side, and the text on it from the top.
        const QFontMetrics metrics(frame->font());
        const QRect captionArea(8, 0, metrics.horizontalAdvance(frame->title()) + 2, metrics.height());
        QImage expected(captionArea.size(), QImage::Format_RGB32);
        expected.fill(frame->palette().color(QPalette::Window));
        QPainter painter(&expected);
        painter.setFont(frame->font());
        painter.setPen(frame->palette().color(QPalette::Active, QPalette::WindowText));
        painter.drawText(QPoint(1, metrics.ascent()), frame->title());
        painter.end();
        const QString difference = firstDifference(img.copy(captionArea), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("%1: caption pixel %2").arg(name, difference)));
    }
}

void TestMainLayout::sharedBordersAndCoveredPictures()
{
    Window w;
    QVERIFY(w.showExposed());
    const QImage shot = w.main.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(271, 287));

    // The nine cells share their border lines: black at 160, 192, 224, 256
    // across and 48, 80, 112, 144 down, dark grey in between, no gap.
    const QRgb black = qRgb(0, 0, 0), grey = qRgb(128, 128, 128);
    for (int y = 48; y <= 144; ++y) {
        for (int x = 160; x <= 256; ++x) {
            const bool line = (x - 160) % 32 == 0 || (y - 48) % 32 == 0;
            QCOMPARE(shot.pixel(x, y), line ? black : grey);
        }
    }

    // The square at 116, 236 shows BoardIcon over the frame's ground, never
    // Picture1's silver board or its yellow ground.
    const QImage icon = assets::image(assets::Picture::BoardIcon).convertToFormat(QImage::Format_ARGB32);
    const QColor ground = w.control("IC")->palette().color(QPalette::Window);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = icon.pixel(x, y);
            const QRgb expected = qAlpha(p) == 0 ? ground.rgb() : (p | 0xff000000);
            QCOMPARE(shot.pixel(116 + x, 236 + y), expected);
        }
    }

    // The inside area ends at 287 pixels: the last row is the window's
    // light grey, so nothing below it (no stored picture) can show.
    for (int x = 0; x < 271; ++x)
        QCOMPARE(shot.pixel(x, 286), qRgb(192, 192, 192));
}

// clang-format off
void TestMainLayout::picturesInCells_data()
{
    // A cell shows its picture at the top-left of its inner area on dark
    // grey, cut off at the inner area's right and bottom, inside the black
    // border; with the keyboard's focus, a white line 2 pixels inside its
    // edge and a black one 3 pixels inside, over the picture.
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("picture");  // -1: none
    QTest::addColumn<bool>("focused");
    QTest::newRow("the human's O") << 1 << int(assets::Picture::O) << false;
    QTest::newRow("the computer's X") << 5 << int(assets::Picture::X) << false;
    QTest::newRow("an empty cell") << 9 << -1 << false;
    QTest::newRow("the human's O, focused") << 1 << int(assets::Picture::O) << true;
    QTest::newRow("an empty cell, focused") << 9 << -1 << true;
}
// clang-format on

void TestMainLayout::picturesInCells()
{
    QFETCH(int, cell);
    QFETCH(int, picture);
    QFETCH(bool, focused);
    Window w;
    w.random->script = "5";
    QVERIFY(w.showActive());
    w.start();
    w.clickCell(1);
    if (focused)
        w.cell(cell)->setFocus(Qt::TabFocusReason);
    QCOMPARE(w.cell(cell)->hasFocus(), focused);

    QImage expected(33, 33, QImage::Format_RGB32);
    expected.fill(QColor(0, 0, 0));
    {
        QPainter p(&expected);
        const QRect inner(1, 1, 31, 31);
        p.fillRect(inner, QColor(128, 128, 128));
        p.setClipRect(inner);
        if (picture >= 0)
            p.drawImage(inner.topLeft(), assets::image(assets::Picture(picture)));
        p.setClipping(false);
        if (focused) {
            p.setPen(QColor(255, 255, 255));
            p.drawRect(2, 2, 28, 28);
            p.setPen(QColor(0, 0, 0));
            p.drawRect(3, 3, 26, 26);
        }
    }
    QCOMPARE(w.cell(cell)->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
}

void TestMainLayout::countersDrawnAtTheTop()
{
    // Each count stands centred at the top of its black box, as text set
    // there in the label's font and colour.
    Window w;
    QVERIFY(w.showExposed());
    for (const char *name : {"PU", "PC", "PP"}) {
        QLabel *counter = w.label(name);
        const QRect inner = counter->contentsRect();
        QImage expected(inner.size(), QImage::Format_RGB32);
        expected.fill(QColor(0, 0, 0));
        {
            QPainter p(&expected);
            p.setFont(counter->font());
            p.setPen(counter->palette().color(QPalette::WindowText));
            p.drawText(expected.rect(), Qt::AlignHCenter | Qt::AlignTop, counter->text());
        }
        const QImage shown = counter->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(inner);
        QVERIFY2(shown == expected, name);
    }
}

void TestMainLayout::cellCursor()
{
    Window w;
    for (int i = 1; i <= 9; ++i) {
        const QCursor c = w.cell(i)->cursor();
        QCOMPARE(c.hotSpot(), QPoint(16, 16));
        QCOMPARE(c.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 assets::image(assets::Picture::O).convertToFormat(QImage::Format_ARGB32));
    }
}

void TestMainLayout::lockedCaptionsStayReadable()
{
    // During a match the six option buttons are locked; their captions
    // must still stand out from the light grey ground.
    Window w;
    QVERIFY(w.showExposed());
    w.start();
    for (const char *name : {"Primo(1)", "Primo(2)", "Brain(1)", "Brain(2)", "Brain(3)", "Brain(4)"}) {
        QAbstractButton *b = w.button(name);
        QVERIFY(!b->isEnabled());
        const QImage img = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int dark = 0;
        // Right of the round indicator: the caption alone.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 20; x < img.width(); ++x)
                dark += qGray(img.pixel(x, y)) <= 140 ? 1 : 0;
        QVERIFY2(dark >= 20, name);
    }
}

QTEST_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
