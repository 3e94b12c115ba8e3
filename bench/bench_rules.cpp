// Times EvaluateOutcome and ChooseCell at each level over all 3^9 boards.
//
// Usage: bench_rules [passes]   (passes over all boards per round, default 200)
//
// Prints one line per measure:
//   <measure> ns_per_board=<best round> boards=<boards per round> checksum=<n>
// The checksum folds every result in, so the calls cannot be dropped as dead
// code, and it is the same on every run and machine.
#include "game/board.h"
#include "game/opponent.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int Rounds = 5;

// Every board whose cells hold "", "X" or "O", reachable in play or not, in
// the order of an odometer whose nine wheels are the cells.
std::vector<game::Board> allBoards()
{
    std::vector<game::Board> boards;
    game::Board b;
    for (;;) {
        boards.push_back(b);
        game::Cell cell = 1;
        for (; cell <= game::CellCount && b[cell] == game::Mark::O; ++cell)
            b[cell] = game::Mark::Empty;
        if (cell > game::CellCount)
            return boards;
        b[cell] = b[cell] == game::Mark::Empty ? game::Mark::X : game::Mark::O;
    }
}

std::uint64_t fold(const game::Outcome &o)
{
    return std::uint64_t(o.GameOver) + 3 * std::uint64_t(o.WinnerMark)
           + 7 * std::uint64_t(o.WinLine.first + o.WinLine.second + o.WinLine.third);
}

// The optimizer must keep every store to `sink`, so each pass's results are
// used; and it must reload `opaqueBoards` before each pass, so it cannot
// prove that two passes see the same boards and run the work only once.
volatile std::uint64_t sink;
const game::Board *volatile opaqueBoards;

// Runs `work` on every board `passes` times per round and prints the best
// round's time per board. The checksum is that of a single pass.
template <typename Work>
void measure(const char *name, const std::vector<game::Board> &boards, int passes, Work work)
{
    std::uint64_t checksum = 0;
    for (const game::Board &b : boards)
        checksum += work(b);

    double best = 0;
    for (int round = 0; round < Rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int pass = 0; pass < passes; ++pass) {
            opaqueBoards = boards.data();
            const game::Board *data = opaqueBoards;
            std::uint64_t sum = 0;
            for (std::size_t i = 0; i < boards.size(); ++i)
                sum += work(data[i]);
            sink = sum;
        }
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        const double perBoard = elapsed.count() / (double(passes) * double(boards.size()));
        if (round == 0 || perBoard < best)
            best = perBoard;
    }
    std::printf("%s ns_per_board=%.2f boards=%zu checksum=%llu\n", name, best, boards.size() * std::size_t(passes),
                static_cast<unsigned long long>(checksum));
}

}  // namespace

int main(int argc, char **argv)
{
    int passes = 200;
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [passes]\n", argv[0]);
        return 2;
    }
    if (argc == 2) {
        const std::string_view arg = argv[1];
        const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), passes);
        if (error != std::errc{} || end != arg.data() + arg.size() || passes < 1) {
            std::fprintf(stderr, "%s: passes must be a positive integer, not \"%s\"\n", argv[0], argv[1]);
            return 2;
        }
    }

    const std::vector<game::Board> boards = allBoards();

    measure("EvaluateOutcome", boards, passes, [](const game::Board &b) { return fold(game::EvaluateOutcome(b)); });

    constexpr const char *names[]{"ChooseCell/1", "ChooseCell/2", "ChooseCell/3", "ChooseCell/4"};
    for (game::Level level = game::LevelUmpire; level <= game::LevelFootball; ++level)
        measure(names[level - 1], boards, passes,
                [level](const game::Board &b) { return std::uint64_t(game::ChooseCell(b, level)); });
    return 0;
}
