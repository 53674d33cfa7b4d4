#pragma once
// Sprites that fly from one point to another over a fixed time and act when they arrive:
// coins, collected and attacking chips, shield bombs, the shuffle, the board's own cells.
#include "App/image/Img.h"
#include "match3/M3Host.h"

#include <memory>
#include <vector>

class TM3Chip;
class TM3ChipData;
class TM3Tile;

// The "none" marker of SetTrack's second control point.
constexpr float FLY_NO_POINT = -9999999.0f;

class TFlyObject : public std::enable_shared_from_this<TFlyObject> {
public:
    virtual ~TFlyObject() = default;
    virtual void OnDrawFirst() {}
    virtual void OnDraw() {}
    virtual void OnUpdate() {}
    virtual void OnDestroy() {}
    virtual bool OncheckDestroy();
    virtual void UpdatePer();
    virtual void UpdatePosition();
    virtual void UpdateObject() {}
    virtual void Update();
    // Update, then OnDraw.
    virtual void Draw();
    // Leaves the list with the arrival effect, unless DontDestroy.
    virtual void Destroy();
    virtual void SetTrack(float x1, float y1, float x2, float y2, float mx1, float my1,
                          float mx2 = FLY_NO_POINT, float my2 = FLY_NO_POINT);
    virtual void SetPosition(float x, float y);
    virtual void SetLifeTime(int ms) { FlyTime = ms; }
    virtual void SetFunc(void (*f)(TFlyObject&)) { AtEndFunc = f; }
    virtual void RunAtEndFunction();

    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    float x = 0, y = 0;
    float Per = 0;
    int FlyTime = 1000;
    int WasEnd = 0;
    int isDouble = 0;
    int isSin = 1;
    int isReversedSin = 0;
    void (*AtEndFunc)(TFlyObject&) = nullptr;
    int StartTime = 0;
    int DontDestroy = 0;
};

class TAdvFlyObject : public TFlyObject {
public:
    void SetProperties(float startA, float endA, float startRot, float endRot, float startS, float endS);
    void UpdateObject() override;

    float StartA = 1, EndA = 1, StartRot = 0, EndRot = 0, StartS = 1, EndS = 1;
    float CurrA = 1, CurrS = 1, CurrRot = 0;
};

using TFlyObjectList = std::vector<std::shared_ptr<TFlyObject>>;
extern TFlyObjectList FlyObjectsList;
extern int FlyObjectsArrived;

// Each adds the new object to the end of FlyObjectsList and returns it. Whole virtual-screen
// units; delays and times in milliseconds.
std::shared_ptr<TFlyObject> CreateFlyCollectChip(const TM3ChipData& kind, const TM3CollectTarget& button,
                                                 int x, int y);
std::shared_ptr<TFlyObject> CreateM3FlyingTile(TM3Tile& cell, int x1, int y1, int x2, int y2, int mx1,
                                               int my1, int mx2, int my2, int delay, int flyTime,
                                               float startA, float endA, float startRot, float endRot,
                                               float startS, float endS);
std::shared_ptr<TFlyObject> CreateM3FlyingChip(const std::shared_ptr<TM3Chip>& chip, int x1, int y1, int x2,
                                               int y2, int delay, int flyTime, float startA, float endA,
                                               float startRot, float endRot, float startS, float endS);
std::shared_ptr<TFlyObject> CreateFlyBomb(TM3Tile& cell, int x, int y, int delay, int flyTime);
std::shared_ptr<TFlyObject> CreateFlyModeReverser(ImgRef image, int x1, int y1, int x2, int y2,
                                                  int buttonIndex, int flyTime);
std::shared_ptr<TFlyObject> CreateFlyOutAndFlyInChip(const std::shared_ptr<TM3Chip>& chip,
                                                     TM3ChipData* nextKind, int x, int y, int delay,
                                                     int flyTime);
std::shared_ptr<TFlyObject> CreateFlyAttackChip(const TM3ChipData& kind, int x, int y, int flyTime);
std::shared_ptr<TFlyObject> CreateFlyingCash(int x, int y);
std::shared_ptr<TFlyObject> CreateFlyChip(const std::shared_ptr<TM3Chip>& chip, int x1, int y1, int x2,
                                          int y2, int flyTime);
std::shared_ptr<TFlyObject> CreateFlyOdpadChip(const std::shared_ptr<TM3Chip>& chip, int x, int y);

// Each object's Draw in list order. An object leaving the list meanwhile is not drawn again, and
// one added meanwhile waits for the next frame.
void DrawFlyObjects();
void CountFlyObjects();
// Empties the list without arrival effects.
void ClearFlyObjects();
// Every object's Destroy, arrival effects included.
void DestroyFlyObjects();
bool IsFlyBombActive();
// A cell going away: flights aimed at it forget it, so nothing reaches it later.
void ForgetFlyObjectsOf(TM3Tile& cell);

// CashImage and ShieldPowerImage from the base folder, centred; a missing one stays null.
void LoadFlyObjectImages();
