// Tests of the help window: the rows of its list, its frame and layout, and
// which keys and clicks close it.
#include "dialog_checks.h"
#include "ui/dialogs/tttaiuto.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

using ui::TttAiuto;

namespace {

QListWidget *list(TttAiuto &help)
{
    return help.findChild<QListWidget *>(QStringLiteral("lisAiuto"));
}
QPushButton *okButton(TttAiuto &help)
{
    return help.findChild<QPushButton *>(QStringLiteral("btnOK"));
}

// Returns copies of the texts, which stay valid after the window and its items are gone;
// everyOpeningStartsAfresh() depends on that.
QStringList rowsOf(QListWidget *rows)
{
    QStringList texts;
    for (int i = 0; i < rows->count(); ++i)
        texts << rows->item(i)->text();
    return texts;
}

// Used as the column type of closes_data(). The switch in closes() has no default, so a new value
// needs its own case there; without one nothing would close the window and the final wait would
// fail.
enum class Closer { OkClick, OkSpace, OkEnter, AltO, CloseBox };

}  // namespace

class TestTttAiuto : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void windowSettings();
    void geometry_data();
    void geometry();

    void rowTexts_data();
    void rowTexts();
    void emptyRows();
    void everyOpeningStartsAfresh();
    void nothingLooksSelectedAtFirst();

    void keysInListKeepWindowOpen_data();
    void keysInListKeepWindowOpen();
    void closes_data();
    void closes();
    void repeatedOpeningsLeaveNoWindow();
};

// Runs after each test function and data row, when the test's local window is already destroyed.
// Hidden windows are listed too, so one that was closed but leaked is found.
void TestTttAiuto::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestTttAiuto::windowSettings()
{
    dialogchecks::checkFrame<TttAiuto>(QStringLiteral("Help"), QSize(426, 304), QPoint(114, 93));
    // A failure inside checkFrame() doesn't end this function, so the test has to leave by itself.
    if (QTest::currentTestFailed())
        return;

    TttAiuto help;
    QCOMPARE(help.palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(help.font().pointSizeF(), 8.25);
    QVERIFY(help.font().bold());

    QListWidget *rows = list(help);
    QCOMPARE(rows->font(), help.font());
    // The list has a white ground of its own, unlike the window's grey of 192.
    QCOMPARE(rows->palette().color(QPalette::Base), QColor(255, 255, 255));
    QCOMPARE(rows->palette().color(QPalette::Text), QColor(0, 0, 0));
    // Over the rows (the list's viewport) the pointer is the arrow: the rows
    // are read, not edited.
    QCOMPARE(rows->viewport()->cursor().shape(), Qt::ArrowCursor);

    QPushButton *ok = okButton(help);
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    // As a default button it could take Enter pressed in the list, which
    // keysInListKeepWindowOpen() expects to do nothing to the window.
    QVERIFY(!ok->isDefault());
    QVERIFY(!ok->autoDefault());

    // The list comes first in the tab order, the button second.
    dialogchecks::showActive(help);
    QCOMPARE(QApplication::focusWidget(), rows);
    QTest::keyClick(rows, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
}

// clang-format off
void TestTttAiuto::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");

    // The list ends at row 247 (24 + 223) and the button starts at 264, which leaves 17 rows
    // between them. The button's lower edge, 264 + 25 = 289, stays within the window's 304.
    QTest::newRow("lisAiuto") << "lisAiuto" << QRect(16, 24, 393, 223);
    QTest::newRow("btnOK") << "btnOK" << QRect(172, 264, 81, 25);
}
// clang-format on

void TestTttAiuto::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);

    TttAiuto help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    auto *control = help.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), rect);
    // geometry() is relative to the parent and rect() starts at 0, 0, so the two can be compared
    // directly. This fails if a control sticks out of the window even in part.
    QVERIFY(help.rect().contains(control->geometry()));
}

// clang-format off
void TestTttAiuto::rowTexts_data()
{
    // Rows are numbered from 1 here, while the list counts from 0; rowTexts() subtracts 1.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");

    // Every row, in order: a row one character off is a fault.
    const QString separator(54, QLatin1Char('_'));
    QTest::newRow("1") << 1 << QStringLiteral("TIC TAC TOE for Windows 95");
    QTest::newRow("2") << 2 << QStringLiteral("Release 1.0");
    QTest::newRow("3") << 3 << QStringLiteral("Copyright (C) 1998 Tarvessa s.a.s.");
    QTest::newRow("4") << 4 << QStringLiteral("All rights reserved.");
    QTest::newRow("5") << 5 << QStringLiteral("");
    QTest::newRow("6") << 6 << QStringLiteral("This program is freeware: you may copy it");
    QTest::newRow("7") << 7 << QStringLiteral("and give it away, but you may not sell it.");
    QTest::newRow("8") << 8 << QStringLiteral("");
    QTest::newRow("9") << 9 << QStringLiteral("DISCLAIMER");
    QTest::newRow("10") << 10 << QStringLiteral("This program is provided \"as is\", without");
    QTest::newRow("11") << 11 << QStringLiteral("warranty of any kind, expressed or implied,");
    QTest::newRow("12") << 12 << QStringLiteral("including the warranty of fitness for any");
    QTest::newRow("13") << 13 << QStringLiteral("particular purpose. Tarvessa s.a.s. takes no");
    QTest::newRow("14") << 14 << QStringLiteral("responsibility for any loss or damage, direct");
    QTest::newRow("15") << 15 << QStringLiteral("or indirect, that arises from the use of this");
    QTest::newRow("16") << 16 << QStringLiteral("program or from being unable to use it.");
    QTest::newRow("17") << 17 << QStringLiteral("The whole risk of using the program is borne");
    QTest::newRow("18") << 18 << QStringLiteral("by the user.");
    QTest::newRow("19") << 19 << separator;
    QTest::newRow("20") << 20 << QStringLiteral("");
    QTest::newRow("21") << 21 << QStringLiteral("TIC TAC TOE (Tris, Filetto) is an easy game to relax.");
    QTest::newRow("22") << 22 << QStringLiteral("You win with a horizontal, vertical or diagonal line.");
    QTest::newRow("23") << 23 << separator;
    QTest::newRow("24") << 24 << QStringLiteral("");
    QTest::newRow("25") << 25 << QStringLiteral("Tarvessa s.a.s.");
    QTest::newRow("26") << 26 << QStringLiteral("di M. Esempio & C.");
    QTest::newRow("27") << 27 << QStringLiteral("Via dell'Esempio, 12");
    QTest::newRow("28") << 28 << QStringLiteral("00000 Borgofinto (XX)");
    QTest::newRow("29") << 29 << QStringLiteral("Italy");
    QTest::newRow("30") << 30 << QStringLiteral("");
    QTest::newRow("31") << 31 << QStringLiteral("Tel. +1 201 555 0147");
    QTest::newRow("32") << 32 << QStringLiteral("E-mail: info@example.com");
    QTest::newRow("33") << 33 << QStringLiteral("Web: http://www.example.com");
}
// clang-format on

void TestTttAiuto::rowTexts()
{
    QFETCH(int, row);
    QFETCH(QString, text);

    TttAiuto help;
    QListWidget *rows = list(help);
    // The count comes first because item() gives null for a row outside the list, and the next
    // line uses its result directly. Row 33 reads item 32.
    QCOMPARE(rows->count(), 33);
    QCOMPARE(rows->item(row - 1)->text(), text);
}

void TestTttAiuto::emptyRows()
{
    TttAiuto help;
    const QStringList texts = rowsOf(list(help));
    QSet<int> empty;
    for (int i = 0; i < texts.size(); ++i)
        if (texts.at(i).isEmpty())
            empty.insert(i + 1);
    // One comparison of the whole set shows both that these rows are empty and that no others are.
    // The outer parentheses are needed, since the macro would otherwise take the commas between
    // the braces as separators of its arguments.
    QCOMPARE(empty, (QSet<int>{5, 8, 20, 24, 30}));
}

void TestTttAiuto::everyOpeningStartsAfresh()
{
    struct Seen {
        QStringList rows;
        qsizetype selected = -1;
        bool visible = false;
    };
    QList<Seen> openings;
    for (int opening = 0; opening < 3; ++opening) {
        TttAiuto help;
        // Queued before exec(), which blocks until the window closes: the lambda runs in its event
        // loop, records the state and then clicks the button. Without that click exec() would
        // never return.
        QTimer::singleShot(0, &help, [&] {
            QListWidget *rows = list(help);
            openings.append({rowsOf(rows), rows->selectedItems().size(), help.isVisible()});
            okButton(help)->click();
        });
        help.exec();
    }

    QCOMPARE(openings.size(), 3);
    for (const Seen &seen : openings) {
        QVERIFY(seen.visible);
        QCOMPARE(seen.rows.size(), 33);
        // The first opening is the reference, so rows left over from or added by an earlier window
        // would show up as a difference in a later one.
        QCOMPARE(seen.rows, openings.first().rows);
        QCOMPARE(seen.selected, 0);
    }
}

void TestTttAiuto::nothingLooksSelectedAtFirst()
{
    // The list has the focus when the window opens, yet no row is current
    // or drawn as such until the user moves in the list.
    TttAiuto help;
    dialogchecks::showActive(help);
    QListWidget *rows = list(help);
    QCOMPARE(QApplication::focusWidget(), rows);
    // Current and selected are separate states in an item view. A row that is current but not
    // selected can still be drawn with a focus frame, so both are checked.
    QVERIFY(!rows->currentIndex().isValid());
    QVERIFY(rows->selectedItems().isEmpty());
    const QImage shot = rows->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // visualItemRect() gives viewport coordinates, which is why the viewport was grabbed and not
    // the list with its frame. The first row is examined because an item view that gains the focus
    // without a current row normally takes that one.
    const QRect first = rows->visualItemRect(rows->item(0));
    int tinted = 0;
    for (int y = first.top(); y <= first.bottom(); ++y)
        for (int x = first.left(); x <= first.right(); ++x) {
            // A pixel is grey when its three channels are equal: (255, 255, 255) passes, while (0,
            // 120, 215) counts as tinted. Text smoothed separately for each colour channel would
            // count too, so the check relies on grey smoothing.
            const QRgb p = shot.pixel(x, y);
            // White ground and black-to-grey text only: no coloured band.
            tinted += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p) ? 1 : 0;
        }
    QCOMPARE(tinted, 0);

    // From no current row, Down goes to row 0. Had row 0 been current unnoticed, the key would
    // have moved on to row 1.
    QTest::keyClick(rows, Qt::Key_Down);
    QCOMPARE(rows->currentRow(), 0);
}

// clang-format off
void TestTttAiuto::keysInListKeepWindowOpen_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("rowSelected");

    QTest::newRow("Enter") << Qt::Key_Enter << false;
    QTest::newRow("Return") << Qt::Key_Return << false;
    QTest::newRow("Escape") << Qt::Key_Escape << false;
    // Return on a current row activates the item, which can't happen while there is none, so the
    // keys are tried in both states.
    QTest::newRow("Return on a selected row") << Qt::Key_Return << true;
    QTest::newRow("Escape on a selected row") << Qt::Key_Escape << true;
}
// clang-format on

void TestTttAiuto::keysInListKeepWindowOpen()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, rowSelected);

    TttAiuto help;
    dialogchecks::showActive(help);
    QListWidget *rows = list(help);
    if (rowSelected)
        rows->setCurrentRow(20);
    // Confirms that the list still holds the focus after the optional row change, so that the key
    // tests the list and not the button.
    QCOMPARE(QApplication::focusWidget(), rows);
    QTest::keyClick(rows, key);
    QVERIFY(help.isVisible());
    QCOMPARE(rows->count(), 33);
}

// clang-format off
void TestTttAiuto::closes_data()
{
    QTest::addColumn<Closer>("closer");

    QTest::newRow("btnOK clicked") << Closer::OkClick;
    QTest::newRow("Space on btnOK") << Closer::OkSpace;
    QTest::newRow("Enter on btnOK") << Closer::OkEnter;
    QTest::newRow("Alt+O in the list") << Closer::AltO;
    QTest::newRow("close box") << Closer::CloseBox;
}
// clang-format on

void TestTttAiuto::closes()
{
    QFETCH(Closer, closer);

    // The window is shown without exec(), so the test keeps control and can close it directly,
    // with no timer.
    TttAiuto help;
    dialogchecks::showActive(help);
    QPushButton *ok = okButton(help);
    switch (closer) {
    case Closer::OkClick:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case Closer::OkSpace:
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Space);
        break;
    case Closer::OkEnter:
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        break;
    case Closer::AltO:
        // The key goes to the list and not to the button, so the window can close only through the
        // access key of "&OK".
        QTest::keyClick(list(help), Qt::Key_O, Qt::AltModifier);
        break;
    case Closer::CloseBox:
        // Takes the route of the title bar's close box. The native window handle exists because
        // the window has been shown.
        help.windowHandle()->close();
        break;
    }
    // An access key presses its button with a short animation.
    QTRY_VERIFY(!help.isVisible());
}

void TestTttAiuto::repeatedOpeningsLeaveNoWindow()
{
    QList<int> rowCounts;
    QList<int> topLevelsAfter;
    for (int opening = 0; opening < 25; ++opening) {
        {
            TttAiuto help;
            QTimer::singleShot(0, &help, [&] {
                rowCounts.append(list(help)->count());
                // Of the 25 openings the even ones, 0 to 24, close by the button (13 times) and
                // the odd ones by the close box (12 times).
                if (opening % 2 == 0)
                    okButton(help)->click();
                else
                    help.windowHandle()->close();
            });
            help.exec();
        }
        // Counted after the inner scope has ended and destroyed the window, so a correct run adds
        // 0 each time.
        topLevelsAfter.append(int(QApplication::topLevelWidgets().size()));
    }
    // Twenty-five entries of 33. Their number also proves that the lambda ran in every opening,
    // since each run adds one entry.
    QCOMPARE(rowCounts, QList<int>(25, 33));
    QCOMPARE(topLevelsAfter, QList<int>(25, 0));
}

// Supplies main() with the QApplication that widgets need; the .moc file below is included because
// the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestTttAiuto)
#include "tst_tttaiuto.moc"
