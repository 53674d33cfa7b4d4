#include "match3/M3SwapHint.h"

#include "App/base/Degrees.h"
#include "App/base/FrameTime.h"
#include "App/image/Mouse.h"
#include "match3/M3Chip.h"
#include "match3/M3Images.h"
#include "platform/Draw.h"

#include <cmath>

namespace {

constexpr int kShowMs = 3000;
constexpr float kFadeStep = 0.05f;
constexpr float kArrowShift = 16.0f;

// How far along its own direction an arrow bobs this reading.
float Bob(TPulsar& pulsar) {
    return kArrowShift * std::sin(90.0f * kDegToRad * pulsar.Update());
}

void DrawArrow(int rot, float x, float y) {
    if (!HintArrowImage) return;
    plat::CurrentPen().rotation = static_cast<float>(rot);
    DrawImg(*HintArrowImage, x, y);
}

} // namespace

TSwapHint::TSwapHint() {
    for (TPulsar* const p : {&p1, &p2}) {
        p->speed = 0.025f;
        p->p = 1.0f;
        p->dp = 0.0f;
    }
    Time = AppMilliSecs() + kShowMs;
    Alpha = 0.0f;
    dAlpha = 1.0f;
}

void TSwapHint::Set(const std::shared_ptr<TM3Chip>& chip1, const std::shared_ptr<TM3Chip>& chip2) {
    Chip1 = chip1;
    Chip2 = chip2;
    // Where the chips were last drawn: a chip still moving shows up as a hint off the axis.
    if (chip1) {
        x1 = static_cast<int>(chip1->actDrawX);
        y1 = static_cast<int>(chip1->actDrawY);
    }
    if (chip2) {
        x2 = static_cast<int>(chip2->actDrawX);
        y2 = static_cast<int>(chip2->actDrawY);
    }
    // In doubles, so a whole angle such as 180 comes out whole.
    rot1 = static_cast<int>(std::atan2(static_cast<double>(y2 - y1), static_cast<double>(x2 - x1)) * 180.0 /
                            3.14159265358979323846);
    rot2 = rot1 + 180;
}

bool TSwapHint::Update() {
    if (x1 != x2 && y1 != y2) Alpha = dAlpha = 0.0f;
    if (Mouse.leftPressed) Time = 0;
    Alpha = MoveToward(Alpha, dAlpha, kFadeStep, -1);
    if (AppMilliSecs() > Time) dAlpha = 0.0f;
    return Alpha == 0.0f && dAlpha == 0.0f;
}

bool TSwapHint::Draw() {
    const bool hidden = Update();
    plat::ResetPen();
    plat::CurrentPen().alpha = Alpha;
    const float c1 = std::cos(static_cast<float>(rot1) * kDegToRad);
    const float s1 = std::sin(static_cast<float>(rot1) * kDegToRad);
    const float c2 = std::cos(static_cast<float>(rot2) * kDegToRad);
    const float s2 = std::sin(static_cast<float>(rot2) * kDegToRad);
    // Each coordinate reads its pulsar anew, y first: both pulsars step twice a frame.
    const float fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1);
    const float fx2 = static_cast<float>(x2), fy2 = static_cast<float>(y2);
    if (x1 == x2) {
        const float ay1 = fy1 + s1 * Bob(p1);
        DrawArrow(rot1, fx1 + kArrowShift + c1 * Bob(p1), ay1);
        const float ay2 = fy2 + s2 * Bob(p2);
        DrawArrow(rot2, fx2 - kArrowShift + c2 * Bob(p2), ay2);
    } else {
        const float ay1 = fy1 + kArrowShift + s1 * Bob(p1);
        DrawArrow(rot1, fx1 + c1 * Bob(p1), ay1);
        const float ay2 = fy2 - kArrowShift + s2 * Bob(p2);
        DrawArrow(rot2, fx2 + c2 * Bob(p2), ay2);
    }
    plat::ResetPen();
    return hidden;
}
