#pragma once
// The millisecond clock. It never reads 0, since the game takes 0 to mean "not started".
#include <functional>

namespace plat {

int Millis();
// Tests drive time by hand; an empty function restores the real clock.
void SetClockForTests(std::function<int()> clock);
void SleepMillis(int ms);

} // namespace plat
