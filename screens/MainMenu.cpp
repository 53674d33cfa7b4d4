/*
 * Builds the main menu once, refreshes it at each entry and turns button presses into actions.
 * CurrTown is the town drawn behind the menu: the current profile's own, or a fresh one while
 * there is no profile, in which case every update asks the profiles screen to settle the matter.
 * Interface polls the buttons, clears them and hands control to the game flow, another screen or
 * the exit question. CreateMainMenuScreen owns the single instance and installs the hook through
 * which other code refreshes the greeting and the town.
 */
#include "screens/MainMenu.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/shell/Boot.h"
#include "App/shell/Crosser.h"
#include "App/shell/MenuHooks.h"
#include "App/sound/SoundCues.h"
#include "App/text/TextStyles.h"
#include "screens/Options.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"
#include "screens/Scores.h"
#include "screens/TownDrawStandIn.h"
#include "screens/YesOrNo.h"

#include <memory>
#include <string>

TMainMenu* MainMenuScreen = nullptr;

namespace {

constexpr int kSharp = plat::ImageFiltered | plat::ImageMipMapped;

} // namespace

void TMainMenu::OnSetup() {
    // The player panel must exist before SetupMenu, which hangs the Options and High Scores
    // buttons on it.
    SetupPlayerPanel();
    SetupMenu();
    TVarnLogo::Setup();
    SetupTownDrawStandIn();
    // Last: the first change needs the iris.
    if (Crosser) Crosser->Setup();
}

void TMainMenu::SetupPlayerPanel() {
    PlayerPanel = CreateUIImage(GetBaseDir() + "gfx/gui/MainMenu/WelcomePanel.png",
                                static_cast<float>(PlayerX), static_cast<float>(PlayerY), this, kSharp);
    ProfileText =
        CreateUIText(GetTxt(5), 126, 36, 690, 32, PlayerPanel.get(), TCPlayerPanel, NewRGB(255, 255, 255));
    ProfileText->SetAlign(1);
    ButtonChange = CreateUITextButton(GetTxt(2), 310, 70, 330, 32, PlayerPanel.get(), TCButtonStates24);
}

void TMainMenu::SetupMenu() {
    ButtonsPanel = CreateUIImage(GetBaseDir() + "gfx/GUI/mainmenu/menupanel.png", static_cast<float>(MenuX),
                                 static_cast<float>(MenuY), this, kSharp);
    ButtonPlay = CreateUILightButton(ReplacePathMacros("[BDIR]local/[LANG]/gfx/mainmenu/playbutton.png"), 68,
                                     112, ButtonsPanel.get(), 0.5f);
    ButtonOptions =
        CreateUILightButton(ReplacePathMacros("[BDIR]local/[LANG]/gfx/mainmenu/OptionsButton.png"), 130, 68,
                            PlayerPanel.get(), 0.3f);
    ButtonScores =
        CreateUILightButton(ReplacePathMacros("[BDIR]local/[LANG]/gfx/mainmenu/HighScoresButton.png"), 684,
                            68, PlayerPanel.get(), 0.3f);
    ButtonQuit = CreateUILightButton(GetBaseDir() + "gfx/GUI/mainmenu/Exit.png", 1124, 14, this, 0.5f);
    // The ring over the exit button.
    CreateUIImage(GetBaseDir() + "gfx/gui/MainMenu/Cover.png", 1113, 0, this);
}

void TMainMenu::OnPrepare() {
    // Without a profile a new town is made and prepared at each entry. A profile's town is only
    // picked up here; PrepareMenuTown prepares it.
    if (!CurrProfile) {
        CurrTown = CreateTown();
        CurrTown->Prepare();
    } else {
        UpdateProfileData();
    }
    // The logo's time is set one second ahead.
    Logo.Time = AppMilliSecs() + 1000;
    MusicMenu();
    if (CurrTown) {
        CurrTown->PrepareSky();
        CurrTown->PrepareKronos();
    }
    // Comes last, so the time spent preparing does not count as one long first frame.
    ResetDelta();
}

void TMainMenu::UpdateProfileData() {
    if (!CurrProfile) return;
    // A space is put before the name but none after it, so text 4 must bring its own if it needs
    // one.
    ProfileText->SetText(GetTxt(3) + " " + CurrProfile->Name + GetTxt(4));
    // The town is made on first need and kept in the profile, so later entries find the same one
    // again.
    if (!CurrProfile->Town) CurrProfile->Town = CreateTown();
    CurrTown = CurrProfile->Town;
}

void TMainMenu::OnUpdate() {
    if (!CurrProfile && Profiles) Profiles->CheckProfileAtMenu(CurrTown);
}

void TMainMenu::OnDraw() {
    if (CurrTown) DrawTownStandIn(*CurrTown);
    Logo.Draw();
}

void TMainMenu::Play() {
    if (!CurrProfile) return;
    // A profile with a game to go on with continues it; any other is taken to the start of a new
    // one. Without a profile the press does nothing.
    if (CurrProfile->isAbleToContinue())
        CurrProfile->FLOW_ContinueGame();
    else
        CurrProfile->FLOW_PrepareToStartNew();
}

void TMainMenu::Exit_YES() {
    // Saving must come first, as nothing after ExitProgram can be counted on to run.
    SaveAllOnExit();
    ExitProgram(0);
}

void TMainMenu::Interface() {
    // At most one button acts per call, with Play tested first. The presses are cleared before the
    // action, so none is left to fire again when the menu returns.
    if (ButtonPlay->isPressed) {
        ClearButtons();
        Play();
    } else if (ButtonOptions->isPressed) {
        ClearButtons();
        if (Options) Options->GoShow();
    } else if (ButtonScores->isPressed) {
        ClearButtons();
        if (Scores) Scores->GoShow();
    } else if (ButtonChange->isPressed) {
        ClearButtons();
        if (Profiles) Profiles->GoShow();
    } else if (ButtonQuit->isPressed) {
        ClearButtons();
        AskYesNo(GetTxt(1), Exit_YES, Exit_NO);
    }
}

void CreateMainMenuScreen() {
    static std::unique_ptr<TMainMenu> screen;
    // A second call replaces the screen and destroys the earlier one, so both raw pointers below
    // must be set anew each time.
    screen = std::make_unique<TMainMenu>();
    screen->Init(2, "MainMenu", true);
    MainMenuScreen = screen.get();
    MainMenu = screen.get();
    // The hook captures nothing and reads MainMenuScreen when called, so it follows a replaced
    // screen.
    MainMenuUpdateProfileData = [] {
        if (MainMenuScreen) MainMenuScreen->UpdateProfileData();
    };
}

void PrepareMenuTown() {
    if (MainMenuScreen && MainMenuScreen->CurrTown) MainMenuScreen->CurrTown->Prepare();
}
