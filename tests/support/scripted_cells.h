// The computer's chance moves for tests: a script of cells first ("594":
// cell 5, then 9, then 4), then, past the script's end, the cells 1..9 in
// turn or, given a seed, the draws of game::SeededRandomSource with that
// seed. A drawn cell that is taken makes the pick draw again, so a script
// names only the cells meant to be taken. The record tells the test how far
// the script was read, how many draws went past it (the overrun: a match
// that went where its test did not plan) and how many picks began. A pick
// that draws 10,000 times without taking a cell ends the test at once,
// rather than freezing it until its time-out.
#pragma once

#include "game/random_source.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace testsupport {

class ScriptedCells final : public game::RandomSource {
public:
    struct Record {
        std::string script;
        std::size_t next = 0;
        int overrun = 0;
        int reseeds = 0;
    };

    explicit ScriptedCells(std::shared_ptr<Record> record, std::optional<std::uint32_t> seed = std::nullopt)
        : record_(std::move(record))
    {
        if (seed)
            engine_.emplace(*seed);
    }

    void reseed() override
    {
        ++record_->reseeds;
        drawsInPick_ = 0;
    }

    float draw() override
    {
        if (++drawsInPick_ > 10'000) {
            std::fputs("a random pick drew 10000 times without taking a cell: the game froze\n", stderr);
            std::abort();
        }
        if (record_->next < record_->script.size()) {
            const int cell = record_->script[record_->next++] - '0';
            // The middle of the cell's slice of [0, 1).
            return (static_cast<float>(cell) - 0.5f) / 9.0f;
        }
        ++record_->overrun;
        if (engine_)
            return game::unitFromBits(static_cast<std::uint32_t>((*engine_)()));
        const int cell = fallback_++ % 9 + 1;
        return (static_cast<float>(cell) - 0.5f) / 9.0f;
    }

private:
    std::shared_ptr<Record> record_;
    std::optional<std::mt19937> engine_;
    int drawsInPick_ = 0;
    int fallback_ = 0;
};

}  // namespace testsupport
