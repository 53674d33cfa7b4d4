/*
 * Moves and draws every bubble from one list: fish and emitters only call CreateNew, and DrawAll
 * does the rest, once a frame.
 */
#include "effects/WaterBubbles.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "effects/Background.h"
#include "platform/Random.h"

#include <cmath>

std::list<BubbleRef> BubblesList;
plat::ImageRef BubbleImage;
bool BubbleImageLoaded = false;

void TBubble::Setup() {
    if (BubbleImageLoaded) return;
    // Set before loading, so a picture that fails is not tried again and bubbles rise unseen.
    BubbleImageLoaded = true;
    BubbleImage =
        LoadCentredBackImage(BDIR + "gfx/effects/bouble.png", plat::ImageFiltered | plat::ImageMipMapped);
}

void TBubble::Clear() {
    BubblesList.clear();
}

void TBubble::CreateNew(const float x, const float y, const int delay) {
    auto bubble = std::make_shared<TBubble>();
    bubble->x = x;
    bubble->y = y;
    bubble->waitTime = AppMilliSecs() + delay;
    bubble->ax = plat::RandomReal(-2, 2);
    // Up is negative: from y 700 to -64 takes 382 units, a little over 6 seconds.
    bubble->ay = -2;
    bubble->StartX = x;
    bubble->MaxX = plat::RandomReal(6, 16);
    bubble->scale = plat::RandomReal(0.25f, 0.75f);
    bubble->alpha = plat::RandomReal(0.25f, 0.5f);
    BubblesList.push_back(bubble);
}

void TBubble::DrawAll() {
    for (auto it = BubblesList.begin(); it != BubblesList.end();) {
        // Held because Update may take the bubble off the list while Draw still needs its fields.
        const BubbleRef bubble = *it;
        ++it;
        bubble->Draw();
    }
    plat::ResetPen();
}

void TBubble::destroy() {
    BubblesList.remove_if([this](const BubbleRef& bubble) { return bubble.get() == this; });
}

void TBubble::Draw() {
    if (AppMilliSecs() < waitTime) return;
    Update();
    plat::Pen& pen = plat::CurrentPen();
    pen.scale = {scale, scale};
    pen.alpha = alpha;
    pen.rotation = 0;
    pen.blend = plat::Blend::Alpha;
    pen.r = pen.g = pen.b = 255;
    if (BubbleImage) plat::DrawImage(*BubbleImage, x, y);
}

void TBubble::Update() {
    x += ax * FrameDelta;
    // Past MaxX the drift keeps its direction but drops to a crawl. Without the flag a new speed
    // would be picked on every later frame.
    if (!dontAdX && std::fabs(x - StartX) > MaxX) {
        ax = (ax < 0 ? -1.0f : 1.0f) * plat::RandomReal(0.05f, 0.1f);
        dontAdX = 1;
    }
    y += ay * FrameDelta;
    if (y < -64) destroy();
}
