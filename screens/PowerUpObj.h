#pragma once
// A power-up button of the main game's left panel: bound for the level to one chip kind, filled
// by the chips of that kind that fly to it, and clicked once full to fire its power-up.
#include "App/scene/UIImage.h"
#include "platform/Draw.h"

#include <array>
#include <memory>
#include <string>

class TM3ChipData;

// The chip pictures on the buttons' resource disks, for kinds 1 to 18 (element id - 1), and the
// disk, the lock and the charging glow; loaded by the main game's set-up.
extern std::array<plat::ImageRef, 18> PowerUpChipImages;
extern plat::ImageRef PowerUpResImage, PowerUpLockImage, PowerUpLightImage;
void LoadPowerUpImages();

class TPowerUpObj : public TUIObject {
public:
    std::array<plat::ImageRef, 3> Image; // normal, over, disabled
    int State = 0;
    float OverA = 0, dOverA = 0;
    float ActivePer = 0, dActivePer = 0;
    float Rot = 0;
    TM3ChipData* Chip = nullptr; // the kind that charges it this level; none for an unbound button
    UIImageRef ResBack, ResIcon;
    float CurrP = 0;

    // A kind without a picture (an id outside 1..18) binds nothing.
    void SetMyChip(TM3ChipData* kind);
    void Prepare();
    // The profile's charge has reached the need.
    bool isFull() const;
    bool isAvailable() const;
    // The mouse lies on the button, whether it takes clicks or not.
    bool isOverAlways() const;
    // Charged now, with the charging glow.
    void Activate() override;
    // Ready again, without the glow.
    void ActivateBack();
    void UpdateUI() override;
    void OnDraw() override;
    // The button itself, drawn by the main game after the widget tree.
    void OnDrawOutside();
    void UpdateActivation();
    void DrawCollectingPer();
    // Where collected chips and bolts start and end, in screen units.
    int GetPwrX() const { return static_cast<int>(x + 70); }
    int GetPwrY() const { return static_cast<int>(y + 52); }
};
using PowerUpObjRef = std::shared_ptr<TPowerUpObj>;

// The charge of button i in the current profile (0 without one), and its need: the tunable,
// never below 0.
int PowerUpCharge(int index);
int PowerUpNeed(int index);
// The shown fill of a charge against a need: 0 to 1, and 0 for a need of 0.
float PowerUpFill(int charge, int need);

// Pictures path + "-Normal.png", "-Over.png", "-Disabled.png"; sized by the over picture.
PowerUpObjRef CreatePowerUpObj(int index, const std::string& path, float x, float y, TAppObj* parent);
