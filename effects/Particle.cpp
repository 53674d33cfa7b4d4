/*
 * Plays a single particle from its start time to its end time and draws it. Each step turns the
 * clock into a progress value from 0 to 1, and opacity, scale, rotation, colour and position are
 * all computed afresh from that value, so skipped frames do no harm. A particle waits unseen until
 * its start time. At its end it leaves its slot, and a sub-particle it carries is timed from that
 * moment and put into the package.
 */
#include "effects/Particle.h"

#include "App/base/FrameTime.h"
#include "App/values/Bezier.h"
#include "effects/ParticleDraw.h"
#include "effects/ParticlePackage.h"
#include "platform/Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// The sine ease starts fast and slows towards the end.
float Ease(const float per, const int isSin) {
    // Both forms run from 0 to 1 and differ only in between: half way through, the sine form is
    // already at about 0.71.
    return isSin ? static_cast<float>(std::sin(per * std::numbers::pi / 2.0)) : per;
}

float Between(const float start, const float end, const float p) {
    return start + (end - start) * p;
}

float DegToRad(const float degrees) {
    return static_cast<float>(degrees * std::numbers::pi / 180.0);
}

// Clamping comes before the narrowing, since a value of 260 would otherwise wrap to 4 and turn a
// bright channel dark.
std::uint8_t Channel(const int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

// Shifts the whole life by a part of its length, which stays the same: 0.25 with a lifetime of
// 2000 starts and ends 500 ms later. A negative fraction lets the particle begin part way through.
void TParticle::MoveInTime(const float fraction) {
    startTime = static_cast<int>(startTime + static_cast<double>(fraction) * lifeTime);
    endTime = static_cast<int>(endTime + static_cast<double>(fraction) * lifeTime);
}

// Returns 1 when something was drawn and 0 for a free slot or a particle still waiting, so a
// caller can count what was drawn.
int TParticle::draw(const float alphaFactor, const float offsetX, const float offsetY) {
    const std::optional<TParticleSprite> sprite = Step(alphaFactor, offsetX, offsetY);
    if (!sprite) return 0;
    DrawParticleSprite(*sprite);
    return 1;
}

std::optional<TParticleSprite> TParticle::Step(const float alphaFactor, const float offsetX,
                                               const float offsetY) {
    if (!isOnUse) return std::nullopt;
    // Has to run before the visible test, because it sets that flag from the clock.
    const bool ended = Advance();
    if (!visible) return std::nullopt;
    // Taken as a copy before destroy, which may overwrite this very object with the sub-particle.
    const TParticleSprite sprite = Sprite(alphaFactor, offsetX, offsetY);
    // Drawn once more at its end before its slot is given up (or taken by its sub-particle).
    if (ended) destroy();
    return sprite;
}

TParticleSprite TParticle::Sprite(const float alphaFactor, const float offsetX, const float offsetY) const {
    return {.n = n,
            .x = offsetX + x,
            .y = offsetY + y,
            .sx = sx,
            .sy = sy,
            .alpha = alpha * alphaFactor,
            .rotation = rotation,
            .r = r,
            .g = g,
            .b = b,
            .blend = blend};
}

// Nothing here puts the pen's former settings back, so code that draws afterwards must set its
// own.
void DrawParticleSprite(const TParticleSprite& sprite) {
    plat::Pen& pen = plat::CurrentPen();
    pen.scale = {sprite.sx, sprite.sy};
    pen.alpha = sprite.alpha;
    pen.rotation = sprite.rotation;
    plat::SetBlendNumber(sprite.blend);
    pen.r = Channel(sprite.r);
    pen.g = Channel(sprite.g);
    pen.b = Channel(sprite.b);
    DrawParticleImage(sprite.n, sprite.x, sprite.y);
}

// Before the start time progress keeps its value. A particle that started at 1000 with a lifetime
// of 400 has reached 0.25 at 1100, and any time past the end gives exactly 1.
void TParticle::_updatePer(const int now) {
    if (startTime <= now && now <= endTime) {
        // A particle without a lifetime is over as soon as it starts.
        per = lifeTime > 0 ? static_cast<float>(static_cast<double>(now - startTime) / lifeTime) : 1.0f;
    } else if (now > endTime) {
        per = 1;
    }
}

void TParticle::_updateAlpha() {
    // The quarters below are measured on the eased value. With the sine ease the rise therefore
    // ends after about 16 percent of the life and the fall begins at about 54 percent.
    const float p = Ease(per, isAlphaSin);
    if (!isAlphaBack) {
        alpha = Between(a1, a2, p);
    } else if (p < 0.25f) {
        alpha = a1 + (a2 - a1) * p / 0.25f;
    } else if (p < 0.75f) {
        alpha = a2;
    } else {
        // Mirrors the rise: with a1 = 0 and a2 = 0.5 the opacity is 0.25 at p = 0.125 and again at
        // p = 0.875, and it ends on a1.
        alpha = a1 + (a2 - a1) * (1 - (p - 0.75f) / 0.25f);
    }
}

void TParticle::_updateScale() {
    sx = Between(sx1, sx2, Ease(per, isScaleXSin));
    sy = Between(sy1, sy2, Ease(per, isScaleYSin));
}

void TParticle::_updateRotation() {
    rotation = Between(rot1, rot2, Ease(per, isRotationSin));
}

void TParticle::_updateColor() {
    const float p = Ease(per, isColorSin);
    // The cast drops the fraction, so a channel changes in whole steps.
    r = static_cast<int>(Between(r1, r2, p));
    g = static_cast<int>(Between(g1, g2, p));
    b = static_cast<int>(Between(b1, b2, p));
}

void TParticle::_updatePosition() {
    const float t = Ease(per, isRouteSin);
    // 1 selects the cubic curve with both control points, -1 a straight line without any, and
    // other values the quadratic curve with the first control point.
    if (isUsingBothPoints == 1) {
        x = CubicBezierX(x1, x2, mx1, mx2, t);
        y = CubicBezierY(y1, y2, my1, my2, t);
    } else if (isUsingBothPoints == -1) {
        x = Between(x1, x2, t);
        y = Between(y1, y2, t);
    } else {
        x = QuadBezierX(x1, x2, mx1, t);
        y = QuadBezierY(y1, y2, my1, t);
    }
}

void TParticle::_updateDistance() {
    width = Between(w1, w2, Ease(per, isDistWidthSin));
    height = Between(h1, h2, Ease(per, isDistHeightSin));
}

void TParticle::_updateRotPosRotation() {
    posRotX = Between(posRotX1, posRotX2, Ease(per, isRouteRotRotationXSin));
    posRotY = Between(posRotY1, posRotY2, Ease(per, isRouteRotRotationYSin));
}

// Distance and angle must be brought up to date first, since the position is built from them. x
// uses width and the X angle, y uses height and the Y angle, so equal values trace a circle and
// different ones an ellipse or another figure. With ox = 100, width 50 and an X angle of 60
// degrees, x is 125.
void TParticle::_updateRotationPosition() {
    _updateDistance();
    _updateRotPosRotation();
    x = ox + std::cos(DegToRad(posRotX)) * width;
    y = oy + std::sin(DegToRad(posRotY)) * height;
}

// Computes the state for the current time and returns true once the life is over. It leaves the
// slot alone, so the caller decides when to call destroy.
bool TParticle::Advance() {
    const int now = AppMilliSecs();
    if (now < startTime) {
        visible = 0;
        return false;
    }
    visible = 1;
    // Comes first because the updates after it all read the progress.
    _updatePer(now);
    _updateAlpha();
    _updateScale();
    _updateRotation();
    _updateColor();
    if (PositioningType == 0) {
        _updatePosition();
    } else if (PositioningType == 1) {
        _updateRotationPosition();
    }
    // The exact comparison works because progress is set to 1 itself past the end, not approached
    // by adding small steps.
    return per == 1;
}

void TParticle::update() {
    if (Advance()) destroy();
}

void TParticle::destroy() {
    isOnUse = 0;
    if (!subPart) return;
    // Taking the sub-particle out first leaves this object without one and makes the local pointer
    // its owner, so each early return below releases it.
    std::unique_ptr<TParticle> sub = std::move(subPart);
    sub->package = package;
    // Until now the start time held only a delay. At clock time 5000, a delay of 0 and a lifetime
    // of 150 give a life from 5000 to 5150.
    sub->startTime = AppMilliSecs() + sub->startTime;
    sub->endTime = sub->startTime + sub->lifeTime;
    sub->Reset();
    if (!package) return;
    // A sub-particle of the other blend must not take the slot of this index in the other pool,
    // where a live particle may sit: it goes to a free slot of its own pool, or nowhere.
    int index = myPackageIndex;
    if (sub->blend != blend) {
        const TParticle* const slot = package->GetMyFreeParticle(sub->blend);
        if (!slot) return;
        index = slot->myPackageIndex;
    }
    // This may be the slot itself: nothing of this particle is read after the move.
    package->PutSubParticle(*sub, index);
}

void TParticle::Clear() {
    const int keepIndex = myPackageIndex;
    const int keepN = n;
    const int keepBlend = blend;
    const int keepType = PositioningType;
    // Must be moved out before the assignment below, which would otherwise delete the sub-particle
    // along with the old state.
    std::unique_ptr<TParticle> keepSub = std::move(subPart);
    TParticlePackage* const keepPackage = package;
    *this = TParticle();
    myPackageIndex = keepIndex;
    n = keepN;
    blend = keepBlend;
    PositioningType = keepType;
    subPart = std::move(keepSub);
    package = keepPackage;
}

// Marks the particle as in use and rewinds its progress. It does not touch the start and end
// times, which the caller has to set.
void TParticle::Reset() {
    isOnUse = 1;
    per = 0;
}

void TParticle::SetAlphaAndScaleSin() {
    SetAlphaSin();
    SetScaleSin();
}

void TParticle::SetAlphaScaleAndRotationSin() {
    SetAlphaAndScaleSin();
    SetRotationSin();
}

void TParticle::SetScaleSin() {
    SetScaleXSin();
    SetScaleYSin();
}
