/*
 * Backdrop layers that animate as they are drawn: a vector figure whose pose swings on a sine, and
 * a picture that bobs on a cosine with decorations on top. Draw both advances the motion and
 * paints, so extra calls speed it up. The bob offset is worked out first, then handed to the
 * waterfalls before they draw.
 */
#include "effects/BackLayers.h"

#include "App/base/Degrees.h"
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "effects/BackWaterFalls.h"

#include <cmath>

void TGiantLayer::Load() {
    TBackLayer::Load();
    Mx = 1005;
    My = 354;
    Obj = LoadAVObj(BDIR + "gfx/backgrounds/Giants/Giant/Vectors.avo");
}

void TGiantLayer::Draw() {
    plat::ResetPen();
    if (!Obj) return;
    // The pose is set before Anim moves, so the first frame shows the first key.
    SetAVObjAnimInd(*Obj, 0, std::sin(180.0f * kDegToRad * Anim));
    Anim += 0.001f * FrameDelta;
    // sin(180 x Anim) is near 0 at both ends, so the jump from 1 back to 0 does not show.
    if (Anim > 1) Anim = 0;
    DrawAVObjAt(*Obj, static_cast<float>(Mx), static_cast<float>(My));
}

void TGiantLayer::OnFree() {
    if (Obj) Obj->Free();
    Obj.reset();
}

BackLayerRef NewGiantLayer() {
    return std::make_shared<TGiantLayer>();
}

TIslandLayer::TIslandLayer() : FloatPulsar(NewPulsar(0.0025f, -1)) {
    BackUrl = "gfx/backgrounds/clouds/Island.png";
}

void TIslandLayer::Load() {
    back = plat::LoadImage(BDIR + BackUrl, plat::ImageDefault);
    for (const BackObjectRef& object : Objects)
        object->Load();
}

float TIslandLayer::CountFloating() {
    floatadder = std::cos(180.0f * kDegToRad * FloatPulsar->Update()) * 8;
    return floatadder;
}

void TIslandLayer::Draw() {
    plat::ResetPen();
    plat::CurrentPen().alpha = 0.75f;
    CountFloating();
    if (back) plat::DrawImage(*back, Ix, Iy + floatadder);
    plat::ResetPen();
    for (const BackObjectRef& object : Objects) {
        // Set before the fall's own Draw, which may create replacement drops that read GenAdderY
        // at once.
        if (auto* fall = dynamic_cast<TWaterFallBack*>(object.get())) fall->GenAdderY = floatadder;
        object->Draw();
    }
}
