// The clock-seeded random source.
#include "random_source.h"

#include <chrono>

namespace game {

void ClockRandomSource::reseed()
{
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // seed_seq keeps only 32 bits of each value, so the 64-bit tick count goes in as two halves,
    // low then high.
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seq);
}

float ClockRandomSource::draw()
{
    return unitFromBits(static_cast<std::uint32_t>(engine_()));
}

}  // namespace game
