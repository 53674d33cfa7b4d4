// Every file the build ships in Game/, read back with the game's own readers.
#include "App/base/Convert.h"
#include "App/config/RegVars.h"
#include "App/config/Tunables.h"
#include "App/formats/IniFile.h"
#include "platform/Draw.h"
#include "platform/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

// The tests read the shipped data in place, without a copy, so they must not write to it. Standing
// in the parent folder lets them use the same "Game/..." paths as the game.
class DataLint : public ::testing::Test {
protected:
    void SetUp() override {
        saved = fs::current_path();
        fs::current_path(fs::path(QV_GAME_DIR).parent_path());
    }
    void TearDown() override { fs::current_path(saved); }
    fs::path saved;
};

// Names are compared within one folder only: Font.ttf and font.ttf clash side by side but not in
// different folders. The readers look files up without regard to case, so such a pair would be
// ambiguous.
TEST_F(DataLint, NoTwoNamesDifferOnlyInCase) {
    std::map<std::string, std::set<std::string>> seen; // folder -> lower-cased names
    for (const auto& entry : fs::recursive_directory_iterator("Game")) {
        const std::string folder = entry.path().parent_path().string();
        EXPECT_TRUE(seen[folder].insert(LowerCase(entry.path().filename().string())).second)
            << entry.path() << " clashes with another spelling";
    }
}

TEST_F(DataLint, TextFilesAreLatin1WithPlainLineEnds) {
    for (const auto& entry : fs::recursive_directory_iterator("Game")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".txt" && ext != ".avo")) continue;
        std::string bytes;
        // Stops at an unreadable file, as checking its empty content would prove nothing.
        ASSERT_TRUE(plat::ReadBytes(entry.path().string(), bytes)) << entry.path();
        EXPECT_EQ(bytes.find('\r'), std::string::npos) << entry.path();
        // The byte is taken as unsigned so that Latin-1 letters above 127 pass; as signed values
        // they would be negative and fail.
        for (const unsigned char c : bytes)
            EXPECT_TRUE(c >= 32 || c == '\n' || c == '\t') << entry.path();
    }
}

TEST_F(DataLint, TheBootFilesHoldWhatTheBootNeeds) {
    const std::string lang = Trim(plat::ReadText("Game/Local.txt"));
    EXPECT_EQ(lang, "en");
    // Taken as read: a newline at its end would join the window's title.
    EXPECT_EQ(plat::ReadText("Game/local/" + lang + "/appname.txt"), "Quorvane II");
    // A line end after the text is allowed because the boot trims it, but one inside would break
    // the single line.
    for (const char* name : {"Pause.txt", "LoadingText.txt"}) {
        const std::string text = plat::ReadText("Game/Local/" + lang + "/Txt/" + name);
        EXPECT_FALSE(Trim(text).empty()) << name;
        EXPECT_EQ(Trim(text).find('\n'), std::string::npos) << name << " is one line";
    }
}

TEST_F(DataLint, FontsLoad) {
    for (const char* path : {"Game/Gfx/font.ttf", "Game/gfx/font2.ttf"})
        EXPECT_NE(plat::LoadFont(path, 32), nullptr) << path;
}

TEST_F(DataLint, TheTunablesFileNamesEveryTunableOnceAndNothingElse) {
    // Tunables left by another test would spoil the final count, so the registry holds just what
    // RegisterTunables adds.
    RegisteredVars.clear();
    RegisterTunables();
    std::set<std::string> keys;
    for (const TIniBlock& block : LoadIni("Game/Data/GlobalVars.txt")) {
        for (const TIniParam& param : block.params) {
            // An unknown name gives null. The casts below accept that and fall through to the last
            // branch, so the loop goes on to report further names.
            TRegVar* const var = FindRegVar(param.id);
            EXPECT_NE(var, nullptr) << param.id << " names no tunable";
            EXPECT_TRUE(keys.insert(param.id).second) << param.id << " twice";
            // The check follows the variable's type. Whole numbers must survive reading and
            // writing back unchanged, which rejects "1.5" or "05"; reals may hold only digits, a
            // point and a minus.
            if (dynamic_cast<TRegVarBool*>(var))
                EXPECT_TRUE(param.data == "TRUE" || param.data == "FALSE") << param.id << " = " << param.data;
            else if (dynamic_cast<TRegVarInt*>(var))
                EXPECT_EQ(IntToStr(param.GetInt()), param.data) << param.id;
            else
                EXPECT_EQ(Trim(param.data).find_first_not_of("0123456789.-"), std::string::npos) << param.id;
        }
    }
    // Each key is unique and names a registered tunable, so equal counts mean that none is missing
    // from the file.
    EXPECT_EQ(keys.size(), RegisteredVars.size());
    RegisteredVars.clear();
}

} // namespace
