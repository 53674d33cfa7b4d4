#pragma once
// Characters standing on cells and walking the level's route, with four-direction frame
// animations, hit points, mana and stats. No level places one yet.
#include "App/image/Img.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TM3Game;
class TM3Level;
class TM3Tile;

struct TM3CharAnim {
    int id = 0;
    std::array<std::vector<int>, 4> frame; // [direction][frame] -> index into the data's gfx
    std::string name;                      // upper case
    int frames = 0;
};

// Where one picture of a character kind comes from.
struct TM3CharGfxFile {
    std::string path;
    bool centred = true; // no handle entry
    float hx = 0, hy = 0;
};

class TM3CharacterData {
public:
    // Makes every picture anew: at once with loadNow, else on its first draw; registerIt enters
    // them in the resource registry instead.
    void LoadGFX();
    // Releases the pictures; their places stay, so the animation tables still fit.
    void FreeGFX();
    // By upper-case name; null when the kind has none of that name.
    const TM3CharAnim* GetAnim(std::string_view name) const;
    const TM3CharAnim* GetStandardAnim() const;

    TM3Game* myM3Game = nullptr;
    int id = 0;
    int moveTime = 0; // ms a step
    std::vector<ImgRef> gfx;
    std::vector<TM3CharGfxFile> gfxFiles; // one per gfx place
    std::vector<TM3CharAnim> charAnims;
    int standardAnim = 0; // index into charAnims
    int loadNow = 0;
    int registerIt = 0;
};

enum : int { M3CHAR_UP = 0, M3CHAR_LEFT = 1, M3CHAR_DOWN = 2, M3CHAR_RIGHT = 3, M3CHAR_STAND = 4 };

class TM3Character {
public:
    void update();
    void _updateAnim();
    void _updateMove();
    void _updateState();
    void draw();
    void Move(int direction);
    void Hit(int n);
    void Heal(int n);
    void RiseMana(int n);
    void SetData(int newHp, int newMaxHp, const std::array<int, 4>& stats);
    void SetHp(int n) { hp = n; }
    void SetMaxHP(int n) { maxHp = n; }
    void SetC(const std::vector<int>& stats);
    void SetAnim(std::string_view name);
    void CountStats();
    int CountAtackPower() const { return cechy[0]; }
    void ResetMoves() { ActMoves = cechy[1]; }
    float GetHpPer() const;
    float GetManaPer() const;
    float CountAtLevelPosX() const;
    float CountAtLevelPosY() const;
    // True when the character lies off the screen.
    bool CountDrawPosition();
    void CountDirection();
    int CountHealAddPower() const { return 0; }
    int CountGoldAddPower() const { return 0; }
    int CountMagicAddPower() const { return 0; }
    int CountMoveAddPower() const { return 0; }

    int id = 0;
    TM3Game* myM3Game = nullptr;
    TM3Level* myM3Level = nullptr;
    TM3CharacterData* cd = nullptr;
    const TM3CharAnim* actAnim = nullptr;
    float actAnimPer = 0;
    int actAnimFrame = 0;
    int actFrame = 0;
    int actDir = M3CHAR_DOWN;
    int state = M3CHAR_STAND;
    int moveTime = 0; // system-clock end of the current step
    float movePer = 0;
    std::array<int, 4> cechy{};
    int hp = 0, maxHp = 1;
    int mana = 0, maxMana = 1;
    int ActMoves = 0;
    int r = 0, c = 0;
    TM3Tile* myTile = nullptr;
    float actDrawX = 0, actDrawY = 0;
    float scale = 1, alpha = 1;
    float adx = 0, ady = 0;
    int isPlayer = 0;
    int isMoving = 0;
    int warnedNoData = 0; // a character without a kind says so once, then stands still
};

// A character of the engine's data with that id; a missing kind shows "NO CHAR: " and the id.
std::shared_ptr<TM3Character> CreateCharacter(TM3Game* game, int dataId, int id);
// A character kind from its group file; loadNow and registerIt as in TM3CharacterData::LoadGFX.
std::unique_ptr<TM3CharacterData> LoadCharacterData(std::string_view path, TM3Game* game, int loadNow,
                                                    int registerIt);
void SetCharacterHp(TM3Character& character, int n);
void SetCharacterMaxHp(TM3Character& character, int n);
