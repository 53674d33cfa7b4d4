/*
 * Runs a waterfall as a fixed number of drops, each travelling by its progress p from 0 to 1
 * between two heights chosen at its creation. Load fills the list with drops spread over the way;
 * OnDraw advances, places and fades them and swaps a finished drop for a new one. CreateWO and
 * DropAt are virtual, so the bending variant changes birth and path while sharing the load and
 * draw loops.
 */
#include "effects/BackWaterFalls.h"

#include "App/base/Degrees.h"
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

plat::ImageRef WaterDropImage;

float DropFade(const float p) {
    // At p 0.025 the factor is 0.5, and again at 0.975. It is 0 at p 1, so a drop is invisible
    // when it is replaced.
    if (p < 0.05f) return p / 0.05f;
    if (p > 0.95f) return 1.0f - (p - 0.95f) / 0.05f;
    return 1.0f;
}

WaterObjRef TWaterFallBack::CreateWO() const {
    auto drop = std::make_shared<TWaterObj>();
    drop->x = plat::RandomReal(-2, 2);
    drop->y = plat::RandomReal(-3, 3);
    // The end is fixed here: y 2, a length of 100 and GenAdderY 5 give dy 107. A later change of
    // GenAdderY leaves drops already falling on their old path.
    drop->dy = drop->y + static_cast<float>(plat::RandomInt(minLength, maxLength)) + GenAdderY;
    switch (isSize) {
    case 1:
        drop->s = 0.5f + plat::RandomReal(0, 1);
        break;
    case 2:
        drop->s = 1.0f + plat::RandomReal(0, 1);
        break;
    case 3:
        drop->s = 3.0f + plat::RandomReal(0, 1);
        break;
    default:
        drop->s = plat::RandomReal(0, 1);
        break;
    }
    if (isSize == 3) {
        // Kind 3 takes about 143 to 200 frame units to fall, the other kinds 500 to 1000.
        drop->speed = plat::RandomReal(0.005f, 0.007f);
        drop->x += plat::RandomReal(-12, 12);
    } else {
        drop->speed = plat::RandomReal(0.001f, 0.002f);
    }
    return drop;
}

plat::Vec2 TWaterFallBack::DropAt(const TWaterObj& drop) const {
    return {static_cast<float>(wx) + drop.x, drop.y + (drop.dy - drop.y) * drop.p + static_cast<float>(wy)};
}

void TWaterFallBack::Load() {
    if (!WaterDropImage)
        WaterDropImage = LoadCentredBackImage(BDIR + "gfx/backgrounds/clouds/water.png", plat::ImageDefault);
    list.clear();
    nn = isSize == 3 ? 10 : 32;
    // Drop i of nn starts at i / nn, so the fall is full from the first frame.
    for (int i = 1; i <= nn; ++i) {
        WaterObjRef drop = CreateWO();
        // The last drop starts at p 1, so the first draw already replaces it.
        drop->p = static_cast<float>(i) / static_cast<float>(nn);
        list.push_back(drop);
    }
}

void TWaterFallBack::OnFree() {
    WaterDropImage.reset();
}

void TWaterFallBack::OnDraw() {
    plat::Pen& pen = plat::CurrentPen();
    pen.blend = plat::Blend::Alpha;
    pen.rotation = 0;
    // By index: a finished drop's replacement joins the end of the walk.
    for (std::size_t i = 0; i < list.size();) {
        TWaterObj& drop = *list[i];
        drop.p = std::min(1.0f, drop.p + drop.speed * FrameDelta);
        pen.scale = {drop.s, drop.s};
        pen.alpha = DropFade(drop.p) * 0.5f;
        const plat::Vec2 at = DropAt(drop);
        if (WaterDropImage) plat::DrawImage(*WaterDropImage, at.x, at.y);
        if (drop.p >= 1.0f) {
            // The next drop slides into slot i, so i stays put. The erase may destroy the drop, so
            // the reference must not be used after it.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            list.push_back(CreateWO());
        } else {
            ++i;
        }
    }
    pen.scale = {1, 1};
    pen.alpha = 1;
}

WaterObjRef TWaterFallBack2::CreateWO() const {
    auto drop = std::make_shared<TWaterObj2>();
    drop->x = plat::RandomReal(-2, 2);
    drop->y = plat::RandomReal(-3, 3);
    drop->dy = drop->y + static_cast<float>(plat::RandomInt(minLength, maxLength)) + GenAdderY;
    drop->s = plat::RandomReal(0, 1);
    drop->speed = plat::RandomReal(0.001f, 0.002f);
    return drop;
}

plat::Vec2 TWaterFallBack2::DropAt(const TWaterObj& drop) const {
    // The sine makes drops start fast and slow down towards the foot: at p 1/3, k is 0.5, so a
    // drop is 15 units out and halfway down.
    const float k = std::sin(90.0f * kDegToRad * drop.p);
    return {k * 30.0f + static_cast<float>(wx) + drop.x,
            drop.y + k * (drop.dy - drop.y) + static_cast<float>(wy)};
}

BackObjectRef NewWaterFall(const int wx, const int wy, const int minLength, const int maxLength,
                           const int isSize) {
    auto fall = std::make_shared<TWaterFallBack>();
    fall->wx = wx;
    fall->wy = wy;
    fall->minLength = minLength;
    fall->maxLength = maxLength;
    fall->isSize = isSize;
    return fall;
}

BackObjectRef NewWaterFall2(const int wx, const int wy, const int minLength, const int maxLength) {
    auto fall = std::make_shared<TWaterFallBack2>();
    fall->wx = wx;
    fall->wy = wy;
    fall->minLength = minLength;
    fall->maxLength = maxLength;
    return fall;
}
