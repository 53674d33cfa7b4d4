/*
 * Measures frame lengths and keeps a separate clock that sums the gaps between its own ticks.
 * DeltaTime must exist before UpdateFrameTime, ResetDelta or GetFPS is called.
 */
#include "App/base/FrameTime.h"

#include "platform/Clock.h"
#include "platform/Window.h"

#include <cstdlib>

std::vector<TDeltaTime*> AllDeltaTimes;
std::unique_ptr<TDeltaTime> DeltaTime;
float FrameDelta = 0.0f;

int AppClock = 0;
int AppClockSum = 0;
int AppClockLastMs = 0;
int AppClockStep = 0;

TDeltaTime::~TDeltaTime() {
    // The list holds plain pointers, so a dying timer must take itself out.
    std::erase(AllDeltaTimes, this);
}

std::unique_ptr<TDeltaTime> TDeltaTime::Create(float fps) {
    std::unique_ptr<TDeltaTime> timer(new TDeltaTime);
    timer->SetFPS(fps);
    AllDeltaTimes.push_back(timer.get());
    return timer;
}

void TDeltaTime::Update() {
    CurrTime = plat::Millis();
    ElapsedTime = CurrTime - OldTime;
    OldTime = CurrTime;
    if (CurrTime > CheckTime) {
        CheckTime = CurrTime + 1000;
        CurrFps = FPSCounter;
        FPSCounter = 0;
    } else {
        ++FPSCounter;
    }
}

void TDeltaTime::SetFPS(float fps) {
    dFps = fps;
    // At 60 frames a second this is about 16.67 ms, so a 50 ms frame gives a CurrDelta of 3.
    dDelta = 1000.0f / fps;
}

void UpdateFrameTime() {
    DeltaTime->Update();
    FrameDelta = DeltaTime->CurrDelta();
    plat::PumpEvents();
}

void ResetDelta() {
    for (int i = 0; i < 100; ++i)
        UpdateFrameTime();
}

int AppMilliSecs() {
    const int now = plat::Millis();
    // After a pause this makes the step 0, so the paused time is never added.
    if (AppClockLastMs == 0) AppClockLastMs = now;
    AppClockStep = std::abs(now - AppClockLastMs);
    AppClockSum += AppClockStep;
    AppClockLastMs = now;
    AppClock = AppClockSum;
    return AppClock;
}

void PauseAppClock() {
    AppClockLastMs = 0;
}

int GetAppClockStep() {
    return AppClockStep;
}

int GetFPS() {
    return DeltaTime->FPS();
}
