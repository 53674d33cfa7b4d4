#pragma once
// The level summary ("LevelSummary", id 106): the result window drops in, the stars spin onto
// it, sparks rise, and the level's time, score and coins fade in with the player's new money.
// It pays the level once, saving the payout together with the advance it leads to; its OK sends
// the window back up and the game goes on to the next level.
#include "App/scene/UIImage.h"
#include "App/scene/UIText.h"
#include "App/shell/Screen.h"
#include "App/values/Pulsar.h"
#include "effects/ParticlePackage.h"
#include "platform/Draw.h"
#include "screens/CharStandIn.h"

#include <memory>
#include <string_view>

class TM3Level;

class TGoldCounter {
public:
    UITextRef Value;
    float Alpha = 0, dAlpha = 0;

    void SetValue(std::string_view text) { Value->SetText(text); }
};
using GoldCounterRef = std::shared_ptr<TGoldCounter>;

// Its number at (x + 204, y) in the parent, box 64 x 52.
GoldCounterRef CreateGoldCounter(const TextClassRef& style, float x, float y, TAppObj* parent);

// States of the window.
enum : int { SUMMARY_DROPPING = 0, SUMMARY_SHOWN = 1, SUMMARY_LEAVING = 2, SUMMARY_DONE = 3 };

class TSummary : public TPopUp {
public:
    ParticlePackageRef Package;
    AppObjRef CenterPoint;
    UIImageRef Panel;
    UILightButtonRef ButtonOk;
    std::shared_ptr<TPulsar> Pulsar;
    int state = SUMMARY_DROPPING;
    float Per = 0;
    CharRef Char;
    float CharPer = 0, dCharPer = 0;
    AppObjRef TimedMode;
    GoldCounterRef TimedScore, TimedTime, TimedGold, TimedTotal;
    plat::ImageRef CoinImg;
    float ShowAlpha = 0, dShowAlpha = 0;
    int DataTime = 0;
    std::weak_ptr<TM3Level> PaidLevel; // the level paid, so it is paid once

    virtual void SetupTimed();
    virtual void DrawChar();
    virtual void UpdateChar();
    virtual void Update_Begin();
    virtual void Update_End();
    virtual void UpdateData();
    virtual void PrepareState();
    virtual void PrepareStars();
    virtual void PrepareEffect();
    // Shows the level's figures and pays them to the profile, once per won level.
    virtual void PrepareStats();
    // The window goes back up; the game goes on once it is gone.
    virtual void GoHide();
    // The profile stands on a stage of the game: past the last one no level is paid or follows.
    bool isInGame() const;

    void OnSetup() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnDrawEnd() override;
    void Interface() override;
};

extern TSummary* Summary;
void CreateSummaryPopUp();
