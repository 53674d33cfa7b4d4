/*
 * Swims schools, single big fish and slow fish across the sea from one shared list. A fish gets a
 * start point, a length and a wave height; its progress p then runs from 0 to 1, and PathAt turns
 * p into a position, so nothing steers it on the way. Drawing a fish also moves it, and DrawAll
 * and DrawAll2 split the list by IsSlow, so each belongs once in a frame. Fish hand their bubbles
 * to TBubble and leave the list at the end of the path.
 */
#include "effects/WaterFish.h"

#include "App/base/Degrees.h"
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "effects/Background.h"
#include "effects/WaterBubbles.h"
#include "platform/Random.h"

#include <cmath>
#include <string>

std::list<FishRef> FishList;
std::array<plat::ImageRef, 2> FishImages;
std::array<plat::ImageRef, 4> BigFishImages;
bool FishImagesLoaded = false;

namespace {

constexpr float FishSpeedFactor = 0.3f;

// Shape 0 is a single bulge that ends at its starting height, 1 runs from 1 to -1, and 2 and 3 are
// full waves. Shapes 1 and 3 do not start at 0: with H 96 the first update puts the fish near
// startY + 96 or startY - 96.
float Wave(const int shape, const float t) {
    switch (shape) {
    case 1:
        return std::cos(180.0f * kDegToRad * t);
    case 2:
        return std::sin((180.0f + 360.0f * t) * kDegToRad);
    case 3:
        return std::cos((180.0f + 360.0f * t) * kDegToRad);
    default:
        return std::sin(180.0f * kDegToRad * t);
    }
}

float HeadingTo(const plat::Vec2 from, const plat::Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) / kDegToRad;
}

// A fish of a school: on its way from off one side, a first bubble 2 to 4 s away.
FishRef NewSchoolFish(const int shape, const float sgn) {
    auto fish = std::make_shared<TFish>();
    fish->MoveSgn = sgn;
    fish->FuncType = shape;
    // From the left x starts between -500 and -268, from the right between 1334 and 1566.
    fish->x =
        static_cast<float>(sgn > 0 ? plat::RandomInt(-200, 32) - 300 : 1366 + plat::RandomInt(-32, 200));
    fish->y = static_cast<float>(plat::RandomInt(100, 300));
    fish->startX = fish->x;
    fish->startY = fish->y;
    fish->scale = plat::RandomReal(0.5f, 1);
    fish->speed = plat::RandomReal(0.002f, 0.003f);
    fish->dist = 1760;
    fish->H = 96;
    fish->alpha = 1;
    fish->n = 0;
    fish->ResetBubble();
    return fish;
}

float RandomDirection() {
    return plat::RandomInt(0, 1) ? 1.0f : -1.0f;
}

// Walks the list while the fish may leave it.
template <class Pick> void DrawEach(const Pick& pick) {
    for (auto it = FishList.begin(); it != FishList.end();) {
        // update may take the fish off the list in the middle of draw, which goes on using its
        // fields; this reference keeps it alive until then.
        const FishRef fish = *it;
        ++it;
        if (pick(*fish)) fish->draw();
    }
}

void DrawPicture(const plat::ImageRef& image, const float x, const float y) {
    if (image) plat::DrawImage(*image, x, y);
}

} // namespace

void TFish::Clear() {
    FishList.clear();
}

void TFish::Setup() {
    if (FishImagesLoaded) return;
    FishImagesLoaded = true;
    const std::string folder = BDIR + "gfx/backgrounds/water/";
    FishImages[0] = LoadCentredBackImage(folder + "fish-0.png", plat::ImageDefault);
    // The slow fish's picture, chosen by n = 1. The loop below loads only big-fish-0 to
    // big-fish-3.
    FishImages[1] = LoadCentredBackImage(folder + "big-fish-4.png", plat::ImageDefault);
    for (std::size_t i = 0; i < BigFishImages.size(); ++i)
        BigFishImages[i] =
            LoadCentredBackImage(folder + "big-fish-" + std::to_string(i) + ".png", plat::ImageDefault);
}

void TFish::DrawAll() {
    DrawEach([](const TFish& fish) { return !fish.IsSlow(); });
}

void TFish::DrawAll2() {
    DrawEach([](const TFish& fish) { return fish.IsSlow(); });
}

void TFish::GenerateLawica() {
    // Shape and side are picked once, so the whole school swims the same way; start, size and
    // speed differ from fish to fish and spread it out.
    const int shape = plat::RandomInt(0, 3);
    const float sgn = RandomDirection();
    for (int i = 0; i < 10; ++i)
        FishList.push_back(NewSchoolFish(shape, sgn));
}

void TFish::GenerateLawica2(const int flag) {
    const int shape = plat::RandomInt(0, 3);
    const float sgn = RandomDirection();
    for (int i = 0; i < (flag ? 10 : 5); ++i) {
        const FishRef fish = NewSchoolFish(shape, sgn);
        // startY has to change too, because PathAt measures from it and the first update
        // overwrites y.
        fish->y = fish->startY = static_cast<float>(plat::RandomInt(200, 500));
        FishList.push_back(fish);
    }
}

void TFish::AddThirdFish() {
    const FishRef fish = NewSchoolFish(plat::RandomInt(0, 3), RandomDirection());
    // Counts from 1, as 0 marks an ordinary fish: 1 shows big-fish-0.png and 4 shows
    // big-fish-3.png.
    fish->isBig = plat::RandomInt(1, 4);
    FishList.push_back(fish);
}

void TFish::AddSecondFish() {
    auto fish = std::make_shared<TFish2>();
    fish->MoveSgn = -1;
    fish->x = static_cast<float>(1366 + plat::RandomInt(-32, 200));
    fish->y = static_cast<float>(plat::RandomInt(560, 730));
    fish->startX = fish->x;
    fish->startY = fish->y;
    fish->scale = 1;
    // Used without FishSpeedFactor, so a crossing takes 2000 to 10000 units, about half a minute
    // to nearly three.
    fish->speed = plat::RandomReal(0.0001f, 0.0005f);
    fish->dist = 1760;
    fish->H = static_cast<float>(plat::RandomInt(48, 64));
    fish->FuncType = 0;
    fish->alpha = 1;
    fish->GenerateTrack();
    fish->n = 1;
    fish->ResetBubble();
    FishList.push_back(fish);
}

plat::Vec2 TFish::PathAt(const float t) const {
    // MoveSgn gives the direction: from startX 1400 with -1 and dist 1760, t 0.5 lies at x 520.
    return {startX + dist * MoveSgn * t, startY + H * Wave(FuncType, t)};
}

void TFish::UpdateRot() {
    // Aims at the point a hundredth of the path ahead, so x and y must already stand at p. At the
    // end of the path t goes slightly past 1, which PathAt accepts.
    r = HeadingTo({x, y}, PathAt(p + 0.01f));
}

void TFish::AddBubble() {
    TBubble::CreateNew(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)), 0);
}

void TFish::ResetBubble() {
    NextBubble = AppMilliSecs() + plat::RandomInt(2000, 4000);
}

void TFish::destroy() {
    FishList.remove_if([this](const FishRef& fish) { return fish.get() == this; });
}

void TFish::update() {
    // Comes before the move, so the bubble starts where the fish was last drawn.
    if (AppMilliSecs() > NextBubble) {
        AddBubble();
        ResetBubble();
    }
    // With a school fish's speed of 0.002 to 0.003 the crossing takes about 19 to 28 seconds.
    p += speed * FrameDelta * FishSpeedFactor;
    if (p > 1) {
        p = 1;
        destroy(); // drawn once more this frame
    }
    const plat::Vec2 at = PathAt(p);
    x = at.x;
    y = at.y;
    UpdateRot();
}

void TFish::draw() {
    update();
    plat::Pen& pen = plat::CurrentPen();
    pen.scale = {scale * MoveSgn, scale};
    pen.alpha = alpha;
    pen.blend = plat::Blend::Alpha;
    // A fish going left is already mirrored by its negative x scale. Its heading is near 180,
    // which would turn it upside down, so another half turn sets it upright.
    pen.rotation = MoveSgn < 0 ? r + 180 : r;
    pen.r = pen.g = pen.b = 255;
    if (isBig >= 1 && isBig <= static_cast<int>(BigFishImages.size()))
        DrawPicture(BigFishImages[static_cast<std::size_t>(isBig - 1)], x, y);
    else if (!isBig && n >= 0 && n < static_cast<int>(FishImages.size()))
        DrawPicture(FishImages[static_cast<std::size_t>(n)], x, y);
}

TFish2::TFish2() : ms(plat::RandomReal(0.05f, 0.1f)) {}

void TFish2::GenerateTrack() {
    trasa.clear();
    const int segments = plat::RandomInt(1, 1);
    for (int i = 0; i < segments; ++i)
        trasa.push_back(plat::RandomInt(0, 1));
}

float TFish2::GetFunc(const float t) const {
    const int count = static_cast<int>(trasa.size());
    if (count == 0) return 0;
    // With two segments t 0.75 becomes 1.5: segment 1, halfway through. The cap keeps t = 1 and
    // the look-ahead beyond it in the last segment.
    const int a = std::min(static_cast<int>(t * static_cast<float>(count)), count - 1);
    const float u = t * static_cast<float>(count) - static_cast<float>(a);
    const int kind = trasa[static_cast<std::size_t>(std::max(a, 0))];
    return kind == 0 || kind == 1 ? std::sin(360.0f * kDegToRad * u) : 0.0f;
}

plat::Vec2 TFish2::PathAt(const float t) const {
    return {startX + dist * MoveSgn * t, startY + GetFunc(t) * H};
}

void TFish2::UpdateRot() {
    r = HeadingTo({x, y}, PathAt(p + 0.01f)) + 180;
}

void TFish2::update() {
    if (AppMilliSecs() > NextBubble) {
        AddBubble();
        ResetBubble();
    }
    p += speed * FrameDelta;
    if (p > 1) {
        p = 1;
        destroy();
    }
    const plat::Vec2 at = PathAt(p);
    x = at.x;
    y = at.y;
    // Lifts the whole path bit by bit, so the slow fish rises as it crosses: at 0.05 a unit, by
    // 100 in 2000 units.
    startY -= ms * FrameDelta;
    UpdateRot();
}

void TFish2::draw() {
    update();
    plat::Pen& pen = plat::CurrentPen();
    // The opposite sign to TFish::draw: going left, this picture is shown unmirrored. UpdateRot
    // has already added the half turn, so r is used as it is.
    pen.scale = {scale * -MoveSgn, scale};
    pen.alpha = alpha;
    pen.blend = plat::Blend::Alpha;
    pen.rotation = r;
    pen.r = pen.g = pen.b = 255;
    if (n >= 0 && n < static_cast<int>(FishImages.size()))
        DrawPicture(FishImages[static_cast<std::size_t>(n)], x, y);
}
