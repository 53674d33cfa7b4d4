/*
 * Advances small animation counters by one step per call. StepFor turns a duration in milliseconds
 * into a step at 60 frames a second, and MoveToward scales it by FrameDelta and lands exactly on
 * the target, so the callers can test arrival with a plain compare. The pulsars then turn round,
 * while the percenter and the timers finish or start over. Phases that just wait use the same p as
 * their clock and return a fixed value.
 */
#include "App/values/Pulsar.h"

#include "App/base/FrameTime.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

float FlipTarget(const float target) {
    return target == 0 ? 1.0f : 0.0f;
}

float StepFor(const int ms) {
    return StepPerFrame(static_cast<float>(ms), 60);
}

} // namespace

float MoveToward(float value, const float target, const float step, const float factor) {
    const float move = factor >= 0 ? step * factor : step * FrameDelta;
    // A zero duration gives an infinite step, and infinity times a zero delta is NaN: arrive now
    // rather than freeze the value.
    if (!std::isfinite(move)) return target;
    // Overshoot is cut to the target: 0.95 moving by 0.1 toward 1 gives 1, not 1.05.
    if (value < target) {
        value += move;
        if (value > target) value = target;
    } else if (value > target) {
        value -= move;
        if (value < target) value = target;
    }
    return value;
}

// 500 ms at 60 fps is 30 frames, so the step is 1/30. A zero duration gives infinity, which
// MoveToward answers by arriving at once.
float StepPerFrame(const float ms, const float fps) {
    const float frames = fps * ms / 1000.0f;
    if (frames == 0) return std::numeric_limits<float>::infinity();
    return 1.0f / frames;
}

// ---- TPulsar

float TPulsar::Update() {
    p = MoveToward(p, dp, speed, -1);
    // Exact equality works because MoveToward returns the target itself on arrival. This call
    // still returns the end value; the way back starts with the next one.
    if (p == dp) dp = FlipTarget(dp);
    return p;
}

float TTimePulsar::Update() {
    // The step is worked out on each call, so a new Time takes effect in mid-sweep.
    p = MoveToward(p, dp, StepFor(Time), -1);
    if (p == dp) dp = FlipTarget(dp);
    return p;
}

// ---- TAdvTimePulsar

float TAdvTimePulsar::Update() {
    // One call runs one phase and a new State counts from the next call, so even a phase of 0 ms
    // takes one update.
    switch (State) {
    case 0:
        return Update_Raise();
    case 1:
        return Update_Show();
    case 2:
        return Update_LieDown();
    case 3:
        return Update_Hide();
    default:
        return 0;
    }
}

float TAdvTimePulsar::UpdatePer(const int ms) {
    p = std::clamp(MoveToward(p, dp, StepFor(ms), -1), 0.0f, 1.0f);
    return p;
}

float TAdvTimePulsar::Update_Raise() {
    dp = 1;
    UpdatePer(Time[0]);
    if (p < 1) return p;
    State = 1;
    // The hold at the top reuses p as its clock, with dp still 1, so p restarts at 0 while the
    // caller gets the 1 just reached.
    p = 0;
    return 1;
}

float TAdvTimePulsar::Update_Show() {
    UpdatePer(Time[1]);
    if (p >= 1) {
        State = 2;
        // The fall needs p at 1 and dp at 0 to start from.
        p = 1;
        dp = 0;
    }
    return 1;
}

float TAdvTimePulsar::Update_LieDown() {
    UpdatePer(Time[2]);
    if (p <= 0) {
        State = 3;
        // p is already 0 here; the low hold counts it up again.
        dp = 1;
    }
    return p;
}

float TAdvTimePulsar::Update_Hide() {
    UpdatePer(Time[3]);
    if (p >= 1) {
        State = 0;
        // Without this reset the next rise would begin at 1 and be over at once.
        p = 0;
        dp = 1;
    }
    return 0;
}

// ---- TPercenter

float TPercenter::UpdateDelay() {
    p = MoveToward(p, 1, StepFor(TimeDelay), -1);
    if (p >= 1) {
        // p was the clock of the wait; the run needs it back at 0.
        p = 0;
        isWorking = 2;
    }
    return 0;
}

float TPercenter::UpdateWorking() {
    p = MoveToward(p, 1, StepFor(TimeToElapse), -1);
    if (p >= 1) Finish();
    return p;
}

// The end of a run is returned as 1 once; later calls return 0 while p itself stays at 1.
float TPercenter::Update() {
    switch (isWorking) {
    case 1:
        return UpdateDelay();
    case 2:
        return UpdateWorking();
    default:
        return 0;
    }
}

void TPercenter::Start(const int runMs, const int delayMs) {
    p = 0;
    TimeToElapse = runMs;
    TimeDelay = delayMs;
    isWorking = delayMs != 0 ? 1 : 2;
}

void TPercenter::Finish() {
    p = 1;
    isWorking = 0;
}

// ---- Timers

void TAppTimer::Start() {
    Per = 0;
    dPer = 1;
}

int TAppTimer::Update() {
    Per = MoveToward(Per, dPer, StepFor(Time), -1);
    if (Per != dPer) return 0;
    Start();
    return 1;
}

float TAppPerTimer::Count(const int loop) {
    Per = MoveToward(Per, dPer, StepFor(Time), -1);
    if (Per > 1) Per = loop ? Per - 1 : 1;
    // When looping, the end becomes 0 within the same call, so the caller sees 0 instead of 1.
    // Otherwise Per rests at 1.
    if (loop && Per == 1) Per = 0;
    if (Per < 0) Per = 0;
    return Per;
}

void TAppPerTimer::Reset(const int ms) {
    Time = ms;
    Start();
}

// ---- Creation

std::shared_ptr<TPulsar> NewPulsar(const float speed, const float start) {
    auto pulsar = std::make_shared<TPulsar>();
    pulsar->speed = speed;
    // A start of -1 asks for a random end. Any start other than 0 heads for 0 first, so 0.5 goes
    // down.
    pulsar->p = start == -1 ? static_cast<float>(plat::RandomInt(0, 1)) : start;
    pulsar->dp = pulsar->p == 0 ? 1.0f : 0.0f;
    return pulsar;
}

std::shared_ptr<TTimePulsar> NewTimePulsar(const int ms) {
    auto pulsar = std::make_shared<TTimePulsar>();
    pulsar->p = static_cast<float>(plat::RandomInt(0, 1));
    pulsar->dp = FlipTarget(pulsar->p);
    pulsar->Time = ms;
    return pulsar;
}

std::shared_ptr<TAdvTimePulsar> NewAdvTimePulsar(const int raiseMs, const int showMs, const int lieDownMs,
                                                 const int hideMs) {
    auto pulsar = std::make_shared<TAdvTimePulsar>();
    pulsar->Time = {raiseMs, showMs, lieDownMs, hideMs};
    pulsar->p = 0;
    pulsar->dp = 1;
    pulsar->State = 0;
    return pulsar;
}

std::shared_ptr<TPercenter> NewPercenter(const int runMs, const int delayMs) {
    auto percenter = std::make_shared<TPercenter>();
    // A run of 0 ms leaves the percenter idle with p at 0.
    if (runMs != 0) percenter->Start(runMs, delayMs);
    return percenter;
}

std::shared_ptr<TAppTimer> NewAppTimer(const int ms) {
    auto timer = std::make_shared<TAppTimer>();
    timer->Time = ms;
    timer->Start();
    return timer;
}

std::shared_ptr<TAppPerTimer> NewAppPerTimer(const int ms) {
    auto timer = std::make_shared<TAppPerTimer>();
    timer->Time = ms;
    timer->Start();
    return timer;
}
