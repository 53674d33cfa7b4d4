/*
 * Throws short-lived debris off the board and animates it until it fades. The Create functions
 * build pieces through CreateNew, which sets a random launch, a start time and a life and adds the
 * piece to BoardEffectsList. DrawBoardEffects then calls Draw on each: the piece waits in place
 * for its start time, then its clock starts, CountPer turns elapsed time into per from 0 to 1,
 * update moves it and DrawNormal paints it. LoadBoardEffectImages must run before shards are made,
 * since they take their picture at creation, while chest and chain pieces look theirs up at each
 * draw.
 */
#include "match3/M3BoardEffects.h"

#include "App/base/Degrees.h"
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/sound/SoundCues.h"
#include "match3/M3Data.h"
#include "match3/M3Images.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <string>

TBoardEffectList BoardEffectsList;
std::array<ImgRef, 10> BoardEffectImages;
std::array<plat::ImageRef, 2> CrashedTileImages;
std::array<float, 10> BoardEffectPhasePer{};

namespace {

// In milliseconds, counted from the end of a piece's delay; the fade at 0.75 therefore begins
// after 1125.
constexpr int kPieceLife = 1500;
// Side of a shard in picture units. Four make 52, which is why CreateCrashedTile starts 26 left of
// and above its point.
constexpr int kShard = 13;

float Sign(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

// Chest and chain pieces drop to about 0.83 at 0.75 and fade out by the end.
float PieceFade(float per, float alpha) {
    // At 0.85 this is 1 - 0.15 / 0.3 = 0.5. Before 0.75 the alpha passed in comes back unchanged.
    return per >= 0.75f ? 1.0f - (per - 0.7f) / 0.3f : alpha;
}

// The pen as an effect draws with it: white, alpha-blended.
plat::Pen& EffectPen(float alpha, plat::Vec2 scale, float rot) {
    // This is the shared pen, not a copy, so callers save it first and put it back after drawing.
    plat::Pen& pen = plat::CurrentPen();
    pen.r = pen.g = pen.b = 255;
    pen.alpha = alpha;
    pen.scale = scale;
    pen.rotation = rot;
    pen.blend = plat::Blend::Alpha;
    return pen;
}

} // namespace

void TGameBoardEffect::DrawNormal() {
    // A number outside the array or an empty slot only skips the painting; the piece still lives
    // out its time.
    if (n < 0 || n >= static_cast<int>(BoardEffectImages.size())) return;
    TImg* const img = BoardEffectImages[static_cast<std::size_t>(n)].get();
    if (!img) return;
    const plat::Pen saved = plat::CurrentPen();
    EffectPen(alpha, {scale * FlipScaleX, scale}, rot);
    DrawImg(*img, x, y);
    plat::CurrentPen() = saved;
}

void TGameBoardEffect::Draw() {
    // Destroy may drop the list's reference to this effect.
    const std::shared_ptr<TGameBoardEffect> keep = weak_from_this().lock();
    // A piece with no life leaves at once, unpainted.
    if (MaxLifeTime == 0) {
        Destroy();
        return;
    }
    // During its delay the piece is painted at its starting place, without moving or ageing.
    if (AppMilliSecs() < startTime) {
        DrawNormal();
        return;
    }
    // lifeTime holds the moment the clock started, not a length, and 0 means not started. Taking
    // it at the first frame after the delay means a late frame doesn't shorten the life.
    if (lifeTime == 0) Start();
    CountPer();
    update();
    DrawNormal();
}

// With a life of 1500, 750 milliseconds after Start give a per of 0.5. A negative life goes
// straight to 1, so the piece is painted once and leaves on the next frame.
void TGameBoardEffect::CountPer() {
    // The frame at 1 is still moved and drawn; the next one leaves.
    if (per >= 1.0f) Destroy();
    if (MaxLifeTime <= 0) {
        per = 1.0f;
        return;
    }
    per = std::clamp(static_cast<float>(AppMilliSecs() - lifeTime) / static_cast<float>(MaxLifeTime), 0.0f,
                     1.0f);
}

void TGameBoardEffect::Start() {
    lifeTime = AppMilliSecs();
}

// Finds itself by address and does nothing when already gone, so a second call is harmless. The
// erased reference may be the last one, so a caller that goes on using the effect must hold its
// own, as Draw does.
void TGameBoardEffect::Destroy() {
    const auto at = std::find_if(BoardEffectsList.begin(), BoardEffectsList.end(),
                                 [this](const auto& e) { return e.get() == this; });
    if (at != BoardEffectsList.end()) BoardEffectsList.erase(at);
}

// Maps a window of the life onto 0 to 1: with from 0.25 and to 0.75, a per of 0.5 stores 0.5. True
// only inside the window, both ends included; outside, the phase is set to 0 before it and 1 after
// it. The phases are shared by index, so effects using the same index overwrite each other's.
bool TGameBoardEffect::CheckPer(int index, float from, float to) {
    if (index < 0 || index >= static_cast<int>(BoardEffectPhasePer.size())) return false;
    float& phase = BoardEffectPhasePer[static_cast<std::size_t>(index)];
    if (per < from) {
        phase = 0.0f;
        return false;
    }
    if (per > to) {
        phase = 1.0f;
        return false;
    }
    // An empty window, from equal to to, gives 1 rather than dividing by zero.
    phase = to > from ? (per - from) / (to - from) : 1.0f;
    return true;
}

void TGameBoardEffect::Add(std::shared_ptr<TGameBoardEffect> effect) {
    if (effect) BoardEffectsList.push_back(std::move(effect));
}

void TChestEffect::update() {
    x += adx * FrameDelta;
    y += ady * FrameDelta;
    // Gravity pulls the upward throw round, with the fall capped at 6. A piece launched at -4
    // stops rising after 20 frame units and reaches the cap after 50.
    ady = std::min(ady + 0.2f * FrameDelta, 6.0f);
    rot += rotSpeed * Sign(adx) * FrameDelta;
    alpha = PieceFade(per, alpha);
}

std::shared_ptr<TChestEffect> TChestEffect::CreateNew(int n, float x, float y, int delay, int maxLifeTime,
                                                      int dir) {
    auto e = std::make_shared<TChestEffect>();
    e->n = n;
    e->x = x;
    e->y = y;
    e->MaxLifeTime = maxLifeTime;
    e->startTime = AppMilliSecs() + delay;
    const float side = Sign(static_cast<float>(dir));
    // A given side gets a clear sideways push of 2 to 4; dir 0 drifts gently, up to 2 either way.
    e->adx = side != 0 ? side * plat::RandomReal(2.0f, 4.0f) : plat::RandomReal(-2.0f, 2.0f);
    e->ady = -static_cast<float>(plat::RandomInt(2, 4));
    e->rotSpeed = side * plat::RandomReal(4.0f, 8.0f);
    // With dir 0 the line above always yields 0, so the spin is drawn here instead.
    if (e->rotSpeed == 0) e->rotSpeed = plat::RandomReal(-8.0f, 8.0f);
    Add(e);
    return e;
}

void TChainEffect::update() {
    x += ax * FrameDelta;
    y += ay * FrameDelta;
    // Lighter gravity than the chest pieces have, and no cap on the fall.
    ay += 0.15f * FrameDelta;
    rot += rotSpeed * FrameDelta;
    alpha = PieceFade(per, alpha);
}

std::shared_ptr<TChainEffect> TChainEffect::CreateNew(int n, float x, float y, int delay, int maxLifeTime,
                                                      float angle, float flip) {
    auto e = std::make_shared<TChainEffect>();
    e->n = n;
    e->x = x;
    e->y = y;
    e->MaxLifeTime = maxLifeTime;
    const float speed = plat::RandomReal(4.5f, 5.5f);
    // Splits the speed along the angle: at -45 degrees and speed 5 that is about 3.5 right and 3.5
    // up, as negative y is upward.
    e->ax = std::cos(angle * kDegToRad) * speed;
    e->ay = std::sin(angle * kDegToRad) * speed;
    e->FlipScaleX = flip;
    e->rotSpeed = plat::RandomReal(-3.0f, 3.0f);
    e->startTime = AppMilliSecs() + delay;
    Add(e);
    return e;
}

void TCrashedTilePart::DrawNormal() {
    if (!myImg) return;
    const plat::Pen saved = plat::CurrentPen();
    EffectPen(alpha, {scale, scale}, rot);
    plat::DrawImageRect(*myImg, x, y, {DrawX, DrawY, DrawW, DrawH}, {0, 0});
    plat::CurrentPen() = saved;
}

void TCrashedTilePart::update() {
    x += ax * FrameDelta;
    y += ay * FrameDelta;
    ay += 0.1f * FrameDelta;
    rot += rotSpeed * FrameDelta;
    // Shards drop to half at 0.75.
    if (per >= 0.75f) alpha = 1.0f - (per - 0.5f) / 0.5f;
}

std::shared_ptr<TCrashedTilePart> TCrashedTilePart::CreateNew(plat::ImageRef image, float x, float y,
                                                              float drawX, float drawY) {
    auto e = std::make_shared<TCrashedTilePart>();
    e->myImg = std::move(image);
    e->x = x;
    e->y = y;
    e->DrawX = drawX;
    e->DrawY = drawY;
    e->DrawW = e->DrawH = kShard;
    e->rotSpeed = plat::RandomReal(-2.0f, 2.0f);
    e->ax = plat::RandomReal(1.0f, 2.0f);
    // The speed is drawn from 1 to 2 and then given a random side, so no shard drops straight
    // down.
    if (plat::RandomInt(0, 1) == 1) e->ax = -e->ax;
    e->ay = plat::RandomReal(-2.0f, -1.5f);
    e->MaxLifeTime = kPieceLife;
    e->startTime = AppMilliSecs();
    Add(e);
    return e;
}

void LoadBoardEffectImages() {
    const std::string dir = GetBaseDir() + "gfx/effects/Board/";
    BoardEffectImages = {};
    for (int k = 0; k < 7; ++k) {
        // Slots 0 to 2 take board-0 to board-2 and slots 3 to 6 take chain-0 to chain-3, so slot 5
        // is chain-2. CreateChestPieces and ChainBurst rely on these numbers. Slots 7 to 9 stay
        // empty.
        const std::string file = k < 3 ? "board-" + std::to_string(k) : "chain-" + std::to_string(k - 3);
        BoardEffectImages[static_cast<std::size_t>(k)] = LoadM3CentredImg(dir + file + ".png");
    }
    for (int k = 0; k < 2; ++k) {
        const std::string path = dir + "Tile" + std::to_string(k) + ".png";
        plat::ImageRef& image = CrashedTileImages[static_cast<std::size_t>(k)];
        image = plat::LoadImage(path, plat::ImageFiltered | plat::ImageMipMapped);
        if (image) {
            plat::MidHandle(*image);
        } else {
            // Loading goes on with this entry null, and shards made from it paint nothing.
            ReportMissingM3Picture(path);
        }
    }
}

// One piece flies left, one right and one either way, with staggered delays so they don't all
// start together.
void CreateChestPieces(float x, float y) {
    TChestEffect::CreateNew(1, x + 1, y - 1, plat::RandomInt(0, 50), kPieceLife, -1);
    TChestEffect::CreateNew(0, x + 7, y + 2, plat::RandomInt(50, 100), kPieceLife, 1);
    TChestEffect::CreateNew(2, x, y + 8, plat::RandomInt(35, 70), kPieceLife, 0);
}

namespace {

// The four links of a broken chain; the mirrored chain's offsets run the other way.
void ChainBurst(float x, float y, float side) {
    struct Link {
        float dx, dy;
        int delayFrom, delayTo;
        float angle;
    };
    static const Link links[4] = {
        {-17, 18, 10, 20, -25}, {-5, 5, 20, 30, -45}, {4, -5, 30, 40, -135}, {18, -18, 40, 50, -155}};
    for (int k = 0; k < 4; ++k) {
        const Link& l = links[k];
        // side mirrors both the offset and the picture: the first link starts at x - 17, or at x +
        // 17 when side is -1, while its height stays the same. The delay ranges follow on from
        // each other, so the links come loose in order.
        TChainEffect::CreateNew(3 + k, x + side * l.dx, y + l.dy, plat::RandomInt(l.delayFrom, l.delayTo),
                                kPieceLife, l.angle, side);
    }
}

} // namespace

void CreateChainPieces(float x, float y) {
    ChainBurst(x, y, 1.0f);
}

void CreateChainPiecesMirrored(float x, float y) {
    ChainBurst(x, y, -1.0f);
}

void CreateCrashedTile(const TM3TileData& tileLayer, float x, float y) {
    SfxCrashedTile();
    // Only the two broken floors have pictures to break into; other shards draw nothing.
    plat::ImageRef image;
    if (tileLayer.id == 2) image = CrashedTileImages[0];
    if (tileLayer.id == 3) image = CrashedTileImages[1];
    // Sixteen shards cover x - 26 to x + 26 and the same in y. Each is cut from the spot of the
    // picture it is placed on, so together they first show the unbroken picture.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            TCrashedTilePart::CreateNew(image, x - 26 + kShard * j, y - 26 + kShard * i,
                                        static_cast<float>(kShard * j), static_cast<float>(kShard * i));
}

void DrawBoardEffects() {
    // Effects leave the list while it is walked.
    const TBoardEffectList walk = BoardEffectsList;
    // The copy holds a reference to each effect, so one that leaves stays alive until the walk
    // ends; one added meanwhile waits for the next frame.
    for (const auto& effect : walk)
        effect->Draw();
}
