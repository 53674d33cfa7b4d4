/*
 * Counts milliseconds from program start on the steady clock, unless a test has put its own
 * function in place.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace plat {

namespace {
std::function<int()>& Override() {
    static std::function<int()> clock;
    return clock;
}
const auto startTime = std::chrono::steady_clock::now();
} // namespace

int Millis() {
    if (Override()) return Override()();
    const auto elapsed = std::chrono::steady_clock::now() - startTime;
    // The added 1000 keeps the first readings off 0: 250 ms in, it gives 1250.
    return 1000 + static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SetClockForTests(std::function<int()> clock) { Override() = std::move(clock); }

void SleepMillis(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace plat
