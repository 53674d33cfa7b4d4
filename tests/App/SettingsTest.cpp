#include "App/config/Settings.h"
#include "App/config/UserFolder.h"

#include "tests/App/DefaultSettings.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A per-user data root under a temporary folder, two levels of it still missing.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", (dir / "xdg/share").c_str(), 1);
        Settings = TSettings{};
        SetupUserFolder();
    }
    std::string settingsFile() const { return dir / "xdg/share/Quorvane II/Data/Settings.txt"; }
    qvtest::TempDir dir;
};

TEST_F(SettingsTest, TheUserFolderIsMadeWithItsMissingParents) {
    EXPECT_EQ(UserDir, dir / "xdg/share/Quorvane II/");
    EXPECT_TRUE(fs::is_directory(UserDir + "Data"));
    EXPECT_TRUE(fs::is_directory(UserDir + "Profiles"));
    // A second start leaves what is there.
    dir.write("xdg/share/Quorvane II/Profiles/keep.txt", "x");
    SetupUserFolder();
    EXPECT_EQ(qvtest::ReadAll(UserDir + "Profiles/keep.txt"), "x");
}

TEST_F(SettingsTest, AFirstStartWritesTheDefaults) {
    Settings.SoundVolume = 0.1f; // replaced by what the new file holds
    Settings.FullScreen = 0;
    Settings = TSettings{};
    Settings.Load();
    EXPECT_EQ(qvtest::ReadAll(settingsFile()), qvtest::kDefaultSettingsFile);
    EXPECT_FLOAT_EQ(Settings.SoundVolume, 0.7f);
    EXPECT_FLOAT_EQ(Settings.MusicVolume, 0.7f);
    EXPECT_EQ(Settings.FullScreen, 1);
    EXPECT_EQ(Settings.MusicOn, 1);
    EXPECT_EQ(Settings.SoundOn, 1);
    EXPECT_EQ(Settings.TutorialOn, 1);
}

TEST_F(SettingsTest, ChangedValuesAreSavedInTheirFixedForm) {
    Settings.SoundVolume = 0.25f;
    Settings.MusicVolume = 1.0f;
    Settings.FullScreen = 0;
    Settings.MusicOn = 0;
    Settings.SoundOn = 1;
    Settings.TutorialOn = 0;
    Settings.Save();
    EXPECT_EQ(qvtest::ReadAll(settingsFile()), "SoundVolume = 0.250000000\n"
                                               "MusicVolume = 1.00000000\n"
                                               "FullScreen = 0\n"
                                               "MusicOn = 0\n"
                                               "SoundOn = 1\n"
                                               "TutorialOn = 0\n");
    // Replaced in one step: nothing else is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(UserDir + "Data"))
        ++files;
    EXPECT_EQ(files, 1);
}

// A file that lacks an entry, or holds a word where a number belongs, keeps that entry's first
// start value; numbers it does hold are taken, zeros included.
TEST_F(SettingsTest, EntriesAreReadWithoutCaseAndWhatTheFileCannotGiveKeepsItsDefault) {
    const struct {
        const char* text;
        float sound, music;
        int fullScreen, musicOn, soundOn, tutorialOn;
    } cases[] = {
        {"soundvolume = 0.3\n", 0.3f, 0.7f, 1, 1, 1, 1},
        {"SOUNDVOLUME = 0.5\nFullscreen = 1.9\nmusicon = 0\n", 0.5f, 0.7f, 1, 0, 1, 1},
        {"SoundVolume = 0,5\nMusicVolume = 1\nFullScreen = 7\n", 0, 1, 7, 1, 1, 1},
        {"MusicVolume = 0\nSoundVolume = 0.0\nMusicOn = 0\nSoundOn = 0\nTutorialOn = 0\nFullScreen = 0\n", 0,
         0, 0, 0, 0, 0},
        // Entries inside a block are not the top level's.
        {"Options{\n\tSoundOn = 0\n}\nTutorialOn = 0\n", 0.7f, 0.7f, 1, 1, 1, 0},
        {"SoundVolume = loud\nMusicVolume =\nMusicOn = off\nSoundOn = \"\"\nTutorialOn = yes\n", 0.7f, 0.7f,
         1, 1, 1, 1},
        {"", 0.7f, 0.7f, 1, 1, 1, 1},
        {"\x01\x02 {{ = ; , }\xff\xfe", 0.7f, 0.7f, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        dir.write("xdg/share/Quorvane II/Data/Settings.txt", c.text);
        Settings = TSettings{};
        Settings.SoundVolume = Settings.MusicVolume = 0.2f; // replaced by what the file gives
        Settings.FullScreen = Settings.MusicOn = Settings.SoundOn = Settings.TutorialOn = 5;
        Settings.Load();
        EXPECT_FLOAT_EQ(Settings.SoundVolume, c.sound);
        EXPECT_FLOAT_EQ(Settings.MusicVolume, c.music);
        EXPECT_EQ(Settings.FullScreen, c.fullScreen);
        EXPECT_EQ(Settings.MusicOn, c.musicOn);
        EXPECT_EQ(Settings.SoundOn, c.soundOn);
        EXPECT_EQ(Settings.TutorialOn, c.tutorialOn);
    }
    // Saved again, only the six entries remain, the missing ones at their defaults.
    dir.write("xdg/share/Quorvane II/Data/Settings.txt", "soundvolume = 0.3\nOther = 4\n");
    Settings.Load();
    Settings.Save();
    EXPECT_EQ(qvtest::ReadAll(settingsFile()), "SoundVolume = 0.300000012\n"
                                               "MusicVolume = 0.699999988\n"
                                               "FullScreen = 1\n"
                                               "MusicOn = 1\n"
                                               "SoundOn = 1\n"
                                               "TutorialOn = 1\n");
    // An empty file written back is the first start's file.
    dir.write("xdg/share/Quorvane II/Data/Settings.txt", "");
    Settings.Load();
    Settings.Save();
    EXPECT_EQ(qvtest::ReadAll(settingsFile()), qvtest::kDefaultSettingsFile);
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileEndsTheProgram) {
    fs::create_directories(settingsFile());
    EXPECT_EXIT(Settings.Load(), ::testing::ExitedWithCode(255), "Error reading from stream");
}

} // namespace
