#pragma once
// What the board engine needs from the main game screen, and nothing more. The screen
// implements it; until it exists, tests stand in with their own host.
#include "platform/Window.h"

#include <memory>
#include <optional>
#include <vector>

class TLightningBolt;
class TM3ChipData;
class TM3Drop;
class TM3Game;
class TParticlePackage;
class TSwapHint;

using TM3DropList = std::vector<std::shared_ptr<TM3Drop>>;
using TM3BoltList = std::vector<std::unique_ptr<TLightningBolt>>;

// The power-up button that collects chips of a kind, and the point its chips fly to.
struct TM3CollectTarget {
    int buttonId = 0;
    plat::Vec2 at{};
};

// The boss on the field.
class TM3Monster {
public:
    virtual ~TM3Monster() = default;
    // A random point of the monster that attacking chips fly to.
    virtual plat::Vec2 GetRandHitDim() = 0;
    virtual void Hit(int n) = 0;
    // A monster bolt reached the player.
    virtual void InflictDamage() = 0;
};

class TM3Host {
public:
    virtual ~TM3Host() = default;

    // The screen's own engine: board power-ups are made on it.
    virtual TM3Game* Game() = 0;
    virtual void AddScore(int x, int y, int points) = 0;
    // A coin arriving at the gold counter.
    virtual void AddCash(int coins) = 0;
    virtual std::optional<TM3CollectTarget> isChipToBeCollected(const TM3ChipData& kind) = 0;
    // The boss on the field, or null.
    virtual TM3Monster* Monster() = 0;
    bool HasMonster() { return Monster() != nullptr; }
    virtual TM3DropList& DropsList() = 0;
    virtual TParticlePackage* MainPackage() = 0;
    virtual TParticlePackage* SecondPackage() = 0;
    // A chip collected by the power-up button with that id.
    virtual void AddPowerUpCollect(int buttonId) = 0;
    // The power-up that was started is handed back.
    virtual void ReversePowerUpNow(int pwrId) = 0;
    // Alpha of the board border.
    virtual float FrameA() const = 0;
    // The swap hint on show, or null.
    virtual TSwapHint* CurrHint() = 0;
    // Bolts drawn with the board, and those drawn after the flying objects.
    virtual TM3BoltList& Lightnings() = 0;
    virtual TM3BoltList& LightningsAtEnd() = 0;
};

// The screen the engine reports to; null draws no particles, scores nothing and drops no chip.
extern TM3Host* MainGame;
