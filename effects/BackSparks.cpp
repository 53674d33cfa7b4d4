/*
 * Keeps two particle fields over a backdrop: shrinking, spinning stars and slowly turning patches
 * of fog. Draw first adds a batch if its clock time has come, then ages, draws and erases members
 * in a single walk over the list. Births follow AppMilliSecs, while motion and fading follow
 * FrameDelta. Both classes override Draw itself, so the base's pen setup does not run and each
 * sets up and resets the pen on its own.
 */
#include "effects/BackSparks.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "platform/Random.h"

#include <algorithm>

plat::ImageRef BackStarImage;
plat::ImageRef BackFogImage;

void TWaterSparks::Load() {
    BackStarImage = LoadCentredBackImage(BDIR + "gfx/effects/star2.png", plat::ImageDefault);
    list.clear();
}

void TWaterSparks::Draw() {
    const int now = AppMilliSecs();
    if (now > nextTime) {
        // Counted from now, not from the old nextTime, so a long frame brings one batch rather
        // than a backlog.
        nextTime = now + 15;
        for (int i = 0; i < ile; ++i) {
            auto sparkle = std::make_shared<TSparkle>();
            sparkle->x = x + plat::RandomInt(1, w);
            sparkle->y = y + plat::RandomInt(1, h);
            sparkle->add = plat::RandomInt(0, 1) ? 15.0f : -15.0f;
            list.push_back(sparkle);
        }
    }
    plat::Pen& pen = plat::CurrentPen();
    pen.r = pen.g = pen.b = 255;
    pen.blend = plat::Blend::Light;
    pen.alpha = 1;
    for (auto it = list.begin(); it != list.end();) {
        TSparkle& sparkle = **it;
        // Starting at 1, a sparkle lasts about 10 frame units; the clamp keeps the scale from
        // going negative.
        sparkle.s = std::max(0.0f, sparkle.s - 0.1f * FrameDelta);
        sparkle.rot += sparkle.add * FrameDelta;
        pen.scale = {sparkle.s * 0.5f, sparkle.s * 0.5f};
        pen.rotation = sparkle.rot;
        if (BackStarImage)
            plat::DrawImage(*BackStarImage, static_cast<float>(sparkle.x), static_cast<float>(sparkle.y));
        it = sparkle.s <= 0 ? list.erase(it) : std::next(it);
    }
    plat::ResetPen();
}

void TFogBox::Load() {
    BackFogImage =
        LoadCentredBackImage(BDIR + "gfx/effects/cloud.png", plat::ImageFiltered | plat::ImageMipMapped);
    list.clear();
}

void TFogBox::Draw() {
    const int now = AppMilliSecs();
    if (now > NextTime) {
        NextTime = now + 500;
        for (int i = 0; i < 6; ++i) {
            auto part = std::make_shared<TFogPart>();
            part->x = static_cast<float>(x + plat::RandomInt(1, w));
            part->y = static_cast<float>(y + plat::RandomInt(1, h));
            part->scale = plat::RandomReal(1, 2);
            // Fading out starts 4 to 8 seconds from now, for instance 5 x 1000 + 300 = 5300 ms.
            part->Timex = now + plat::RandomInt(4, 7) * 1000 + plat::RandomInt(0, 1000);
            part->aRot = plat::RandomReal(0, 1) * (plat::RandomInt(0, 1) ? 1.0f : -1.0f);
            list.push_back(part);
        }
    }
    plat::Pen& pen = plat::CurrentPen();
    pen.blend = plat::Blend::Alpha;
    pen.r = pen.g = pen.b = 150;
    for (auto it = list.begin(); it != list.end();) {
        TFogPart& part = **it;
        if (now < part.Timex) {
            part.Alpha = std::min(1.0f, part.Alpha + 0.01f * FrameDelta);
        } else {
            // Steps down from whatever Alpha was reached; from 1 this takes about 100 frame units.
            // A part below 0 is erased before the pen could get a negative alpha.
            part.Alpha -= 0.01f * FrameDelta;
            if (part.Alpha < 0) {
                it = list.erase(it);
                continue;
            }
        }
        part.rot += part.aRot * FrameDelta * 0.1f;
        pen.scale = {part.scale, part.scale};
        pen.rotation = part.rot;
        // Even a fully faded-in part is drawn at alpha 0.2, so the fog gets denser where parts
        // overlap.
        pen.alpha = part.Alpha * 0.2f;
        if (BackFogImage) plat::DrawImage(*BackFogImage, part.x, part.y);
        ++it;
    }
    plat::ResetPen();
}

BackObjectRef NewWaterSparks(const int x, const int y, const int w, const int h, const int count) {
    auto sparks = std::make_shared<TWaterSparks>();
    sparks->x = x;
    sparks->y = y;
    sparks->w = w;
    sparks->h = h;
    sparks->ile = count;
    return sparks;
}

BackObjectRef NewFogBox(const int x, const int y, const int w, const int h) {
    auto fog = std::make_shared<TFogBox>();
    fog->x = x;
    fog->y = y;
    fog->w = w;
    fog->h = h;
    return fog;
}
