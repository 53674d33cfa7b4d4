// The kinds of flying objects: their paths, their drawing and what each does on arrival, and
// the functions that start them.
#include "match3/M3FlyKinds.h"

#include "App/base/Degrees.h"
#include "App/base/FrameTime.h"
#include "App/sound/SoundCues.h"
#include "App/values/Bezier.h"
#include "effects/EffectRecipes.h"
#include "effects/ParticleSpawn.h"
#include "match3/M3Chip.h"
#include "match3/M3Data.h"
#include "match3/M3Images.h"
#include "match3/M3Tile.h"
#include "platform/Draw.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace {

// The screen centre the shuffle circles, and the gold counter coins fly to.
constexpr float kCentreX = 512, kCentreY = 384;
constexpr float kCashX = 450, kCashY = 24;

float SinDeg(float degrees) {
    return std::sin(degrees * kDegToRad);
}

// 1 until 0.8, then down to 0 at 1.
float FadeOutFrom08(float per) {
    // For example, 0.9 gives 0.5.
    return per <= 0.8f ? 1.0f : 1.0f - (per - 0.8f) / 0.2f;
}

// White in alpha blend, with the given opacity, scale and rotation.
void SetPen(float alpha, float scale, float rotation) {
    plat::ResetPen();
    plat::Pen& pen = plat::CurrentPen();
    pen.alpha = alpha;
    pen.scale = {scale, scale};
    pen.rotation = rotation;
}

void DrawKind(const TM3ChipData* kind, float x, float y) {
    if (kind) kind->Draw(x, y, 0);
}

void DrawPicture(const ImgRef& img, float x, float y) {
    if (img) DrawImg(*img, x, y);
}

// The list shares ownership, so a caller may ignore the returned pointer and the flight still
// runs.
template <class T> std::shared_ptr<T> AddToList(std::shared_ptr<T> o) {
    FlyObjectsList.push_back(o);
    return o;
}

// The path of a carried chip: past the end first, then back before the start.
void SetChipTrack(TFlyObject& o, float x1, float y1, float x2, float y2) {
    // From x 0 to 100 the control points are at 120 and -25: a fifth beyond the target, then a
    // quarter behind the start.
    o.SetTrack(x1, y1, x2, y2, x1 + 1.2f * (x2 - x1), y1 + 1.2f * (y2 - y1), x1 - 0.25f * (x2 - x1),
               y1 - 0.25f * (y2 - y1));
}

} // namespace

// ---- TFlyCollectChip

void TFlyCollectChip::UpdateObject() {
    // One full turn that starts fast and slows down: at Per 0.5 it has already done about 255 of
    // its 360 degrees.
    Rotation = 360.0f * SinDeg(90.0f * Per);
    Alpha = FadeOutFrom08(Per);
}

void TFlyCollectChip::OnDraw() {
    SetPen(Alpha, 1, Rotation);
    DrawKind(Chip, x, y);
    plat::ResetPen();
}

void TFlyCollectChip::OnDestroy() {
    // The button is credited on arrival, not when the chip is collected.
    if (MainGame) MainGame->AddPowerUpCollect(Target.buttonId);
}

// ---- TM3FlyingTile

TM3FlyingTile::~TM3FlyingTile() {
    // Also unlinks a flight released without OnDestroy, so the cell is not left pointing at a dead
    // object. t is null once ForgetFlyObjectsOf has cut the tie.
    if (t && t->myM3FlyingTile == this) t->myM3FlyingTile = nullptr;
}

void TM3FlyingTile::OnDraw() {
    if (!t) return;
    SetPen(CurrA, CurrS, CurrRot);
    // Painted from the bottom up: floor, chip, then obstacles, all under the same pen so they
    // move, fade and scale as one.
    if (t->td[0]) t->td[0]->gfx.Draw(x, y);
    if (t->chip) DrawKind(t->chip->cd, x, y);
    t->drawObstaclesAt(x, y);
    plat::ResetPen();
}

void TM3FlyingTile::OnDestroy() {
    // The cue sounds even if the cell has been forgotten in flight.
    SfxFlyingTileEnd();
    // A later flight of the same cell keeps its own link.
    if (t && t->myM3FlyingTile == this) t->myM3FlyingTile = nullptr;
}

// ---- TM3FlyingChip

TM3FlyingChip::~TM3FlyingChip() {
    // The comparison protects a newer flight of the same chip: releasing the older one must not
    // clear the newer one's link.
    if (c && c->myM3FlyingChip == this) c->myM3FlyingChip = nullptr;
}

void TM3FlyingChip::OnDraw() {
    if (!c) return;
    SetPen(CurrA, CurrS, CurrRot);
    // Uses the chip's current animation frame, where the drawings through DrawKind show frame 0.
    if (c->cd) c->cd->Draw(x, y, c->actFrame);
    plat::ResetPen();
}

void TM3FlyingChip::OnDestroy() {
    if (c && c->myM3FlyingChip == this) c->myM3FlyingChip = nullptr;
}

// ---- TFlyBomb

void TFlyBomb::OnUpdate() {
    const int now = AppMilliSecs();
    // Limits the trail to one puff per 50 ms, whatever the frame rate.
    if (now < PartTime) return;
    PartTime = now + 50;
    if (MainGame) EffectBombTrail(x, y, 1, 0, 0.25f, plat::RandomInt(0, 50), 500, MainGame->SecondPackage());
}

void TFlyBomb::OnDraw() {
    // Fades in over the first fifth of the flight: Per 0.1 gives 0.5, and from 0.2 on it is
    // opaque.
    SetPen(Per <= 0.2f ? Per / 0.2f : 1.0f, CurrS, CurrRot);
    DrawPicture(ShieldPowerImage, x, y);
    plat::ResetPen();
}

void TFlyBomb::OnDestroy() {
    SfxFlyBombBlast();
    // A bomb whose cell was forgotten still plays its blast cue but fires nothing.
    if (t) t->FireSmallBombHere();
}

// ---- TFlyModeReverser

void TFlyModeReverser::UpdateObject() {
    CurrA = FadeOutFrom08(Per);
    CurrS = 1;
    CurrRot = 0;
}

void TFlyModeReverser::OnDraw() {
    SetPen(CurrA, CurrS, CurrRot);
    DrawPicture(img, x, y);
    plat::ResetPen();
}

void TFlyModeReverser::OnDestroy() {
    // The power-up is reversed when the picture lands, so the change coincides with what the
    // player sees.
    if (MainGame) MainGame->ReversePowerUpNow(PwrId);
}

// ---- TFlyOutAndFlyInChip

TFlyOutAndFlyInChip::~TFlyOutAndFlyInChip() {
    if (Chip && Chip->myFlyOut == this) Chip->myFlyOut = nullptr;
}

void TFlyOutAndFlyInChip::UpdatePosition() {
    // One eased turn about the centre.
    const float a = Angle + SinDeg(90.0f * Per) * static_cast<float>(DIr) * 360.0f;
    CurrRot = a;
    x = kCentreX + std::cos(a * kDegToRad) * Dist;
    y = kCentreY + std::sin(a * kDegToRad) * Dist;
}

void TFlyOutAndFlyInChip::OnDraw() {
    // A cross-fade of the two kinds, upright at scale 1 whatever the last drawing left.
    SetPen(1.0f - Per, 1, 0);
    DrawKind(CurrCD, x, y);
    // Changes just the opacity and keeps the rest of the pen. At Per 0.25 the old kind shows at
    // 0.75 and the new one at 0.25.
    plat::CurrentPen().alpha = Per;
    DrawKind(NextCD, x, y);
    plat::ResetPen();
}

void TFlyOutAndFlyInChip::OnDestroy() {
    if (!Chip) return;
    // The chip keeps its old kind during the flight and takes the new one here, so matching by
    // kind sees no change before arrival.
    Chip->cd = NextCD;
    if (Chip->myFlyOut == this) Chip->myFlyOut = nullptr;
}

// ---- TFlyAttackChip

void TFlyAttackChip::OnDraw() {
    // Four turns, speeding up.
    RR = (1.0f - SinDeg(90.0f * (1.0f - Per))) * 1440.0f;
    SetPen(CurrA, CurrS, RR);
    DrawKind(Chip, x, y);
    plat::ResetPen();
}

void TFlyAttackChip::OnDestroy() {
    if (!MainGame) return;
    EffectSmallBlast(x, y, 1, 0, 500, 25, 0, 255, 255, 1, MainGame->SecondPackage());
    // The monster is looked up again at impact, as it may have gone since launch; then just the
    // blast is shown.
    if (TM3Monster* const monster = MainGame->Monster()) monster->Hit(1);
}

// ---- TFlyingCash

void TFlyingCash::UpdatePosition() {
    // At Per 0.1, p is 0.5: the coin is 12 below its start point, half opaque and at scale 1.25.
    // At p = 1 the offset and swell are both gone, so the curve below takes over without a jump.
    if (Per <= 0.2f) {
        // Rises into its start point, fading in with a swell.
        const float p = Per / 0.2f;
        x = x1;
        y = y1 + 24.0f * (1.0f - p);
        CurrA = p;
        CurrS = 1.0f + 0.25f * SinDeg(180.0f * p);
        return;
    }
    // The remaining four fifths are stretched back to 0 to 1, then eased to start slowly: Per 0.6
    // gives t = 0.5 and e of about 0.29.
    const float t = (Per - 0.2f) / 0.8f;
    const float e = 1.0f - SinDeg(90.0f * (1.0f - t));
    x = CubicBezierX(x1, x2, mx1, mx2, e);
    y = CubicBezierY(y1, y2, my1, my2, e);
    CurrA = FadeOutFrom08(Per);
    CurrS = 1;
    CurrRot = 0;
}

void TFlyingCash::OnUpdate() {
    const int now = AppMilliSecs();
    if (now < PartTime) return;
    PartTime = now + 25;
    if (!MainGame) return;
    // Separate statements fix the order of the random draws; as arguments of one call their order
    // would be unspecified.
    const int dx = plat::RandomInt(-8, 8);
    const int dy = plat::RandomInt(-8, 8);
    const int delay = plat::RandomInt(0, 250);
    EffectChipBurst(x + static_cast<float>(dx), y + static_cast<float>(dy), 255, 200, 50, 32, 500, delay,
                    MainGame->SecondPackage());
}

void TFlyingCash::OnDraw() {
    SetPen(CurrA, CurrS, 0);
    DrawPicture(CashImage, x, y);
    plat::ResetPen();
}

void TFlyingCash::OnDestroy() {
    // The counter goes up by one per coin, at the moment that coin arrives.
    if (MainGame) MainGame->AddCash(1);
}

// ---- TFlyOdpadChip, TFlyEnemyAttack

void TFlyOdpadChip::UpdatePosition() {
    // Moves by free motion instead of along a track: position first, then speed. Sideways speed is
    // held within 3 either way and falling speed at 10 or less.
    x += ax * FrameDelta;
    y += ay * FrameDelta;
    ax = std::clamp(ax + AccX * FrameDelta, -3.0f, 3.0f);
    ay = std::min(ay + AccY * FrameDelta, 10.0f);
}

void TFlyEnemyAttack::OnDraw() {
    DrawParticles(EnemyAttackPackage.get());
}

// ---- The creation functions

std::shared_ptr<TFlyObject> CreateFlyCollectChip(const TM3ChipData& kind, const TM3CollectTarget& button,
                                                 int x, int y) {
    auto o = std::make_shared<TFlyCollectChip>();
    // A plain address is enough, because the kinds belong to the engine for the whole run.
    o->Chip = &kind;
    o->Target = button;
    const float sx = static_cast<float>(x), sy = static_cast<float>(y);
    const float ex = button.at.x, ey = button.at.y;
    // One draw after another, so the same seed gives the same curve.
    const float r1x = plat::RandomReal(-0.1f, 0.25f);
    const int j1x = plat::RandomInt(-150, 150);
    const float r1y = plat::RandomReal(-0.1f, 0.25f);
    const int j1y = plat::RandomInt(-150, 150);
    const float r2x = plat::RandomReal(0.75f, 1.1f);
    const int j2x = plat::RandomInt(-150, 150);
    const float r2y = plat::RandomReal(0.75f, 1.1f);
    const int j2y = plat::RandomInt(-150, 150);
    // The control points sit near the start and near the button, each shifted by up to 150 on both
    // axes, so chips collected together spread out on different curves.
    o->SetTrack(sx, sy, ex, ey, sx + r1x * (ex - sx) + static_cast<float>(j1x),
                sy + r1y * (ey - sy) + static_cast<float>(j1y),
                sx + r2x * (ex - sx) + static_cast<float>(j2x),
                sy + r2y * (ey - sy) + static_cast<float>(j2y));
    // The varied duration also keeps chips launched together from landing at the same moment.
    o->SetLifeTime(plat::RandomInt(1000, 1500));
    return AddToList(std::move(o));
}

std::shared_ptr<TFlyObject> CreateM3FlyingTile(TM3Tile& cell, int x1, int y1, int x2, int y2, int mx1,
                                               int my1, int mx2, int my2, int delay, int flyTime,
                                               float startA, float endA, float startRot, float endRot,
                                               float startS, float endS) {
    auto o = std::make_shared<TM3FlyingTile>();
    o->t = &cell;
    o->SetTrack(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                static_cast<float>(y2), static_cast<float>(mx1), static_cast<float>(my1),
                static_cast<float>(mx2), static_cast<float>(my2));
    o->StartTime = AppMilliSecs() + delay;
    o->SetLifeTime(flyTime);
    o->SetProperties(startA, endA, startRot, endRot, startS, endS);
    // A second flight of this cell takes over the link while the first one flies on, which is why
    // the unlinking code compares before clearing. The cell is held by plain pointer, so
    // ForgetFlyObjectsOf has to run before the cell goes away.
    cell.myM3FlyingTile = o.get();
    return AddToList(std::move(o));
}

std::shared_ptr<TFlyObject> CreateM3FlyingChip(const std::shared_ptr<TM3Chip>& chip, int x1, int y1, int x2,
                                               int y2, int delay, int flyTime, float startA, float endA,
                                               float startRot, float endRot, float startS, float endS) {
    // No chip means no flight and a null result, which callers have to expect.
    if (!chip) return nullptr;
    auto o = std::make_shared<TM3FlyingChip>();
    // Shared ownership keeps the chip alive for the flight even if its cell lets go of it.
    o->c = chip;
    SetChipTrack(*o, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                 static_cast<float>(y2));
    o->StartTime = AppMilliSecs() + delay;
    o->SetLifeTime(flyTime);
    o->SetProperties(startA, endA, startRot, endRot, startS, endS);
    chip->myM3FlyingChip = o.get();
    return AddToList(std::move(o));
}

std::shared_ptr<TFlyObject> CreateFlyBomb(TM3Tile& cell, int x, int y, int delay, int flyTime) {
    auto o = std::make_shared<TFlyBomb>();
    o->t = &cell;
    // Brings the cell's drawn position up to date before it becomes the target. The target is
    // fixed at launch; a board that moves later is not followed.
    cell.CountDrawPosition();
    const float sx = static_cast<float>(x), sy = static_cast<float>(y);
    // Up over its start first, then down onto the cell, faster and faster.
    o->SetTrack(sx, sy, cell.ActDrawX, cell.actDrawY, sx, 0);
    o->isReversedSin = 1;
    o->StartTime = AppMilliSecs() + delay;
    o->SetLifeTime(flyTime);
    return AddToList(std::move(o));
}

std::shared_ptr<TFlyObject> CreateFlyModeReverser(ImgRef image, int x1, int y1, int x2, int y2,
                                                  int buttonIndex, int flyTime) {
    auto o = std::make_shared<TFlyModeReverser>();
    float w = 0, h = 0;
    // The size stays 0 without a picture, so the end point is not shifted and OnDraw shows
    // nothing.
    if (image) {
        image->GetImage();
        w = GetImgWidth(*image);
        h = GetImgHeight(*image);
    }
    // Moved only after measuring, since image is empty from here on.
    o->img = std::move(image);
    o->PwrId = buttonIndex;
    const float sx = static_cast<float>(x1), sy = static_cast<float>(y1);
    const float ex = static_cast<float>(x2), ey = static_cast<float>(y2);
    // Overshoots the button, then comes back onto it; the picture's handle is its top left.
    const float rx = plat::RandomReal(1.1f, 1.25f);
    const float ry = plat::RandomReal(1.1f, 1.25f);
    // Taking off half the size centres the picture on the button: a width of 64 and a button at x
    // 300 end the track at 268.
    o->SetTrack(sx, sy, ex - w / 2, ey - h / 2, sx + rx * (ex - sx), sy + ry * (ey - sy));
    o->SetLifeTime(flyTime);
    return AddToList(std::move(o));
}

std::shared_ptr<TFlyObject> CreateFlyOutAndFlyInChip(const std::shared_ptr<TM3Chip>& chip,
                                                     TM3ChipData* nextKind, int x, int y, int delay,
                                                     int flyTime) {
    if (!chip) return nullptr;
    auto o = std::make_shared<TFlyOutAndFlyInChip>();
    o->Chip = chip;
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    // Start and end are the same place; UpdatePosition makes the real path out of Dist and Angle.
    o->x1 = o->x2 = px;
    o->y1 = o->y2 = py;
    o->SetPosition(px, py);
    // Polar coordinates about the screen centre: a chip at (812, 384) gets distance 300 and angle
    // 0.
    o->Dist = std::hypot(px - kCentreX, py - kCentreY);
    o->Angle = std::atan2(py - kCentreY, px - kCentreX) / kDegToRad;
    o->StartTime = AppMilliSecs() + delay;
    o->SetLifeTime(flyTime);
    // Remembered at launch, so the cross-fade keeps its starting picture even if the chip's kind
    // changes in flight.
    o->CurrCD = chip->cd;
    o->NextCD = nextKind;
    o->DIr = plat::RandomInt(0, 1) == 1 ? -1 : 1;
    chip->myFlyOut = o.get();
    return AddToList(std::move(o));
}

std::shared_ptr<TFlyObject> CreateFlyAttackChip(const TM3ChipData& kind, int x, int y, int flyTime) {
    auto o = std::make_shared<TFlyAttackChip>();
    o->Chip = &kind;
    const float sx = static_cast<float>(x), sy = static_cast<float>(y);
    // The hit point is chosen once here; the chip does not follow a monster that moves afterwards.
    TM3Monster* const monster = MainGame ? MainGame->Monster() : nullptr;
    // Without a monster there is nothing to fly at: it stays where it is.
    const plat::Vec2 target = monster ? monster->GetRandHitDim() : plat::Vec2{sx, sy};
    // Up toward the top corner on its own side, then down at the monster.
    const int side = plat::RandomInt(64, 128);
    // With side = 100, a chip at x 200 bends toward x 100 and one at x 800 toward x 924, both at
    // the top edge.
    const float cx = static_cast<float>(x <= 512 ? side : 1024 - side);
    o->SetTrack(sx, sy, target.x, target.y, sx, sy, cx, 0);
    o->isReversedSin = 1;
    o->SetLifeTime(flyTime);
    return AddToList(std::move(o));
}

std::shared_ptr<TFlyObject> CreateFlyingCash(int x, int y) {
    auto o = std::make_shared<TFlyingCash>();
    const float sx = static_cast<float>(x), sy = static_cast<float>(y);
    const float r1x = plat::RandomReal(0.1f, 0.25f);
    const float r1y = plat::RandomReal(0.1f, 0.25f);
    const float r2x = plat::RandomReal(0.7f, 0.9f);
    const float r2y = plat::RandomReal(0.7f, 0.9f);
    // The x and y fractions are drawn separately, so the control points fall a little off the
    // straight line and each coin takes its own slight bend.
    o->SetTrack(sx, sy, kCashX, kCashY, sx + (kCashX - sx) * r1x, sy + (kCashY - sy) * r1y,
                sx + (kCashX - sx) * r2x, sy + (kCashY - sy) * r2y);
    o->SetLifeTime(1500);
    return AddToList(std::move(o));
}

std::shared_ptr<TFlyObject> CreateFlyChip(const std::shared_ptr<TM3Chip>& chip, int x1, int y1, int x2,
                                          int y2, int flyTime) {
    // Unlike CreateM3FlyingChip, this sets no link on the chip, no delay and no start and end
    // properties.
    auto o = std::make_shared<TFlyChip>();
    o->Chip = chip;
    SetChipTrack(*o, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                 static_cast<float>(y2));
    o->SetLifeTime(flyTime);
    return AddToList(std::move(o));
}

std::shared_ptr<TFlyObject> CreateFlyOdpadChip(const std::shared_ptr<TM3Chip>& chip, int x, int y) {
    auto o = std::make_shared<TFlyOdpadChip>();
    o->Chip = chip;
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    o->x1 = o->x2 = px;
    o->y1 = o->y2 = py;
    o->SetPosition(px, py);
    const float ax = plat::RandomReal(0.025f, 0.05f);
    o->ax = plat::RandomInt(0, 1) == 1 ? -ax : ax;
    o->ay = plat::RandomReal(0.5f, 0.7f);
    const float accX = plat::RandomReal(0.005f, 0.01f);
    // The acceleration takes the sign of the speed, so the chip keeps drifting to the side it
    // started on, faster until the limit in UpdatePosition.
    o->AccX = o->ax < 0 ? -accX : accX;
    o->AccY = plat::RandomReal(0.05f, 0.1f);
    return AddToList(std::move(o));
}

// ---- Queries over the list

bool IsFlyBombActive() {
    return std::any_of(FlyObjectsList.begin(), FlyObjectsList.end(),
                       [](const std::shared_ptr<TFlyObject>& o) {
                           // A bomb counts from its creation, including the time it still waits
                           // for its delayed start.
                           return dynamic_cast<const TFlyBomb*>(o.get()) != nullptr;
                       });
}

// Cuts the ties between a cell and its flights, so that none of them reaches for the cell later.
// The flights stay in the list and run out: a tile draws nothing more, a bomb fires at nothing.
// The loop goes on after a find because several flights can share one cell.
void ForgetFlyObjectsOf(TM3Tile& cell) {
    for (const std::shared_ptr<TFlyObject>& o : FlyObjectsList) {
        if (auto* const tile = dynamic_cast<TM3FlyingTile*>(o.get()); tile && tile->t == &cell) {
            // The link may already belong to a newer flight, which clears it when its own turn in
            // the loop comes.
            if (cell.myM3FlyingTile == tile) cell.myM3FlyingTile = nullptr;
            tile->t = nullptr;
        } else if (auto* const bomb = dynamic_cast<TFlyBomb*>(o.get()); bomb && bomb->t == &cell) {
            bomb->t = nullptr;
        }
    }
}
