// The real game binary, started headless in a folder of its own.
#include "tests/App/DefaultSettings.h"
#include "tests/App/GameProcess.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using qvtest::GameFolder;
using qvtest::GameProcess;
namespace fs = std::filesystem;

TEST(BootProcess, ACloseRequestSavesTheSettingsAndEndsWithZero) {
    const GameFolder folder;
    GameProcess game(folder);
    // The signal must wait until the game is up; sent earlier, it could end the process before
    // anything turns it into a close request.
    ASSERT_TRUE(game.waitForBoot()) << game.err();
    game.signal(SIGTERM); // SDL turns it into a close request
    EXPECT_EQ(game.wait(), 0) << game.err();
    EXPECT_TRUE(fs::is_directory(folder.userDir() + "Data"));
    EXPECT_TRUE(fs::is_directory(folder.userDir() + "Profiles"));
    // The folder starts without settings, so this text comes entirely from the built-in values,
    // written on the way out.
    EXPECT_EQ(qvtest::ReadAll(folder.userDir() + "Data/Settings.txt"), qvtest::kDefaultSettingsFile);
    EXPECT_EQ(game.err(), "");
}

TEST(BootProcess, ASecondStartReadsTheSettingsBackAndRewritesThemFromItsValues) {
    const GameFolder folder;
    // The lower-case name must still be matched, and Junk must vanish, because the file is written
    // anew from the game's values and not edited in place. 0.3 returns as 0.300000012, the nearest
    // float in nine digits.
    folder.dir().write("home/share/Quorvane II/Data/Settings.txt", "soundvolume = 0.3\nJunk = 5\n");
    GameProcess game(folder);
    ASSERT_TRUE(game.waitForBoot()) << game.err();
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.err();
    // What the file does not give keeps its first-start value.
    EXPECT_EQ(qvtest::ReadAll(folder.userDir() + "Data/Settings.txt"), "SoundVolume = 0.300000012\n"
                                                                       "MusicVolume = 0.699999988\n"
                                                                       "FullScreen = 1\n"
                                                                       "MusicOn = 1\n"
                                                                       "SoundOn = 1\n"
                                                                       "TutorialOn = 1\n");
}

TEST(BootProcess, AMissingRequiredFileEndsWithTheReadError) {
    // Each spoil step changes a complete folder before the game starts, so that exactly one thing
    // is wrong in each run.
    const struct {
        const char* name;
        std::function<void(const GameFolder&)> spoil;
    } cases[] = {
        {"Local.txt", [](const GameFolder& f) { fs::remove(f.game("Local.txt")); }},
        {"unknown language", [](const GameFolder& f) { f.dir().write("Game/Local.txt", "fr\n"); }},
        {"two words of language", [](const GameFolder& f) { f.dir().write("Game/Local.txt", "en\nde\n"); }},
        {"appname.txt", [](const GameFolder& f) { fs::remove(f.game("Local/en/appname.txt")); }},
        {"Pause.txt", [](const GameFolder& f) { fs::remove(f.game("Local/en/Txt/Pause.txt")); }},
        {"LoadingText.txt", [](const GameFolder& f) { fs::remove(f.game("Local/en/Txt/LoadingText.txt")); }},
        {"GlobalVars.txt", [](const GameFolder& f) { fs::remove(f.game("Data/GlobalVars.txt")); }},
        {"settings file is a folder",
         [](const GameFolder& f) {
             // The path exists here but is a folder, which must count as a read error and not as a
             // first start without settings.
             fs::create_directories(f.dataHome() + "/Quorvane II/Data/Settings.txt");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameFolder folder;
        c.spoil(folder);
        GameProcess game(folder);
        // There is no wait for boot, since the process has to end by itself, with the same code
        // and text as a failed block file load.
        EXPECT_EQ(game.wait(), 255);
        EXPECT_EQ(game.err(), "Error reading from stream\n");
    }
}

TEST(BootProcess, AMissingFontFallsBackToTheBuiltInOne) {
    const GameFolder folder;
    fs::remove(folder.game("Gfx/font.ttf"));
    GameProcess game(folder);
    ASSERT_TRUE(game.waitForBoot()) << game.err();
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.err();
}

TEST(BootProcess, ACopyBeyondTheInstanceLimitShowsTheMessageAndEndsWithZero) {
    // The process id keeps the name apart from that of other test runs on the same machine, whose
    // copies could otherwise count towards the limit.
    const GameFolder folder("qv-limit-" + std::to_string(::getpid()));
    // The number is how many copies may run besides the first: 0 allows one and 1 allows two. The
    // blanks around it must not matter.
    folder.dir().write("Game/Instances.txt", " 0 \n");
    GameProcess first(folder, "first");
    // The first copy has to be up before the second starts, or it would be open which of the two
    // is turned away.
    ASSERT_TRUE(first.waitForBoot()) << first.err();
    GameProcess second(folder, "second");
    EXPECT_EQ(second.wait(), 0);
    EXPECT_NE(second.err().find("One instance of program is allready running!"), std::string::npos)
        << second.err();
    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(), 0) << first.err();
}

TEST(BootProcess, CopiesWithinTheLimitRun) {
    const GameFolder folder("qv-within-" + std::to_string(::getpid()));
    folder.dir().write("Game/Instances.txt", "1");
    GameProcess first(folder, "first");
    ASSERT_TRUE(first.waitForBoot()) << first.err();
    GameProcess second(folder, "second");
    // The second copy comes up and stays until asked to close.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // A copy that is turned away also runs for a moment, so checking without the pause could pass
    // by mistake.
    EXPECT_TRUE(second.running()) << second.err();
    second.signal(SIGTERM);
    first.signal(SIGTERM);
    EXPECT_EQ(second.wait(), 0) << second.err();
    EXPECT_EQ(first.wait(), 0) << first.err();
}

} // namespace
