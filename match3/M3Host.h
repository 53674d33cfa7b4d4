#pragma once
// What the board engine needs from the main game screen, and nothing more. The screen
// implements it; until it exists, tests stand in with their own host.
#include "platform/Window.h"

#include <memory>
#include <optional>
#include <vector>

class TM3ChipData;
class TM3Drop;
class TParticlePackage;

using TM3DropList = std::vector<std::shared_ptr<TM3Drop>>;

class TM3Host {
public:
    virtual ~TM3Host() = default;

    virtual void AddScore(int x, int y, int points) = 0;
    // A coin arriving at the gold counter.
    virtual void AddCash(int coins) = 0;
    // The point of the power-up button that collects chips of this kind, if one does.
    virtual std::optional<plat::Vec2> isChipToBeCollected(const TM3ChipData& kind) = 0;
    // A boss is on the field: chips of the fight kind attack it.
    virtual bool HasMonster() const = 0;
    virtual TM3DropList& DropsList() = 0;
    virtual TParticlePackage* MainPackage() = 0;
    virtual TParticlePackage* SecondPackage() = 0;
    // A chip collected by the power-up button with that id.
    virtual void AddPowerUpCollect(int buttonId) = 0;
    // The power-up that was started is handed back.
    virtual void ReversePowerUpNow(int pwrId) = 0;
    // Alpha of the board border.
    virtual float FrameA() const = 0;
};

// The screen the engine reports to; null draws no particles, scores nothing and drops no chip.
extern TM3Host* MainGame;
