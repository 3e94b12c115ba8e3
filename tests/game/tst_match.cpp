// The match without a window: whole matches as table rows (who moves first,
// the level, the computer's chance cells, the human's cells) against what
// the window is to show and what a screen reader is to hear, the keys that
// cannot act, and the score over many matches.
#include "game/match.h"
#include "test_boards.h"

#include <QtTest/QTest>

#include <memory>
#include <string>

using game::Cell;
using game::CellPicture;
using game::First;
using game::Match;
using game::MessageColour;
using game::View;

Q_DECLARE_METATYPE(game::First)
Q_DECLARE_METATYPE(game::MessageColour)

namespace {

// Answers each draw with the next cell of a script ("594": cell 5, then 9,
// then 4). A drawn cell that is taken makes the pick draw again, so a
// script names only the cells meant to be taken. Past its end it draws
// cells 1..9 in turn and counts the overrun, which the tests check is 0.
class ScriptedCells final : public game::RandomSource {
public:
    struct Record {
        std::string script;
        std::size_t next = 0;
        int overrun = 0;
        int reseeds = 0;
    };

    explicit ScriptedCells(std::shared_ptr<Record> record)
        : record_(std::move(record))
    {}

    void reseed() override
    {
        ++record_->reseeds;
        drawsInPick_ = 0;
    }
    float draw() override
    {
        if (++drawsInPick_ > 1000)
            qFatal("a random pick drew 1000 cells without taking one");
        int cell = overrunCell_++ % 9 + 1;
        if (record_->next < record_->script.size())
            cell = record_->script[record_->next++] - '0';
        else
            ++record_->overrun;
        // The middle of the cell's slice of [0, 1).
        return (static_cast<float>(cell) - 0.5f) / 9.0f;
    }

private:
    std::shared_ptr<Record> record_;
    int drawsInPick_ = 0;
    int overrunCell_ = 0;
};

// A match whose chance moves follow a script, and the news it gave, one
// entry per action ("Go! The computer takes cell 5.").
struct Play {
    std::shared_ptr<ScriptedCells::Record> random = std::make_shared<ScriptedCells::Record>();
    Match match{std::make_unique<ScriptedCells>(random)};
    QStringList heard;

    const View &hear(const View &view)
    {
        QStringList pieces;
        for (const std::string &piece : view.news)
            pieces << QString::fromStdString(piece);
        heard << pieces.join(QLatin1Char(' '));
        return view;
    }
    void start(First first, game::Level level) { hear(match.btnInizioClick(first, level)); }
    void click(const QByteArray &cells)
    {
        for (char c : cells)
            hear(match.TClick(static_cast<Cell>(c - '0')));
    }
};

// "FFF/XX./..." from the pictures: X, O, V(c), F(el), I(nf), '.' for none.
QString pictureText(const View &view)
{
    QString s;
    for (Cell i = 1; i <= game::CellCount; ++i) {
        s += QLatin1Char(".XOVFI"[static_cast<int>(view.T[i])]);
        if (i == 3 || i == 6)
            s += QLatin1Char('/');
    }
    return s;
}

// Computer wins, human wins, draws: "1,0,0".
QString counters(const View &view)
{
    return QStringLiteral("%1,%2,%3").arg(view.PC).arg(view.PU).arg(view.PP);
}

QString boardText(const Match &match)
{
    return QString::fromStdString(testboards::boardText(match.board()));
}

// A view without its news: what stays on the screen.
View shown(View view)
{
    view.news.clear();
    return view;
}

}  // namespace

namespace game {

char *toString(const View &view)
{
    return qstrdup(qPrintable(QStringLiteral("%1 \"%2\" colour %3, %4, board %5, turn %6, level %7")
                                  .arg(pictureText(view), QString::fromStdString(view.Messaggio))
                                  .arg(int(view.messageColour))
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
    void startAbandonsMatch();
    void scoreOverManyMatches();
};

void TestMatch::opensWithNoMatch()
{
    Play p;
    View expected;
    expected.Messaggio = "Match!";
    expected.messageColour = MessageColour::Blue;
    expected.boardEnabled = false;
    expected.turnChoiceEnabled = true;
    expected.levelChoiceEnabled = true;
    QCOMPARE(p.match.view(), expected);
    QCOMPARE(pictureText(p.match.view()), QStringLiteral(".../.../..."));
    QCOMPARE(counters(p.match.view()), QStringLiteral("0,0,0"));
    QVERIFY(!p.match.gameOver());
}

// clang-format off
void TestMatch::matches_data()
{
    QTest::addColumn<First>("first");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("draws");   // the computer's chance cells, in order
    QTest::addColumn<QByteArray>("clicks");  // the human's cells, in order
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("pictures");
    QTest::addColumn<QString>("message");
    QTest::addColumn<MessageColour>("colour");
    QTest::addColumn<QString>("counters");   // computer, human, draws
    QTest::addColumn<QString>("news");       // per action, split by |

    const auto Human = First::Human;
    const auto Computer = First::Computer;
    const auto Blue = MessageColour::Blue;
    const auto Red = MessageColour::Red;
    const auto Green = MessageColour::Green;

    // Ended matches.
    QTest::newRow("human wins, no reply") << Human << 4 << QByteArray("45") << QByteArray("123")
        << "OOO/XX./..." << "FFF/XX./..." << "You win, human being!" << Blue << "0,1,0"
        << "Go!|The computer takes cell 4.|The computer takes cell 5.|You win, human being!";
    QTest::newRow("computer wins at Forward") << Computer << 3 << QByteArray("12") << QByteArray("45")
        << "XXX/OO./..." << "VVV/II./..." << "I win, the computer!" << Red << "1,0,0"
        << "Go! The computer takes cell 1.|The computer takes cell 2.|The computer takes cell 3. I win, the computer!";
    QTest::newRow("Umpire completes its line before blocking") << Human << 1 << QByteArray("1") << QByteArray("532")
        << "XOO/XO./X.." << "VII/VI./V.." << "I win, the computer!" << Red << "1,0,0"
        << "Go!|The computer takes cell 1.|The computer takes cell 7.|The computer takes cell 4. I win, the computer!";
    QTest::newRow("an X off the line keeps its picture") << Computer << 4 << QByteArray("1549") << QByteArray("236")
        << "XOO/XXO/..X" << "VII/XVI/..V" << "I win, the computer!" << Red << "1,0,0"
        << "Go! The computer takes cell 1.|The computer takes cell 5.|The computer takes cell 4."
           "|The computer takes cell 9. I win, the computer!";
    QTest::newRow("draw on the fifth O") << Human << 4 << QByteArray("2576") << QByteArray("14389")
        << "OXO/OXX/XOO" << "OXO/OXX/XOO" << "Parity!" << Green << "0,0,1"
        << "Go!|The computer takes cell 2.|The computer takes cell 5.|The computer takes cell 7."
           "|The computer takes cell 6.|Parity!";
    QTest::newRow("the computer's fifth X fills the board") << Computer << 4 << QByteArray("13489") << QByteArray("2576")
        << "XOX/XOO/OXX" << "XOX/XOO/OXX" << "Parity!" << Green << "0,0,1"
        << "Go! The computer takes cell 1.|The computer takes cell 3.|The computer takes cell 4."
           "|The computer takes cell 8.|The computer takes cell 9. Parity!";
    QTest::newRow("full board with two lines is a win") << Human << 4 << QByteArray("1379") << QByteArray("28465")
        << "XOX/OOO/XOX" << "XOX/FFF/XOX" << "You win, human being!" << Blue << "0,1,0"
        << "Go!|The computer takes cell 1.|The computer takes cell 3.|The computer takes cell 7."
           "|The computer takes cell 9.|You win, human being!";

    // Running matches: the computer's reply at each level, either side first.
    // O holds 1 and 2 and threatens 3; X has no line of its own to complete.
    QTest::newRow("human first, Umpire blocks") << Human << 1 << QByteArray("5") << QByteArray("12")
        << "OOX/.X./..." << "OOX/.X./..." << "Go!" << Blue << "0,0,0"
        << "Go!|The computer takes cell 5.|The computer takes cell 3.";
    QTest::newRow("human first, Defender blocks") << Human << 2 << QByteArray("5") << QByteArray("12")
        << "OOX/.X./..." << "OOX/.X./..." << "Go!" << Blue << "0,0,0"
        << "Go!|The computer takes cell 5.|The computer takes cell 3.";
    QTest::newRow("human first, Forward plays by chance") << Human << 3 << QByteArray("59") << QByteArray("12")
        << "OO./.X./..X" << "OO./.X./..X" << "Go!" << Blue << "0,0,0"
        << "Go!|The computer takes cell 5.|The computer takes cell 9.";
    QTest::newRow("human first, Football plays by chance") << Human << 4 << QByteArray("59") << QByteArray("12")
        << "OO./.X./..X" << "OO./.X./..X" << "Go!" << Blue << "0,0,0"
        << "Go!|The computer takes cell 5.|The computer takes cell 9.";
    QTest::newRow("computer first, Umpire blocks") << Computer << 1 << QByteArray("59") << QByteArray("12")
        << "OOX/.X./..X" << "OOX/.X./..X" << "Go!" << Blue << "0,0,0"
        << "Go! The computer takes cell 5.|The computer takes cell 9.|The computer takes cell 3.";
    QTest::newRow("computer first, Defender blocks") << Computer << 2 << QByteArray("59") << QByteArray("12")
        << "OOX/.X./..X" << "OOX/.X./..X" << "Go!" << Blue << "0,0,0"
        << "Go! The computer takes cell 5.|The computer takes cell 9.|The computer takes cell 3.";
    QTest::newRow("computer first, Forward plays by chance") << Computer << 3 << QByteArray("597") << QByteArray("12")
        << "OO./.X./X.X" << "OO./.X./X.X" << "Go!" << Blue << "0,0,0"
        << "Go! The computer takes cell 5.|The computer takes cell 9.|The computer takes cell 7.";
    QTest::newRow("computer first, Football plays by chance") << Computer << 4 << QByteArray("597") << QByteArray("12")
        << "OO./.X./X.X" << "OO./.X./X.X" << "Go!" << Blue << "0,0,0"
        << "Go! The computer takes cell 5.|The computer takes cell 9.|The computer takes cell 7.";
}
// clang-format on

void TestMatch::matches()
{
    QFETCH(First, first);
    QFETCH(int, level);
    QFETCH(QByteArray, draws);
    QFETCH(QByteArray, clicks);
    QFETCH(QString, board);
    QFETCH(QString, pictures);
    QFETCH(QString, message);
    QFETCH(MessageColour, colour);
    QFETCH(QString, counters);
    QFETCH(QString, news);

    Play p;
    p.random->script = draws.toStdString();
    p.start(first, static_cast<game::Level>(level));
    p.click(clicks);

    const View &v = p.match.view();
    QCOMPARE(boardText(p.match), board);
    QCOMPARE(pictureText(v), pictures);
    QCOMPARE(QString::fromStdString(v.Messaggio), message);
    QCOMPARE(v.messageColour, colour);
    QCOMPARE(::counters(v), counters);
    QCOMPARE(p.heard.join(QLatin1Char('|')), news);
    QCOMPARE(p.random->next, p.random->script.size());
    QCOMPARE(p.random->overrun, 0);

    // Between matches the board is locked and the choices open; during one
    // the other way round.
    const bool ended = message != QLatin1String("Go!");
    QCOMPARE(p.match.gameOver(), ended);
    QCOMPARE(v.boardEnabled, !ended);
    QCOMPARE(v.turnChoiceEnabled, ended);
    QCOMPARE(v.levelChoiceEnabled, ended);

    // The next Start says "Go!" in blue on an empty board, whatever came
    // before, and keeps the score.
    p.start(First::Human, static_cast<game::Level>(level));
    QCOMPARE(pictureText(p.match.view()), QStringLiteral(".../.../..."));
    QCOMPARE(QString::fromStdString(p.match.view().Messaggio), QStringLiteral("Go!"));
    QCOMPARE(p.match.view().messageColour, MessageColour::Blue);
    QCOMPARE(::counters(p.match.view()), counters);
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
    else
        QFAIL(qPrintable(QStringLiteral("unknown input ") + input));

    QCOMPARE(p.heard, QStringList{news});
    QCOMPARE(shown(p.match.view()) != shown(before), acts);
    QCOMPARE(p.random->next, p.random->script.size());
    QCOMPARE(p.random->overrun, 0);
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
        QCOMPARE(p.match.view().PP, std::int16_t(n));
    }
    QCOMPARE(counters(p.match.view()), QStringLiteral("1,0,3"));
    for (int n = 1; n <= 32769; ++n) {
        p.random->script += "45";
        p.start(First::Human, game::LevelFootball);
        p.click("123");
    }
    QCOMPARE(counters(p.match.view()), QStringLiteral("1,32767,3"));
    QCOMPARE(p.match.humanWins(), std::int16_t(32767));
    QCOMPARE(QString::fromStdString(p.match.view().Messaggio), QStringLiteral("You win, human being!"));
    QCOMPARE(p.random->overrun, 0);
}

QTEST_APPLESS_MAIN(TestMatch)
#include "tst_match.moc"
