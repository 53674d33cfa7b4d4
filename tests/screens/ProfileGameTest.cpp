// The real program, started headless with a damaged profile folder, then closed.
#include "tests/App/GameProcess.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using qvtest::GameFolder;
using qvtest::GameProcess;

// Runs the built program as a separate process on a prepared user folder and checks its exit code,
// its output and the files it leaves behind. Golden, NewProfileFile and Coded produce both the
// input files and the expected results. The folder has to be complete before GameProcess is
// created, because that starts the game. Count is used on the output, first to see when the start
// is done and then to check the messages.
std::string Golden(const std::string& name) {
    return qvtest::ReadAll(std::string(QV_SOURCE_DIR) + "/tests/screens/golden/" + name);
}

// A new profile's file under another name (its own Name entry is never read).
std::string NewProfileFile(const std::string& name) {
    std::string text = Golden("65-78-78.txt");
    // Only the first "ANN" is replaced. If the golden file had none, replace would throw, and the
    // test would fail instead of using an unchanged text.
    text.replace(text.find("ANN"), 3, name);
    return text;
}

// ASCII names only.
std::string Coded(const char* name) {
    std::string coded;
    for (const char* c = name; *c; ++c)
        coded += (coded.empty() ? "" : "-") + std::to_string(static_cast<int>(*c));
    return coded;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character after each hit, so overlapping matches would be counted
    // too.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(ProfileGame, TheGameStartsWithThreeGoodProfilesBesideADamagedACutOffAndAMissingFile) {
    const GameFolder folder;
    const std::string profiles = folder.userDir() + "Profiles/";
    const std::string rel = "home/share/Quorvane II/Profiles/";
    std::string list = "CurrProfile = \"66-79-66\"\n";
    for (const char* name : {"ANN", "BOB", "CAT", "DAN", "EVE", "FAY"}) {
        const std::string coded = Coded(name);
        list += std::string("Profile{\n\tName = \"") + name + "\"\n\tId = \"" + coded + "\"\n}\n";
        folder.dir().write(rel + coded + ".txt", NewProfileFile(name));
    }
    folder.dir().write(rel + "Profiles.txt", list);
    folder.dir().write(rel + "68-65-78.txt", "\x01\x02 not a profile {{{");
    const std::string eve = NewProfileFile("EVE");
    // The first 120 bytes stand for a file whose writing broke off.
    folder.dir().write(rel + "69-86-69.txt", eve.substr(0, 120));
    // FAY's file was written by the loop above, so after this the list names a profile that has no
    // file.
    fs::remove(profiles + "70-65-89.txt");

    GameProcess game(folder);
    // The signal may only be sent once all three LOADING texts are out, so that the request meets
    // a game that has finished its start.
    ASSERT_TRUE(game.waitUntil([&] { return Count(game.out(), "LOADING") == 3; }))
        << game.out() << game.err();
    game.signal(SIGTERM); // a close request: every profile is saved on the way out
    EXPECT_EQ(game.wait(), 0) << game.err();

    const std::string out = game.out();
    EXPECT_EQ(Count(out, "Profile skipped: "), 3) << out;
    // The missing file's line ends right after the path, since there was nothing to set aside.
    EXPECT_NE(out.find("Profile skipped: Profiles/70-65-89.txt\n"), std::string::npos) << out;
    EXPECT_EQ(qvtest::ReadAll(profiles + "68-65-78.damaged.txt"), "\x01\x02 not a profile {{{");
    EXPECT_EQ(qvtest::ReadAll(profiles + "69-86-69.damaged.txt"), eve.substr(0, 120));
    // The save on exit lists only the three profiles that loaded, and BOB is still the current
    // one.
    EXPECT_EQ(qvtest::ReadAll(profiles + "Profiles.txt"),
              "CurrProfile = \"66-79-66\"\n"
              "Profile{\n\tName = \"ANN\"\n\tId = \"65-78-78\"\n}\n"
              "Profile{\n\tName = \"BOB\"\n\tId = \"66-79-66\"\n}\n"
              "Profile{\n\tName = \"CAT\"\n\tId = \"67-65-84\"\n}\n");
    // A load and a save without play must leave the good files byte for byte as they were.
    for (const char* name : {"ANN", "BOB", "CAT"})
        EXPECT_EQ(qvtest::ReadAll(profiles + Coded(name) + ".txt"), NewProfileFile(name)) << name;
}

TEST(ProfileGame, AListThatIsAFolderEndsTheStartWithTheReadError) {
    const GameFolder folder;
    // A folder at the path of the list exists but cannot be read as a file. That ends the start,
    // unlike a bad profile file, which costs one profile.
    fs::create_directories(folder.userDir() + "Profiles/Profiles.txt");
    GameProcess game(folder);
    EXPECT_EQ(game.wait(), 255);
    EXPECT_NE(game.err().find("Error reading from stream"), std::string::npos) << game.err();
    EXPECT_TRUE(fs::is_directory(folder.userDir() + "Profiles/Profiles.txt"));
}

} // namespace
