// Plans the matches that the Wine tests play on the Windows program, and
// says what the program must show after each: the human's moves that lead,
// with the program's seeded chance moves, to each asked result, found by
// replaying the whole run through the game's own Match with the same seed
// (the program seeds its Mersenne twister once, at start). One line a
// fact, tab-separated:
//   match FIRST LEVEL RESULT   a match: who moves first (1 computer,
//                              2 human), the level (1..4), its result;
//   move CELL                  the human's moves in order;
//   expect CONTROL TEXT        after the match: the text of T(1)..T(9),
//                              Messaggio, PC, PU, PP.
// usage: match_plan SEED human|computer|draw...
#include "game/match.h"
#include "game/random_source.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Result { Human, Computer, Draw };

struct Plan {
    game::First first;
    game::Level level;
    Result result;
    std::vector<game::Cell> moves;
};

// The run so far played through a fresh Match, as the program plays it.
std::unique_ptr<game::Match> replay(std::uint32_t seed, const std::vector<Plan> &plans)
{
    auto match = std::make_unique<game::Match>(std::make_unique<game::SeededRandomSource>(seed));
    for (const Plan &plan : plans) {
        match->btnInizioClick(plan.first, plan.level);
        for (game::Cell cell : plan.moves)
            match->TClick(cell);
    }
    return match;
}

std::optional<Result> resultOf(const game::Match &match, const game::Match &before)
{
    if (!match.gameOver())
        return std::nullopt;
    if (match.humanWins() > before.humanWins())
        return Result::Human;
    if (match.computerWins() > before.computerWins())
        return Result::Computer;
    return Result::Draw;
}

// Depth-first over the human's moves of the last plan, until the match
// ends with its result.
bool search(std::uint32_t seed, std::vector<Plan> &plans, const game::Match &before)
{
    const auto match = replay(seed, plans);
    if (const auto result = resultOf(*match, before))
        return *result == plans.back().result;
    for (game::Cell cell = 1; cell <= game::CellCount; ++cell) {
        if (match->board()[cell] != game::Mark::Empty)
            continue;
        plans.back().moves.push_back(cell);
        if (search(seed, plans, before))
            return true;
        plans.back().moves.pop_back();
    }
    return false;
}

std::optional<Result> parse(const char *text)
{
    if (std::strcmp(text, "human") == 0)
        return Result::Human;
    if (std::strcmp(text, "computer") == 0)
        return Result::Computer;
    if (std::strcmp(text, "draw") == 0)
        return Result::Draw;
    return std::nullopt;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: match_plan SEED human|computer|draw...\n");
        return 2;
    }
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    std::vector<Plan> plans;
    for (int i = 2; i < argc; ++i) {
        const auto result = parse(argv[i]);
        if (!result) {
            std::fprintf(stderr, "match_plan: unknown result %s\n", argv[i]);
            return 2;
        }
        const auto before = replay(seed, plans);
        // The first choices that allow the result, tried in an order that
        // changes from match to match, so that a run changes both choices:
        // who moves first alternates, the level goes round Umpire,
        // Defender, Forward (Football last: its access key is also OK's).
        const int match = i - 2;
        const std::array<game::First, 2> firsts = match % 2 == 0
                                                      ? std::array{game::First::Human, game::First::Computer}
                                                      : std::array{game::First::Computer, game::First::Human};
        bool found = false;
        for (int l = 0; l < game::LevelCount && !found; ++l) {
            const auto level = static_cast<game::Level>(l == 3 ? 4 : (match + l) % 3 + 1);
            for (game::First first : firsts) {
                plans.push_back({first, level, *result, {}});
                if ((found = search(seed, plans, *before)))
                    break;
                plans.pop_back();
            }
        }
        if (!found) {
            std::fprintf(stderr, "match_plan: no match with seed %s ends as %s\n", argv[1], argv[i]);
            return 1;
        }
        const Plan &plan = plans.back();
        std::printf("match\t%d\t%d\t%s\n", static_cast<int>(plan.first), static_cast<int>(plan.level), argv[i]);
        for (game::Cell cell : plan.moves)
            std::printf("move\t%d\n", static_cast<int>(cell));
        const game::View view = replay(seed, plans)->view();
        for (game::Cell cell = 1; cell <= game::CellCount; ++cell)
            std::printf("expect\tT(%d)\t%s\n", static_cast<int>(cell),
                        view.T[static_cast<std::size_t>(cell)].name.c_str());
        std::printf("expect\tMessaggio\t%s\n", view.Messaggio.c_str());
        std::printf("expect\tPC\t%d\nexpect\tPU\t%d\nexpect\tPP\t%d\n", view.PC.value, view.PU.value, view.PP.value);
    }
    return 0;
}
