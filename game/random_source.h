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

// The value in [0, 1) that 32 raw random bits stand for: their top 24 bits
// times 2^-24, exact in a float. The largest, for 0xFFFFFFFF, is 1 - 2^-24,
// never 1.
constexpr float unitFromBits(std::uint32_t bits)
{
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}

// Mersenne twister seeded from a high-resolution clock at every reseed, so
// two picks in quick succession still differ.
class ClockRandomSource final : public RandomSource {
public:
    void reseed() override;
    // unitFromBits() of the engine's next 32 bits.
    float draw() override;

private:
    std::mt19937 engine_;
};

// Mersenne twister seeded once with a fixed value and never reseeded: the
// same seed and the same moves give the same match on every platform, so a
// test can replay a match of the running program.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed)
        : engine_(seed)
    {}
    void reseed() override {}
    // unitFromBits() of the engine's next 32 bits.
    float draw() override { return unitFromBits(static_cast<std::uint32_t>(engine_())); }

private:
    std::mt19937 engine_;
};

}  // namespace game
