/*
 * Adds up the milliseconds between calls into a running clock.
 */
#include "App/FrameTime.h"

#include "platform/Clock.h"

#include <cstdlib>

float FrameDelta = 0.0f;

int AppClock = 0;
int AppClockSum = 0;
int AppClockLastMs = 0;
int AppClockStep = 0;

int AppMilliSecs() {
    const int now = plat::Millis();
    // Zero means no earlier reading, so the first tick after a pause adds nothing.
    if (AppClockLastMs == 0) AppClockLastMs = now;
    AppClockStep = std::abs(now - AppClockLastMs);
    AppClockSum += AppClockStep;
    AppClockLastMs = now;
    AppClock = AppClockSum;
    return AppClock;
}

void PauseAppClock() { AppClockLastMs = 0; }
