#pragma once
// Frame timing and the game clock. Motion is scaled by FrameDelta: the last frame's length in
// units of 1/60 s. Delays are measured on the game clock, which stands still while inactive.
#include <memory>
#include <vector>

// A frame timer: measures the time between its updates against a nominal frame rate.
class TDeltaTime {
public:
    ~TDeltaTime(); // leaves AllDeltaTimes
    TDeltaTime(const TDeltaTime&) = delete;
    TDeltaTime& operator=(const TDeltaTime&) = delete;

    static std::unique_ptr<TDeltaTime> Create(float fps);
    void Update();
    int FPS() const { return CurrFps; }
    float CurrDelta() const { return static_cast<float>(ElapsedTime) / dDelta; }
    void SetFPS(float fps);

    int OldTime = 0;
    int ElapsedTime = 0;
    float dFps = 0;
    float dDelta = 0;
    int CurrFps = 0;
    int FPSCounter = 0;
    int CurrTime = 0;
    int CheckTime = 0;

private:
    TDeltaTime() = default;
};

extern std::vector<TDeltaTime*> AllDeltaTimes;
extern std::unique_ptr<TDeltaTime> DeltaTime; // 60 frames a second, made at boot
extern float FrameDelta;

extern int AppClock;
extern int AppClockSum;
extern int AppClockLastMs; // 0: the next tick starts again from now
extern int AppClockStep;

// Advances the frame timer, refreshes FrameDelta, then reads the window, keyboard and mouse.
void UpdateFrameTime();
// A hundred updates in a row: the next frame measures only itself after a long set-up.
void ResetDelta();

// Ticks the game clock and returns it; every call ticks.
int AppMilliSecs();
void PauseAppClock();
int GetAppClockStep();
int GetFPS();
