// The game without a mouse and without sight: whole matches from the
// keyboard, what screen readers read of the window, and the news they
// speak at Start, at the computer's moves and at the result.
#include "key_cases.h"
#include "ui/main/announcer.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <utility>

using testwindow::Window;

namespace {

QString nameOf(QObject *object)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(object);
    return a ? a->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Records what screen readers are told while it lives: the news (the
// notifications that appear, by their text, or Qt's announcements), and the
// checked state of each control as it takes the focus.
class Recorder {
public:
    Recorder()
    {
        current_ = this;
        // As when a screen reader listens: only then do widgets tell. The
        // platform's switch is the one way to throw it offscreen.
        accessibility()->setActive(true);
        previous_ = QAccessible::installUpdateHandler(&Recorder::handle);
    }
    ~Recorder()
    {
        QAccessible::installUpdateHandler(previous_);
        accessibility()->setActive(false);
        current_ = nullptr;
    }

    // The news since the last call, once the window's announcer has handed
    // over what it holds back while keys come.
    QStringList news()
    {
        const auto calm = [] {
            for (QWidget *window : QApplication::topLevelWidgets())
                for (const ui::Announcer *a : window->findChildren<ui::Announcer *>())
                    if (a->pending())
                        return false;
            return true;
        };
        if (!QTest::qWaitFor(calm, 5000))
            return {QStringLiteral("<news held back for 5 s>")};
        return std::exchange(news_, {});
    }
    QStringList focus;

    // Every piece of news told while the recorder lived, as a screen reader
    // that comes to it only now reads it: a notification's name is read when
    // the reader comes to its event, which may be late.
    QStringList readLate() const
    {
        QStringList late;
        for (const auto &[object, text] : heard_)
            late << (object ? nameOf(object) : text);
        return late;
    }
    // Every piece of news as it was told.
    QStringList told() const
    {
        QStringList texts;
        for (const auto &heard : heard_)
            texts << heard.second;
        return texts;
    }

private:
    static QPlatformAccessibility *accessibility()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static void handle(QAccessibleEvent *event)
    {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(event->object());
        if (!current_ || !a)
            return;
        if (event->type() == QAccessible::ObjectShow && a->role() == QAccessible::Notification) {
            current_->news_ << a->text(QAccessible::Name);
            current_->heard_.append({event->object(), a->text(QAccessible::Name)});
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            const QString message = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
            current_->news_ << message;
            current_->heard_.append({nullptr, message});
        }
#endif
        if (event->type() == QAccessible::Focus)
            current_->focus << event->object()->objectName() + (a->state().checked ? " selected" : "");
    }

    static inline Recorder *current_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    QStringList news_;
    QList<std::pair<QPointer<QObject>, QString>> heard_;
};

// Every object of the tree below `a`, by object name.
void walk(QAccessibleInterface *a, QStringList &names, QStringList &unnamed)
{
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface *child = a->child(i);
        QVERIFY(child);
        QCOMPARE(a->indexOfChild(child), i);
        const QString name = child->object() ? child->object()->objectName() : QString();
        names << name;
        if (child->text(QAccessible::Name).isEmpty() && child->role() != QAccessible::Client)
            unnamed << name;
        walk(child, names, unnamed);
    }
}

}  // namespace

class TestAccess : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(testwindow::strayWindows(), QString()); }
    void keyboardMatch_data();
    void keyboardMatch();
    void mousePlayNeverFocusesACell();
    void cellNames_data();
    void cellNames();
    void labelNames();
    void tree();
    void announcements();
    void quickMovesEachHeard();
    void refusedKeysSayWhy();
    void heldEnterPressesOnce();
    void optionKeysSelectFirst();
    void keypadWithoutNumLockAndScoreKey();
    void keyCases_data();
    void keyCases();
};

// clang-format off
void TestAccess::keyboardMatch_data()
{
    // Keys after Alt+F (Forward, which never blocks) and Alt+S, with the
    // focus on Start; the computer's chance moves follow the script.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("board");
    QTest::newRow("digits") << QByteArray("59") << QStringList{"1", "2", "3"} << "OOO/.X./..X";
    QTest::newRow("keypad digits") << QByteArray("59") << QStringList{"pad1", "pad2", "pad3"} << "OOO/.X./..X";
    QTest::newRow("digits 7 8 9") << QByteArray("51") << QStringList{"7", "8", "9"} << "X../.X./OOO";
    QTest::newRow("keypad 7 8 9") << QByteArray("51") << QStringList{"pad7", "pad8", "pad9"} << "X../.X./OOO";
    // Tab from Start: OK, then round to T(1); the arrows walk the board and
    // stop at its edges.
    QTest::newRow("Tab, arrows, Space")
        << QByteArray("59") << QStringList{"Tab", "Tab", "Left", "Up", "Space", "Right", "Space", "Down", "Down", "Down", "Left",
                       "Left", "Up", "Up", "Right", "Right", "Space"}
        << "OOO/.X./..X";
    // With Num Lock off the keypad's keys are Home, Up, Page Up...: they
    // still play their digits, on a focused cell too, where the keypad's Up
    // would otherwise move the focus.
    QTest::newRow("keypad without Num Lock") << QByteArray("51") << QStringList{"Tab", "Tab", "padHome", "padUp", "padPgUp"}
        << "X../.X./OOO";
    QTest::newRow("Tab, arrows, Enter")
        << QByteArray("59") << QStringList{"Tab", "Tab", "Return", "Down", "Down", "Return", "Up", "Enter"} << "O../OX./O.X";
}
// clang-format on

void TestAccess::keyboardMatch()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, keys);
    QFETCH(QString, board);
    Window w;
    w.random->script = script;
    QVERIFY(w.showActive());
    QWindow *window = w.main.windowHandle();

    // Before Start the digits press nothing.
    QTest::keyClick(window, Qt::Key_5);
    QCOMPARE(w.boardText(), QStringLiteral(".../.../..."));

    QTest::keyClick(window, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(w.button("Brain(3)")->isChecked());
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(w.label("Messaggio")->text(), QStringLiteral("Go!"));
    QCOMPARE(QApplication::focusWidget(), w.button("btnInizio"));
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // clang-format off
    } known[] = {{"Tab", Qt::Key_Tab, {}},     {"Left", Qt::Key_Left, {}},   {"Right", Qt::Key_Right, {}},
                 {"Up", Qt::Key_Up, {}},       {"Down", Qt::Key_Down, {}},   {"Space", Qt::Key_Space, {}},
                 {"Return", Qt::Key_Return, {}}, {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
                 {"1", Qt::Key_1, {}},         {"2", Qt::Key_2, {}},         {"3", Qt::Key_3, {}},
                 {"7", Qt::Key_7, {}},         {"8", Qt::Key_8, {}},         {"9", Qt::Key_9, {}},
                 {"pad1", Qt::Key_1, Qt::KeypadModifier}, {"pad2", Qt::Key_2, Qt::KeypadModifier},
                 {"pad3", Qt::Key_3, Qt::KeypadModifier}, {"pad7", Qt::Key_7, Qt::KeypadModifier},
                 {"pad8", Qt::Key_8, Qt::KeypadModifier}, {"pad9", Qt::Key_9, Qt::KeypadModifier},
                 {"padHome", Qt::Key_Home, Qt::KeypadModifier}, {"padUp", Qt::Key_Up, Qt::KeypadModifier},
                 {"padPgUp", Qt::Key_PageUp, Qt::KeypadModifier}};
    // clang-format on
    for (const QString &k : keys) {
        const auto *it =
            std::find_if(std::begin(known), std::end(known), [&](const auto &n) { return k == QLatin1String(n.name); });
        QVERIFY2(it != std::end(known), qPrintable(k));
        QTest::keyClick(window, it->key, it->modifiers);
    }
    QCOMPARE(w.boardText(), board);
    QCOMPARE(w.label("Messaggio")->text(), QStringLiteral("You win, human being!"));
    QCOMPARE(w.counters(), QStringLiteral("0,1,0"));
    // The next match is a key away.
    QCOMPARE(QApplication::focusWidget(), w.button("btnInizio"));
    QCOMPARE(w.random->overrun, 0);
}

void TestAccess::mousePlayNeverFocusesACell()
{
    // A cell shows a focus ring while the keyboard has put the focus on it;
    // clicks never give it the focus, so a mouse player sees none.
    Window w;
    w.random->script = "59";
    QVERIFY(w.showActive());
    w.click(w.button("Brain(3)"));
    w.start();
    const QImage plain = w.cell(1)->grab().toImage();
    w.cell(1)->setFocus(Qt::TabFocusReason);
    QVERIFY(w.cell(1)->grab().toImage() != plain);
    w.button("btnInizio")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(w.cell(1)->grab().toImage(), plain);
    for (char c : QByteArray("123")) {
        // Nor while the mouse holds it down.
        QWidget *cell = w.cell(c - '0');
        const QImage up = cell->grab().toImage();
        QTest::mousePress(cell, Qt::LeftButton, {}, cell->rect().center());
        QCOMPARE(cell->grab().toImage(), up);
        QTest::mouseRelease(cell, Qt::LeftButton, {}, cell->rect().center());
        QCOMPARE(QApplication::focusWidget(), w.button("btnInizio"));
    }
    QCOMPARE(w.boardText(), QStringLiteral("OOO/.X./..X"));
}

// clang-format off
void TestAccess::cellNames_data()
{
    // Every picture a cell can show, reached by a real match, and what a
    // screen reader reads for it.
    QTest::addColumn<QByteArray>("script");  // the computer's chance moves (Football)
    QTest::addColumn<QByteArray>("clicks");
    QTest::addColumn<int>("cell");
    QTest::addColumn<char>("picture");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QByteArray("5") << QByteArray("1") << 9 << '.' << "9 empty";
    QTest::newRow("O") << QByteArray("5") << QByteArray("1") << 1 << 'O' << "1 O";
    QTest::newRow("X") << QByteArray("5") << QByteArray("1") << 5 << 'X' << "5 X";
    // O on 1 2 3 against X on 4 5.
    QTest::newRow("winning O") << QByteArray("45") << QByteArray("123") << 2 << 'F' << "2 winning O";
    QTest::newRow("O off the winning line") << QByteArray("45") << QByteArray("1236") << 6 << '.' << "6 empty";
    // X on 1 2 3 against O on 4 5 7.
    QTest::newRow("winning X") << QByteArray("123") << QByteArray("457") << 3 << 'V' << "3 winning X";
    QTest::newRow("beaten O") << QByteArray("123") << QByteArray("457") << 7 << 'I' << "7 beaten O";
}
// clang-format on

void TestAccess::cellNames()
{
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, clicks);
    QFETCH(int, cell);
    QFETCH(char, picture);
    QFETCH(QString, name);
    Window w;
    QCOMPARE(nameOf(w.cell(cell)), QStringLiteral("%1 empty").arg(cell));
    w.click(w.button("Brain(4)"));
    w.random->script = script;
    w.start();
    w.clickCells(clicks);
    QCOMPARE(w.pictureAt(cell), picture);
    QCOMPARE(nameOf(w.cell(cell)), name);
    w.start();
    QCOMPARE(nameOf(w.cell(cell)), QStringLiteral("%1 empty").arg(cell));
}

void TestAccess::labelNames()
{
    // The message is read as shown; each counter with its caption.
    Window w;
    const auto names = [&w] {
        QStringList n;
        for (const char *label : {"Messaggio", "PU", "PC", "PP"})
            n << nameOf(w.label(label));
        return n.join(QLatin1Char('|'));
    };
    QCOMPARE(names(), QStringLiteral("Match!|Human 0|Computer 0|Parity 0"));
    w.click(w.button("Brain(4)"));
    w.random->script = "123";
    w.start();
    QCOMPARE(names(), QStringLiteral("Go!|Human 0|Computer 0|Parity 0"));
    w.clickCells("457");
    QCOMPARE(names(), QStringLiteral("I win, the computer!|Human 0|Computer 1|Parity 0"));
    w.random->script += "45";
    w.start();
    w.clickCells("123");
    QCOMPARE(names(), QStringLiteral("You win, human being!|Human 1|Computer 1|Parity 0"));
    // O 5 2 6 7 9 against X 1 3 4 8: a full board without a line.
    w.random->script += "1348";
    w.start();
    w.clickCells("52679");
    QCOMPARE(names(), QStringLiteral("Parity!|Human 1|Computer 1|Parity 1"));
}

void TestAccess::tree()
{
    // What a screen reader walks: every control that can be seen, each with
    // a name, and none of the pictures nobody sees nor the captions that
    // the counters read out.
    Window w;
    QVERIFY(w.showExposed());
    QStringList names, unnamed;
    walk(QAccessible::queryAccessibleInterface(w.main.centralWidget()), names, unnamed);
    for (const char *seen : {"T(1)", "T(5)", "T(9)", "Messaggio", "PC", "PU", "PP", "Primo(1)", "Primo(2)", "Brain(1)",
                             "Brain(4)", "Picture2", "btnInizio", "btnOK", "Primo_giocatore", "IC"})
        QVERIFY2(names.contains(QLatin1String(seen)), seen);
    for (const char *unseen : {"Picture1", "Label1", "Label2", "Label3"})
        QVERIFY2(!names.contains(QLatin1String(unseen)), unseen);
    QCOMPARE(unnamed.join(QLatin1Char(',')), QString());

    // A cell is a button, which a screen reader can press during a match.
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(w.cell(5));
    QCOMPARE(cell->role(), QAccessible::Button);
    w.start();
    QVERIFY(cell->actionInterface());
    QVERIFY(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TestAccess::announcements()
{
    // One notification per action that brings news: Start, a move that the
    // computer answers, the end of the match; none for a click that changes
    // nothing.
    Window w;
    QVERIFY(w.showExposed());
    w.click(w.button("Brain(4)"));
    Recorder r;
    w.random->script = "5";
    w.start();
    QCOMPARE(r.news(), QStringList{"Go!"});
    w.clickCell(1);
    QCOMPARE(r.news(), QStringList{"The computer takes cell 5."});
    w.clickCell(5);
    QCOMPARE(r.news(), QStringList());
    // X on 5 then 3 and 7: the computer completes 3-5-7.
    w.random->script += "37";
    w.clickCell(2);
    QCOMPARE(r.news(), QStringList{"The computer takes cell 3."});
    w.clickCell(9);
    QCOMPARE(r.news(), QStringList{"The computer takes cell 7. I win, the computer!"});

    // The computer moving first: Start and its move together.
    w.click(w.button("Primo(1)"));
    w.random->script += "8";
    w.start();
    QCOMPARE(r.news(), QStringList{"Go! The computer takes cell 8."});
    // A human move that ends the match brings the result alone.
    w.random->script += "12";
    w.clickCells("45");
    QCOMPARE(r.news(), QStringList{"The computer takes cell 1. The computer takes cell 2."});
    w.clickCell(6);
    QCOMPARE(r.news(), QStringList{"You win, human being!"});
    // A draw: O 5 2 6 7 9 against X 1 3 4 8.
    w.click(w.button("Primo(2)"));
    w.random->script += "1348";
    w.start();
    w.clickCells("5267");
    r.news();
    w.clickCell(9);
    QCOMPARE(r.news(), QStringList{"Parity!"});
    QCOMPARE(w.random->overrun, 0);
    // Read late, each piece of news still says what it said.
    QCOMPARE(r.readLate(), r.told());
}

void TestAccess::quickMovesEachHeard()
{
    // Keys 30 ms apart, faster than a screen reader speaks, which stops at
    // every key it echoes: what they bring is told once they are still,
    // all of it.
    Window w;
    QVERIFY(w.showActive());
    w.click(w.button("Brain(4)"));
    w.random->script = "59";
    Recorder r;
    w.start();
    for (Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_3})
        QTest::keyClick(w.main.windowHandle(), digit, {}, 30);
    QCOMPARE(r.news(), QStringList{"Go! The computer takes cell 5. The computer takes cell 9. You win, human being!"});
    // The board read by the digits, each cell a sentence.
    for (Qt::Key digit : {Qt::Key_4, Qt::Key_5, Qt::Key_9})
        QTest::keyClick(w.main.windowHandle(), digit, {}, 30);
    QCOMPARE(r.news(), QStringList{"4 empty. 5 X. 9 X"});
    // Once the keys are still, at once.
    w.start();
    QCOMPARE(r.news(), QStringList{"Go!"});
    QCOMPARE(r.readLate(), r.told());
}

void TestAccess::refusedKeysSayWhy()
{
    // A key that cannot act changes nothing on the screen and tells a
    // screen reader why; a click that cannot act says nothing.
    Window w;
    QVERIFY(w.showActive());
    w.click(w.button("Brain(4)"));
    w.random->script = "537";
    Recorder r;
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(w.main.windowHandle(), key, modifiers);
        return r.news().join(QLatin1Char('|'));
    };
    // Before the first match the digits read the empty board.
    QCOMPARE(press(Qt::Key_5), QStringLiteral("5 empty"));
    w.start();
    QCOMPARE(press(Qt::Key_1), QStringLiteral("Go! The computer takes cell 5."));

    const QImage during = w.main.grab().toImage();
    QCOMPARE(press(Qt::Key_5), QStringLiteral("5 X"));
    QCOMPARE(press(Qt::Key_1, Qt::KeypadModifier), QStringLiteral("1 O"));
    w.clickCell(5);
    QCOMPARE(r.news(), QStringList());
    for (Qt::Key choice : {Qt::Key_H, Qt::Key_C, Qt::Key_U, Qt::Key_D, Qt::Key_F})
        QCOMPARE(press(choice, Qt::AltModifier), QStringLiteral("Locked until the match ends."));
    QCOMPARE(w.main.grab().toImage(), during);

    // At the board's edge the focus stays and the cell is named again.
    w.cell(3)->setFocus(Qt::TabFocusReason);
    r.news();
    const QImage atEdge = w.main.grab().toImage();
    QCOMPARE(press(Qt::Key_Right), QStringLiteral("3 empty"));
    QCOMPARE(press(Qt::Key_Up), QStringLiteral("3 empty"));
    QCOMPARE(w.main.grab().toImage(), atEdge);
    QCOMPARE(w.boardText(), QStringLiteral("O../.X./..."));

    // X on 5 3 7 wins; the digits then read the final board.
    QCOMPARE(press(Qt::Key_2), QStringLiteral("The computer takes cell 3."));
    QCOMPARE(press(Qt::Key_9), QStringLiteral("The computer takes cell 7. I win, the computer!"));
    const QImage after = w.main.grab().toImage();
    QCOMPARE(press(Qt::Key_7), QStringLiteral("7 winning X"));
    QCOMPARE(press(Qt::Key_9, Qt::KeypadModifier), QStringLiteral("9 beaten O"));
    QCOMPARE(press(Qt::Key_4), QStringLiteral("4 empty"));
    QCOMPARE(w.main.grab().toImage(), after);
    // Between matches the choices act.
    QCOMPARE(press(Qt::Key_C, Qt::AltModifier), QString());
    QVERIFY(w.button("Primo(1)")->isChecked());
    QCOMPARE(w.random->overrun, 0);
}

void TestAccess::heldEnterPressesOnce()
{
    // A held Enter presses a command button once, as a held mouse button
    // does: Start does not start the match again and again.
    Window w;
    QVERIFY(w.showActive());
    w.click(w.button("Brain(4)"));
    w.random->script = "5";
    QWidget *start = w.button("btnInizio");
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(w.label("Messaggio")->text(), QStringLiteral("Go!"));
    w.clickCell(1);
    QCOMPARE(QApplication::focusWidget(), start);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(start, &repeat);
    }
    QCOMPARE(w.boardText(), QStringLiteral("O../.X./..."));
}

void TestAccess::optionKeysSelectFirst()
{
    // An access key selects its option before the focus reaches it, so the
    // screen reader announces it selected.
    Window w;
    QVERIFY(w.showActive());
    Recorder r;
    const struct {
        Qt::Key key;
        const char *focus;
    } keys[] = {{Qt::Key_C, "Primo(1)"}, {Qt::Key_F, "Brain(3)"}, {Qt::Key_H, "Primo(2)"}};
    for (const auto &k : keys) {
        QTest::keyClick(w.main.windowHandle(), k.key, Qt::AltModifier);
        QTRY_VERIFY(w.button(k.focus)->isChecked());
    }
    QCOMPARE(r.focus, (QStringList{"Primo(1) selected", "Brain(3) selected", "Primo(2) selected"}));
}

void TestAccess::keypadWithoutNumLockAndScoreKey()
{
    // The keypad's digits act whichever control has the focus, with Num
    // Lock off too; the keys they share a name with do not. 0 reads the
    // message and the score, and changes nothing on the screen.
    Window w;
    QVERIFY(w.showActive());
    QTest::keyClick(w.main.windowHandle(), Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), w.button("Brain(3)"));
    Recorder r;
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(w.main.windowHandle(), key, modifiers);
        return r.news().join(QLatin1Char('|'));
    };
    const QImage before = w.main.grab().toImage();
    const QString score = QStringLiteral("Match! Human 0. Computer 0. Parity 0");
    QCOMPARE(press(Qt::Key_Up, Qt::KeypadModifier), QStringLiteral("8 empty"));
    QCOMPARE(press(Qt::Key_Clear, Qt::KeypadModifier), QStringLiteral("5 empty"));
    QCOMPARE(press(Qt::Key_0), score);
    QCOMPARE(press(Qt::Key_0, Qt::KeypadModifier), score);
    QCOMPARE(press(Qt::Key_Insert, Qt::KeypadModifier), score);
    QCOMPARE(press(Qt::Key_Insert), QString());
    QCOMPARE(w.main.grab().toImage(), before);
    QCOMPARE(QApplication::focusWidget(), w.button("Brain(3)"));
    // The arrow beside the keypad still moves among the options.
    QCOMPARE(press(Qt::Key_Up), QString());
    QVERIFY(QApplication::focusWidget() != w.button("Brain(3)"));

    // After a match the score key reads the result and the new score.
    w.random->script = "537";
    w.start();
    for (Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_9})
        QTest::keyClick(w.main.windowHandle(), digit);
    r.news();
    QCOMPARE(press(Qt::Key_0), QStringLiteral("I win, the computer! Human 0. Computer 1. Parity 0"));
}

namespace {

// One case of the shared table played on the window: steps and checks in
// turn. A step that opens a modal window returns only when it closes, so
// the steps after it run from a timer inside the modal window's loop,
// until one closes it.
class KeyCaseRun {
public:
    KeyCaseRun(Window &w, Recorder &r, const testsupport::KeyCase &c)
        : w_(w)
        , r_(r)
        , case_(c)
    {}

    QStringList failures;

    void run(QWidget *modal = nullptr)
    {
        while (next_ < case_.lines.size()) {
            const testsupport::KeyLine &line = case_.lines[next_++];
            if (line.kind == "keys" || line.kind == "hold") {
                step(line);
                if (modal && !modal->isVisible())
                    return;
            } else {
                check(line);
            }
        }
    }

private:
    void fail(const testsupport::KeyLine &line, const QString &what)
    {
        failures << QStringLiteral("line %1 (%2): %3").arg(line.number).arg(QString::fromStdString(line.kind), what);
    }

    static QWindow *target()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->windowHandle();
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal->windowHandle();
        return QApplication::activeWindow() ? QApplication::activeWindow()->windowHandle() : nullptr;
    }

    static bool parseKey(const QString &name, Qt::Key &key, Qt::KeyboardModifiers &modifiers, QString &text)
    {
        QStringList parts = name.split(QLatin1Char('+'));
        const QString base = parts.takeLast();
        modifiers = {};
        for (const QString &m : parts) {
            if (m == QLatin1String("alt"))
                modifiers |= Qt::AltModifier;
            else if (m == QLatin1String("shift"))
                modifiers |= Qt::ShiftModifier;
            else if (m == QLatin1String("ctrl"))
                modifiers |= Qt::ControlModifier;
            else
                return false;
        }
        static const std::pair<const char *, Qt::Key> named[] = {
            {"Tab", Qt::Key_Tab},     {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},     {"Left", Qt::Key_Left},
            {"Right", Qt::Key_Right}, {"space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
        text.clear();
        for (const auto &[n, k] : named)
            if (base == QLatin1String(n)) {
                key = k;
                if (k == Qt::Key_Space)
                    text = QStringLiteral(" ");
                else if (k == Qt::Key_Return)
                    text = QStringLiteral("\r");
                else if (k == Qt::Key_Escape)
                    text = QStringLiteral("\x1b");
                else if (k == Qt::Key_Tab)
                    text = QStringLiteral("\t");
                return true;
            }
        QString single = base;
        if (base.startsWith(QLatin1String("KP_"))) {
            modifiers |= Qt::KeypadModifier;
            single = base.mid(3);
        }
        if (single.size() != 1 || !single[0].isLetterOrNumber())
            return false;
        key = static_cast<Qt::Key>(single[0].toUpper().unicode());
        text = modifiers & (Qt::AltModifier | Qt::ControlModifier) ? QString() : single;
        return true;
    }

    void step(const testsupport::KeyLine &line)
    {
        r_.news();
        heard_.clear();
        const QStringList keys = QString::fromStdString(line.fields.empty() ? std::string() : line.fields[0])
                                     .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &name : keys) {
            Qt::Key key{};
            Qt::KeyboardModifiers modifiers;
            QString text;
            if (!parseKey(name, key, modifiers, text)) {
                fail(line, QStringLiteral("no key named %1").arg(name));
                return;
            }
            QWindow *window = target();
            if (!window) {
                fail(line, QStringLiteral("no window has the keyboard for %1").arg(name));
                return;
            }
            // A modal window that the key opens takes over the steps after
            // it until it closes.
            QPointer<QWidget> before = QApplication::activeModalWidget();
            QTimer modalOpened;
            QObject::connect(&modalOpened, &QTimer::timeout, [&] {
                QWidget *modal = QApplication::activeModalWidget();
                if (!modal || modal == before || !modal->isVisible())
                    return;
                modalOpened.stop();
                if (!QTest::qWaitForWindowActive(modal))
                    fail(line, QStringLiteral("%1 opened but never took the keyboard").arg(modal->objectName()));
                heard_ += r_.news();
                run(modal);
            });
            modalOpened.start(10);
            if (line.kind == "hold") {
                // Pressed, repeated by the keyboard three times, let go.
                for (int i = 0; i < 4; ++i)
                    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                        window, QEvent::KeyPress, key, modifiers, text, i > 0);
                QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                    window, QEvent::KeyRelease, key, modifiers, text);
            } else {
                QTest::keyClick(window, key, modifiers);
            }
            // A button's access key shows it pressed for a moment before
            // it clicks.
            const auto buttonDown = [] {
                for (QWidget *top : QApplication::topLevelWidgets())
                    for (const QAbstractButton *button : top->findChildren<QAbstractButton *>())
                        if (button->isDown())
                            return true;
                return false;
            };
            if (!QTest::qWaitFor([&] { return !buttonDown(); }, 5000))
                fail(line, QStringLiteral("a button still held down 5 s after %1").arg(name));
            // A window that closed hands the keyboard back to the one
            // below, as a window system does; the offscreen one does not.
            if (!QApplication::activeWindow()) {
                QWidget *below = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &w_.main;
                below->activateWindow();
                if (!QTest::qWaitForWindowActive(below))
                    fail(line, QStringLiteral("no window active after %1").arg(name));
            }
            modalOpened.stop();
            heard_ += r_.news();
        }
    }

    QString controlState(const QString &name, bool checked) const
    {
        QWidget *top = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &w_.main;
        auto *widget = top->findChild<QWidget *>(name);
        if (!widget)
            return QStringLiteral("<no control>");
        if (!checked)
            return widget->isEnabled() ? QStringLiteral("1") : QStringLiteral("0");
        auto *button = qobject_cast<QAbstractButton *>(widget);
        return button && button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }

    void check(const testsupport::KeyLine &line)
    {
        const auto field = [&](std::size_t i) {
            return i < line.fields.size() ? QString::fromStdString(line.fields[i]) : QString();
        };
        QString got;
        QString want = field(0);
        if (line.kind == "window") {
            if (QApplication::activePopupWidget())
                got = QStringLiteral("menu");
            else if (QWidget *modal = QApplication::activeModalWidget())
                got = modal->objectName();
            else
                got = QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QString();
        } else if (line.kind == "focus") {
            got = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("<none>");
        } else if (line.kind == "cells") {
            got = w_.pictureText();
        } else if (line.kind == "checked" || line.kind == "enabled") {
            got = controlState(want, line.kind == "checked");
            want = field(1);
        } else if (line.kind == "news") {
            got = heard_.join(QLatin1Char('|'));
        } else if (line.kind == "silent") {
            got = heard_.join(QLatin1Char('|'));
            want.clear();
        } else {
            fail(line, QStringLiteral("unknown kind"));
            return;
        }
        if (got != want)
            fail(line, QStringLiteral("%1: '%2', not '%3'").arg(field(0), got, want));
    }

    Window &w_;
    Recorder &r_;
    const testsupport::KeyCase &case_;
    std::size_t next_ = 0;
    QStringList heard_;
};

}  // namespace

void TestAccess::keyCases_data()
{
    QTest::addColumn<int>("index");
    const auto cases = testsupport::readKeyCases(TTT_KEY_CASES, "qt");
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name.c_str()) << static_cast<int>(i);
}

void TestAccess::keyCases()
{
    QFETCH(int, index);
    const testsupport::KeyCase c = testsupport::readKeyCases(TTT_KEY_CASES, "qt")[static_cast<std::size_t>(index)];
    Window w(c.seed);
    QVERIFY(w.showActive());
    Recorder r;
    KeyCaseRun run(w, r, c);
    run.run();
    // No modal window left open by the case.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY2(run.failures.isEmpty(), qPrintable(run.failures.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
