/*
 * Runs and draws a power-up button whose charge lives in CurrProfile; the object itself keeps only
 * eased display values. Activate and ActivateBack switch it to its charged look, and UpdateUI then
 * handles hovering and passes clicks to the main game. OnDraw advances the activation and draws
 * the glow, while OnDrawOutside uses the same progress for the button picture. LoadPowerUpImages
 * has to run before CreatePowerUpObj, which hands the loaded disk and chip pictures to the new
 * button.
 */
#include "screens/PowerUpObj.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/config/Tunables.h"
#include "App/image/Mouse.h"
#include "App/values/Pulsar.h"
#include "match3/M3Data.h"
#include "match3/M3FlyObjects.h"
#include "platform/Files.h"
#include "screens/MainGame.h"
#include "screens/Profile.h"

#include <algorithm>

std::array<plat::ImageRef, 18> PowerUpChipImages;
plat::ImageRef PowerUpResImage, PowerUpLockImage, PowerUpLightImage;

namespace {

constexpr int kSmooth = plat::ImageFiltered | plat::ImageMipMapped;
// The strongest alpha of the glow, and also the progress at which its rise ends, since alpha
// equals progress up to here.
constexpr float kMaxGlow = 0.2f;

// The handle is moved to the middle, so these pictures are drawn around the given point. A failed
// load is returned as null, and the drawing code tests for it.
plat::ImageRef LoadCentred(const std::string& path, int flags = plat::ImageDefault) {
    plat::ImageRef image = plat::LoadImage(path, flags);
    if (image) plat::MidHandle(*image);
    return image;
}

} // namespace

void LoadPowerUpImages() {
    const std::string gui = GetBaseDir() + "gfx/gui/mainGame/";
    // File numbers start at 1 and slots at 0: Chip1.png goes to slot 0, Chip18.png to slot 17.
    for (std::size_t n = 0; n < PowerUpChipImages.size(); ++n)
        PowerUpChipImages[n] = LoadCentred(gui + "Chip" + std::to_string(n + 1) + ".png");
    PowerUpResImage = LoadCentred(gui + "PowerUpRes.png");
    PowerUpLockImage = LoadCentred(gui + "Lock.png");
}

int PowerUpCharge(int index) {
    if (!CurrProfile || index < 0 || index >= PROFILE_POWERUPS) return 0;
    return CurrProfile->CurrPowerUp[static_cast<std::size_t>(index)];
}

int PowerUpNeed(int index) {
    if (index < 0 || index >= 6) return 0;
    // The tunable file may hold any number; a need below 0 asks for nothing.
    return std::max(PowerUpCollectNeed[index], 0);
}

float PowerUpFill(int charge, int need) {
    // Returns before the division when the need is 0. Otherwise 30 of 40 gives 0.75, and 50 of 40
    // is held at 1.
    if (need <= 0) return 0;
    return static_cast<float>(std::clamp(charge, 0, need)) / static_cast<float>(need);
}

// ---- TPowerUpObj

void TPowerUpObj::SetMyChip(TM3ChipData* kind) {
    // The id is checked because id - 1 indexes the pictures below: 1 reads slot 0, 18 reads slot
    // 17.
    const bool known = kind && kind->id >= 1 && kind->id <= static_cast<int>(PowerUpChipImages.size());
    Chip = known ? kind : nullptr;
    if (!ResIcon) return;
    ResIcon->SetImage(Chip ? PowerUpChipImages[static_cast<std::size_t>(Chip->id - 1)] : nullptr);
}

// Jumps straight to the profile's charge, so the fill does not creep up from an old value as it
// does in DrawCollectingPer.
void TPowerUpObj::Prepare() {
    CurrP = PowerUpFill(PowerUpCharge(Id), PowerUpNeed(Id));
}

// A need of 0 counts as full even at charge 0, although PowerUpFill shows 0 for it.
bool TPowerUpObj::isFull() const {
    // A charge kept from a higher need still counts as full.
    return PowerUpCharge(Id) >= PowerUpNeed(Id);
}

bool TPowerUpObj::isAvailable() const {
    return CurrProfile && CurrProfile->isPowerUpAvailable(Id);
}

bool TPowerUpObj::isOverAlways() const {
    // The handle offset is taken off because x and y mark the handle, while the rectangle starts
    // at the top left corner.
    return Mouse.inRect(x - static_cast<float>(HandleX), y - static_cast<float>(HandleY),
                        static_cast<float>(w), static_cast<float>(h)) != 0;
}

void TPowerUpObj::Activate() {
    isActivated = 1;
    Rot = 0;
    // The glow runs while ActivePer differs from dActivePer, so starting at 0 with a target of 1
    // sets it off.
    ActivePer = 0;
    dActivePer = 1;
}

void TPowerUpObj::ActivateBack() {
    isActivated = 1;
    Rot = 0;
    // Equal from the start, so both drawing methods skip the glow.
    ActivePer = dActivePer = 1;
}

void TPowerUpObj::UpdateUI() {
    OverA = MoveToward(OverA, dOverA, 0.05f, -1);
    // The wish to be highlighted lasts one update: it is cleared here and set again below only
    // while the mouse is on the button. Every early return therefore lets the highlight fade.
    dOverA = 0;
    if (dActivePer == 0) {
        OverA = 0;
        return;
    }
    // Hovering and clicks count only while the main game is in mode 0 and no fly bomb is active.
    if (!TheMainGame || TheMainGame->Mode != 0 || IsFlyBombActive()) return;
    if (isOver || isHolded) dOverA = 1;
    if (isPressed) TheMainGame->UsePowerUp(Id);
}

void TPowerUpObj::UpdateActivation() {
    ActivePer = MoveToward(ActivePer, dActivePer, 0.01f, -1);
}

void TPowerUpObj::OnDraw() {
    // Advanced before the early return, so the progress still reaches its end when the light
    // picture is missing; OnDrawOutside depends on it too.
    UpdateActivation();
    if (ActivePer == dActivePer || !PowerUpLightImage) return;
    plat::Pen& pen = plat::CurrentPen();
    pen.blend = plat::Blend::Light;
    Rot += 5 * FrameDelta;
    // Alpha rises to 0.2, holds until progress 0.8, then falls to 0: at 0.9 it is 0.2 * (1 - 0.5)
    // = 0.1.
    if (ActivePer <= kMaxGlow) {
        pen.alpha = ActivePer;
    } else if (ActivePer <= 0.8f) {
        pen.alpha = kMaxGlow;
    } else {
        pen.alpha = kMaxGlow * (1 - (ActivePer - 0.8f) / 0.2f);
    }
    const float px = static_cast<float>(GetPwrX()), py = static_cast<float>(GetPwrY());
    // Four copies turn at different speeds and in both directions: Rot 40 gives 40, -20, 30 and
    // -10.
    for (const float turn : {1.0f, -0.5f, 0.75f, -0.25f}) {
        pen.rotation = turn * Rot;
        plat::DrawImage(*PowerUpLightImage, px, py);
    }
    pen.rotation = 0;
    pen.blend = plat::Blend::Alpha;
}

void TPowerUpObj::DrawCollectingPer() {
    const int need = PowerUpNeed(Id);
    CurrP = MoveToward(CurrP, PowerUpFill(PowerUpCharge(Id), need), 0.002f, -1);
    const plat::ImageRef& normal = Image[0];
    if (CurrP == 0 || !normal) return;
    // The button fills from the bottom: the lowest part of the normal picture over the disabled one.
    const float iw = static_cast<float>(plat::ImageWidth(*normal));
    const float ih = static_cast<float>(plat::ImageHeight(*normal));
    // With a height of 100 and CurrP 0.25, part is 25: the source starts at row 75 and is drawn at
    // y + 75, so the strip lies exactly over its own place.
    const float part = std::min(CurrP, 1.0f) * ih;
    plat::CurrentPen().alpha = 0.75f;
    plat::DrawImageRect(*normal, x, y + ih - part, {0, ih - part, iw, part}, {0, 0});
}

void TPowerUpObj::OnDrawOutside() {
    plat::ResetPen();
    plat::Pen& pen = plat::CurrentPen();
    const bool available = isAvailable();
    if (isActivated) {
        // The over picture is blended onto the opaque normal one, so the highlight fades without
        // the button turning transparent.
        if (OverA != 0) {
            if (Image[0]) plat::DrawImage(*Image[0], x, y);
            pen.alpha = OverA;
            if (Image[1]) plat::DrawImage(*Image[1], x, y);
        } else {
            if (Image[0]) plat::DrawImage(*Image[0], x, y);
            if (ActivePer != dActivePer && Image[0]) {
                pen.blend = plat::Blend::Light;
                // The flash peaks at 0.3 when progress is 0.65; it is 0.15 both at 0.325 on the
                // way up and at 0.825 on the way down.
                pen.alpha =
                    ActivePer < 0.65f ? 0.3f * ActivePer / 0.65f : 0.3f * (1 - (ActivePer - 0.65f) / 0.35f);
                plat::DrawImage(*Image[0], x, y);
                pen.blend = plat::Blend::Alpha;
            }
        }
    } else {
        if (Image[2]) plat::DrawImage(*Image[2], x, y);
        if (available) DrawCollectingPer();
    }
    // The branches above may leave a lower alpha behind. The disk, icon and lock follow in this
    // order, each over the one before.
    pen.alpha = 1;
    if (ResBack) ResBack->DrawTheImage();
    if (ResIcon) ResIcon->DrawTheImage();
    if (!available && PowerUpLockImage)
        plat::DrawImage(*PowerUpLockImage, x + static_cast<float>(w) / 2, y + static_cast<float>(h) / 2);
    plat::ResetPen();
}

PowerUpObjRef CreatePowerUpObj(int index, const std::string& path, float x, float y, TAppObj* parent) {
    // The first button loads the light picture and later ones share it; after a failed load the
    // next button tries again.
    if (!PowerUpLightImage)
        PowerUpLightImage = LoadCentred(GetBaseDir() + "gfx/gui/mainGame/Light.png", kSmooth);
    auto button = std::make_shared<TPowerUpObj>();
    button->Id = index;
    button->Image = {plat::LoadImage(path + "-Normal.png", kSmooth),
                     plat::LoadImage(path + "-Over.png", kSmooth),
                     plat::LoadImage(path + "-Disabled.png", kSmooth)};
    button->isAvailableForClicking = 1;
    if (parent) parent->AddObject(button);
    button->SetXY(x, y);
    if (const plat::ImageRef& over = button->Image[1]) {
        button->w = plat::ImageWidth(*over);
        button->h = plat::ImageHeight(*over);
    }
    button->Init();
    button->ResBack = CreateUIImage(PowerUpResImage, 90, 75, button.get());
    // Marked for outside drawing because OnDrawOutside draws the disk and its icon itself, over
    // the button.
    button->ResBack->isToBeDrawAtOutside = 1;
    // Shows the first chip's picture until SetMyChip binds a kind or clears it.
    button->ResIcon = CreateUIImage(PowerUpChipImages[0], 0, 0, button->ResBack.get());
    button->ResIcon->isToBeDrawAtOutside = 1;
    return button;
}
