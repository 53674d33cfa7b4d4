#pragma once
// The game's own generator, so a seed gives the same game on every machine and library.
#include <cstdint>

namespace plat {

void SeedRandom(std::uint64_t seed);
std::uint32_t RandomBits();
// A whole number between the bounds, both included; bounds in reverse order are swapped.
int RandomInt(int lo, int hi);
// A real number in [lo, hi); hi itself never comes back, even after rounding to float.
float RandomReal(float lo, float hi);

} // namespace plat
