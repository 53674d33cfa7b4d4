/*
 * Keeps a list of stars that each wait for their start time, then grow, spin and fade in together,
 * and stay until the list is cleared.
 */
#include "effects/SummaryStars.h"

#include "App/base/FrameTime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::list<SummaryStarRef> SummaryStarsList;
plat::ImageRef SummaryStarImage;

void TSummaryStar::Update() {
    // Capped at 1 because the sine falls again beyond it and the star would shrink.
    per = std::min(1.0f, per + 0.01f * FrameDelta);
    const float s = std::sin(per * std::numbers::pi_v<float> / 2.0f);
    // Fast at first, then easing out: at per 0.5 the sine is already about 0.71. At 1 the star has
    // made two full turns plus dRot, so it rests tilted by dRot.
    Rot = 720.0f * s + dRot * s;
    ScaleX = ScaleY = Alpha = s;
}

void TSummaryStar::Draw(float dy) {
    if (AppMilliSecs() < StartTime) return;
    Update();
    plat::Pen& pen = plat::CurrentPen();
    pen.scale = {ScaleX, ScaleY};
    pen.rotation = Rot;
    pen.alpha = Alpha;
    pen.blend = plat::Blend::Alpha;
    pen.r = pen.g = pen.b = 255;
    if (SummaryStarImage) plat::DrawImage(*SummaryStarImage, x, y + dy);
}

SummaryStarRef AddSummaryStar(float x, float y, float extraTurn, int delay) {
    auto star = std::make_shared<TSummaryStar>();
    star->x = x;
    star->y = y;
    star->dRot = extraTurn;
    star->StartTime = AppMilliSecs() + delay;
    SummaryStarsList.push_back(star);
    return star;
}

void ClearSummaryStars() {
    SummaryStarsList.clear();
}

void DrawSummaryStars(float dy) {
    for (const SummaryStarRef& star : SummaryStarsList)
        star->Draw(dy);
}
