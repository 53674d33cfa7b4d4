/*
 * Moves, animates, destroys and draws one chip of the board. An update first eases the chip's
 * visual values toward their targets and then runs its current state, which may override them. A
 * fall puts the chip in its new cell at once and lets adx and ady bring the picture after it;
 * update returns 1 on arrival and leaves the next move to the caller. A destroy waits for its
 * time, plays out, and at last takes the chip off its cell. The cell holds shared ownership, while
 * the chip's links to cell, level, game and pair are plain pointers.
 */
#include "match3/M3Chip.h"

#include "App/base/Degrees.h"
#include "App/base/FrameTime.h"
#include "App/config/Tunables.h"
#include "App/sound/SoundCues.h"
#include "effects/EffectRecipes.h"
#include "match3/M3Data.h"
#include "match3/M3Drop.h"
#include "match3/M3FlyObjects.h"
#include "match3/M3Game.h"
#include "match3/M3Host.h"
#include "match3/M3Images.h"
#include "match3/M3Level.h"
#include "match3/M3Pair.h"
#include "match3/M3Tile.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace {

// value moves toward target by up (rising) or down (falling), never past it.
float MoveTo(float value, float target, float up, float down) {
    // The limit makes the value land exactly on the target: 0.98 moved by 0.05 toward 1 gives 1.
    // The == tests on pickedPer and statePer depend on this.
    if (value < target) return std::min(target, value + up);
    if (value > target) return std::max(target, value - down);
    return value;
}

float Step(float perFrame) {
    return perFrame * FrameDelta;
}

TParticlePackage* Package() {
    return MainGame ? MainGame->MainPackage() : nullptr;
}

} // namespace

const char* M3ChipStateName(int state) {
    static const char* const names[] = {"NOTHING",          "FALL",    "FALL LEFT",    "FALL RIGHT",
                                        "WAIT FOR DESTROY", "DESTROY", "DESTROY BASIC"};
    return state >= 0 && state <= 6 ? names[state] : "";
}

std::shared_ptr<TM3Chip> CreateChip(TM3Game* game, int id) {
    return game ? game->CreateChipById(id) : nullptr;
}

void TM3Chip::CountDrawPosition() {
    // Without a cell the last position stays, so effects and drops made after the chip has left
    // the board still have a place to start from.
    if (!myM3Level || !myTile) return;
    actDrawX = myM3Level->mx + myTile->drawX + adx + oAdx;
    actDrawY = myM3Level->my + myTile->drawY + ady + oAdy;
}

void TM3Chip::PlayAnim(int animId, int loop) {
    // Id 0, or a kind without animations, leaves the current animation running. An id that isn't
    // found or has no frames clears it, and the next _updateAnim falls back to the standard one.
    if (animId == 0 || !cd || cd->anims.empty()) return;
    const TM3AnimData* const anim = cd->GetAnim(animId);
    if (!anim || anim->frame.empty()) {
        actAnim = nullptr;
        actAnimTime = 0;
        animFrame = 0;
        actFrame = 0;
        actAnimLoop = 0;
        return;
    }
    actAnim = anim;
    animFrame = 0;
    actFrame = anim->frame[0];
    actAnimTime = plat::Millis() + anim->frameTime[0];
    actAnimLoop = loop;
}

int TM3Chip::update() {
    // While the shuffle flight holds the chip, nothing advances here, not even fades or heat.
    if (myFlyOut) return 0;
    // A destroy may take the chip off its cell, which may be its last holder.
    const std::shared_ptr<TM3Chip> keep = weak_from_this().lock();
    _updateHeat();
    _updateStatePer();
    _updatePicked();
    _updateOverAdd();
    _updateAlpha();
    _updateScale();
    _updateAnim();
    _updateChange();
    // The state runs last so that the rotation and scale set by a destroy replace those just
    // written by _updatePicked and _updateScale.
    return _updateState();
}

void TM3Chip::_updateHeat() {
    // At rest both values are 0 and this returns. After HeatUp, Heat climbs by 0.02 a step to 1,
    // and the chip drops once: from then on the two are equal again.
    if (Heat >= dHeat) return;
    Heat += Step(0.02f);
    if (Heat >= dHeat) {
        Heat = dHeat;
        DestroyByFall();
    }
}

void TM3Chip::_updateStatePer() {
    const float s = Step(statePerSpeed);
    statePer = MoveTo(statePer, dStatePer, s, s);
}

void TM3Chip::_updatePicked() {
    pickedPer = MoveTo(pickedPer, dPickedPer, Step(0.05f), Step(0.05f));
    // A chip that isn't picked returns to 0.5, which is an angle of 0. On the picked chip the
    // target flips between 0 and 1 each time it is reached, rocking it between -15 and 15 degrees.
    if (!myTile || !myM3Game || myM3Game->pTile != myTile) {
        dPickedPer = 0.5f;
    } else if (pickedPer == dPickedPer) {
        dPickedPer = dPickedPer == 0.0f ? 1.0f : 0.0f;
    }
    rot = -15.0f + 30.0f * pickedPer;
}

void TM3Chip::_updateOverAdd() {
    // Growing offsets move four times as fast as shrinking ones.
    oAdx = MoveTo(oAdx, dOadx, Step(1.0f), Step(0.25f));
    oAdy = MoveTo(oAdy, dOady, Step(1.0f), Step(0.25f));
}

void TM3Chip::_updateAlpha() {
    alpha = MoveTo(alpha, dAlpha, Step(0.05f), Step(0.05f));
}

void TM3Chip::_updateScale() {
    scale = MoveTo(scale, dScale, Step(0.05f), Step(0.05f));
}

void TM3Chip::_updateAnim() {
    if (!cd || cd->anims.empty()) return;
    if (!actAnim) {
        PlayAnim(cd->standardAnim, 1);
        return;
    }
    const int now = plat::Millis();
    if (now <= actAnimTime) return;
    ++animFrame;
    if (animFrame < static_cast<int>(actAnim->frame.size())) {
        actFrame = actAnim->frame[static_cast<std::size_t>(animFrame)];
        // The next deadline counts from now, so after a long pause the animation goes on with the
        // next frame instead of skipping ahead.
        actAnimTime = now + actAnim->frameTime[static_cast<std::size_t>(animFrame)];
    } else if (actAnimLoop) {
        PlayAnim(actAnim->id, 1);
    } else {
        // actFrame keeps the last frame until the next update starts the standard animation.
        actAnim = nullptr;
    }
}

void TM3Chip::_updateChange() {
    if (!NextCD) return;
    if (ChangePer < 1.0f) ChangePer = std::min(1.0f, ChangePer + Step(0.02f));
    if (ChangePer >= 1.0f) {
        // The kind is replaced only at the end of the fade; until then NextCD is set and isFree
        // says no.
        cd = NextCD;
        NextCD = nullptr;
    }
}

int TM3Chip::_updateState() {
    const TM3Game* const g = myM3Game;
    const float v = g ? g->speedFallChip : 0.0f;
    switch (state) {
    case M3CHIP_FALL:
        // Lets a chip that begins its fall transparent fade in on the way.
        dAlpha = 1.0f;
        // Falls speed up only when slow falls are on and side falls are off; otherwise chips move
        // at the full speed at once.
        if (g && g->isSlowFallAvailable && !g->isSideFallAvailable) {
            ady += Step(actFallSpeed);
            actFallSpeed = std::min(v, actFallSpeed + Step(g->speedFallAcc));
        } else {
            ady += Step(v);
        }
        if (ady > 0.0f) {
            ady = 0.0f;
            // The state stays a fall. The caller uses the 1 to decide whether the chip stops or
            // falls on.
            return 1;
        }
        return 0;
    case M3CHIP_FALL_LEFT:
    case M3CHIP_FALL_RIGHT:
        ady += Step(v);
        adx += state == M3CHIP_FALL_LEFT ? -Step(v) : Step(v);
        if (ady > 0.0f) {
            ady = 0.0f;
            // Both offsets change at the same rate but only ady ends the fall. With cells 70 wide
            // and 64 high, about 6 of adx would be left over, so it is cleared here.
            adx = 0.0f;
            return 1;
        }
        return 0;
    case M3CHIP_WAIT_DESTROY:
        _update_STATE_WaitForDestroy();
        // The destroy runs in the same update as the wait's end.
        if (state == M3CHIP_DESTROY) _update_STATE_Destroy();
        return 0;
    case M3CHIP_DESTROY:
        _update_STATE_Destroy();
        return 0;
    case M3CHIP_LAND:
        ady += Step(landVY);
        // landVY starts negative, so the chip first bounces up, then is pulled back down at no
        // more than half the fall speed until it passes its cell and rests.
        landVY = std::min(v * 0.5f, landVY + Step(g ? g->speedLandAcc : 0.0f));
        if (ady > 0.0f) {
            ady = 0.0f;
            state = M3CHIP_IDLE;
        }
        return 0;
    default:
        return 0;
    }
}

void TM3Chip::_update_STATE_WaitForDestroy() {
    if (AppMilliSecs() < waitTime) return;
    // A blocking obstacle takes the hit in the chip's place: it is removed and the chip goes back
    // to idle, with no sound, match or destroy animation.
    if (myTile && myTile->isObstaclesBlocking()) {
        myTile->RemoveObstacle();
        state = M3CHIP_IDLE;
        return;
    }
    state = M3CHIP_DESTROY;
    switch (destroyType) {
    case 0:
        SfxChipDestroy();
        break;
    case 1:
        SfxChipDestroyCross();
        break;
    case 2:
        SfxChipDestroyBomb();
        break;
    case 5:
        SfxChipDestroyBurn();
        break;
    default:
        break;
    }
    if (myTile) myTile->MatchAtMe();
    DestroyStart_MainGame();
}

void TM3Chip::_Update_STATE_Destroy_PowerUp() {
    statePer = 1.0f;
    DestroyNow();
}

void TM3Chip::_update_STATE_Destroy() {
    const int now = AppMilliSecs();
    if (now < waitTime) return;
    if (cd && cd->id > M3_POWER_UP_CHIP_ID) {
        _Update_STATE_Destroy_PowerUp();
        return;
    }
    switch (destroyType) {
    case 0:
        // A basic destroy has no animation. Setting the end value makes this single pass create
        // the drop and also reach DestroyNow below, so the score is added once.
        statePer = 1.0f;
        if (cd && cd->id == FightChipId && MainGame && MainGame->HasMonster()) {
            // SendToMonster calls DestroyNow itself, hence the return.
            SendToMonster();
            return;
        }
        _destroyBasic();
        break;
    case 1:
        _destroyCross();
        break;
    case 5:
        if (statePer >= 0.5f) {
            const float k = (statePer - 0.5f) / 0.5f;
            scale = 1.0f - k;
            rot = 90.0f * k;
        }
        break;
    case 6:
        // Heat rises to 1 at 0.7 and is back at 0 at the end; at 0.85 it is 0.5.
        Heat = statePer <= 0.7f ? statePer / 0.7f : 1.0f - (statePer - 0.7f) / 0.3f;
        break;
    default:
        break;
    }
    // The chip swells to 1.25 in the first 0.3, then shrinks to nothing while turning half a
    // circle. Both branches give scale 1.25 and light 0.75 at 0.3, so a change to one must be
    // matched in the other to avoid a jump.
    if (statePer < 0.3f) {
        const float k = std::sin(statePer / 0.3f * 90.0f * kDegToRad);
        scale = 1.0f + 0.25f * k;
        rot = 0.0f;
        lightAlpha = 0.75f * k;
    } else {
        const float k = std::sin((statePer - 0.3f) / 0.7f * 90.0f * kDegToRad);
        scale = 1.25f - 1.25f * k;
        rot = -180.0f * k;
        lightAlpha = 0.75f - 0.75f * k;
    }
    if (statePer == 1.0f) DestroyNow();
}

void TM3Chip::_destroyBasic() {
    const int x = static_cast<int>(actDrawX);
    const int y = static_cast<int>(actDrawY);
    if (!MainGame) return;
    const std::optional<TM3CollectTarget> button = cd ? MainGame->isChipToBeCollected(*cd) : std::nullopt;
    // A kind still to be collected flies to its button, any other becomes a falling drop; both
    // earn the same 10 points.
    if (button) {
        CreateFlyCollectChip(*cd, *button, x, y);
    } else {
        CreateDrop(weak_from_this().lock(), actDrawX, actDrawY, myM3Game, &MainGame->DropsList());
    }
    MainGame->AddScore(x, y, 10);
}

void TM3Chip::_destroyCross() {
    CrossInterwal = 80;
    // Replaces the 0.035 from DestroyStart_MainGame, so this destroy takes about 10 steps instead
    // of 29. Fire bursts come at least 80 ms apart, each arm 160 long per unit of MyPower: 3 gives
    // 480.
    statePerSpeed = 0.1f;
    const int now = AppMilliSecs();
    if (now <= partTime) return;
    partTime = now + CrossInterwal;
    const float length = static_cast<float>(MyPower) * 160.0f;
    for (const float angle : {-90.0f, 0.0f, 90.0f, 180.0f})
        EffectCrossFire(actDrawX, actDrawY, angle, length, 500, 64, 200, Package());
}

void TM3Chip::SendToMonster() {
    if (cd)
        CreateFlyAttackChip(*cd, static_cast<int>(actDrawX), static_cast<int>(actDrawY),
                            1000 + plat::RandomInt(0, 500));
    DestroyNow();
}

void TM3Chip::StopFall() {
    // A chip being destroyed keeps its state; switching it to landing would cancel the destroy.
    if (isDestroyed()) {
        ady = 0.0f;
        return;
    }
    state = M3CHIP_LAND;
    ady = 0.0f;
    // A fall speed of 12 gives a first bounce of -4, upward.
    landVY = myM3Game ? -myM3Game->speedFallChip / 3.0f : 0.0f;
    actFallSpeed = 0.0f;
    SfxChipStopFall();
}

void TM3Chip::_fallInto(TM3Tile* target) {
    if (!myTile || !target) return;
    // This copy keeps the chip alive while it belongs to neither cell. If the cell holds another
    // chip, nothing is moved.
    std::shared_ptr<TM3Chip> self = myTile->chip;
    if (self.get() != this) return;
    myTile->chip.reset();
    target->SetChip(std::move(self));
    // Drawn from where it was: a chip still above its old cell keeps that distance.
    ady = ady == 0.0f ? -target->tileH : ady - target->tileH;
}

void TM3Chip::Fall() {
    // Neither this nor _fallInto checks whether the cell below already holds a chip, so the caller
    // has to have chosen a free one.
    state = M3CHIP_FALL;
    SfxChipFall();
    _fallInto(myTile ? myTile->GetTileNeighbor(1, 0) : nullptr);
}

void TM3Chip::FallRight() {
    state = M3CHIP_FALL_RIGHT;
    SfxChipFall();
    TM3Tile* const target = myTile ? myTile->GetTileNeighbor(1, 1) : nullptr;
    // The new cell lies one column to the right, so the picture starts one width to its left.
    // FallLeft mirrors this.
    if (target && myTile) adx = -target->tileW;
    _fallInto(target);
}

void TM3Chip::FallLeft() {
    state = M3CHIP_FALL_LEFT;
    SfxChipFall();
    TM3Tile* const target = myTile ? myTile->GetTileNeighbor(1, -1) : nullptr;
    if (target && myTile) adx = target->tileW;
    _fallInto(target);
}

void TM3Chip::_leavePair() {
    // At its check the pair would put the chip back on the board: the swap ends here instead,
    // as ClearPairs ends it, and both chips keep their own cells.
    if (_pair) _pair->destroy();
}

void TM3Chip::DestroyNow() {
    _leavePair();
    // Whoever holds the chip now must not reach the cell through it: the cell may go first.
    TM3Tile* const cell = myTile;
    myTile = nullptr;
    if (cell && cell->chip.get() == this) {
        // Holds the chip until the cell's pointer is empty, so its destructor can't run while the
        // cell still refers to it.
        const std::shared_ptr<TM3Chip> keep = cell->chip;
        cell->chip.reset();
    }
}

void TM3Chip::Destroy(int delay, int kind) {
    _leavePair();
    // The first destroy wins: a later call can't change its delay or kind.
    if (isDestroyed()) return;
    // Destroy times use AppMilliSecs and animation times use plat::Millis; times from the two
    // clocks must not be compared.
    waitTime = AppMilliSecs() + delay;
    destroyType = kind;
    state = M3CHIP_WAIT_DESTROY;
}

void TM3Chip::DestroyByFall() {
    _leavePair();
    // The drop must be made before DestroyNow, which may release the last owner and leave nothing
    // to lock.
    if (MainGame) CreateDrop(weak_from_this().lock(), actDrawX, actDrawY, myM3Game, &MainGame->DropsList());
    DestroyNow();
}

void TM3Chip::HeatUp() {
    _leavePair();
    dHeat = 1.0f;
}

void TM3Chip::DestroyStart_MainGame() {
    statePer = 0.0f;
    dStatePer = 1.0f;
    statePerSpeed = 0.035f;
}

void TM3Chip::ChangeInto(TM3ChipData* kind) {
    NextCD = kind;
    ChangePer = 0.0f;
}

void TM3Chip::FlyOutAndFlyIn(TM3ChipData* kind, int delay) {
    CreateFlyOutAndFlyInChip(weak_from_this().lock(), kind, static_cast<int>(actDrawX),
                             static_cast<int>(actDrawY), delay, 4000);
}

void TM3Chip::DestroyAsPowerUp() {
    const std::shared_ptr<TM3Chip> keep = weak_from_this().lock();
    if (myM3Game && myTile && cd) {
        // The effects need the cell, so they run before DestroyNow clears it. They may destroy
        // this very chip, which keep holds until the end.
        if (cd->id == 101) myM3Game->Cross(*myTile);
        if (cd->id == 102) myM3Game->Lightning(*myTile);
        if (cd->id == 103) myM3Game->Bomb(*myTile);
    }
    DestroyNow();
    Free();
}

void TM3Chip::Free() {
    // Only forgets the links: neither the cell nor the pair is told. DestroyAsPowerUp therefore
    // calls DestroyNow first.
    myM3Game = nullptr;
    myM3Level = nullptr;
    myTile = nullptr;
    cd = nullptr;
    _pair = nullptr;
    actAnim = nullptr;
}

void TM3Chip::_drawKind(const TM3ChipData& kind, float a) const {
    plat::CurrentPen().alpha = a;
    kind.Draw(std::trunc(actDrawX), std::trunc(actDrawY), actFrame);
}

void TM3Chip::draw() {
    if (myFlyOut || myFantom || _pair || !cd) return;
    CountDrawPosition();
    plat::Pen& pen = plat::CurrentPen();
    pen.r = pen.g = pen.b = 255;
    pen.rotation = rot;
    pen.scale = {scale, scale};
    pen.blend = plat::Blend::Alpha;
    TM3ChipData* const old = cd;
    if (!NextCD) {
        _drawKind(*old, alpha);
    } else {
        // The two kinds cross-fade: at full alpha and ChangePer 0.25 the old one is drawn at 0.75
        // and the new one at 0.25.
        _drawKind(*old, 1.0f - alpha * ChangePer);
        _drawKind(*NextCD, alpha * ChangePer);
    }
    if (Heat != 0.0f) DrawHeat();
    if (lightAlpha != 0.0f) {
        pen.blend = plat::Blend::Light;
        _drawKind(*old, alpha * lightAlpha);
    }
    pen.blend = plat::Blend::Alpha;
    pen.alpha = 1.0f;
}

void TM3Chip::DrawHeat() {
    plat::Pen& pen = plat::CurrentPen();
    const float savedAlpha = pen.alpha;
    const plat::Vec2 savedScale = pen.scale;
    pen.alpha = Heat * 0.75f;
    pen.blend = plat::Blend::Light;
    if (ChipLightImage) {
        const auto glow = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b, plat::Vec2 s) {
            pen.r = r;
            pen.g = g;
            pen.b = b;
            pen.scale = s;
            DrawImg(*ChipLightImage, actDrawX, actDrawY);
        };
        glow(255, 0, 0, savedScale);
        glow(255, 255, 0, {0.5f, 0.5f});
        // White comes last for a reason beyond the bright centre: the pen's colour isn't restored
        // below, and this leaves it at 255 for the light pass in draw.
        glow(255, 255, 255, {0.25f, 0.25f});
    }
    pen.blend = plat::Blend::Alpha;
    pen.alpha = savedAlpha;
    pen.scale = savedScale;
}

void TM3Chip::drawInChain() {
    if (!cd) return;
    CountDrawPosition();
    plat::Pen& pen = plat::CurrentPen();
    pen.r = pen.g = pen.b = 255;
    pen.rotation = rot;
    pen.scale = {scale, scale};
    pen.blend = plat::Blend::Light;
    _drawKind(*cd, alpha * 0.5f);
    pen.blend = plat::Blend::Alpha;
}

void TM3Chip::drawInGroup() {
    drawInChain();
}

void TM3Chip::_spawnOver(void (*effect)(float, float, int, int, int, int, int, int, TParticlePackage*),
                         int count) {
    const int now = AppMilliSecs();
    if (now < partTime) return;
    // At most one burst every 50 ms. _destroyCross uses partTime as well, so a burst here can hold
    // back its next fire briefly.
    partTime = now + 50;
    CountDrawPosition();
    for (int n = 0; n < count; ++n)
        effect(actDrawX + static_cast<float>(plat::RandomInt(-24, 24)),
               actDrawY + static_cast<float>(plat::RandomInt(-24, 24)), 0, 0, 0, 16, 500,
               plat::RandomInt(0, 200), Package());
}

void TM3Chip::UpdateSpecialOver_Hammer() {
    _spawnOver(EffectHammerOver, 12);
}

void TM3Chip::UpdateSpecialOver_Potion() {
    _spawnOver(EffectPotionOver, 6);
}

void TM3Chip::UpdateSpecialOver_Book() {
    _spawnOver(EffectBookOver, 2);
}
