// ChooseCell: the listed positions at each level, then properties over every
// board.
#include "game/board.h"
#include "game/opponent.h"
#include "test_boards.h"

#include <QtTest/QTest>

#include <array>
#include <limits>

using game::Board;
using game::Cell;
using game::Level;
using game::Mark;
using testboards::board;

namespace {

// The empty cell of the last line in LineTable order that holds `mark` in
// its other two cells, or 0 when there is none: the line the scan of one
// mark ends up choosing.
Cell lastOpenCellOf(const Board &b, Mark mark)
{
    Cell result = 0;
    for (const game::Line &line : game::LineTable) {
        const std::array<Cell, 3> cells{line.first, line.second, line.third};
        int held = 0;
        Cell empty = 0;
        for (Cell c : cells) {
            if (b[c] == mark)
                ++held;
            else if (b[c] == Mark::Empty)
                empty = c;
        }
        if (held == 2 && empty != 0)
            result = empty;
    }
    return result;
}

QString describe(const Board &b, Level level, Cell got, Cell want)
{
    return QStringLiteral("board %1 at level %2: chose %3, expected %4")
        .arg(QString::fromStdString(testboards::boardText(b)))
        .arg(level)
        .arg(got)
        .arg(want);
}

}  // namespace

class TestChooseCell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void choosesCell_data();
    void choosesCell();

    void neverChoosesOccupiedCell_data();
    void neverChoosesOccupiedCell();
    void singleMarkLevelsTakeLastOpenLine_data();
    void singleMarkLevelsTakeLastOpenLine();
    void umpirePrefersCompletionOverBlock();

private:
    std::vector<Board> boards_;
};

void TestChooseCell::initTestCase()
{
    boards_ = testboards::allBoards();
}

// clang-format off
void TestChooseCell::choosesCell_data()
{
    QTest::addColumn<Board>("position");
    QTest::addColumn<Level>("level");
    QTest::addColumn<Cell>("expected");

    struct Row {
        const char *name;
        const char *text;
        std::array<Cell, 4> byLevel;  // levels 1 to 4
    };
    const Row rows[]{
        {"empty board", ".../.../...", {0, 0, 0, 0}},
        {"completion beats block", "XX./OO./...", {3, 6, 3, 0}},
        {"block only", "OO./X../...", {3, 3, 0, 0}},
        {"three O threats: last check wins", "OO./.O./...", {9, 9, 0, 0}},
        {"two X threats: diagonal wins", "XX./.X./...", {9, 0, 9, 0}},
        {"target of the pair taken", "XXO/.../...", {0, 0, 0, 0}},
    };
    for (const Row &row : rows)
        for (Level level = 1; level <= 4; ++level)
            QTest::addRow("%s, level %d", row.name, int(level))
                << board(row.text) << level << row.byLevel[std::size_t(level - 1)];
}
// clang-format on

void TestChooseCell::choosesCell()
{
    QFETCH(Board, position);
    QFETCH(Level, level);
    QFETCH(Cell, expected);

    QCOMPARE(game::ChooseCell(position, level), expected);
}

// clang-format off
void TestChooseCell::neverChoosesOccupiedCell_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<bool>("mayChoose");

    QTest::newRow("umpire") << game::LevelUmpire << true;
    QTest::newRow("defender") << game::LevelDefender << true;
    QTest::newRow("forward") << game::LevelForward << true;
    QTest::newRow("football") << game::LevelFootball << false;
    QTest::newRow("0") << Level(0) << true;
    QTest::newRow("5") << Level(5) << true;
    QTest::newRow("-1") << Level(-1) << true;
    QTest::newRow("lowest") << std::numeric_limits<Level>::min() << true;
    QTest::newRow("highest") << std::numeric_limits<Level>::max() << true;
}
// clang-format on

// A choice is always an empty cell 1..9, or 0; football never chooses.
// Levels outside 1..4 never reach the window; they scan as level 1 does.
void TestChooseCell::neverChoosesOccupiedCell()
{
    QFETCH(Level, level);
    QFETCH(bool, mayChoose);

    int choices = 0;
    for (const Board &b : boards_) {
        const Cell cell = game::ChooseCell(b, level);
        if (cell == 0)
            continue;
        if (!mayChoose || cell < 1 || cell > 9 || b[cell] != Mark::Empty)
            QFAIL(qPrintable(QStringLiteral("board %1 at level %2: chose cell %3")
                                 .arg(QString::fromStdString(testboards::boardText(b)))
                                 .arg(level)
                                 .arg(cell)));
        ++choices;
    }
    // Guards against the property holding only because nothing is chosen.
    QCOMPARE(choices > 0, mayChoose);
}

// clang-format off
void TestChooseCell::singleMarkLevelsTakeLastOpenLine_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<Mark>("scanned");

    QTest::newRow("defender blocks O") << game::LevelDefender << Mark::O;
    QTest::newRow("forward completes X") << game::LevelForward << Mark::X;
}
// clang-format on

// With one scanned mark the last passing check decides, which is the empty
// cell of the last line in table order holding two of that mark.
void TestChooseCell::singleMarkLevelsTakeLastOpenLine()
{
    QFETCH(Level, level);
    QFETCH(Mark, scanned);

    for (const Board &b : boards_) {
        const Cell got = game::ChooseCell(b, level);
        const Cell want = lastOpenCellOf(b, scanned);
        if (got != want)
            QFAIL(qPrintable(describe(b, level, got, want)));
    }
}

// Umpire scans O, then X without resetting: its choice is forward's when
// that finds a cell, else defender's.
void TestChooseCell::umpirePrefersCompletionOverBlock()
{
    int overridden = 0;
    for (const Board &b : boards_) {
        const Cell complete = game::ChooseCell(b, game::LevelForward);
        const Cell block = game::ChooseCell(b, game::LevelDefender);
        const Cell want = complete != 0 ? complete : block;
        const Cell got = game::ChooseCell(b, game::LevelUmpire);
        if (got != want)
            QFAIL(qPrintable(describe(b, game::LevelUmpire, got, want)));
        if (complete != 0 && block != 0 && complete != block)
            ++overridden;
    }
    // Boards where a block was there to override: without them the check
    // above could not tell the two orders of the scan apart.
    QVERIFY(overridden > 0);
}

QTEST_APPLESS_MAIN(TestChooseCell)
#include "tst_choosecell.moc"
