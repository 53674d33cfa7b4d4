/*
 * Moves and draws the clouds in one pass, so DrawAll belongs once in a frame. Their picture comes
 * from LoadTownEffectImages; until that has run they drift unseen.
 */
#include "effects/TownClouds.h"

#include "App/base/FrameTime.h"
#include "effects/TownSparkles.h"
#include "platform/Draw.h"
#include "platform/Random.h"

std::list<TownCloudRef> TownCloudsList;

void TTownCloud::Reset() {
    Rot = static_cast<float>(plat::RandomInt(0, 360));
    rSpeed = plat::RandomReal(-0.15f, 0.2f);
    // Stays above 0, so every cloud reaches the right edge: the 1842 units from -342 to 1500 take
    // about 2 to 5 minutes.
    ax = plat::RandomReal(0.1f, 0.25f);
    scale = plat::RandomReal(1.0f, 1.5f);
}

void TTownCloud::Draw() {
    x += ax * FrameDelta;
    Rot += rSpeed * FrameDelta;
    plat::Pen& pen = plat::CurrentPen();
    pen.r = pen.g = pen.b = 255;
    pen.rotation = Rot;
    pen.alpha = 0.25f;
    pen.scale = {scale, scale};
    if (TownCloudImage) plat::DrawImage(*TownCloudImage, x, y);
    if (x > 1500.0f) {
        x = -342.0f;
        Reset();
    }
}

void TTownCloud::Setup() {
    for (int i = 0; i < 48; ++i) {
        auto cloud = std::make_shared<TTownCloud>();
        cloud->x = static_cast<float>(plat::RandomInt(-171, 1195));
        cloud->y = static_cast<float>(plat::RandomInt(0, 64));
        cloud->Reset();
        TownCloudsList.push_back(cloud);
    }
}

void TTownCloud::DrawAll() {
    // Setup adds 48 more clouds on each run, hence the test.
    if (TownCloudsList.empty()) Setup();
    plat::CurrentPen().blend = plat::Blend::Alpha;
    for (const TownCloudRef& cloud : TownCloudsList)
        cloud->Draw();
}
