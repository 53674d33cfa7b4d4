// The options popup over the booted main menu: the volume steps and switches change the
// settings at once, the screen switch reopens the window, OK writes them, and the credits leave
// them unwritten and come back to the menu with the popup still open.
#include "tests/screens/MenuGame.h"

#include "platform/Window.h"

#include <gtest/gtest.h>

namespace {

using qvtest::MenuGame;

class OptionsGame : public MenuGame {
protected:
    void SetUp() override {
        MenuGame::SetUp();
        Boot();
        Frames(2);
        Click(*MainMenuScreen->ButtonOptions);
        UntilShown(*Options);
    }
    // The twin that shows now, which a click flips.
    static TGameUI& Shown(const TOptions::Switch& twins) {
        return twins[0]->isEnabled ? *twins[0] : *twins[1];
    }
};

TEST_F(OptionsGame, VolumeStepsAreTenthsKeptWithinZeroAndOne) {
    const std::string before = userFile("Data/Settings.txt");
    ASSERT_FLOAT_EQ(Settings.SoundVolume, 0.7f);
    for (int i = 0; i < 3; ++i)
        Click(*Options->ButtonMinusSFX);
    EXPECT_NEAR(Settings.SoundVolume, 0.4f, 1e-6);
    for (int i = 0; i < 8; ++i)
        Click(*Options->ButtonMinusSFX);
    EXPECT_EQ(Settings.SoundVolume, 0.0f); // exactly: an effect at 0 is never started
    for (int i = 0; i < 3; ++i)
        Click(*Options->ButtonPlusMusic);
    EXPECT_EQ(Settings.MusicVolume, 1.0f);
    Click(*Options->ButtonPlusMusic);
    EXPECT_EQ(Settings.MusicVolume, 1.0f);
    // The filled bars follow.
    Frame();
    EXPECT_EQ(Options->BarImage[0]->RectW, 0);
    EXPECT_EQ(Options->BarImage[1]->RectW, static_cast<float>(Options->BarImage[1]->w));
    // Nothing is written before OK.
    EXPECT_EQ(userFile("Data/Settings.txt"), before);
}

TEST_F(OptionsGame, EachSwitchFlipsOnceAClickAndShowsItsValue) {
    const struct {
        const char* name;
        TOptions::Switch TOptions::*twins;
        int TSettings::*value;
    } switches[] = {
        {"music", &TOptions::ButtonMusic, &TSettings::MusicOn},
        {"effects", &TOptions::ButtonSFX, &TSettings::SoundOn},
        {"tutorial", &TOptions::ButtonTutorial, &TSettings::TutorialOn},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        const TOptions::Switch& twins = Options->*s.twins;
        ASSERT_EQ(Settings.*s.value, 1);
        EXPECT_TRUE(twins[1]->isEnabled);
        EXPECT_FALSE(twins[0]->isEnabled);
        Click(Shown(twins));
        EXPECT_EQ(Settings.*s.value, 0);
        EXPECT_TRUE(twins[0]->isEnabled);
        EXPECT_FALSE(twins[1]->isEnabled);
        Click(Shown(twins));
        EXPECT_EQ(Settings.*s.value, 1);
        Click(Shown(twins));
        EXPECT_EQ(Settings.*s.value, 0);
    }
}

TEST_F(OptionsGame, TheScreenSwitchReopensTheWindowAtOnce) {
    ASSERT_FALSE(plat::IsFullScreen());
    Click(Shown(Options->ButtonFullScreen));
    EXPECT_EQ(Settings.FullScreen, 1);
    EXPECT_TRUE(plat::IsFullScreen());
    Frame();
    EXPECT_TRUE(Options->ButtonFullScreen[1]->isEnabled);
    // Back, as a second click does (the full screen places the switch elsewhere in pixels).
    Options->SwitchScreen();
    EXPECT_EQ(Settings.FullScreen, 0);
    EXPECT_FALSE(plat::IsFullScreen());
    EXPECT_FLOAT_EQ(plat::OutputPixels().x, 1366);
    Frame();
    EXPECT_TRUE(Options->ButtonFullScreen[0]->isEnabled);
}

TEST_F(OptionsGame, OkWritesTheSixSettingsAndCloses) {
    Click(*Options->ButtonMinusSFX);
    Click(Shown(Options->ButtonMusic));
    Click(Shown(Options->ButtonTutorial));
    Click(*Options->ButtonOk);
    EXPECT_EQ(userFile("Data/Settings.txt"), "SoundVolume = 0.599999964\n"
                                             "MusicVolume = 0.699999988\n"
                                             "FullScreen = 0\n"
                                             "MusicOn = 0\n"
                                             "SoundOn = 1\n"
                                             "TutorialOn = 0\n");
    UntilHidden(*Options);
}

TEST_F(OptionsGame, TheCreditsWriteNothingAndReturnToTheMenuWithThePopUpOpen) {
    const std::string before = userFile("Data/Settings.txt");
    Click(*Options->ButtonPlusSFX);
    Click(*Options->ButtonCredits);
    UntilCurrent(Credits);
    EXPECT_EQ(Credits->ScreenToGo, MainMenu);
    EXPECT_TRUE(IsShown(*Options)); // still open over the menu beneath
    Frames(30);
    qvtest::PushPress(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    UntilCurrent(MainMenu);
    EXPECT_TRUE(IsShown(*Options));
    EXPECT_EQ(Options->PopUpStatus, 2);
    EXPECT_EQ(userFile("Data/Settings.txt"), before);
    EXPECT_FLOAT_EQ(Settings.SoundVolume, 0.8f); // kept in memory for a later OK
}

} // namespace
