// The match without a window: whole matches as table rows (who moves first,
// the level, the computer's chance cells, the human's cells) against what
// the window is to show and what a screen reader is to hear, the keys that
// cannot act, and the score over many matches.
#include "design/main_window.h"
#include "game/match.h"
#include "game/news.h"
#include "match_cases.h"
#include "picture_letters.h"
#include "scripted_cells.h"
#include "test_boards.h"

#include <QtTest/QTest>

#include <memory>
#include <string>

using game::Arrow;
using game::Cell;
using game::First;
using game::Match;
using game::View;
using testsupport::MatchCases;
using testsupport::pictureLetter;
using testsupport::ScriptedCells;

Q_DECLARE_METATYPE(game::First)
Q_DECLARE_METATYPE(game::Arrow)

namespace {

// A match whose chance moves follow a script, and the news it gave, one
// entry per action ("Go! The computer takes cell 5.").
struct Play {
    std::shared_ptr<ScriptedCells::Record> random = std::make_shared<ScriptedCells::Record>();
    Match match{std::make_unique<ScriptedCells>(random)};
    QStringList heard;

    const View &hear(const View &view)
    {
        heard << QString::fromStdString(view.news);
        return view;
    }
    void start(First first, game::Level level) { hear(match.btnInizioClick(first, level)); }
    void click(const QByteArray &cells)
    {
        for (char c : cells)
            hear(match.TClick(static_cast<Cell>(c - '0')));
    }
};

// "FFF/XX./..." from the pictures.
QString pictureText(const View &view)
{
    QString s;
    for (Cell i = 1; i <= game::CellCount; ++i) {
        s += QLatin1Char(pictureLetter(view.T[static_cast<std::size_t>(i)].picture));
        if (i == 3 || i == 6)
            s += QLatin1Char('/');
    }
    return s;
}

// Computer wins, human wins, draws: "1,0,0".
QString counters(const View &view)
{
    return QStringLiteral("%1,%2,%3").arg(view.PC.value).arg(view.PU.value).arg(view.PP.value);
}

QString boardText(const Match &match)
{
    return QString::fromStdString(testboards::boardText(match.board()));
}

QString rgbText(design::Rgb rgb)
{
    return QStringLiteral("RGB(%1, %2, %3)").arg(rgb.red).arg(rgb.green).arg(rgb.blue);
}

// A view without its news and focus: what stays on the screen.
View shown(View view)
{
    view.news.clear();
    view.focus = nullptr;
    return view;
}

}  // namespace

namespace game {

char *toString(const View &view)
{
    return qstrdup(qPrintable(QStringLiteral("%1 \"%2\" colour %3, %4, board %5, turn %6, level %7")
                                  .arg(pictureText(view), QString::fromStdString(view.Messaggio))
                                  .arg(rgbText(view.messageColour))
                                  .arg(counters(view))
                                  .arg(view.boardEnabled)
                                  .arg(view.turnChoiceEnabled)
                                  .arg(view.levelChoiceEnabled)));
}

}  // namespace game

class TestMatch : public QObject {
    Q_OBJECT

private slots:
    void opensWithNoMatch();
    void matches_data();
    void matches();
    void inputsThatCannotAct_data();
    void inputsThatCannotAct();
    void newsJoinedAsSentences_data();
    void newsJoinedAsSentences();
    void arrows_data();
    void arrows();
    void focusAfterAnAction_data();
    void focusAfterAnAction();
    void startAbandonsMatch();
    void scoreOverManyMatches();
};

void TestMatch::opensWithNoMatch()
{
    Play p;
    const View &v = p.match.view();
    QCOMPARE(QString::fromStdString(v.Messaggio), QStringLiteral("Match!"));
    QCOMPARE(rgbText(v.messageColour), rgbText(design::colours::Blue));
    QVERIFY(!v.boardEnabled);
    QVERIFY(v.turnChoiceEnabled);
    QVERIFY(v.levelChoiceEnabled);
    QVERIFY(v.news.empty());
    QCOMPARE(pictureText(v), QStringLiteral(".../.../..."));
    QCOMPARE(counters(v), QStringLiteral("0,0,0"));
    QVERIFY(!p.match.gameOver());
}

void TestMatch::matches_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < MatchCases.size(); ++i)
        QTest::newRow(MatchCases[i].name) << int(i);
}

void TestMatch::matches()
{
    QFETCH(int, row);
    const testsupport::MatchCase &c = MatchCases[static_cast<std::size_t>(row)];

    Play p;
    p.random->script = c.draws;
    p.start(c.first, c.level);
    p.click(c.clicks);

    const View &v = p.match.view();
    QCOMPARE(boardText(p.match), QString::fromLatin1(c.board));
    QCOMPARE(pictureText(v), QString::fromLatin1(c.pictures));
    QCOMPARE(QString::fromStdString(v.Messaggio), QString::fromLatin1(c.message));
    QCOMPARE(rgbText(v.messageColour), rgbText(c.colour));
    QCOMPARE(::counters(v), QString::fromLatin1(c.counters));
    QCOMPARE(p.heard.join(QLatin1Char('|')), QString::fromLatin1(c.news));
    QCOMPARE(p.random->next, p.random->script.size());
    QCOMPARE(p.random->overrun, 0);

    // Every cell and counter is named as it shows: "5 X", "Computer 1".
    for (Cell i = 1; i <= game::CellCount; ++i) {
        const auto &cell = v.T[static_cast<std::size_t>(i)];
        QCOMPARE(QString::fromStdString(cell.name), QString::fromStdString(game::cellName(i, cell.picture)));
    }
    const QStringList count = QString::fromLatin1(c.counters).split(QLatin1Char(','));
    QCOMPARE(QString::fromStdString(v.PC.name), QStringLiteral("Computer ") + count[0]);
    QCOMPARE(QString::fromStdString(v.PU.name), QStringLiteral("Human ") + count[1]);
    QCOMPARE(QString::fromStdString(v.PP.name), QStringLiteral("Parity ") + count[2]);

    // Between matches the board is locked and the choices open; during one
    // the other way round.
    const bool ended = QLatin1String(c.message) != QLatin1String("Go!");
    QCOMPARE(p.match.gameOver(), ended);
    QCOMPARE(v.boardEnabled, !ended);
    QCOMPARE(v.turnChoiceEnabled, ended);
    QCOMPARE(v.levelChoiceEnabled, ended);

    // The next Start says "Go!" in blue on an empty board, whatever came
    // before, and keeps the score.
    p.start(First::Human, c.level);
    QCOMPARE(pictureText(p.match.view()), QStringLiteral(".../.../..."));
    QCOMPARE(QString::fromStdString(p.match.view().T[5].name), QStringLiteral("5 empty"));
    QCOMPARE(QString::fromStdString(p.match.view().Messaggio), QStringLiteral("Go!"));
    QCOMPARE(rgbText(p.match.view().messageColour), rgbText(design::colours::Blue));
    QCOMPARE(::counters(p.match.view()), QString::fromLatin1(c.counters));
}

// clang-format off
void TestMatch::inputsThatCannotAct_data()
{
    // A match played as far as `clicks` (Football, the human first unless
    // no Start at all), then one input. An input that cannot act leaves the
    // screen as it was; the news says why, or nothing for a click.
    QTest::addColumn<bool>("started");
    QTest::addColumn<QByteArray>("draws");
    QTest::addColumn<QByteArray>("clicks");
    QTest::addColumn<QString>("input");  // "click N", "digit N", "choice key", "name N"
    QTest::addColumn<bool>("acts");
    QTest::addColumn<QString>("news");

    QTest::newRow("click before the first Start") << false << QByteArray() << QByteArray() << "click 5" << false << "";
    QTest::newRow("digit before the first Start") << false << QByteArray() << QByteArray() << "digit 5" << false << "5 empty";
    QTest::newRow("choice key before the first Start") << false << QByteArray() << QByteArray() << "choice key" << false << "";
    QTest::newRow("click on an X") << true << QByteArray("5") << QByteArray("1") << "click 5" << false << "";
    QTest::newRow("click on an O") << true << QByteArray("5") << QByteArray("1") << "click 1" << false << "";
    QTest::newRow("digit on an X") << true << QByteArray("5") << QByteArray("1") << "digit 5" << false << "5 X";
    QTest::newRow("digit on an O") << true << QByteArray("5") << QByteArray("1") << "digit 1" << false << "1 O";
    QTest::newRow("digit on an empty cell plays") << true << QByteArray("59") << QByteArray("1") << "digit 2" << true
        << "The computer takes cell 9.";
    QTest::newRow("choice key during a match") << true << QByteArray("5") << QByteArray("1") << "choice key" << false
        << "Locked until the match ends.";
    QTest::newRow("name of an empty cell") << true << QByteArray("5") << QByteArray("1") << "name 3" << false << "3 empty";
    QTest::newRow("name of an X") << true << QByteArray("5") << QByteArray("1") << "name 5" << false << "5 X";
    // X on 5 3 7 beats O on 1 2 9 (and on 1 2 4 9, with an X on 8).
    QTest::newRow("click after the end") << true << QByteArray("537") << QByteArray("129") << "click 4" << false << "";
    QTest::newRow("digit on a winning X") << true << QByteArray("537") << QByteArray("129") << "digit 7" << false
        << "7 winning X";
    QTest::newRow("digit on a beaten O") << true << QByteArray("537") << QByteArray("129") << "digit 9" << false
        << "9 beaten O";
    QTest::newRow("digit on an X off the line") << true << QByteArray("8537") << QByteArray("1249") << "digit 8"
        << false << "8 X";
    QTest::newRow("digit on an empty cell after the end") << true << QByteArray("537") << QByteArray("129")
        << "digit 4" << false << "4 empty";
    QTest::newRow("choice key after the end") << true << QByteArray("537") << QByteArray("129") << "choice key"
        << false << "";
    // The score key reads the message and the counters, top to bottom.
    QTest::newRow("score before the first Start") << false << QByteArray() << QByteArray() << "score" << false
        << "Match! Human 0. Computer 0. Parity 0";
    QTest::newRow("score during a match") << true << QByteArray("5") << QByteArray("1") << "score" << false
        << "Go! Human 0. Computer 0. Parity 0";
    QTest::newRow("score after the computer's win") << true << QByteArray("537") << QByteArray("129") << "score"
        << false << "I win, the computer! Human 0. Computer 1. Parity 0";
    // O on 1 2 3 against X on 4 5 (and on 1 2 3 7 against X on 4 5 8).
    QTest::newRow("digit on a winning O") << true << QByteArray("45") << QByteArray("123") << "digit 2" << false
        << "2 winning O";
    QTest::newRow("digit on an O off the line") << true << QByteArray("458") << QByteArray("1273") << "digit 7"
        << false << "7 O";
}
// clang-format on

void TestMatch::inputsThatCannotAct()
{
    QFETCH(bool, started);
    QFETCH(QByteArray, draws);
    QFETCH(QByteArray, clicks);
    QFETCH(QString, input);
    QFETCH(bool, acts);
    QFETCH(QString, news);

    Play p;
    p.random->script = draws.toStdString();
    if (started)
        p.start(First::Human, game::LevelFootball);
    p.click(clicks);
    QCOMPARE(p.random->overrun, 0);
    const View before = p.match.view();

    const QStringList words = input.split(QLatin1Char(' '));
    const auto cell = static_cast<Cell>(words.last().toInt());
    p.heard.clear();
    if (words.first() == QLatin1String("click"))
        p.hear(p.match.TClick(cell));
    else if (words.first() == QLatin1String("digit"))
        p.hear(p.match.keyDigit(cell));
    else if (words.first() == QLatin1String("choice"))
        p.hear(p.match.keyLockedChoice());
    else if (words.first() == QLatin1String("name"))
        p.hear(p.match.nameCell(cell));
    else if (words.first() == QLatin1String("score"))
        p.hear(p.match.keyScore());
    else
        QFAIL(qPrintable(QStringLiteral("unknown input ") + input));

    QCOMPARE(p.heard, QStringList{news});
    QCOMPARE(shown(p.match.view()) != shown(before), acts);
    QCOMPARE(p.random->next, p.random->script.size());
    QCOMPARE(p.random->overrun, 0);
}

void TestMatch::newsJoinedAsSentences_data()
{
    // News heard together reads as it would one piece at a time.
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("joined");

    QTest::newRow("first piece") << ""
                                 << "Go!"
                                 << "Go!";
    QTest::newRow("after a sentence") << "Go!"
                                      << "The computer takes cell 5."
                                      << "Go! The computer takes cell 5.";
    QTest::newRow("after a cell's name") << "4 empty"
                                         << "5 X"
                                         << "4 empty. 5 X";
    QTest::newRow("after a question") << "Which?"
                                      << "5 X"
                                      << "Which? 5 X";
    QTest::newRow("an empty piece adds nothing") << "5 X"
                                                 << ""
                                                 << "5 X";
}

void TestMatch::newsJoinedAsSentences()
{
    QFETCH(QString, said);
    QFETCH(QString, piece);
    QFETCH(QString, joined);

    std::string text = said.toStdString();
    game::addNews(text, piece.toStdString());
    QCOMPARE(QString::fromStdString(text), joined);
}

void TestMatch::arrows_data()
{
    // In a match with an O on 1 and an X on 5: an arrow sends the focus to
    // the next cell that way, never round to the far side; at the board's
    // edge it stays, and the cell is named again.
    QTest::addColumn<int>("from");
    QTest::addColumn<Arrow>("arrow");
    QTest::addColumn<QString>("to");  // the cell the focus goes to, "" when it stays
    QTest::addColumn<QString>("news");

    QTest::newRow("right from 1") << 1 << Arrow::Right << "T(2)"
                                  << "";
    QTest::newRow("down from 2") << 2 << Arrow::Down << "T(5)"
                                 << "";
    QTest::newRow("up from 8") << 8 << Arrow::Up << "T(5)"
                               << "";
    QTest::newRow("left from 6") << 6 << Arrow::Left << "T(5)"
                                 << "";
    QTest::newRow("right from 3 does not wrap to 4") << 3 << Arrow::Right << ""
                                                     << "3 empty";
    QTest::newRow("left from 4 does not wrap to 3") << 4 << Arrow::Left << ""
                                                    << "4 empty";
    QTest::newRow("left from 1") << 1 << Arrow::Left << ""
                                 << "1 O";
    QTest::newRow("up from 1") << 1 << Arrow::Up << ""
                               << "1 O";
    QTest::newRow("down from 9") << 9 << Arrow::Down << ""
                                 << "9 empty";
    QTest::newRow("down from 7") << 7 << Arrow::Down << ""
                                 << "7 empty";
}

void TestMatch::arrows()
{
    QFETCH(int, from);
    QFETCH(Arrow, arrow);
    QFETCH(QString, to);
    QFETCH(QString, news);

    Play p;
    p.random->script = "5";
    p.start(First::Human, game::LevelFootball);
    p.click("1");
    const View before = p.match.view();

    const View &v = p.match.keyArrow(static_cast<Cell>(from), arrow);
    QCOMPARE(QString::fromLatin1(v.focus ? v.focus->name : ""), to);
    QCOMPARE(QString::fromStdString(v.news), news);
    QCOMPARE(shown(v), shown(before));
}

void TestMatch::focusAfterAnAction_data()
{
    // Who holds the focus, and the action: the focus stays unless the
    // action locked its control, which hands it to Start.
    QTest::addColumn<QString>("focused");  // "" for none of the window's controls
    QTest::addColumn<QString>("action");   // "start", "win" (the human's line ends the match), "digit 9"
    QTest::addColumn<QString>("after");

    QTest::newRow("a cell, when the match ends") << "T(3)"
                                                 << "win"
                                                 << "btnInizio";
    QTest::newRow("a cell, while the match goes on") << "T(3)"
                                                     << "digit 9"
                                                     << "T(3)";
    QTest::newRow("OK, when the match ends") << "btnOK"
                                             << "win"
                                             << "btnOK";
    QTest::newRow("none, when the match ends") << ""
                                               << "win"
                                               << "";
    QTest::newRow("the turn choice, at Start") << "Primo(2)"
                                               << "start"
                                               << "btnInizio";
    QTest::newRow("the level choice, at Start") << "Brain(3)"
                                                << "start"
                                                << "btnInizio";
    QTest::newRow("Start, at Start") << "btnInizio"
                                     << "start"
                                     << "btnInizio";
}

void TestMatch::focusAfterAnAction()
{
    QFETCH(QString, focused);
    QFETCH(QString, action);
    QFETCH(QString, after);

    const design::Control *holder = nullptr;
    for (const design::Control &control : design::main::Controls)
        if (focused == QLatin1String(control.name))
            holder = &control;
    QCOMPARE(holder == nullptr, focused.isEmpty());

    Play p;
    p.random->script = "45";
    const View *v = nullptr;
    if (action == QLatin1String("start")) {
        v = &p.match.btnInizioClick(First::Human, game::LevelFootball);
    } else {
        p.start(First::Human, game::LevelFootball);
        p.click("12");
        v = action == QLatin1String("win") ? &p.match.TClick(3) : &p.match.keyDigit(9);
    }
    const design::Control *to = game::focusAfter(*v, holder);
    QCOMPARE(QString::fromLatin1(to ? to->name : ""), after);
}

void TestMatch::startAbandonsMatch()
{
    Play p;
    // clang-format off
    p.random->script = "5" "3" "7";
    // clang-format on
    p.start(First::Computer, game::LevelFootball);
    p.click("1");
    QCOMPARE(boardText(p.match), QStringLiteral("O.X/.X./..."));

    // Start again in a running match: an empty board but for the
    // computer's first X; the abandoned match counts for nobody.
    p.start(First::Computer, game::LevelFootball);
    QCOMPARE(boardText(p.match), QStringLiteral(".../.../X.."));
    QCOMPARE(pictureText(p.match.view()), QStringLiteral(".../.../X.."));
    QCOMPARE(p.heard.last(), QStringLiteral("Go! The computer takes cell 7."));
    QCOMPARE(counters(p.match.view()), QStringLiteral("0,0,0"));
    QVERIFY(p.match.view().boardEnabled);
    QVERIFY(!p.match.view().turnChoiceEnabled);
    QCOMPARE(p.random->reseeds, 3);
    QCOMPARE(p.random->overrun, 0);
}

void TestMatch::scoreOverManyMatches()
{
    Play p;
    // Each kind of result counts on its own counter: a computer win, then
    // three draws, then human wins up to the counter's limit, where it
    // stays instead of wrapping round.
    p.random->script = "123";
    p.start(First::Human, game::LevelFootball);
    p.click("457");
    for (int n = 1; n <= 3; ++n) {
        p.random->script += "2576";
        p.start(First::Human, game::LevelFootball);
        p.click("14389");
        QCOMPARE(p.match.view().PP.value, std::int16_t(n));
    }
    QCOMPARE(counters(p.match.view()), QStringLiteral("1,0,3"));
    for (int n = 1; n <= 32769; ++n) {
        p.random->script += "45";
        p.start(First::Human, game::LevelFootball);
        p.click("123");
    }
    QCOMPARE(counters(p.match.view()), QStringLiteral("1,32767,3"));
    QCOMPARE(QString::fromStdString(p.match.view().PU.name), QStringLiteral("Human 32767"));
    QCOMPARE(p.match.humanWins(), std::int16_t(32767));
    QCOMPARE(QString::fromStdString(p.match.view().Messaggio), QStringLiteral("You win, human being!"));
    QCOMPARE(p.random->overrun, 0);
}

QTEST_APPLESS_MAIN(TestMatch)
#include "tst_match.moc"
