// Whole matches played through the window's real widgets: the match's own
// table of them (Start, clicks on the cells, the computer's replies, every
// kind of result with its message, counter and pictures) as the window shows
// it, and the states of the controls in between.
#include "match_cases.h"
#include "window_fixture.h"

#include <QAction>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>

using game::First;
using testwindow::Window;

namespace {

const QColor Blue(0, 0, 255);

void choose(const Window &w, First first, int level)
{
    w.click(w.button(first == First::Human ? "Primo(2)" : "Primo(1)"));
    w.click(w.button(qPrintable(QStringLiteral("Brain(%1)").arg(level))));
}

bool choicesEnabled(const Window &w)
{
    for (const char *name : {"Primo(1)", "Primo(2)", "Brain(1)", "Brain(2)", "Brain(3)", "Brain(4)"})
        if (!w.button(name)->isEnabled())
            return false;
    return true;
}

bool choicesDisabled(const Window &w)
{
    for (const char *name : {"Primo(1)", "Primo(2)", "Brain(1)", "Brain(2)", "Brain(3)", "Brain(4)"})
        if (w.button(name)->isEnabled())
            return false;
    return true;
}

int enabledCells(const Window &w)
{
    int n = 0;
    for (int i = 1; i <= 9; ++i)
        n += w.cell(i)->isEnabled() ? 1 : 0;
    return n;
}

}  // namespace

class TestMatchFlow : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(testwindow::strayWindows(), QString()); }
    void matches_data();
    void matches();
    void startStates();
    void ignoredClicks();
    void marksReachTheScreen();
    void startAbandonsMatch();
    void countsInARow();
    void newChoicesTakeEffectAtStart();
    void accessKeys();
    void altOSharedByFootballAndOK();
    void enterOnFocusedButton_data();
    void enterOnFocusedButton();
    void endingTheProgram();
    void okEndsWhateverIsQueued_data();
    void okEndsWhateverIsQueued();
    void counterStopsAtItsLimit();
};

void TestMatchFlow::matches_data()
{
    // The match's own table of whole matches; the window adds what it
    // shows of them.
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < testsupport::MatchCases.size(); ++i)
        QTest::newRow(testsupport::MatchCases[i].name) << int(i);
}

void TestMatchFlow::matches()
{
    QFETCH(int, row);
    const testsupport::MatchCase &c = testsupport::MatchCases[static_cast<std::size_t>(row)];

    Window w;
    w.random->script = c.draws;
    choose(w, c.first, c.level);
    w.start();
    w.clickCells(c.clicks);

    QCOMPARE(w.boardText(), QString::fromLatin1(c.board));
    QCOMPARE(w.pictureText(), QString::fromLatin1(c.pictures));
    QCOMPARE(w.label("Messaggio")->text(), QString::fromLatin1(c.message));
    QCOMPARE(w.messageColor(), QColor(c.colour.red, c.colour.green, c.colour.blue));
    QCOMPARE(w.counters(), QString::fromLatin1(c.counters));
    QCOMPARE(w.random->next, w.random->script.size());
    QCOMPARE(w.random->overrun, 0);

    const bool ended = QLatin1String(c.message) != QLatin1String("Go!");
    QCOMPARE(w.main.gameOver(), ended);
    QCOMPARE(enabledCells(w), ended ? 0 : 9);
    QVERIFY(ended ? choicesEnabled(w) : choicesDisabled(w));

    // Screen readers read the cells and counters as the match names them.
    const game::View &view = w.main.match().view();
    for (int i = 1; i <= 9; ++i)
        COMPARE_ITEM(w.cell(i)->objectName(), w.cell(i)->accessibleName(),
                     QString::fromStdString(view.T[static_cast<std::size_t>(i)].name));
    for (const auto &[name, counter] : {std::pair{"PC", &view.PC}, {"PU", &view.PU}, {"PP", &view.PP}})
        COMPARE_ITEM(QLatin1String(name), w.label(name)->accessibleName(), QString::fromStdString(counter->name));

    // The next Start says "Go!" in blue again, whatever colour came before.
    w.start();
    QCOMPARE(w.label("Messaggio")->text(), QStringLiteral("Go!"));
    QCOMPARE(w.messageColor(), Blue);
}

void TestMatchFlow::startStates()
{
    Window w;
    // No match yet: empty, locked cells; choices and buttons usable.
    QCOMPARE(w.boardText(), QStringLiteral(".../.../..."));
    QCOMPARE(enabledCells(w), 0);
    QVERIFY(choicesEnabled(w));
    QCOMPARE(w.label("Messaggio")->text(), QStringLiteral("Match!"));

    // Human first: an empty board and nothing placed until a click.
    w.start();
    QCOMPARE(w.boardText(), QStringLiteral(".../.../..."));
    QCOMPARE(w.label("Messaggio")->text(), QStringLiteral("Go!"));
    QCOMPARE(w.messageColor(), Blue);
    QCOMPARE(enabledCells(w), 9);
    QVERIFY(choicesDisabled(w));
    QVERIFY(w.button("btnInizio")->isEnabled());
    QVERIFY(w.button("btnOK")->isEnabled());
    QCOMPARE(w.random->reseeds, 0);

    // Computer first: exactly one X when Start returns, drawn by chance.
    Window c;
    c.random->script = "7";
    choose(c, First::Computer, 1);
    c.start();
    QCOMPARE(c.boardText(), QStringLiteral(".../.../X.."));
    QCOMPARE(c.pictureText(), QStringLiteral(".../.../X.."));
    QCOMPARE(c.random->reseeds, 1);
}

void TestMatchFlow::ignoredClicks()
{
    Window w;
    w.random->script = "5";
    // Before the first Start the cells take no click.
    w.clickCells("159");
    QCOMPARE(w.boardText(), QStringLiteral(".../.../..."));

    choose(w, First::Human, 4);
    w.start();
    w.clickCell(1);
    QCOMPARE(w.boardText(), QStringLiteral("O../.X./..."));
    // Occupied cells: no change and no computer move.
    w.clickCells("15");
    QCOMPARE(w.boardText(), QStringLiteral("O../.X./..."));
    QCOMPARE(w.random->next, std::size_t(1));
    QCOMPARE(w.random->overrun, 0);

    // Only the left button clicks a cell.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
        QTest::mouseClick(w.cell(3), button);
    QCOMPARE(w.boardText(), QStringLiteral("O../.X./..."));

    // A press on one cell released over another is no click.
    QTest::mousePress(w.cell(2), Qt::LeftButton);
    QTest::mouseRelease(w.cell(2), Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(w.boardText(), QStringLiteral("O../.X./..."));

    // After the end, the final position stays and ignores clicks.
    Window e;
    e.random->script = "45";
    choose(e, First::Human, 4);
    e.start();
    e.clickCells("123");
    e.clickCells("6789");
    QCOMPARE(e.boardText(), QStringLiteral("OOO/XX./..."));
    QCOMPARE(e.pictureText(), QStringLiteral("FFF/XX./..."));
}

// What the window shows on the screen, not a fresh rendering: a picture set
// on a cell without a repaint would stay invisible.
void TestMatchFlow::marksReachTheScreen()
{
    Window w;
    w.random->script = "5";
    QVERIFY(w.showExposed());
    const auto onScreen = [&w](QWidget *c) {
        const QRect r(c->mapTo(&w.main, QPoint(0, 0)), c->size());
        return w.main.screen()
            ->grabWindow(w.main.winId(), r.x(), r.y(), r.width(), r.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto fresh = [](QWidget *c) { return c->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    w.start();
    // The screen has caught up with Start (its "Go!") before the move.
    QTRY_COMPARE(onScreen(w.label("Messaggio")), fresh(w.label("Messaggio")));
    w.clickCell(1);
    QCOMPARE(w.pictureText(), QStringLiteral("O../.X./..."));
    for (int i : {1, 5})
        QTRY_COMPARE(onScreen(w.cell(i)), fresh(w.cell(i)));
}

void TestMatchFlow::startAbandonsMatch()
{
    Window w;
    // clang-format off
    w.random->script = "5" "3";
    // clang-format on
    choose(w, First::Computer, 4);
    w.start();
    w.clickCell(1);
    QCOMPARE(w.boardText(), QStringLiteral("O.X/.X./..."));

    // The choices are locked, so a new Start keeps first player and level:
    // an empty board but for the computer's first X (cell 1, off the script).
    w.start();
    QCOMPARE(w.boardText(), QStringLiteral("X../.../..."));
    QCOMPARE(w.pictureText(), QStringLiteral("X../.../..."));
    QCOMPARE(w.counters(), QStringLiteral("0,0,0"));
    QCOMPARE(w.label("Messaggio")->text(), QStringLiteral("Go!"));
    QCOMPARE(w.random->overrun, 1);
}

void TestMatchFlow::countsInARow()
{
    Window w;
    choose(w, First::Human, 4);
    // Three draws read "1", "2", "3".
    for (int n = 1; n <= 3; ++n) {
        w.random->script += "2576";
        w.start();
        w.clickCells("14389");
        QCOMPARE(w.label("PP")->text(), QString::number(n));
        QCOMPARE(w.label("Messaggio")->text(), QStringLiteral("Parity!"));
        QCOMPARE(w.pictureText(), QStringLiteral("OXO/OXX/XOO"));
    }
    // Ten human wins read "10", centred like the single digits.
    for (int n = 1; n <= 10; ++n) {
        w.random->script += "45";
        w.start();
        w.clickCells("123");
    }
    QCOMPARE(w.counters(), QStringLiteral("0,10,3"));
    QVERIFY(w.label("PU")->alignment() & Qt::AlignHCenter);
    QCOMPARE(w.random->overrun, 0);
}

void TestMatchFlow::newChoicesTakeEffectAtStart()
{
    Window w;
    // clang-format off
    w.random->script = "45" "9" "5";
    // clang-format on
    choose(w, First::Human, 4);
    w.start();
    w.clickCells("123");
    QVERIFY(w.main.gameOver());
    // Choices changed after the end are read at the next Start.
    choose(w, First::Computer, 2);
    QCOMPARE(w.boardText(), QStringLiteral("OOO/XX./..."));
    w.start();
    QCOMPARE(w.boardText(), QStringLiteral(".../.../..X"));
    w.clickCells("12");  // a chance X at 5, then Defender blocks 3
    QCOMPARE(w.boardText(), QStringLiteral("OOX/.X./..X"));
    QCOMPARE(w.random->overrun, 0);
}

void TestMatchFlow::accessKeys()
{
    Window w;
    QVERIFY(w.showActive());
    QWindow *window = w.main.windowHandle();
    w.random->script = "8";

    // An access key clicks its button the animated way, so the click lands
    // a moment after the key.
    QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(w.button("Primo(1)")->isChecked());
    QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(w.button("Brain(2)")->isChecked());
    QTest::keyClick(window, Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(w.button("Primo(2)")->isChecked());
    QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(w.button("Primo(1)")->isChecked());

    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(w.label("Messaggio")->text(), QStringLiteral("Go!"));
    QCOMPARE(w.boardText(), QStringLiteral(".../.../.X."));

    // Locked choices ignore their keys; Alt+S works in a running match too.
    QTest::keyClick(window, Qt::Key_H, Qt::AltModifier);
    w.random->script += "2";
    w.clickCell(1);
    QCOMPARE(w.boardText(), QStringLiteral("OX./.../.X."));
    QVERIFY(w.button("Primo(1)")->isChecked());
    w.random->script += "3";
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(w.boardText(), QStringLiteral("..X/.../..."));
    QCOMPARE(w.random->overrun, 0);
}

void TestMatchFlow::altOSharedByFootballAndOK()
{
    // "F&ootball" and "&OK" share their key. Between matches Alt+O only
    // moves the focus from one to the other, pressing neither; during a
    // match the locked Football leaves OK alone, and Alt+O ends the program.
    Window w;
    QVERIFY(w.showActive());
    QWindow *window = w.main.windowHandle();
    QStringList focused;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        focused << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(focused, QStringList({"Brain(4)", "btnOK", "Brain(4)"}));
    QVERIFY(w.button("Brain(1)")->isChecked());
    QVERIFY(w.main.isVisible());

    w.start();
    QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(!w.main.isVisible());
}

// clang-format off
void TestMatchFlow::enterOnFocusedButton_data()
{
    // Enter presses the focused Start or OK as Space does; neither is the
    // default button, so Enter with the focus elsewhere does nothing.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Return on Start") << "btnInizio" << int(Qt::Key_Return) << true << false;
    QTest::newRow("keypad Enter on Start") << "btnInizio" << int(Qt::Key_Enter) << true << false;
    QTest::newRow("Space on Start") << "btnInizio" << int(Qt::Key_Space) << true << false;
    QTest::newRow("Return on OK") << "btnOK" << int(Qt::Key_Return) << false << true;
    QTest::newRow("keypad Enter on OK") << "btnOK" << int(Qt::Key_Enter) << false << true;
    QTest::newRow("Return on a level") << "Brain(1)" << int(Qt::Key_Return) << false << false;
    QTest::newRow("Return on the turn") << "Primo(2)" << int(Qt::Key_Return) << false << false;
}
// clang-format on

void TestMatchFlow::enterOnFocusedButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, started);
    QFETCH(bool, closed);
    Window w;
    QVERIFY(w.showActive());
    QWidget *target = w.control(qPrintable(focus));
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(w.main.windowHandle(), Qt::Key(key), modifiers);
    QCOMPARE(w.label("Messaggio")->text(), started ? QStringLiteral("Go!") : QStringLiteral("Match!"));
    QCOMPARE(!w.main.isVisible(), closed);
}

namespace {

// Runs the application's event loop as the program does, with `action`
// as its first event, and returns the loop's exit status (or -1 when the
// loop was still running after ten seconds).
int runLoop(const std::function<void()> &action)
{
    QTimer::singleShot(0, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(10000);
    return QApplication::exec();
}

// Counts the dialogs that are shown while it watches.
class DialogsShown : public QObject {
public:
    DialogsShown() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->inherits("QDialog"))
            ++count;
        return false;
    }
};

}  // namespace

void TestMatchFlow::endingTheProgram()
{
    // OK closes the window, which ends the run with status 0.
    {
        Window w;
        QVERIFY(w.showExposed());
        QCOMPARE(runLoop([&] { w.click(w.button("btnOK")); }), 0);
        QVERIFY(!w.main.isVisible());
    }
    // Game > End through the keyboard: Alt+G opens the menu, E picks End.
    {
        Window w;
        QVERIFY(w.showActive());
        bool menuOpened = false;
        const int status = runLoop([&] {
            QTest::keyClick(w.main.windowHandle(), Qt::Key_G, Qt::AltModifier);
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() != nullptr, 5000);
            menuOpened = true;
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E);
        });
        QVERIFY(menuOpened);
        QCOMPARE(status, 0);
    }
}

// clang-format off
void TestMatchFlow::okEndsWhateverIsQueued_data()
{
    QTest::addColumn<QString>("command");  // the Game menu item
    QTest::addColumn<bool>("commandFirst");
    QTest::addColumn<bool>("fromMenu");    // the command by its key in the open menu
    QTest::addColumn<int>("dialogs");      // how many windows the command may open

    // OK's click and the command from the open menu in one turn.
    QTest::newRow("Help queued behind OK") << "Aiuto" << false << true << 0;
    QTest::newRow("About queued behind OK") << "Info" << false << true << 0;
    // The command's window opens in OK's turn, after the main window has
    // closed: it must not open, nor keep the program running.
    QTest::newRow("Help right behind OK") << "Aiuto" << false << false << 0;
    QTest::newRow("About right behind OK") << "Info" << false << false << 0;
    // OK pressed the animated way (as by its access key), then the command
    // before the click lands: the click comes while the command's window is up.
    QTest::newRow("OK lands in Help") << "Aiuto" << true << false << 1;
    QTest::newRow("OK lands in About") << "Info" << true << false << 1;
}
// clang-format on

// Once OK has closed the main window the run ends, and no other window
// keeps it alive. (A window shown just then used to cancel the quit that
// closing the last window asks for: the program ran on with no window.)
void TestMatchFlow::okEndsWhateverIsQueued()
{
    QFETCH(QString, command);
    QFETCH(bool, commandFirst);
    QFETCH(bool, fromMenu);
    QFETCH(int, dialogs);

    Window w;
    QVERIFY(w.showActive());
    QWidget *menu = nullptr;
    if (fromMenu) {
        QTest::keyClick(w.main.windowHandle(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        menu = QApplication::activePopupWidget();
    }
    // Closes the command's window once the main window has been gone for
    // half a second, as a user left with it would; the run should have
    // ended before that. (In the turn that ends it, the window is still up
    // while the event loops unwind.)
    int leftOpen = 0;
    QElapsedTimer lingering;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || w.main.isVisible()) {
            lingering.invalidate();
        } else if (!lingering.isValid()) {
            lingering.start();
        } else if (lingering.elapsed() >= 500) {
            ++leftOpen;
            modal->close();
        }
    });
    closer.start(10);
    const DialogsShown shown;
    auto *item = w.main.findChild<QAction *>(command);
    QVERIFY(item);
    const int status = runLoop([&] {
        if (commandFirst) {
            w.button("btnOK")->animateClick();
            item->trigger();  // returns when its window has closed
        } else if (fromMenu) {
            w.click(w.button("btnOK"));
            QTest::keyClick(menu, item->text().at(1).toLatin1());
        } else {
            w.click(w.button("btnOK"));
            item->trigger();
        }
    });
    QCOMPARE(status, 0);
    QCOMPARE(shown.count, dialogs);
    QCOMPARE(leftOpen, 0);
    QVERIFY(!w.main.isVisible());
}

void TestMatchFlow::counterStopsAtItsLimit()
{
    // Every human win counts up to 32767; the counter then stays there
    // instead of wrapping round to a negative number.
    Window w;
    choose(w, First::Human, 4);
    w.random->script.reserve(2 * 32770);
    for (int n = 0; n < 32770; ++n)
        w.random->script += "45";
    for (int n = 1; n <= 32769; ++n) {
        w.start();
        w.clickCells("123");
    }
    QCOMPARE(w.main.humanWins(), std::int16_t(32767));
    QCOMPARE(w.label("PU")->text(), QStringLiteral("32767"));
    QCOMPARE(w.label("Messaggio")->text(), QStringLiteral("You win, human being!"));
}

QTEST_MAIN(TestMatchFlow)
#include "tst_matchflow.moc"
