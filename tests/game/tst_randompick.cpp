// PickRandomEmptyCell with a scripted source (exact draws and reseeds), and
// the clock-seeded source that the program uses.
#include "game/board.h"
#include "game/opponent.h"
#include "game/random_source.h"
#include "test_boards.h"

#include <QtCore/QList>
#include <QtTest/QTest>

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

using game::Board;
using game::Cell;
using game::Mark;
using testboards::board;

namespace {

// Hands out a fixed list of values and logs every call: "R" for a reseed,
// "D" for a draw. Drawing past the end of the list throws, so a pick that
// keeps drawing fails the test instead of hanging it.
class ScriptedSource final : public game::RandomSource {
public:
    explicit ScriptedSource(QList<float> values)
        : values_(std::move(values))
    {}

    void reseed() override { log_ += QLatin1Char('R'); }
    float draw() override
    {
        log_ += QLatin1Char('D');
        if (next_ >= values_.size())
            throw std::out_of_range("scripted values used up");
        return values_[next_++];
    }

    const QString &log() const { return log_; }

private:
    QList<float> values_;
    qsizetype next_ = 0;
    QString log_;
};

// The program's clock-seeded source, bounded: a pick that draws 10,000
// times (odds below 10^-500 with one empty cell of nine) never ends, and
// throws so that the test fails at once instead of freezing.
class BoundedClockSource final : public game::RandomSource {
public:
    void reseed() override
    {
        draws_ = 0;
        clock_.reseed();
    }
    float draw() override
    {
        if (++draws_ > 10'000)
            throw std::out_of_range("a pick that never ends");
        return clock_.draw();
    }

private:
    game::ClockRandomSource clock_;
    int draws_ = 0;
};

// The pick, or -1 when it drew more values than the source allows.
Cell pick(const Board &b, game::RandomSource &source)
{
    try {
        return game::PickRandomEmptyCell(b, source);
    } catch (const std::out_of_range &) {
        return -1;
    }
}

// The middle of the ninth of [0, 1) that belongs to `cell`.
float middleOf(Cell cell)
{
    return (float(cell) - 0.5f) / 9.0f;
}

}  // namespace

class TestRandomPick : public QObject {
    Q_OBJECT

private slots:
    void picksWithScriptedDraws_data();
    void picksWithScriptedDraws();
    void reseedsOncePerPick();

    void clockDrawFromRawBits_data();
    void clockDrawFromRawBits();
    void clockDrawsStayBelowOne();
    void clockPicksReachEveryEmptyCell_data();
    void clockPicksReachEveryEmptyCell();
    void clockReseedsInQuickSuccessionDiffer();
};

// clang-format off
void TestRandomPick::picksWithScriptedDraws_data()
{
    QTest::addColumn<Board>("position");
    QTest::addColumn<QList<float>>("script");
    QTest::addColumn<Cell>("expected");
    QTest::addColumn<QString>("log");

    const Board empty = board(".../.../...");
    QTest::newRow("r = 0 is cell 1") << empty << QList<float>{0.0f} << Cell(1) << QStringLiteral("RD");
    QTest::newRow("largest r below 1 is cell 9")
        << empty << QList<float>{std::nextafter(1.0f, 0.0f)} << Cell(9) << QStringLiteral("RD");
    for (Cell cell = 1; cell <= 9; ++cell)
        QTest::addRow("middle of ninth %d", int(cell))
            << empty << QList<float>{middleOf(cell)} << cell << QStringLiteral("RD");
    QTest::newRow("occupied cells are drawn again")
        << board("X../.O./..X") << QList<float>{0.0f, middleOf(5), middleOf(9), middleOf(2), middleOf(3)}
        << Cell(2) << QStringLiteral("RDDDD");
    QTest::newRow("single empty cell")
        << board("XOX/OXO/OX.") << QList<float>{0.0f, middleOf(5), middleOf(9)} << Cell(9) << QStringLiteral("RDDD");
    QTest::newRow("full board: no draw") << board("XOX/XOO/OXX") << QList<float>{} << Cell(0) << QString();
}
// clang-format on

void TestRandomPick::picksWithScriptedDraws()
{
    QFETCH(Board, position);
    QFETCH(QList<float>, script);
    QFETCH(Cell, expected);
    QFETCH(QString, log);

    ScriptedSource source(script);
    QCOMPARE(pick(position, source), expected);
    QCOMPARE(source.log(), log);
}

// Every pick seeds afresh, once, before its first draw, however many draws
// it needs.
void TestRandomPick::reseedsOncePerPick()
{
    const Board b = board("X../.../...");
    ScriptedSource source({0.0f, middleOf(2), 0.0f, 0.0f, middleOf(7)});
    QCOMPARE(pick(b, source), Cell(2));
    QCOMPARE(pick(b, source), Cell(7));
    QCOMPARE(source.log(), QStringLiteral("RDDRDDD"));
}

// clang-format off
void TestRandomPick::clockDrawFromRawBits_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<float>("expected");

    QTest::newRow("all clear is 0") << quint32(0) << 0.0f;
    QTest::newRow("the low 8 bits are dropped") << quint32(0xFF) << 0.0f;
    QTest::newRow("the lowest kept bit is 2^-24") << quint32(0x100) << 0x1p-24f;
    QTest::newRow("the top bit alone is 1/2") << quint32(0x8000'0000) << 0.5f;
    QTest::newRow("all set is 1 - 2^-24, below 1") << quint32(0xFFFF'FFFF) << 1.0f - 0x1p-24f;
}
// clang-format on

// The clock source's arithmetic from raw engine bits to [0, 1), at the
// values that random draws reach only by chance.
void TestRandomPick::clockDrawFromRawBits()
{
    QFETCH(quint32, bits);
    QFETCH(float, expected);
    const float r = game::unitFromBits(bits);
    // Exact: QCOMPARE on floats would let 1 pass for 1 - 2^-24.
    QVERIFY2(r == expected,
             qPrintable(QStringLiteral("%1, expected %2").arg(double(r), 0, 'g', 9).arg(double(expected), 0, 'g', 9)));
    QVERIFY2(r < 1.0f, "a draw reaches 1");
}

void TestRandomPick::clockDrawsStayBelowOne()
{
    game::ClockRandomSource source;
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int seeding = 0; seeding < 16; ++seeding) {
        source.reseed();
        for (int i = 0; i < 100'000; ++i) {
            const float r = source.draw();
            if (!(r >= 0.0f && r < 1.0f))
                QFAIL(qPrintable(QStringLiteral("draw %1 outside [0, 1)").arg(double(r), 0, 'g', 9)));
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
        }
    }
    // The draws spread over the whole interval.
    QVERIFY2(lowest < 0.001f && highest > 0.999f,
             qPrintable(QStringLiteral("lowest %1, highest %2").arg(lowest).arg(highest)));
}

// clang-format off
void TestRandomPick::clockPicksReachEveryEmptyCell_data()
{
    QTest::addColumn<Board>("position");

    QTest::newRow("nine empty") << board(".../.../...");
    QTest::newRow("five empty") << board("X.O/.X./O..");
    QTest::newRow("two empty, the corners") << board(".OX/XOO/OX.");
    QTest::newRow("one empty, the first") << board(".OX/XOO/OXX");
    QTest::newRow("one empty, the last") << board("XOX/OXO/OX.");
}
// clang-format on

// Many picks in a row, each seeded from the clock, give every empty cell and
// never an occupied one.
void TestRandomPick::clockPicksReachEveryEmptyCell()
{
    QFETCH(Board, position);

    BoundedClockSource source;
    std::array<int, 10> hits{};
    for (int i = 0; i < 2000; ++i) {
        const Cell cell = pick(position, source);
        QVERIFY2(cell != -1, "the pick never ends");
        QVERIFY2(cell >= 1 && cell <= 9, qPrintable(QString::number(cell)));
        ++hits[std::size_t(cell)];
    }
    for (Cell cell = 1; cell <= 9; ++cell) {
        const bool empty = position[cell] == Mark::Empty;
        QVERIFY2((hits[std::size_t(cell)] > 0) == empty, qPrintable(QStringLiteral("cell %1 (%2) picked %3 times")
                                                                        .arg(cell)
                                                                        .arg(empty ? "empty" : "occupied")
                                                                        .arg(hits[std::size_t(cell)])));
    }
}

// Two picks a moment apart must not repeat each other's draws: the seed comes
// from a clock fine enough to tell them apart.
void TestRandomPick::clockReseedsInQuickSuccessionDiffer()
{
    game::ClockRandomSource source;
    const auto drawFour = [&source] {
        source.reseed();
        return std::array<float, 4>{source.draw(), source.draw(), source.draw(), source.draw()};
    };
    int samePairs = 0;
    constexpr int pairs = 8;
    for (int i = 0; i < pairs; ++i) {
        const std::array<float, 4> first = drawFour();
        const std::array<float, 4> second = drawFour();
        if (first == second)
            ++samePairs;
    }
    QVERIFY2(samePairs < pairs, qPrintable(QStringLiteral("%1 of %2 pairs repeated").arg(samePairs).arg(pairs)));
}

QTEST_APPLESS_MAIN(TestRandomPick)
#include "tst_randompick.moc"
