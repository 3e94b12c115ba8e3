// EvaluateOutcome: the listed positions, then properties over every board.
#include "game/board.h"
#include "test_boards.h"

#include <QtTest/QTest>

#include <algorithm>
#include <optional>

using game::Board;
using game::Line;
using game::LineTable;
using game::Mark;
using testboards::board;

namespace {

bool holds(const Board &b, const Line &line, Mark mark)
{
    return b[line.first] == mark && b[line.second] == mark && b[line.third] == mark;
}

// Index into LineTable of the first line that `mark` holds, if any.
std::optional<std::size_t> firstLineOf(const Board &b, Mark mark)
{
    for (std::size_t i = 0; i < LineTable.size(); ++i)
        if (holds(b, LineTable[i], mark))
            return i;
    return std::nullopt;
}

bool isFull(const Board &b)
{
    return std::none_of(b.cells.begin(), b.cells.end(), [](Mark m) { return m == Mark::Empty; });
}

QString describe(const Board &b, const game::Outcome &o)
{
    return QStringLiteral("board %1: GameOver %2, WinnerMark %3, WinLine %4, %5, %6")
        .arg(QString::fromStdString(testboards::boardText(b)))
        .arg(o.GameOver)
        .arg(QChar::fromLatin1(testboards::markChar(o.WinnerMark)))
        .arg(o.WinLine.first)
        .arg(o.WinLine.second)
        .arg(o.WinLine.third);
}

}  // namespace

class TestOutcome : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void evaluatesPosition_data();
    void evaluatesPosition();

    void reportsFirstLineOfWinningMark();
    void gameOverExactlyOnLineOrFullBoard();

private:
    std::vector<Board> boards_;
};

void TestOutcome::initTestCase()
{
    boards_ = testboards::allBoards();
}

// clang-format off
void TestOutcome::evaluatesPosition_data()
{
    QTest::addColumn<Board>("position");
    QTest::addColumn<int>("gameOver");
    QTest::addColumn<Mark>("winner");
    QTest::addColumn<Line>("winLine");

    QTest::newRow("empty board goes on") << board(".../.../...") << 0 << Mark::Empty << Line{};
    QTest::newRow("X top row") << board("XXX/.../...") << 1 << Mark::X << Line{1, 2, 3};
    QTest::newRow("O rising diagonal") << board("..O/.O./O..") << 1 << Mark::O << Line{3, 5, 7};
    QTest::newRow("O row and column: row first")
        << board(".O./OOO/.O.") << 1 << Mark::O << Line{4, 5, 6};
    QTest::newRow("O both diagonals: falling first")
        << board("O.O/.O./O.O") << 1 << Mark::O << Line{1, 5, 9};
    QTest::newRow("both marks hold a line: O wins")
        << board("XXX/.../OOO") << 1 << Mark::O << Line{7, 8, 9};
    QTest::newRow("O line above X line: O still wins")
        << board("OOO/.../XXX") << 1 << Mark::O << Line{1, 2, 3};
    QTest::newRow("full board without line is a draw")
        << board("XOX/XOO/OXX") << 1 << Mark::Empty << Line{};
    QTest::newRow("full board with X diagonal is a win")
        << board("XOX/OXO/OXX") << 1 << Mark::X << Line{1, 5, 9};
    QTest::newRow("full board with O row and column")
        << board("XOX/OOO/XOX") << 1 << Mark::O << Line{4, 5, 6};
    QTest::newRow("one empty cell, no line goes on")
        << board("XOX/XOO/OX.") << 0 << Mark::Empty << Line{};
}
// clang-format on

void TestOutcome::evaluatesPosition()
{
    QFETCH(Board, position);
    QFETCH(int, gameOver);
    QFETCH(Mark, winner);
    QFETCH(Line, winLine);

    const game::Outcome outcome = game::EvaluateOutcome(position);
    QCOMPARE(int(outcome.GameOver), gameOver);
    QCOMPARE(outcome.WinnerMark, winner);
    QCOMPARE(outcome.WinLine, winLine);
}

// The reported line is held by the reported mark and is the first line of
// that mark in table order; O is reported whenever it holds a line. Without a
// line, nothing is reported and WinLine is 0, 0, 0.
void TestOutcome::reportsFirstLineOfWinningMark()
{
    for (const Board &b : boards_) {
        const game::Outcome o = game::EvaluateOutcome(b);
        const std::optional<std::size_t> lineO = firstLineOf(b, Mark::O);
        const std::optional<std::size_t> lineX = firstLineOf(b, Mark::X);

        Mark expectedMark = Mark::Empty;
        Line expectedLine{};
        if (lineO) {
            expectedMark = Mark::O;
            expectedLine = LineTable[*lineO];
        } else if (lineX) {
            expectedMark = Mark::X;
            expectedLine = LineTable[*lineX];
        }
        if (o.WinnerMark != expectedMark || o.WinLine != expectedLine)
            QFAIL(qPrintable(describe(b, o)));
    }
}

// GameOver is 1 exactly when some line is held or no cell is empty; with the
// test above this makes every full board without a line a draw.
void TestOutcome::gameOverExactlyOnLineOrFullBoard()
{
    for (const Board &b : boards_) {
        const game::Outcome o = game::EvaluateOutcome(b);
        const bool over = firstLineOf(b, Mark::X) || firstLineOf(b, Mark::O) || isFull(b);
        if (o.GameOver != (over ? 1 : 0))
            QFAIL(qPrintable(describe(b, o)));
    }
}

QTEST_APPLESS_MAIN(TestOutcome)
#include "tst_outcome.moc"
