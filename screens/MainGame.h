#pragma once
// The level screen: it owns the board engine, shows the level's board over the stage's backdrop
// inside the head-up panels, and runs the level from its build-up to its end. It is the board
// engine's host (TM3Host).
#include "App/image/Img.h"
#include "App/scene/UIImage.h"
#include "App/scene/UIText.h"
#include "App/shell/Screen.h"
#include "effects/Background.h"
#include "effects/ParticlePackage.h"
#include "match3/M3Host.h"
#include "screens/UIStar.h"

#include <array>
#include <memory>
#include <string>

class TM3Level;
class TMonster;
class TPowerUpObj;

// States of a level.
enum : int {
    MG_NORMAL = 0,
    MG_BEGIN = 1,
    MG_WIN = 2,
    MG_LOSE = 3,
    MG_NO_MORE_MOVES = 4,
    MG_NO_MORE_MOVES_LOSE = 5,
};

// What opens when a lost level's board has flown out: the boss won, the time ran out, no moves.
enum : int { LOSE_REASON_MONSTER = 0, LOSE_REASON_TIME = 1, LOSE_REASON_MOVES = 2 };

class TMainGame : public TScreen, public TM3Host {
public:
    TMainGame();
    ~TMainGame() override;

    std::unique_ptr<TM3Game> GameObj;
    std::shared_ptr<TM3Level> Level;
    BackgroundRef Background;
    UIImageRef UpperPanel, LeftPanel, TimePanel, LifePanel, LowerPanel;
    std::array<std::shared_ptr<TPowerUpObj>, 6> PowerUp;
    UIImageRef TimeLine, LifeLine;
    std::array<UIStarRef, 3> Star;
    UILightButtonRef MenuButton;
    UITextRef LevelText, ScoreText, GoldText;
    ParticlePackageRef MainPack, SecondPack, TimeLinePackage;
    TM3DropList Drops;
    TM3BoltList Bolts, BoltsAtEnd;
    int State = 0;
    int Mode = 0;
    TMonster* Boss = nullptr; // one of AllMonsters, which outlive every fight
    float FrameAlpha = 1, dFrameA = 0;
    std::array<ImgRef, 6> Cursor;
    int LastLoadedStage = 0;
    float CurrHitPoints = 0;
    int HintTime = 0;
    std::unique_ptr<TSwapHint> Hint;
    int NoMoreMovesTime = 0;
    int NextLightTime = 0;
    float TimeLineCurrPer = 1;
    int TimeLinePart = 0;
    int NextSecond = 0;
    // The popup or the next screen that ends the level was opened; it opens once.
    int EndShown = 0;

    // ---- the screen's hooks
    void OnSetup() override;
    void OnPrepare() override;
    void OnLeave() override;
    void OnUpdate() override;
    void OnDraw() override;
    void OnDrawEnd() override;
    void Interface() override;

    // The profile's level becomes the screen's, centred on the screen. The level it replaces
    // lands its flights and is freed first.
    void SetData(const std::shared_ptr<TM3Level>& level);
    bool isNeedToLoadBackground() const;
    void SetState(int s) { State = s; }
    void SetMode(int m) { Mode = m; }
    bool isStateGameNormal() const { return State == MG_NORMAL; }

    // ---- the level's end and its rating
    void WIN();
    void CheatWin();
    void LOSE();
    void LOSE_MONSTER();
    void LOSE_NO_MORE_MOVES();
    void NoMoreMoves();
    // A monster bolt arrived: the player loses n hit points, not below 0.
    void HitPlayer(int n);
    int GetStars() const;
    std::string GetTotalTimeString() const;
    void ShowHint();
    void HideHint();
    void ShowLights();
    void ShowReds(int ms);

    // ---- the engine's host
    TM3Game* Game() override { return GameObj.get(); }
    void AddScore(int x, int y, int points) override;
    void AddCash(int coins) override;
    std::optional<TM3CollectTarget> isChipToBeCollected(const TM3ChipData& kind) override;
    TM3Monster* Monster() override;
    TM3DropList& DropsList() override { return Drops; }
    TParticlePackage* MainPackage() override { return MainPack.get(); }
    TParticlePackage* SecondPackage() override { return SecondPack.get(); }
    void AddPowerUpCollect(int buttonId) override;
    void ReversePowerUpNow(int pwrId) override;
    float FrameA() const override { return FrameAlpha; }
    TSwapHint* CurrHint() override { return Hint.get(); }
    TM3BoltList& Lightnings() override { return Bolts; }
    TM3BoltList& LightningsAtEnd() override { return BoltsAtEnd; }

    // ---- the power-ups (MainGamePowerUps.cpp)
    // The click on a charged button: a target mode for the hammer, the potion and the book, the
    // effect at once for the others. Only in play, and only for a power-up the town has.
    void UsePowerUp(int index);
    // The waiting mode is given up: its cursor flies back to its button, which is ready again.
    void ReverseMode();
    void RevealPowerUp(int index) { ReversePowerUpNow(index); }

    // ---- the board's build-up and tear-down flights (MainGameFlights.cpp)
    void Begin_One();
    void Begin_Two();
    void Begin_Three();
    void Begin_Four();
    void Begin_Five();
    void Win_One();
    void Win_Two();
    void Win_Three();
    void FallingTearDown();

private:
    void SetupM3Game();
    void SetupUI();
    void SetupPowerUps();
    void SetupEffects();
    void PrepareGame();
    void PrepareBackground();
    void PrepareClearings();
    void PrepareMonster();
    void PrepareStars();
    void PrepareHint();
    void PreparePowerUps();
    void PrepareBegin();
    // The engine forgets every cell, chip and pair of the level it is given up by.
    void ForgetLevelState();

    void UpdateMonster();
    void UpdateFrame();
    void UpdateState_NORMAL();
    void UpdateState_BEGIN();
    void UpdateState_WIN();
    void UpdateState_LOSE();
    void UpdateState_NO_MORE_MOVES();
    void UpdateState_NO_MORE_MOVES_LOSE();
    void UpdateNoMoves();
    void UpdateMode();
    void Update_MODE_Hammer();
    void Update_MODE_Potion();
    void Update_MODE_Shuffle();
    void Update_MODE_DeletePicked();
    void UseAmulet();
    void UseShield();
    void UseCrystal();
    void UpdateTime();
    void UpdateHint();
    void UpdateBar(const UIImageRef& bar);
    void UpdateBarParticles(float h);
    // The level's goal is met: a board cleared without a boss, or a boss dying or maybe dying.
    bool isGoalMet() const;
    // Every flying object has arrived: the board has flown out and the last coin landed.
    bool isEverythingArrived() const;
    void SlidePanelsOut();

    void DrawM3Game();
    void DrawLightnings();
    void DrawLightnigsAtEnd();
    void DrawPowerUps();
    void DrawCursor();
    void Func_DrawTimeLine();
    void Func_DrawLifeLine();
};

// The screen, made by the boot, also reachable as the engine's host MainGame.
extern TMainGame* TheMainGame;
// Made and registered as "MainGame" with id 1.
TMainGame* CreateMainGameScreen();
