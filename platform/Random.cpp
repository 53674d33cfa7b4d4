/*
 * Produces repeatable random numbers from one shared state: SeedRandom fills it, RandomBits steps
 * it, and the two range functions build on those bits. The order and number of calls therefore
 * decide what later callers get.
 */
#include "platform/Random.h"

#include <cmath>

namespace plat {

namespace {
// xoshiro128** seeded through splitmix64.
std::uint32_t state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void SeedRandom(std::uint64_t seed) {
    const std::uint64_t a = SplitMix(seed);
    // SplitMix advances seed through the reference, so this second call gives other bits.
    const std::uint64_t b = SplitMix(seed);
    state[0] = static_cast<std::uint32_t>(a);
    state[1] = static_cast<std::uint32_t>(a >> 32);
    state[2] = static_cast<std::uint32_t>(b);
    state[3] = static_cast<std::uint32_t>(b >> 32);
    // From an all-zero state RandomBits would return 0 forever.
    if ((state[0] | state[1] | state[2] | state[3]) == 0) state[0] = 1;
}

std::uint32_t RandomBits() {
    const std::uint32_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

int RandomInt(int lo, int hi) {
    if (lo > hi) {
        const int t = lo;
        lo = hi;
        hi = t;
    }
    // Widened first, as hi - lo can overflow an int. For 1 to 6 span is 6 and 2^32 % 6 is 4, so
    // the top 4 values are drawn again; the full int range gives 2^32 and rejects nothing.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    do {
        r = RandomBits();
    } while (span < (std::uint64_t{1} << 32) && r >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float RandomReal(float lo, float hi) {
    // Equal or reversed bounds, or a NaN, return lo without a draw, so the sequence does not move.
    if (!(hi > lo)) return lo;
    const double unit = (RandomBits() >> 8) * (1.0 / 16777216.0);
    const float v = static_cast<float>(lo + (static_cast<double>(hi) - lo) * unit);
    return v < hi ? v : std::nextafter(hi, lo);
}

} // namespace plat
