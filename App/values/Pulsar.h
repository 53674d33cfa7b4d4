#pragma once
// Counters advanced once a frame by the frame delta: a value walking toward a target, a 0-to-1
// oscillator, and millisecond-based progress counters and timers.
#include <array>
#include <memory>

// Moves value toward target by step times factor, or times FrameDelta when factor is negative,
// stopping at the target. A step that is not finite (a zero duration) arrives at once.
float MoveToward(float value, float target, float step, float factor);
// The step per frame unit that covers 0 to 1 in ms milliseconds at fps frames a second.
float StepPerFrame(float ms, float fps);

// Sweeps linearly between 0 and 1 and back, 1 / speed frame units a sweep.
class TPulsar {
public:
    virtual ~TPulsar() = default;
    float p = 0;
    float dp = 0;
    float speed = 0;

    virtual float Update();
};

class TTimePulsar : public TPulsar {
public:
    int Time = 0; // ms for one sweep

    float Update() override;
};

// A ramp up, a plateau at 1, a ramp down and a plateau at 0, repeated.
class TAdvTimePulsar : public TPulsar {
public:
    int State = 0; // 0 rise, 1 hold high, 2 fall, 3 hold low
    std::array<int, 4> Time{};

    float Update() override;
    virtual float UpdatePer(int ms);
    virtual float Update_Raise();
    virtual float Update_Show();
    virtual float Update_LieDown();
    virtual float Update_Hide();
};

// Waits TimeDelay ms, then runs 0 to 1 over TimeToElapse ms.
class TPercenter {
public:
    virtual ~TPercenter() = default;
    int TimeDelay = 0;
    int TimeToElapse = 0;
    float p = 0;
    int isWorking = 0; // 0 idle, 1 waiting, 2 running

    virtual float UpdateDelay();
    virtual float UpdateWorking();
    virtual float Update();
    virtual void Start(int runMs, int delayMs);
    virtual void Finish();
};

class TAppTimer {
public:
    virtual ~TAppTimer() = default;
    int Time = 0; // ms of one period
    float Per = 0;
    float dPer = 1;

    virtual void Start();
    // 1 on the frame a period ends, else 0.
    virtual int Update();
};

class TAppPerTimer : public TAppTimer {
public:
    // The progress of the period; when looping it starts over past the end.
    virtual float Count(int loop);
    virtual void Reset(int ms);
};

std::shared_ptr<TPulsar> NewPulsar(float speed, float start);
std::shared_ptr<TTimePulsar> NewTimePulsar(int ms);
std::shared_ptr<TAdvTimePulsar> NewAdvTimePulsar(int raiseMs, int showMs, int lieDownMs, int hideMs);
std::shared_ptr<TPercenter> NewPercenter(int runMs, int delayMs);
std::shared_ptr<TAppTimer> NewAppTimer(int ms);
std::shared_ptr<TAppPerTimer> NewAppPerTimer(int ms);
