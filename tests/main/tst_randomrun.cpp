// A long random session on the real window: clicks on the cells, Start, and
// changes of the two choices, in any order. After every event the window
// must show what a reference match, given the same input and the same
// chance moves, describes (board, pictures and the cells' names, message,
// colour, counters, enabled controls), and keep to what the rules allow:
// the enabled states follow the state of the match, no mark is overwritten,
// and the counters add up to the matches that ended. Keys that move the
// focus and press the focused control come in between. The run is seeded;
// TTT_SEED=n repeats a run, and every failure names its seed and step.
#include "game/board.h"
#include "game/match.h"
#include "window_fixture.h"

using testwindow::Window;

#include <QApplication>
#include <QTest>

#include <random>

using game::Mark;

namespace {

enum class State { NoMatch, Running, Ended };

// The picture as the window holds it, in one format for comparison.
QImage comparable(const QPixmap &picture)
{
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TestRandomRun : public QObject {
    Q_OBJECT

private slots:
    void run();
};

void TestRandomRun::run()
{
    const QByteArray fixed = qgetenv("TTT_SEED");
    const std::uint32_t seed = fixed.isEmpty() ? std::random_device{}() : fixed.toUInt();
    std::mt19937 events(seed);

    // The window's chance moves and the reference's: the same draws.
    Window w(seed ^ 0x5eedu);
    game::Match reference(std::make_unique<testsupport::ScriptedCells>(
        std::make_shared<testsupport::ScriptedCells::Record>(), seed ^ 0x5eedu));
    const ui::TttMain &main = w.main;
    auto control = [&](const QString &name) { return w.control(qPrintable(name)); };
    auto cell = [&](int i) { return w.cell(i); };
    auto label = [&](const char *name) { return w.label(name); };
    auto click = [&](QWidget *widget) { w.click(widget); };
    auto isChecked = [&](const char *name) { return w.button(name)->isChecked(); };
    // Start on the reference, with the choices the window shows.
    auto startReference = [&] {
        const game::First first = isChecked("Primo(1)") ? game::First::Computer : game::First::Human;
        game::Level level = 0;
        for (game::Level i = 1; i <= game::LevelCount; ++i)
            if (isChecked(qPrintable(QStringLiteral("Brain(%1)").arg(i))))
                level = i;
        reference.btnInizioClick(first, level);
    };
    QVERIFY(w.showActive());
    // Keys that act at once on the focused control: moving the focus, and
    // Space (a click) or the arrows (the next option of a group).
    const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Up, Qt::Key_Down};

    State state = State::NoMatch;
    int ended = 0, keysPressed = 0;
    game::Board before = main.board();
    const int steps = 20000;
    for (int step = 0; step < steps; ++step) {
        const QByteArray where = QStringLiteral("seed %1, step %2").arg(seed).arg(step).toLatin1();
        const int kind = std::uniform_int_distribution<int>(0, 23)(events);
        bool started = false;
        if (kind >= 22) {
            // A digit, top row or keypad, wherever the focus is.
            const int i = std::uniform_int_distribution<int>(1, 9)(events);
            const Qt::KeyboardModifiers pad = kind == 23 ? Qt::KeypadModifier : Qt::NoModifier;
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &w.main, Qt::Key(Qt::Key_0 + i), pad);
            ++keysPressed;
            reference.keyDigit(static_cast<game::Cell>(i));
        } else if (kind >= 20) {
            QWidget *focus = QApplication::focusWidget();
            const Qt::Key key = keys[std::uniform_int_distribution<int>(0, 4)(events)];
            // Space on OK would close the window and end the run.
            if (focus && !(key == Qt::Key_Space && focus->objectName() == QLatin1String("btnOK"))) {
                started = key == Qt::Key_Space && focus->objectName() == QLatin1String("btnInizio");
                const QString name = focus->objectName();
                QTest::keyClick(focus, key);
                ++keysPressed;
                if (started)
                    startReference();
                else if (key == Qt::Key_Space && name.startsWith(QLatin1String("T(")))
                    reference.TClick(static_cast<game::Cell>(name.at(2).digitValue()));
            }
        } else if (kind < 14) {
            const int i = std::uniform_int_distribution<int>(1, 9)(events);
            click(cell(i));
            reference.TClick(static_cast<game::Cell>(i));
        } else if (kind < 16) {
            click(control(QStringLiteral("btnInizio")));
            started = true;
            startReference();
        } else if (kind < 17) {
            click(control(QStringLiteral("Primo(%1)").arg(std::uniform_int_distribution<int>(1, 2)(events))));
        } else {
            click(control(QStringLiteral("Brain(%1)").arg(std::uniform_int_distribution<int>(1, 4)(events))));
        }

        const game::Board &board = main.board();
        const game::Outcome outcome = game::EvaluateOutcome(board);

        // Marks: Start empties the board (but for the computer's first X);
        // otherwise no mark is ever changed, and a click adds at most one O
        // and one X.
        int xs = 0, os = 0, addedX = 0, addedO = 0;
        for (game::Cell i = 1; i <= 9; ++i) {
            xs += board[i] == Mark::X;
            os += board[i] == Mark::O;
            if (!started) {
                QVERIFY2(before[i] == Mark::Empty || before[i] == board[i], where);
                addedX += before[i] == Mark::Empty && board[i] == Mark::X;
                addedO += before[i] == Mark::Empty && board[i] == Mark::O;
            }
        }
        if (started) {
            QVERIFY2(os == 0 && xs <= 1, where);
            state = State::Running;
        } else {
            QVERIFY2(addedO <= 1 && addedX <= addedO, where);
            if (addedO == 1 && state != State::Running)
                QFAIL(where.constData());
        }
        QVERIFY2(xs == os || xs == os + 1 || xs + 1 == os, where);
        if (state == State::Running && outcome.GameOver == 1) {
            state = State::Ended;
            ++ended;
        }
        QCOMPARE(main.gameOver(), state == State::Ended);

        // Enabled states follow the state of the match.
        const bool running = state == State::Running;
        for (int i = 1; i <= 9; ++i)
            QVERIFY2(cell(i)->isEnabled() == running, where);
        for (const char *name : {"Primo(1)", "Primo(2)", "Brain(1)", "Brain(2)", "Brain(3)", "Brain(4)"})
            QVERIFY2(control(QString::fromLatin1(name))->isEnabled() == !running, where);
        QVERIFY2(control(QStringLiteral("btnInizio"))->isEnabled(), where);

        // The window shows what the reference match describes.
        const game::View &expected = reference.view();
        QVERIFY2(board == reference.board(), where);
        QVERIFY2(label("Messaggio")->text() == QString::fromStdString(expected.Messaggio), where);
        const design::Rgb colour = expected.messageColour;
        QVERIFY2(w.messageColor() == QColor(colour.red, colour.green, colour.blue), where);
        QVERIFY2(w.counters()
                     == QStringLiteral("%1,%2,%3").arg(expected.PC.value).arg(expected.PU.value).arg(expected.PP.value),
                 where);
        for (game::Cell i = 1; i <= 9; ++i) {
            const game::CellView &want = expected.T[i];
            const QPixmap &shown = cell(i)->picture();
            const bool same =
                want.picture ? comparable(shown) == comparable(assets::pixmap(*want.picture)) : shown.isNull();
            QVERIFY2(same,
                     where + QByteArray(" cell ") + QByteArray::number(i) + ": not " + QByteArray(want.name.c_str()));
            QVERIFY2(cell(i)->accessibleName() == QString::fromStdString(want.name), where);
            QVERIFY2(cell(i)->isEnabled() == expected.boardEnabled, where);
        }

        // The counters add up to the matches that ended.
        const int sum = label("PC")->text().toInt() + label("PU")->text().toInt() + label("PP")->text().toInt();
        QVERIFY2(sum == ended, where);
        QVERIFY2(main.computerWins() + main.humanWins() + main.draws() == ended, where);
        before = board;
    }
    QVERIFY2(ended > 100, "a long run ends many matches");
    QVERIFY2(keysPressed > 500, "keys reach the focused controls");
    qInfo("seed %u: %d events (%d keys), %d matches ended", seed, steps, keysPressed, ended);
}

QTEST_MAIN(TestRandomRun)
#include "tst_randomrun.moc"
