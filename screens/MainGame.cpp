/*
 * Builds the level screen, takes in a level, resets the screen for each play and draws it layer by
 * layer. Set-up makes what outlasts a level: the engine, panels, power-up buttons and particle
 * packages. SetData ties a level to the screen and the engine, and OnPrepare then resets the rest
 * and starts a random build-up flight. The engine points into the level's cells and chips, so
 * dropping a level has a fixed order: land the flights, make the engine forget, detach it, then
 * free the level.
 */
#include "screens/MainGame.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/config/Tunables.h"
#include "App/image/Mouse.h"
#include "App/shell/Control.h"
#include "App/sound/SoundCues.h"
#include "App/text/TextStyles.h"
#include "effects/Captions.h"
#include "effects/ParticleImages.h"
#include "effects/ParticleSpawn.h"
#include "effects/StageBackdrops.h"
#include "match3/M3BoardEffects.h"
#include "match3/M3Drop.h"
#include "match3/M3FlyObjects.h"
#include "match3/M3Game.h"
#include "match3/M3Images.h"
#include "match3/M3Level.h"
#include "match3/M3Lightning.h"
#include "match3/M3SwapHint.h"
#include "platform/Draw.h"
#include "platform/Random.h"
#include "screens/Monster.h"
#include "screens/PowerUpObj.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"

#include <cstdio>

TMainGame* TheMainGame = nullptr;

namespace {
// The board's centre without and with a boss under it.
constexpr int kBoardY = 410, kBossBoardY = 240;

std::string LocalGfx() {
    return GetBaseDir() + "Local/" + LANG + "/gfx/";
}
} // namespace

TMainGame::TMainGame() {
    TheMainGame = this;
    MainGame = this;
    // The hook captures this, so it must not outlive the screen; the destructor empties it.
    MainGameSetData = [this](const std::shared_ptr<TM3Level>& level) { SetData(level); };
}

TMainGame::~TMainGame() {
    if (MainGame == this) MainGame = nullptr;
    MainGameSetData = nullptr;
    if (TheMainGame == this) TheMainGame = nullptr;
}

TMainGame* CreateMainGameScreen() {
    // Lives as long as the program, like every screen.
    auto* const screen = new TMainGame();
    screen->Init(1, "MainGame", true);
    return screen;
}

// ---- set-up

void TMainGame::OnSetup() {
    SetupM3Game();
    SetupUI();
    SetupPowerUps();
    SetupEffects();
}

void TMainGame::SetupM3Game() {
    GameObj = CreateM3GameFromData();
    LoadM3BoardImages();
    // Brought into video memory once.
    if (BoardBorderImage) plat::DrawImage(*BoardBorderImage, 0, 0, 0);
}

void TMainGame::SetupUI() {
    const std::string gui = GetBaseDir() + "gfx/gui/mainGame/";
    UpperPanel = CreateUIImage(LocalGfx() + "mainGame/TopPanel.png", -75, 0, this);
    UpperPanel->h = 200;
    LeftPanel = CreateUIImage(gui + "LeftPanel.png", -171, 90, this, -1, 0, 10);
    TimePanel = CreateUIImage(LocalGfx() + "mainGame/BonusPanel.png", 1061, 194, this);
    LifePanel = CreateUIImage(LocalGfx() + "mainGame/BonusPanel2.png", 1061, 194, this);
    LowerPanel = CreateUIImage(gui + "BottomPanel.png", -171, 727, this);
    TimeLine = CreateUIImage(gui + "timeline.png", 90, 53, TimePanel.get());
    LifeLine = CreateUIImage(gui + "Lifeline.png", 90, 53, LifePanel.get());
    MenuButton =
        CreateUILightButton(LocalGfx() + "mainGame/InGameMenuButton.png", 24, 8, UpperPanel.get(), 0.5f);
    // Placeholder text; PrepareGame writes the real stage and level here.
    LevelText = CreateUIText("1 - 2", 1024, 26, 60, 20, UpperPanel.get(), TCHudText);
    LevelText->SetAlign(1);
    ScoreText = CreateUIText("12414521", 900, 26, 60, 20, UpperPanel.get(), TCHudText);
    ScoreText->SetAlign(1);
    GoldText = CreateUIText("8832", 544, 22, 54, 25, UpperPanel.get(), TCHudGold);
    GoldText->SetAlign(1);
    // Stars stand at x 500, 560 and 620. They get no particle package yet because SecondPack is
    // made later, in SetupEffects, which links them.
    for (int i = 0; i < 3; ++i)
        Star[static_cast<std::size_t>(i)] =
            CreateUIStar(GetBaseDir() + "gfx/effects/smallstar.png", static_cast<float>(500 + 60 * i), 8,
                         UpperPanel.get(), nullptr);
    // The two callbacks use TimeLinePackage, which does not exist yet. They look it up when they
    // run, so SetupEffects has to finish before the first draw.
    TimeLine->SetSpecialDrawFunction([this] { Func_DrawTimeLine(); });
    LifeLine->SetSpecialDrawFunction([this] { Func_DrawLifeLine(); });
    // Slots are the mode number minus one: modes 1, 2 and 6 use slots 0, 1 and 5. The other slots
    // stay empty, and DrawCursor skips an empty one.
    const char* const cursors[6] = {"Mode_Hammer.png", "Mode_Potion.png", nullptr,
                                    nullptr,           nullptr,           "Mode_Book.png"};
    for (std::size_t i = 0; i < Cursor.size(); ++i)
        if (cursors[i]) Cursor[i] = LoadImgPath(gui + cursors[i]);
}

void TMainGame::SetupPowerUps() {
    const std::string gui = GetBaseDir() + "gfx/gui/mainGame/";
    LoadPowerUpImages();
    for (int i = 0; i < 6; ++i)
        PowerUp[static_cast<std::size_t>(i)] = CreatePowerUpObj(i, gui + "PowerUp" + std::to_string(i), 0,
                                                                static_cast<float>(106 * i), LeftPanel.get());
}

void TMainGame::SetupEffects() {
    LoadParticleImages(GetBaseDir() + "gfx/Effects/Particles/ParticlesList.txt");
    MainPack = CreateParticlePackage(4000);
    SecondPack = CreateParticlePackage(2000);
    TimeLinePackage = CreateParticlePackage(150);
    // The stars were created before this package, so they receive it only now.
    for (const UIStarRef& star : Star)
        star->Package = SecondPack.get();
    LoadBoardEffectImages();
    LoadLightningImages();
    LoadFlyObjectImages();
}

// ---- the level

void TMainGame::ForgetLevelState() {
    // Run this while the old level still exists, before Level->Free(), or the engine would be left
    // pointing at freed cells and chips. The shared query list and the hint are dropped with the
    // rest.
    if (!GameObj) return;
    TM3Game& g = *GameObj;
    g.ClearPairs();
    g.ClearTempData();
    g.overTile = g.lastOverTile = nullptr;
    g.holded = 0;
    g.chainList.clear();
    g.groupList.clear();
    g.lastOChip = nullptr;
    g.chainCHip = nullptr;
    g.lockedChar = nullptr;
    g.dropsList.clear();
    g.SettledFrames = 0;
    M3TileQueryList.clear();
    Hint.reset();
}

void TMainGame::SetData(const std::shared_ptr<TM3Level>& level) {
    // Handing in the level already held skips the teardown, so it is not freed under the screen's
    // feet; the engine is still reset and attached to it again below.
    if (Level && Level != level) {
        // The old level's flights land (coins pay, bombs blast) while its cells still exist.
        DestroyFlyObjects();
        ClearFlyObjects();
        ForgetLevelState();
        GameObj->SetLevel(nullptr);
        Level->Free();
    }
    Level = level;
    if (!GameObj) return;
    ForgetLevelState();
    GameObj->SetLevel(Level.get());
    // The middle of a 1024 by 768 screen. PrepareMonster later moves the board to its playing
    // height.
    GameObj->MoveLevelCenterToPosition(512, 384);
}

bool TMainGame::isNeedToLoadBackground() const {
    // The leading :: reaches the free function; without it the name would find this member
    // instead.
    return ::isNeedToLoadBackground(Background, LastLoadedStage, CurrProfile->CurrStageID);
}

void TMainGame::OnPrepare() {
    // Play always comes through a profile; without one there is no level to prepare.
    if (!CurrProfile) return;
    // A profile loaded without a level (a finished game) still gets an empty board.
    if (!Level) SetData(std::make_shared<TM3Level>());
    // The order matters. PrepareClearings empties the flights and captions, so it must come before
    // PrepareBegin, which creates new ones. PrepareMonster settles where the board stands, and the
    // build-up flights need that place as their goal.
    PrepareGame();
    PrepareBackground();
    PrepareClearings();
    PrepareMonster();
    PrepareStars();
    PrepareHint();
    PreparePowerUps();
    Draw();
    if (Boss) {
        MusicMonster();
    } else {
        MusicGame();
    }
    PrepareBegin();
    if (Profiles) Profiles->Save();
    ResetDelta();
}

void TMainGame::PrepareGame() {
    Mode = 0;
    EndShown = 0;
    TimeLineCurrPer = 1;
    const TProfile& profile = *CurrProfile;
    LevelText->SetText(std::to_string(profile.CurrStageID) + " - " + std::to_string(profile.CurrLevelId) +
                       " ");
    // Button i collects the level's i-th chip kind. With four kinds, buttons 4 and 5 get a null
    // chip and so never match a destroyed chip in isChipToBeCollected.
    for (std::size_t i = 0; i < PowerUp.size(); ++i)
        PowerUp[i]->SetMyChip(i < Level->availableChips.size() ? Level->availableChips[i] : nullptr);
    NextLightTime = AppMilliSecs() + 10000;
}

void TMainGame::PrepareBackground() {
    CurrProfile->CurrScreen = this;
    // Kept while the stage stays; only the five stages have one.
    ::PrepareBackground(Background, LastLoadedStage, CurrProfile->CurrStageID);
}

void TMainGame::PrepareClearings() {
    MainPack->Clear();
    SecondPack->Clear();
    BoardEffectsList.clear();
    Drops.clear();
    Bolts.clear();
    FantomsList.clear();
    ClearCaptions();
    ClearFlyObjects();
    BoltsAtEnd.clear();
}

void TMainGame::PrepareMonster() {
    // A level without a boss keeps the board centred at y 410. With a boss the board moves up to
    // 240, the boss is reset and the player starts the fight with full hit points.
    Boss = nullptr;
    CurrHitPoints = 0;
    GameObj->MoveLevelCenterToPosition(512, kBoardY);
    Boss = GetMonster(BossIdOfLevel(CurrProfile->CurrStageID, CurrProfile->CurrLevelId));
    if (!Boss) return;
    Boss->Reset();
    CurrProfile->HitPoints = CurrProfile->MaxHitPoints;
    GameObj->MoveLevelCenterToPosition(512, kBossBoardY);
}

void TMainGame::PrepareStars() {
    for (const UIStarRef& star : Star)
        star->Hide();
}

void TMainGame::PrepareHint() {
    HintTime = AppMilliSecs() + 12000;
    Hint.reset();
}

void TMainGame::PreparePowerUps() {
    for (const auto& button : PowerUp) {
        button->Prepare();
        // Each button is switched off first, whatever state the last level left it in; only the
        // test below can switch it on again.
        button->Deactivate();
        // A full charge is ready at once, but only for a power-up the town already has.
        if (button->isFull() && button->isAvailable()) button->ActivateBack();
    }
}

void TMainGame::PrepareBegin() {
    // While this state lasts, DrawPowerUps draws nothing and UsePowerUp refuses clicks.
    SetState(MG_BEGIN);
    // The flights read the cells' drawing positions as their end points, so the board is
    // calculated before any flight is made.
    GameObj->Calculate();
    FrameAlpha = dFrameA = 0;
    for (const UIImageRef& panel : {UpperPanel, LeftPanel, TimePanel, LifePanel, LowerPanel})
        panel->Disable();
    // The draw runs from 1 to 5, and default stands for 5.
    switch (plat::RandomInt(1, 5)) {
    case 1:
        Begin_One();
        break;
    case 2:
        Begin_Two();
        break;
    case 3:
        Begin_Three();
        break;
    case 4:
        Begin_Four();
        break;
    default:
        Begin_Five();
        break;
    }
    ShowBeginCaptions();
    Calculate();
}

void TMainGame::OnLeave() {
    // Arrivals first, while the cells they reach still exist; then nothing of the level is kept.
    DestroyFlyObjects();
    // Level is null after this, so SetData has to bring a level before the screen is entered
    // again; otherwise OnPrepare puts in an empty board.
    ForgetLevelState();
    if (GameObj) GameObj->SetLevel(nullptr);
    if (Level) Level->Free();
    Level.reset();
}

// ---- drawing

void TMainGame::OnDraw() {
    // The order of calls is the order of layers: backdrop and board first, then bolts, effects and
    // particles, with the boss over them. Flying objects are counted here but drawn in OnDrawEnd.
    DrawM3Game();
    UpdateFantoms();
    DrawLightnings();
    CountFlyObjects();
    DrawBoardEffects();
    DrawParticles(MainPack.get());
    UpdateDrops(Drops);
    if (Boss) Boss->Draw();
}

void TMainGame::OnDrawEnd() {
    DrawPowerUps();
    DrawFlyObjects();
    DrawLightnigsAtEnd();
    DrawParticles(SecondPack.get());
    DrawCaptions();
    // Last, so that nothing else drawn in this method covers the cursor.
    DrawCursor();
}

void TMainGame::DrawM3Game() {
    DrawBackground(Background);
    if (GameObj && Level) GameObj->draw();
    // Draw returns true once the hint is over, and the hint is then dropped.
    if (Hint && Hint->Draw()) Hint.reset();
}

void TMainGame::DrawLightnings() {
    // A bolt whose draw returns true is finished and is erased. The index stays put then, because
    // the next bolt slides into the same slot: after erasing slot 2, the old slot 3 is drawn as
    // slot 2. Stepping on would skip it for a frame.
    for (std::size_t i = 0; i < Bolts.size();) {
        if (Bolts[i]->draw()) {
            Bolts.erase(Bolts.begin() + static_cast<std::ptrdiff_t>(i));
            std::printf("1\n");
        } else {
            ++i;
        }
    }
}

void TMainGame::DrawLightnigsAtEnd() {
    for (std::size_t i = 0; i < BoltsAtEnd.size();)
        if (BoltsAtEnd[i]->draw()) {
            BoltsAtEnd.erase(BoltsAtEnd.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
}

void TMainGame::DrawPowerUps() {
    // In a boss fight the buttons are drawn only if PowerUpsAvailableDuringFight allows it.
    if (State == MG_BEGIN || (Boss && !PowerUpsAvailableDuringFight)) return;
    for (const auto& button : PowerUp)
        button->OnDrawOutside();
}

void TMainGame::DrawCursor() {
    // Only the target modes carry a cursor. Mode 5, the shuffle, has none, and mode 0 must not get
    // past here, since the index below would be -1.
    if (Mode != 1 && Mode != 2 && Mode != 6) return;
    const ImgRef& cursor = Cursor[static_cast<std::size_t>(Mode - 1)];
    if (!cursor) return;
    plat::ResetPen();
    DrawImg(*cursor, Mouse.x, Mouse.y);
}

void TMainGame::Func_DrawTimeLine() {
    // One package serves both the time bar and the life bar, so its origin is moved to the bar
    // being drawn just before drawing.
    TimeLinePackage->Ax = TimeLine->x;
    TimeLinePackage->Ay = TimeLine->y;
    DrawParticles(TimeLinePackage.get());
}

void TMainGame::Func_DrawLifeLine() {
    TimeLinePackage->Ax = LifeLine->x;
    TimeLinePackage->Ay = LifeLine->y;
    DrawParticles(TimeLinePackage.get());
}
