/*
 * Scatters short-lived twinkles over the town picture. DrawAll starts the tries in batches, AddNew
 * keeps those that the cover mask allows, and each sparkle turns and shrinks to nothing as p goes
 * from 0 to 1, then takes itself off the shared list. Without the mask no sparkle is made; without
 * its picture a sparkle lives out its time unseen.
 */
#include "effects/TownSparkles.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "platform/Random.h"

#include <algorithm>

std::list<TownSparkleRef> TownSparklesList;
plat::ImageRef TownSparkleImage;
plat::ImageRef TownCloudImage;
plat::Pixmap TownCoverPixmap;
int TownSparkleNextTime = 0;

namespace {

constexpr std::uint32_t NoSparkle = 0x00FFFFFF;

plat::ImageRef LoadCentred(const std::string& path) {
    plat::ImageRef image = plat::LoadImage(path, plat::ImageFiltered | plat::ImageMipMapped);
    if (image) plat::MidHandle(*image);
    return image;
}

// A mask that failed to load, or whose size does not match its pixels, allows nothing.
bool CoverAllows(int a, int b) {
    const plat::Pixmap& cover = TownCoverPixmap;
    if (cover.width <= 0 || cover.height <= 0) return false;
    // The cast makes the product a size_t, so large sides do not overflow an int. Equal sizes mean
    // that every point inside the sides has a pixel to read.
    if (cover.argb.size() != static_cast<std::size_t>(cover.width) * cover.height) return false;
    if (a < 0 || b < 0 || a >= cover.width || b >= cover.height) return false;
    return cover.at(a, b) != NoSparkle;
}

} // namespace

void LoadTownEffectImages() {
    TownSparkleImage = LoadCentred(BDIR + "gfx/effects/star2.png");
    TownCloudImage = LoadCentred(BDIR + "gfx/effects/cloud.png");
}

void TTownSparkle::AddNew() {
    const int a = plat::RandomInt(0, 593);
    const int b = plat::RandomInt(0, 241);
    if (!CoverAllows(a, b)) return;
    auto sparkle = std::make_shared<TTownSparkle>();
    sparkle->x = 602 + a;
    sparkle->y = 36 + b;
    sparkle->Scale = plat::RandomReal(0.25f, 0.5f);
    sparkle->dScale = 0;
    sparkle->Angle = static_cast<float>(plat::RandomInt(0, 360));
    sparkle->dAngle = static_cast<float>(plat::RandomInt(0, 360));
    TownSparklesList.push_back(sparkle);
}

void TTownSparkle::Destroy() {
    TownSparklesList.remove_if([this](const TownSparkleRef& s) { return s.get() == this; });
}

void TTownSparkle::Draw() {
    // The exact comparison works because the cap below sets p to exactly 1. At 0.03 a unit that
    // takes 34 units, a little over half a second.
    if (p == 1.0f) {
        Destroy();
        return;
    }
    p = std::min(1.0f, p + 0.03f * FrameDelta);
    plat::Pen& pen = plat::CurrentPen();
    const float scale = Scale + (dScale - Scale) * p;
    pen.scale = {scale, scale};
    pen.rotation = Angle + (dAngle - Angle) * p;
    pen.alpha = 0.25f;
    if (TownSparkleImage) plat::DrawImage(*TownSparkleImage, static_cast<float>(x), static_cast<float>(y));
}

void TTownSparkle::DrawAll() {
    plat::Pen& pen = plat::CurrentPen();
    pen.r = pen.g = pen.b = 255;
    pen.blend = plat::Blend::Light;
    const int now = AppMilliSecs();
    if (now > TownSparkleNextTime) {
        // Counted from now, so a long pause brings one batch and not a backlog.
        TownSparkleNextTime = now + 20;
        for (int i = 0; i < 10; ++i)
            AddNew();
    }
    for (auto it = TownSparklesList.begin(); it != TownSparklesList.end();) {
        // This copy keeps the sparkle alive while Destroy drops the list's own reference, and the
        // iterator moves on first because its element may go.
        const TownSparkleRef sparkle = *it;
        ++it;
        sparkle->Draw();
    }
    // The pen is shared, so light blending or a leftover turn would spoil whatever is drawn next.
    pen.blend = plat::Blend::Alpha;
    pen.rotation = 0;
    pen.scale = {1, 1};
    pen.alpha = 1;
}
