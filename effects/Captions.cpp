/*
 * Shows large messages over the game, each with its own timed animation. The Show functions put
 * captions in CaptionsList, and DrawCaptions gives each one a turn of CheckAvailable, update and
 * draw. CheckAvailable holds a caption back until its StartTime and turns elapsed time into per,
 * from 0 to 1, from which update sets position, scale, turn and alpha. Rising motion uses
 * FrameDelta instead, so it builds up from draw to draw. A finished caption takes itself out of
 * CaptionsList.
 */
#include "effects/Captions.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/sound/SoundCues.h"
#include "platform/Random.h"

#include <cmath>
#include <numbers>

CaptionList CaptionsList;
std::array<ImgRef, CaptionImageSlots> CaptionImages;
// Scratch for the phase value, shared by the captions of one class. CheckPer writes it just before
// update reads it, so two captions at once do not disturb each other.
std::array<float, 3> BeginCaptionPhasePer{};
std::array<float, 3> BeginGoCaptionPhasePer{};
std::array<float, 3> WinCaptionPhasePer{};

namespace {

float SinDeg(float degrees) {
    return std::sin(degrees * std::numbers::pi_v<float> / 180.0f);
}
float CosDeg(float degrees) {
    return std::cos(degrees * std::numbers::pi_v<float> / 180.0f);
}

// The phase value of a closed range [from, to]; false outside it.
bool PhaseIn(std::array<float, 3>& phases, int index, float value, float from, float to) {
    // Both ends count, so 0.25 fits two neighbouring ranges and the first test in update wins. For
    // 0.5 in 0.25 to 0.75 the phase is 0.25 / 0.5 = 0.5.
    if (value < from || value > to) return false;
    phases[static_cast<std::size_t>(index)] = (value - from) / (to - from);
    return true;
}

template <class Caption> std::shared_ptr<Caption> AddCaption(std::shared_ptr<Caption> caption) {
    CaptionsList.push_back(caption);
    return caption;
}

} // namespace

void TCaption::draw() {
    plat::Pen& pen = plat::CurrentPen();
    pen.r = pen.g = pen.b = 255;
    pen.alpha = alpha;
    pen.blend = plat::Blend::Alpha;
    pen.rotation = rot;
    pen.scale = {scalex, scaley};
    if (n < 0 || n >= CaptionImageSlots) return;
    const ImgRef& image = CaptionImages[static_cast<std::size_t>(n)];
    if (image) DrawImg(*image, x, y);
}

bool TCaption::CheckAvailable() {
    const int now = AppMilliSecs();
    if (now < StartTime) return false;
    if (!begun) {
        begun = true;
        // Life is counted from the first turn after StartTime, so a stall before that turn does
        // not eat into the animation.
        BeginTime = now;
        Start();
    }
    CountPer();
    return true;
}

void TCaption::CountPer() {
    // Tests the value from the previous turn, so the pose at per 1 is drawn before the caption
    // goes. The exact comparison works because min below returns 1.0f itself.
    if (per == 1.0f) Destroy();
    // A LifeTime of 0 or less counts as 1 ms, which avoids dividing by zero.
    const float life = LifeTime > 0 ? static_cast<float>(LifeTime) : 1.0f;
    per = std::min(1.0f, static_cast<float>(AppMilliSecs() - BeginTime) / life);
}

void TCaption::Destroy() {
    // This may drop the list's last reference to the object, so the caller has to hold its own, as
    // DrawCaptions does.
    CaptionsList.remove_if([this](const CaptionRef& c) { return c.get() == this; });
}

// Get ready: slides in from the left, drifts, slides out to the right.
TBeginCaption::TBeginCaption() {
    n = 1;
    StartTime = AppMilliSecs() + 750;
    LifeTime = 3000;
    x = 512;
    y = 384;
}

bool TBeginCaption::CheckPer(int index, float value, float from, float to) {
    return PhaseIn(BeginCaptionPhasePer, index, value, from, to);
}

void TBeginCaption::update() {
    if (CheckPer(0, per, 0.0f, 0.25f)) {
        _Update_Begin(BeginCaptionPhasePer[0]);
    } else if (CheckPer(1, per, 0.25f, 0.75f)) {
        _Update_Normal(BeginCaptionPhasePer[1]);
    } else if (CheckPer(2, per, 0.75f, 1.0f)) {
        _Update_End(BeginCaptionPhasePer[2]);
    }
}

void TBeginCaption::_Update_Begin(float p) {
    // Eases from -488 to 462, where the middle phase picks up; that one ends at 562, where the
    // last begins. Change these constants together or the caption jumps.
    x = -488.0f + 950.0f * SinDeg(90.0f * p);
    alpha = p;
    scalex = scaley = 1;
}

void TBeginCaption::_Update_Normal(float p) {
    x = 462.0f + 100.0f * p;
    alpha = 1;
    scalex = scaley = 1;
    rot = 0;
}

void TBeginCaption::_Update_End(float p) {
    x = 562.0f + 950.0f * SinDeg(90.0f * p);
    alpha = 1.0f - p;
    scalex = scaley = 1;
    rot = 0;
}

// Go: spins in, settles with its sound, spins out, rising all the while.
TBeginGoCaption::TBeginGoCaption() {
    n = 0;
    // The get-ready caption waits 750 ms and lives 3000, so its last quarter begins about 3000 ms
    // in, just as this one comes due, and the two cross over.
    StartTime = AppMilliSecs() + 3000;
    LifeTime = 2000;
    x = 512;
    y = 384;
}

bool TBeginGoCaption::CheckPer(int index, float value, float from, float to) {
    return PhaseIn(BeginGoCaptionPhasePer, index, value, from, to);
}

void TBeginGoCaption::update() {
    if (CheckPer(0, per, 0.0f, 0.5f)) {
        _Update_Begin(BeginGoCaptionPhasePer[0]);
    } else if (CheckPer(1, per, 0.5f, 0.7f)) {
        _Update_Wait(BeginGoCaptionPhasePer[1]);
    } else if (CheckPer(2, per, 0.7f, 1.0f)) {
        _Update_End(BeginGoCaptionPhasePer[2]);
    }
}

void TBeginGoCaption::_Update_Begin(float p) {
    y -= 0.5f * FrameDelta;
    LastUpdated = 1;
    const float s = SinDeg(90.0f * p);
    // Four full turns, fast at first, ending upright at 1440 degrees. The scale goes from 0.25 to
    // 1 and passes slightly above 1 shortly before the end.
    rot = 1440.0f * s;
    alpha = s;
    scalex = scaley = 0.25f * CosDeg(90.0f * p) + s;
}

void TBeginGoCaption::_Update_Wait(float) {
    y -= 0.5f * FrameDelta;
    // LastUpdated is 1 after a spin-in step, so the sound plays once, on the first step of the
    // wait.
    if (LastUpdated == 1) SfxGoCaption();
    LastUpdated = 2;
}

void TBeginGoCaption::_Update_End(float p) {
    y -= 0.5f * FrameDelta;
    // Runs the phase backwards so that the picture spins out: at p 0 it is upright at 720 degrees
    // and full size, at p 1 it has scale 0.25 and alpha 0.
    const float q = 1.0f - p;
    const float s = SinDeg(90.0f * q);
    rot = 720.0f * s;
    alpha = s;
    scalex = scaley = 0.25f * CosDeg(90.0f * q) + s;
}

// Completed: pulses while it rises.
TWinCaption::TWinCaption() {
    n = 2;
    StartTime = AppMilliSecs() + 100;
    LifeTime = 3000;
    x = 512;
    y = 384;
}

bool TWinCaption::CheckPer(int index, float value, float from, float to) {
    return PhaseIn(WinCaptionPhasePer, index, value, from, to);
}

void TWinCaption::update() {
    if (CheckPer(0, per, 0.0f, 0.33f)) {
        _Update_Begin(WinCaptionPhasePer[0]);
    } else if (CheckPer(1, per, 0.33f, 0.66f)) {
        _Update_Normal(WinCaptionPhasePer[1]);
    } else if (CheckPer(2, per, 0.66f, 1.0f)) {
        _Update_End(WinCaptionPhasePer[2]);
    }
}

void TWinCaption::_Update_Begin(float p) {
    y -= 0.5f * FrameDelta;
    alpha = SinDeg(90.0f * p);
    // One whole pulse a phase: 1.25 at p 0, 0.75 at 0.5 and 1.25 again at 1, so the phases join
    // without a jump.
    scalex = scaley = 0.25f * CosDeg(360.0f * p) + 1.0f;
}

void TWinCaption::_Update_Normal(float p) {
    y -= 0.5f * FrameDelta;
    // Alpha is left where the fade-in brought it.
    scalex = scaley = 0.25f * CosDeg(360.0f * p) + 1.0f;
}

void TWinCaption::_Update_End(float p) {
    y -= 0.5f * FrameDelta;
    const float q = 1.0f - p;
    alpha = SinDeg(90.0f * q);
    scalex = scaley = 0.25f * CosDeg(360.0f * q) + 1.0f;
}

// Cash: pops in turning, holds, then shrinks away rising fast.
TCashCaption::TCashCaption(float px, float py) {
    n = 7;
    StartTime = AppMilliSecs();
    LifeTime = 1500;
    x = px;
    y = py;
}

bool TCashCaption::CheckPer(int index, float value, float from, float to) {
    // Kept in the caption itself; unlike in PhaseIn, a value outside the range pins the phase to 0
    // or 1. At per 0.3, Pe[0] becomes 1 and Pe[1] about 0.33, while Pe[2] is not touched because
    // the chain in update has ended.
    float& phase = Pe[static_cast<std::size_t>(index)];
    if (value < from) {
        phase = 0;
        return false;
    }
    if (value > to) {
        phase = 1;
        return false;
    }
    phase = (value - from) / (to - from);
    return true;
}

void TCashCaption::update() {
    if (CheckPer(0, per, 0.0f, 0.25f)) {
        _Update_Begin(Pe[0]);
    } else if (CheckPer(1, per, 0.25f, 0.4f)) {
        _Update_Normal(Pe[1]);
    } else if (CheckPer(2, per, 0.4f, 1.0f)) {
        _Update_End(Pe[2]);
    }
}

void TCashCaption::_Update_Begin(float p) {
    const float s = SinDeg(90.0f * p);
    scalex = scaley = s;
    // Half a turn that ends upright as size and alpha reach 1.
    rot = 180.0f - 180.0f * s;
    alpha = s;
}

void TCashCaption::_Update_Normal(float) {
    alpha = 1;
    scalex = scaley = 1;
    rot = 0;
    y -= 0.25f * FrameDelta;
}

void TCashCaption::_Update_End(float p) {
    const float c = CosDeg(90.0f * p);
    alpha = c;
    scalex = scaley = c;
    y -= 2.0f * FrameDelta;
}

TLoseCaption::TLoseCaption() {
    n = 4;
    StartTime = AppMilliSecs();
    LifeTime = 2000;
    x = 512;
    y = 120;
    alpha = 0;
}

void TLoseCaption::update() {
    // Rises through the whole life with no fade-out: per 1/3 gives 0.5, and the caption vanishes
    // at full alpha.
    alpha = SinDeg(90.0f * per);
}

TLoseMonsterCaption::TLoseMonsterCaption() {
    n = 5;
}

TNoMovesCaption::TNoMovesCaption() {
    n = 3;
    StartTime = AppMilliSecs();
    LifeTime = 2000;
    x = 512;
    y = 384;
    alpha = 0;
}

void TNoMovesCaption::update() {
    alpha = SinDeg(90.0f * per);
}

TExtraCaption::TExtraCaption() {
    n = plat::RandomInt(3, 5);
    StartTime = AppMilliSecs();
    LifeTime = 1200;
    alpha = 0;
}

void TExtraCaption::update() {
    y -= 0.3f * FrameDelta;
    // Of the 1200 ms, 480 grow the picture, 240 hold it and 480 spin it away, while the rise above
    // runs throughout.
    if (per < 0.4f) {
        const float t = per / 0.4f;
        const float s = SinDeg(90.0f * t);
        scalex = 0.25f + 0.75f * s;
        scaley = 0.5f + 0.5f * s;
        alpha = s;
    } else if (per > 0.6f) {
        const float t = (per - 0.6f) / 0.4f;
        alpha = CosDeg(90.0f * t);
        scalex = scaley = 1.0f - SinDeg(90.0f * t);
        rot = 360.0f * t;
    }
}

void TExtraCaption::SetPosition(float px, float py) {
    float halfW = 0, halfH = 0;
    if (n >= 0 && n < CaptionImageSlots) {
        if (const ImgRef& image = CaptionImages[static_cast<std::size_t>(n)]) {
            halfW = GetImgWidth(*image) / 2.0f;
            halfH = GetImgHeight(*image) / 2.0f;
        }
    }
    // Keeps the picture inside 1024 x 768: with halfW 100, px 1000 becomes 924. max comes last, so
    // a picture wider than that is aligned to the left edge. With no picture the halves are 0 and
    // just the centre is kept inside.
    x = std::max(halfW, std::min(px, 1024.0f - halfW));
    y = std::max(halfH, std::min(py, 768.0f - halfH));
}

void LoadCaptionImages() {
    // The position in this array is the slot a caption's n refers to, so reordering changes which
    // picture appears.
    static constexpr const char* files[] = {"Go.png",      "GetReady.png", "Completed.png",
                                            "NoMatch.png", "TimesUp.png",  "LifesUp.png"};
    const std::string folder = BDIR + "local/" + LANG + "/gfx/captions/";
    for (std::size_t slot = 0; slot < std::size(files); ++slot) {
        ImgRef image = LoadImgPath(folder + files[slot]);
        if (image) MidHandleImg(*image);
        CaptionImages[slot] = image;
    }
}

void ShowBeginCaptions() {
    AddCaption(std::make_shared<TBeginCaption>());
    AddCaption(std::make_shared<TBeginGoCaption>());
}

void ShowWinCaption() {
    AddCaption(std::make_shared<TWinCaption>());
}
void ShowLoseCaption() {
    AddCaption(std::make_shared<TLoseCaption>());
}
void ShowLoseMonsterCaption() {
    AddCaption(std::make_shared<TLoseMonsterCaption>());
}
void ShowNoMovesCaption() {
    AddCaption(std::make_shared<TNoMovesCaption>());
}
void ShowCashCaption(float x, float y) {
    AddCaption(std::make_shared<TCashCaption>(x, y));
}

void ShowExtraCaption(float x, float y) {
    // A listed caption less than 256 units away blocks the new one, even if it still waits for its
    // StartTime. Offsets 200 and 150 give 250 and block; 256 and 0 do not.
    for (const CaptionRef& c : CaptionsList) {
        const int dx = static_cast<int>(c->x - x);
        const int dy = static_cast<int>(c->y - y);
        if (std::sqrt(static_cast<float>(dx * dx + dy * dy)) < 256.0f) return;
    }
    auto caption = std::make_shared<TExtraCaption>();
    caption->SetPosition(x, y);
    AddCaption(caption);
}

void DrawCaptions(CaptionList* list) {
    CaptionList& walked = list ? *list : CaptionsList;
    for (auto it = walked.begin(); it != walked.end();) {
        // Held here: the caption may take itself out of the list during its turn.
        const CaptionRef caption = *it;
        // Steps on before the turn, because removal invalidates the iterator to the caption's own
        // entry.
        ++it;
        if (caption->CheckAvailable()) {
            caption->update();
            caption->draw();
        }
    }
}

void ClearCaptions() {
    // Not for use during a caption's turn, since DrawCaptions already holds an iterator to the
    // next entry.
    CaptionsList.clear();
}
