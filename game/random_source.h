// Where the computer's chance moves come from. The default source is seeded
// from the clock; tests pass a scripted one so that matches are reproducible.
#pragma once

#include <cstdint>
#include <random>

namespace game {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called once at the start of every random pick, before its first draw.
    virtual void reseed() = 0;
    // A value r with 0 <= r < 1.
    virtual float draw() = 0;
};

// Mersenne twister seeded from a high-resolution clock at every reseed, so
// two picks in quick succession still differ.
class ClockRandomSource final : public RandomSource {
public:
    void reseed() override;
    // 24 random bits times 2^-24: the largest value is 1 - 2^-24, never 1.
    float draw() override;

private:
    std::mt19937 engine_;
};

} // namespace game
