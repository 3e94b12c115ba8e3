// What the Game menu's Help and About add to the main window: each opens
// its own window modally, fresh at every opening, with the about window's
// captions filled in; the main window takes no click meanwhile, and after
// closing (by OK or by the close box) the window is gone and the match,
// the score and the choices are as they were.
#include "ui/dialogs/jtinfo.h"
#include "ui/dialogs/tttaiuto.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

using testwindow::Window;

namespace {

// Facts gathered while the modal window is up; checked once it is gone.
struct Seen {
    QString className;
    QString title;
    bool modal = false;
    int rows = -1;
    QString titolo1;
    QString titolo2;
    QString boardDuringModal;
    bool transientForMain = false;  // kept above the main window by the window system
    bool okFound = false;
};

int openWindows(const char *className)
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->inherits(className) ? 1 : 0;
    return n;
}

}  // namespace

class TestMenuCommands : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(testwindow::strayWindows(), QString()); }
    void opensModally_data();
    void opensModally();
};

// clang-format off
void TestMenuCommands::opensModally_data()
{
    QTest::addColumn<char>("key");        // the item's access key in the Game menu
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("okName");
    QTest::addColumn<bool>("byCloseBox");

    QTest::newRow("Help, closed by OK") << 'H' << "ui::TttAiuto" << "btnOK" << false;
    QTest::newRow("Help, closed by the close box") << 'H' << "ui::TttAiuto" << "btnOK" << true;
    QTest::newRow("About, closed by OK") << 'A' << "ui::JTInfo" << "btn_OK" << false;
    QTest::newRow("About, closed by the close box") << 'A' << "ui::JTInfo" << "btn_OK" << true;
}
// clang-format on

void TestMenuCommands::opensModally()
{
    QFETCH(char, key);
    QFETCH(QString, className);
    QFETCH(QString, okName);
    QFETCH(bool, byCloseBox);

    // A match in progress, with a score, and a level chosen before it.
    Window w;
    // clang-format off
    w.random->script = "45" "5";
    // clang-format on
    w.click(w.button("Brain(4)"));
    w.start();
    w.clickCells("123");
    w.start();
    w.clickCell(1);
    const QString board = w.boardText();
    QCOMPARE(board, QStringLiteral("O../.X./..."));
    w.main.show();

    for (int opening = 1; opening <= 3; ++opening) {
        Seen seen;
        bool handled = false;
        // Once the modal window is up: look, try the main window, close.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || handled)
                return;
            handled = true;
            seen.className = QString::fromLatin1(modal->metaObject()->className());
            seen.title = modal->windowTitle();
            seen.modal = modal->isModal();
            if (auto *list = modal->findChild<QListWidget *>(QStringLiteral("lisAiuto")))
                seen.rows = list->count();
            if (auto *t1 = modal->findChild<QLabel *>(QStringLiteral("Titolo1")))
                seen.titolo1 = t1->text();
            if (auto *t2 = modal->findChild<QLabel *>(QStringLiteral("Titolo2")))
                seen.titolo2 = t2->text();
            // Through the window system, which holds back input from
            // windows that a modal window blocks.
            for (QWidget *target : {static_cast<QWidget *>(w.cell(5)), static_cast<QWidget *>(w.button("btnInizio"))})
                QTest::mouseClick(w.main.windowHandle(), Qt::LeftButton, {},
                                  target->mapTo(&w.main, target->rect().center()));
            seen.boardDuringModal = w.boardText();
            seen.transientForMain =
                modal->windowHandle() && modal->windowHandle()->transientParent() == w.main.windowHandle();
            auto *ok = modal->findChild<QPushButton *>(okName);
            seen.okFound = ok != nullptr;
            if (byCloseBox || !ok)
                modal->close();
            else
                w.click(ok);
        });
        poll.start(10);

        w.main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.main));
        QTest::keyClick(w.main.windowHandle(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), key);  // returns once the window has closed
        QTRY_VERIFY(handled);
        poll.stop();

        QCOMPARE(seen.className, className);
        QVERIFY(seen.modal);
        QVERIFY(seen.transientForMain);
        QVERIFY2(seen.okFound, qPrintable(okName));
        QCOMPARE(seen.boardDuringModal, board);
        if (className == QLatin1String("ui::TttAiuto")) {
            QCOMPARE(seen.title, QStringLiteral("Help"));
            QCOMPARE(seen.rows, 33);
        } else {
            QCOMPARE(seen.title, QStringLiteral("About"));
            QCOMPARE(seen.titolo1, QStringLiteral("Tic Tac Toe for Windows 95"));
            QCOMPARE(seen.titolo2, QStringLiteral("Release 1.00 - 1998"));
        }
        QTRY_COMPARE(openWindows(qPrintable(className)), 0);

        // The match, the score and the locked choices are untouched.
        QCOMPARE(w.boardText(), board);
        QCOMPARE(w.counters(), QStringLiteral("0,1,0"));
        QCOMPARE(w.label("Messaggio")->text(), QStringLiteral("Go!"));
        QVERIFY(w.cell(5)->isEnabled());
        QVERIFY(!w.button("Brain(4)")->isEnabled());
        QVERIFY(w.button("Brain(4)")->isChecked());
    }
    // The match goes on where it stood.
    w.random->script += "9";
    w.clickCell(2);
    QCOMPARE(w.boardText(), QStringLiteral("OO./.X./..X"));
}

QTEST_MAIN(TestMenuCommands)
#include "tst_menucommands.moc"
