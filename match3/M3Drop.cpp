/*
 * Animates chips that have left the board, as falling drops or spiralling phantoms. A drop lives
 * in the list its creator passes in, a phantom in the shared FantomsList. Both lists are walked by
 * copy, because an object that ends takes itself out of its list and frees its chip. A drop is
 * updated and then drawn by UpdateDrops, while a phantom updates itself inside Draw. A drop whose
 * list pointer is null has ended.
 */
#include "match3/M3Drop.h"

#include "App/base/Degrees.h"
#include "App/base/FrameTime.h"
#include "App/image/VirtualScreen.h"
#include "effects/EffectRecipes.h"
#include "match3/M3Chip.h"
#include "match3/M3Data.h"
#include "match3/M3Game.h"
#include "match3/M3Images.h"
#include "platform/Draw.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

TM3FantomList FantomsList;

namespace {

// Finds the entry by address. Erasing may release the last reference, so callers hold one of their
// own.
template <class T> void RemoveFrom(std::vector<std::shared_ptr<T>>& list, const T* item) {
    const auto at = std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
    if (at != list.end()) list.erase(at);
}

float RandomSign() {
    return plat::RandomInt(0, 1) == 0 ? -1.0f : 1.0f;
}

} // namespace

void CreateDrop(std::shared_ptr<TM3Chip> chip, float x, float y, TM3Game* game, TM3DropList* list) {
    if (!chip || !list) return;
    auto drop = std::make_shared<TM3Drop>();
    drop->myM3Game = game;
    drop->myM3Level = game ? game->level : nullptr;
    drop->x = x;
    drop->y = y;
    drop->ax = plat::RandomReal(0.5f, 2.0f) * RandomSign();
    // The drop shares ownership of the chip, but keeps the list as a plain pointer, so the list
    // has to outlive it.
    drop->obj = std::move(chip);
    drop->list = list;
    // Added before the first update, since that update can already end the drop and remove it from
    // the list.
    list->push_back(drop);
    drop->update();
}

void UpdateDrops(TM3DropList& list) {
    // Drops leave the list while it is walked.
    const TM3DropList walk = list;
    for (const auto& drop : walk) {
        // The copy can still hold a drop that ended earlier in this walk; the second check catches
        // one that ended in its own update.
        if (!drop->list) continue;
        drop->update();
        if (drop->list) drop->draw();
    }
}

void TM3Drop::update() {
    const std::shared_ptr<TM3Drop> keep = shared_from_this();
    const float fade = 0.05f * FrameDelta;
    if (Alpha < dAlpha) {
        Alpha = std::min(dAlpha, Alpha + fade);
    } else if (Alpha > dAlpha) {
        // The clamp lands exactly on dAlpha, which makes the equality test reliable. At a
        // FrameDelta of 1, fading from 1 to 0 takes about 20 updates.
        Alpha = std::max(dAlpha, Alpha - fade);
        if (Alpha == dAlpha) {
            destroy();
            return;
        }
    }
    x += ax * FrameDelta;
    y += speed * FrameDelta;
    speed += 0.2f * FrameDelta;
    Generate();
    if (isRotating) rot += RotSpeed * FrameDelta;
    speed = std::min(speed, 18.0f);
    if (!obj || !obj->cd) {
        destroy();
        return;
    }
    const float first = obj->cd->gfx.empty() ? 0.0f : obj->cd->gfx[0].Height();
    // Requires downward motion; otherwise a drop still below the edge after its bounce would be
    // turned down again.
    if (speed > 0.0f && y > static_cast<float>(OpenedGraphics.WindowHeight) + first) Repulse();
}

void TM3Drop::Repulse() {
    isRotating = 1;
    RotSpeed = plat::RandomReal(1.0f, 2.0f) * RandomSign();
    if (speed < 4.0f) dAlpha = 0.0f;
    // Half the speed is lost: falling at 10 becomes rising at 5. An impact below 4 starts the
    // final fade.
    speed = -speed * 0.5f;
}

void TM3Drop::Generate() {
    if (Alpha < 0.75f) return;
    const int now = AppMilliSecs();
    if (now < PartTime) return;
    // At most one burst per 25 ms, however short the frames are.
    PartTime = now + 25;
    EffectChipBurst(x + static_cast<float>(plat::RandomInt(-8, 8)),
                    y + static_cast<float>(plat::RandomInt(-8, 8)), 0, 0, 0, 16, 500, plat::RandomInt(0, 100),
                    MainGame ? MainGame->MainPackage() : nullptr);
}

void TM3Drop::draw() {
    if (!obj || !obj->cd) return;
    plat::ResetPen();
    plat::CurrentPen().rotation = rot;
    plat::CurrentPen().alpha = Alpha;
    obj->cd->Draw(x, y, 0);
    plat::ResetPen();
}

void TM3Drop::destroy() {
    if (list) {
        TM3DropList* const from = list;
        list = nullptr;
        const std::shared_ptr<TM3Drop> keep = shared_from_this();
        RemoveFrom(*from, this);
    }
    if (obj) obj->Free();
}

void CreateFantom(std::shared_ptr<TM3Chip> chip, float x, float y, float targetX, float targetY,
                  float speed) {
    auto f = std::make_shared<TM3ChipFantom>();
    f->x = x;
    f->y = y;
    f->cx = targetX;
    f->cy = targetY;
    f->speed = speed;
    // Angle and distance run from the target to the start, so the path begins where the chip was.
    f->Angle = std::atan2(y - targetY, x - targetX) / kDegToRad;
    f->Dist = std::hypot(x - targetX, y - targetY);
    f->c = std::move(chip);
    // The phantom already holds the chip, which therefore outlives its removal.
    if (f->c) f->c->DestroyNow();
    FantomsList.push_back(std::move(f));
}

void UpdateFantoms() {
    const TM3FantomList walk = FantomsList;
    for (const auto& f : walk)
        f->Draw();
}

void TM3ChipFantom::Update() {
    // Tested before the step, so the end is reached in one call and cleaned up in the next.
    if (per == 1.0f) {
        Destroy();
        return;
    }
    per = std::min(1.0f, per + speed);
    const float a = (Angle + 360.0f * per) * kDegToRad;
    // One full turn while the radius shrinks to 0: with Angle 0 and Dist 100, per = 0.5 gives 50
    // to the left of the target.
    x = cx + std::cos(a) * Dist * (1.0f - per);
    y = cy + std::sin(a) * Dist * (1.0f - per);
}

void TM3ChipFantom::Draw() {
    const std::shared_ptr<TM3ChipFantom> keep = shared_from_this();
    Update();
    // A phantom that has just ended has nothing left to show.
    if (!c || !c->cd) return;
    plat::ResetPen();
    plat::Pen& pen = plat::CurrentPen();
    pen.alpha = 1.0f - per;
    pen.scale = {1.0f - per, 1.0f - per};
    c->cd->Draw(std::trunc(x), std::trunc(y), 0);
    // The glow peaks halfway: 0.25 at per 0.25, 0.5 at 0.5, and 0.25 again at 0.75.
    pen.alpha = per <= 0.5f ? per / 0.5f * 0.5f : (1.0f - (per - 0.5f) / 0.5f) * 0.5f;
    pen.blend = plat::Blend::Light;
    if (ChipLightImage) DrawImg(*ChipLightImage, x, y);
    pen.blend = plat::Blend::Alpha;
}

void TM3ChipFantom::Destroy() {
    const std::shared_ptr<TM3ChipFantom> keep = shared_from_this();
    RemoveFrom(FantomsList, this);
    if (c) {
        c->Free();
        c->myFantom = nullptr;
    }
    // Draw sees the empty pointer after Update and stops there.
    c.reset();
}
