#pragma once
// One chip on the board: its kind, where it lies, its small animations and its state machine
// (idle, falls, landing, waiting for destroy, destroy).
#include <memory>

class TFlyObject;
class TM3AnimData;
class TM3ChipData;
class TM3ChipFantom;
class TM3Game;
class TM3Level;
class TM3Pair;
class TM3Tile;

// Chip states.
enum : int {
    M3CHIP_IDLE = 0,
    M3CHIP_FALL = 1,
    M3CHIP_FALL_LEFT = 2,
    M3CHIP_FALL_RIGHT = 3,
    M3CHIP_WAIT_DESTROY = 4,
    M3CHIP_DESTROY = 5,
    M3CHIP_LAND = 6,
};

// Kind ids above this are board power-ups.
constexpr int M3_POWER_UP_CHIP_ID = 100;

class TM3Chip : public std::enable_shared_from_this<TM3Chip> {
public:
    virtual ~TM3Chip() = default;

    void CountDrawPosition();
    float CountMyRot() const { return rot; }
    float CountMyScale() const { return scale; }
    float CountMyAlpha() const { return alpha; }
    float CountMyLightAlpha() const { return lightAlpha; }

    int isFree() const { return !_pair && state == M3CHIP_IDLE && !NextCD; }
    int isDestroyed() const { return state == M3CHIP_WAIT_DESTROY || state == M3CHIP_DESTROY; }
    int isFalling() const { return state >= M3CHIP_FALL && state <= M3CHIP_FALL_RIGHT; }
    int isMoving() const { return isFalling(); }
    int isDoingNothing() const { return state == M3CHIP_IDLE; }

    void SetChipData(TM3ChipData* kind) { cd = kind; }
    void SetState(int s) { state = s; }

    void PlayAnim(int animId, int loop);
    void SendToMonster();
    void StopFall();
    void Fall();
    void FallRight();
    void FallLeft();
    void DestroyNow();
    void Destroy(int delay, int kind);
    void DestroyByFall();
    void DestroyStart_MainGame();
    void HeatUp();
    void ChangeInto(TM3ChipData* kind);
    void ChangeInto_NOW(TM3ChipData* kind) { cd = kind; }
    void FlyOutAndFlyIn(TM3ChipData* kind, int delay);
    void DestroyAsPowerUp();

    // 1 when a fall step has just reached the chip's cell.
    int update();
    void draw();
    void drawInChain();
    void drawInGroup();
    void DrawHeat();
    void UpdateSpecialOver_Hammer();
    void UpdateSpecialOver_Potion();
    void UpdateSpecialOver_Book();

    void Free();

    TM3Game* myM3Game = nullptr;
    TM3Level* myM3Level = nullptr;
    TM3Tile* myTile = nullptr;
    TFlyObject* myM3FlyingChip = nullptr; // the flight carrying the chip
    TFlyObject* myFlyOut = nullptr;       // the shuffle flight while it holds the chip
    TM3ChipFantom* myFantom = nullptr;
    TM3ChipData* cd = nullptr;
    TM3Pair* _pair = nullptr; // the swap pair that draws the chip
    TM3ChipData* NextCD = nullptr;
    const TM3AnimData* actAnim = nullptr;
    int actAnimTime = 0;
    int animFrame = 0;
    int actFrame = 0;
    int actAnimLoop = 0;
    int state = M3CHIP_IDLE;
    float statePer = 0.0f;
    float dStatePer = 0.0f;
    float statePerSpeed = 0.0f;
    float rot = 0.0f;
    float scale = 1.0f;
    float dScale = 1.0f;
    float alpha = 1.0f;
    float dAlpha = 1.0f;
    float lightAlpha = 0.0f;
    float ChangePer = 0.0f;
    float actDrawX = 0.0f;
    float actDrawY = 0.0f;
    float adx = 0.0f;
    float ady = 0.0f;
    float landVY = 0.0f;
    float oAdx = 0.0f;
    float oAdy = 0.0f;
    float dOadx = 0.0f;
    float dOady = 0.0f;
    float Heat = 0.0f;
    float dHeat = 0.0f;
    int waitTime = 0;
    int partTime = 0;
    int destroyType = 0; // 0 basic, 1 cross fire, 2 bomb, 5 burn, 6 heat
    float actFallSpeed = 0.0f;
    int MyPower = 0;
    int CrossInterwal = 0;
    float pickedPer = 0.5f;
    float dPickedPer = 0.5f;

private:
    void _leavePair();
    void _updateHeat();
    void _updateStatePer();
    void _updatePicked();
    void _updateOverAdd();
    void _updateAlpha();
    void _updateScale();
    void _updateAnim();
    void _updateChange();
    int _updateState();
    void _update_STATE_WaitForDestroy();
    void _update_STATE_Destroy();
    void _Update_STATE_Destroy_PowerUp();
    void _destroyBasic();
    void _destroyCross();
    void _fallInto(TM3Tile* target);
    void _spawnOver(void (*effect)(float, float, int, int, int, int, int, int, class TParticlePackage*),
                    int count);
    void _drawKind(const TM3ChipData& kind, float a) const;
};

// A chip of kind id for the engine; null for an unknown id.
std::shared_ptr<TM3Chip> CreateChip(TM3Game* game, int id);
// "NOTHING", "FALL", ... for states 0 to 6.
const char* M3ChipStateName(int state);
