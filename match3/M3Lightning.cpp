/*
 * Draws lightning as chains of short random segments and leads it from chip to chip. The two bolt
 * makers fix the end points and build a first shape; drawing then rebuilds the shape at intervals
 * while a head and a tail move along the segments, and answers true once the bolt is over.
 * TLightning adds pairs of bolts towards its current chip, draws them, and destroys the chip of
 * each finished bolt. LoadLightningImages has to run before anything shows, since a null picture
 * is skipped.
 */
#include "match3/M3Lightning.h"

#include "App/base/Convert.h"
#include "App/base/Degrees.h"
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "match3/M3Chip.h"
#include "match3/M3Images.h"
#include "match3/M3Tile.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

std::vector<float> LightningBreaks;
std::array<plat::ImageRef, 3> LightningLineImages;

namespace {

// Break points drift sideways in proportion to the distance travelled, in units of this.
constexpr float LightningStepLength = 80.0f;
constexpr float LightningStepsPerPixel = 1.0f / LightningStepLength;
// The head (and later the tail) crosses this many segments per frame unit.
constexpr float kSegmentsPerFrame = 10.0f;

// Without the clamp the narrowing cast would wrap: 280 would become 24 instead of 255.
std::uint8_t Channel(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

float Degrees(float dy, float dx) {
    return std::atan2(dy, dx) / kDegToRad;
}

TLGVector Whole(float x, float y) {
    return {std::trunc(x), std::trunc(y)};
}

TLGLine MakeLine(TLGVector p1, TLGVector p2, float thick, int r, int g, int b) {
    TLGLine line;
    line.p1 = p1;
    line.p2 = p2;
    line.thick = thick;
    line.odx = p2.x - p1.x;
    line.ody = p2.y - p1.y;
    line.rot = Degrees(line.ody, line.odx);
    line.odl = std::sqrt(line.odx * line.odx + line.ody * line.ody);
    line.r = r;
    line.g = g;
    line.b = b;
    return line;
}

} // namespace

void TLGVector::Move(float angle, float distance) {
    x += std::cos(angle * kDegToRad) * distance;
    y += std::sin(angle * kDegToRad) * distance;
}

void TLGLine::draw() {
    const float s = 0.2f * FrameDelta;
    // The alpha moves towards da by 0.2 per frame unit and stops exactly there.
    // TLightningBolt::draw sets both to the same value, so its segments change at once.
    a = a < da ? std::min(a + s, da) : std::max(a - s, da);
    plat::Pen& pen = plat::CurrentPen();
    const float opacity = pen.alpha;
    // Colours of a generation are spread round the base colour and may leave 0-255.
    pen.r = Channel(r);
    pen.g = Channel(g);
    pen.b = Channel(b);
    pen.scale = {thick, thick};
    pen.alpha = a * opacity;
    pen.rotation = rot;
    if (LightningLineImages[0]) plat::DrawImage(*LightningLineImages[0], p1.x, p1.y);
    // The body is stretched along the segment by its length, so a picture one pixel wide covers it
    // exactly.
    pen.scale = {odl, thick};
    if (LightningLineImages[1]) plat::DrawImage(*LightningLineImages[1], p1.x, p1.y);
    pen.scale = {1, 1};
    pen.rotation = 0;
    pen.alpha = opacity;
}

bool TLightningBolt::draw() {
    const int now = AppMilliSecs();
    if (now < StartTime) return false;
    // A lifeTime of 0 means not started yet, so the life of a delayed bolt counts from its first
    // draw after StartTime.
    if (lifeTime == 0) lifeTime = now + lifetime2;
    if (now > stepTime) {
        stepTime = now + 40;
        // The new shape has as many segments as the old one, because the count depends only on the
        // length. That keeps n and e valid across a rebuild.
        RandomizeMe();
    }
    const float count = static_cast<float>(lines.size());
    if (now > lifeTime) e = std::min(e + kSegmentsPerFrame * FrameDelta, count);
    // With 21 segments and a FrameDelta of 1 the head goes 10, 20, 21 and arrives on the third
    // draw.
    n = std::min(n + kSegmentsPerFrame * FrameDelta, count);

    plat::Pen& pen = plat::CurrentPen();
    // Segments leave their own colour in the pen, and the blend is changed here, so the caller's
    // pen is put back as a whole.
    const plat::Pen saved = pen;
    pen.r = Channel(_r);
    pen.g = Channel(_g);
    pen.b = Channel(_b);
    pen.blend = plat::Blend::Light;
    pen.alpha = 1;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        TLGLine& line = lines[k];
        line.a = std::max(CountAlpha(static_cast<int>(k)), 0.0f);
        line.da = line.a;
        line.draw();
    }
    pen = saved;

    const bool arrived = n >= count;
    if (arrived) {
        // This repeats on every draw after arrival until the bolt ends. The bolt does not keep the
        // chip alive, so it may be gone by now.
        if (const std::shared_ptr<TM3Chip> target = chip.lock()) target->HeatUp();
        if (Monster) {
            std::printf("DAMAGE\n");
            std::fflush(stdout);
            TM3Monster* const monster = Monster;
            // Cleared before the call, so a bolt damages only once although arrived stays true on
            // later draws.
            Monster = nullptr;
            monster->InflictDamage();
        }
    }
    // A tail that starts with the head would meet it at once; the bolt ends only after it arrived.
    const bool lastHidden = lines.empty() || (lines.back().a == 0 && lines.back().da == 0);
    return arrived && e >= n && lastHidden;
}

void TLightningBolt::CreateBasicInfo(float ax1, float ay1, float ax2, float ay2, int r, int g, int b) {
    x1 = ax1;
    y1 = ay1;
    x2 = ax2;
    y2 = ay2;
    red = r;
    green = g;
    blue = b;
    odx = x2 - x1;
    ody = y2 - y1;
    length = std::sqrt(odx * odx + ody * ody);
    rot = Degrees(y2 - y1, x2 - x1);
    // The direction at right angles to the bolt, along which break points are pushed out.
    sideRot = rot + 90;
    firstPoint = Whole(x1, y1);
}

void TLightningBolt::CreateInitialization(float thick, int r, int g, int b) {
    _thick = thick;
    _r = r;
    _g = g;
    _b = b;
    LightningBreaks.clear();
    // There is one break per ten pixels: a length of 95 gives 9 breaks and so 10 segments, while
    // under 10 pixels a single straight segment remains.
    const int breaks = static_cast<int>(length / 10);
    for (int k = 0; k < breaks; ++k)
        LightningBreaks.push_back(plat::RandomReal(0.0f, 1.0f));
    // Sorted so that the segments run from start to end and each step between breaks is never
    // negative. The list is global and refilled for every shape, so CreateBasicLine must use it up
    // before another bolt is built.
    std::sort(LightningBreaks.begin(), LightningBreaks.end());
}

void TLightningBolt::CreateBasicLine(float thick, int r, int g, int b) {
    CreateInitialization(thick, r, g, b);
    std::vector<TLGLine> built;
    built.reserve(LightningBreaks.size() + 1);
    TLGVector prev = firstPoint;
    float prevFraction = 0;
    float prevOffset = 0;
    for (const float s : LightningBreaks) {
        // Close breaks get similar offsets. With a length of 400 and a gap of 0.1, step is 40 / 80
        // = 0.5, so a raw value of 60 after an offset of 20 gives 40, halfway between them.
        const float step = (s - prevFraction) * length * LightningStepsPerPixel;
        // The last 5 % is pulled back onto the straight line, so the end is never pushed.
        const float taper = s > 0.95f ? 20.0f * (1.0f - s) : 1.0f;
        const float raw = static_cast<float>(plat::RandomInt(-80, 80));
        const float offset = (raw - (raw - prevOffset) * (1.0f - step)) * taper;
        TLGVector point = Whole(x1 + s * (x2 - x1), y1 + s * (y2 - y1));
        point.Move(sideRot, offset);
        const float width = thick * (1.0f + plat::RandomReal(-0.5f, 0.5f));
        const int dr = plat::RandomInt(-25, 25);
        const int dg = plat::RandomInt(-25, 25);
        const int db = plat::RandomInt(-25, 25);
        built.push_back(MakeLine(prev, point, width, _r + dr, _g + dg, _b + db));
        prev = point;
        prevFraction = s;
        prevOffset = offset;
    }
    const int f = plat::RandomInt(-15, 15);
    // The closing segment goes to the exact end point at plain thickness, with one shift for all
    // three channels.
    built.push_back(MakeLine(prev, Whole(x2, y2), thick, _r + f, _g + f, _b + f));
    lines = std::move(built);
}

void TLightningBolt::RandomizeMe() {
    length = std::sqrt(odx * odx + ody * ody);
    rot = Degrees(ody, odx);
    const int f = plat::RandomInt(-25, 25);
    // The shift starts from the stored base colour, not from _r, _g and _b, so repeated rebuilds
    // flicker round that colour without drifting away.
    CreateBasicLine(_thick, red + f, green + f, blue + f);
}

// Gives the opacity of a segment between tail and head. With e = 2 and n = 5.5, segments 0 to 2
// are hidden, 3 to 5 are full, 6 gets 0.5 and 7 nothing.
float TLightningBolt::CountAlpha(int index) const {
    const float k = static_cast<float>(index);
    if (k <= e) return 0;
    if (k <= n) return 1;
    if (k < n + 1) return n + 1 - k;
    return 0;
}

std::string TLightningBolt::ToString() const {
    return "N: " + FloatToStr(n) + "  E: " + FloatToStr(e) + "  LIFETIME: " + IntToStr(lifeTime) +
           "  STEPTIME: " + IntToStr(stepTime);
}

void LoadLightningImages() {
    const std::string dir = GetBaseDir() + "gfx/effects/Lightning/";
    for (std::size_t k = 0; k < LightningLineImages.size(); ++k) {
        const std::string path = dir + "line" + std::to_string(k) + ".png";
        LightningLineImages[k] = plat::LoadImage(path);
        if (!LightningLineImages[k]) ReportMissingM3Picture(path);
    }
    // The cap ends on the segment's start; the bodies run from it along the segment.
    int capHeight = 0;
    if (plat::Image* const cap = LightningLineImages[0].get()) {
        capHeight = plat::ImageHeight(*cap);
        plat::SetHandle(*cap, static_cast<float>(plat::ImageWidth(*cap) - 1),
                        static_cast<float>(capHeight / 2));
    }
    // The bodies use half the cap's height, not their own, so that cap and body share one axis;
    // without a cap that is 0.
    for (std::size_t k = 1; k < LightningLineImages.size(); ++k)
        if (LightningLineImages[k])
            plat::SetHandle(*LightningLineImages[k], 0, static_cast<float>(capHeight / 2));
}

std::unique_ptr<TLightningBolt> CreateChipBolt(float x1, float y1, float x2, float y2, float thick, int r,
                                               int g, int b, int life, const std::shared_ptr<TM3Chip>& chip) {
    auto bolt = std::make_unique<TLightningBolt>();
    bolt->chip = chip;
    bolt->lifetime2 = life;
    // The life of a chip bolt counts from its creation, so the time its head needs to arrive is
    // part of it.
    bolt->lifeTime = AppMilliSecs() + life;
    bolt->CreateBasicInfo(x1, y1, x2, y2, r, g, b);
    bolt->CreateBasicLine(thick, r, g, b);
    return bolt;
}

std::unique_ptr<TLightningBolt> CreateMonsterBolt(float x1, float y1, float x2, float y2, float thick, int r,
                                                  int g, int b, int life, int delay, TM3Monster* monster) {
    auto bolt = std::make_unique<TLightningBolt>();
    // A plain pointer, so the monster must exist until the bolt has arrived.
    bolt->Monster = monster;
    bolt->lifetime2 = life;
    bolt->StartTime = AppMilliSecs() + delay;
    bolt->CreateBasicInfo(x1, y1, x2, y2, r, g, b);
    bolt->CreateBasicLine(thick, r, g, b);
    return bolt;
}

void TLightning::CreateLightning(float x, float y, const std::vector<std::shared_ptr<TM3Chip>>& list) {
    startX = x;
    startY = y;
    timeToNext = AppMilliSecs() + 150;
    // Only the size of the list matters here: five chips give each bolt 20 * 5 + 150 = 250 ms.
    life = 20 * static_cast<int>(list.size()) + 150;
}

void TLightning::update() {
    const int now = AppMilliSecs();
    if (now < timeToNext) return;
    // Set before the chip is checked, so a missing chip means another try 50 ms later, not one on
    // every draw.
    timeToNext = now + 50;
    const std::shared_ptr<TM3Chip> target = ActChip.lock();
    if (!target || !target->myTile) return;
    const float tx = target->myTile->ActDrawX, ty = target->myTile->actDrawY;
    lightnings.push_back(CreateChipBolt(startX, startY, tx, ty, 0.125f, 0, 255, 0, life, target));
    // A second bolt over the same path in another colour; its breaks are random too, so the two
    // shapes differ.
    lightnings.push_back(CreateChipBolt(startX, startY, tx, ty, 0.125f, 255, 255, 0, life, target));
    // The next pair sets out from the chip just reached, which makes the lightning jump from chip
    // to chip.
    startX = tx;
    startY = ty;
}

bool TLightning::draw() {
    update();
    for (std::size_t k = 0; k < lightnings.size();) {
        if (!lightnings[k]->draw()) {
            ++k;
            continue;
        }
        // The chip is reached through the bolt, so this has to come before the erase. Erasing
        // moves the next bolt to index k, which is why k advances only past bolts that stay.
        if (const std::shared_ptr<TM3Chip> target = lightnings[k]->chip.lock()) target->Destroy(0, 0);
        lightnings.erase(lightnings.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return lightnings.empty();
}
