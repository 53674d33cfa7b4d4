// The screen layouts and screen texts the build ships, read the way the screens read them.
#include "App/base/Convert.h"
#include "App/formats/BlockFile.h"
#include "App/formats/TextFile.h"
#include "platform/Draw.h"
#include "platform/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layouts name their files from the folder above Game, so each test runs with that as the
// current folder.
class LayoutLint : public ::testing::Test {
protected:
    void SetUp() override {
        saved = fs::current_path();
        fs::current_path(fs::path(QV_GAME_DIR).parent_path());
    }
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { fs::current_path(saved); }

    // Game/Local/<language>/Data/<screen>/Objects.txt, any spelling.
    static std::vector<fs::path> Layouts() {
        std::vector<fs::path> out;
        // Names are compared in lower case, so any spelling is found on a file system that tells
        // case apart.
        for (const auto& entry : fs::recursive_directory_iterator("Game"))
            if (entry.is_regular_file() && LowerCase(entry.path().filename().string()) == "objects.txt")
                out.push_back(entry.path());
        return out;
    }
    fs::path saved;
};

int Values(const BlockPtr& entry) {
    return static_cast<int>(entry->Value.size());
}

// Checks the objects inside a block, then calls itself for each of them, so nesting may go to any
// depth. The name path in where grows on the way down to tell which object failed. texts may be
// null for a screen without a text file.
void LintBlock(const BlockPtr& block, const TTxtFile* texts, const std::string& where) {
    static const std::set<std::string> kinds = {"OBJECT", "IMAGE", "LIGHTBUTTON", "TEXT", "TEXTBUTTON"};
    for (const BlockPtr& child : GetAllSubBlocks(block)) {
        const std::string kind = UpperCase(child->name);
        const std::string at = where + "/" + child->name;
        // Any other kind would be skipped with everything inside it.
        EXPECT_TRUE(kinds.count(kind)) << at << " is no kind of object";
        for (const BlockPtr& entry : GetEntries(child, "")) {
            const std::string name = UpperCase(entry->name);
            if (name == "SCALE" || name == "XY") {
                EXPECT_EQ(Values(entry), 2) << at << " " << entry->name;
            }
            if (name == "RGB") {
                EXPECT_EQ(Values(entry), 3) << at;
            }
            if (name == "URL" && kind == "IMAGE") {
                const std::string url = entry->GetString(0);
                EXPECT_EQ(url.find('|'), std::string::npos) << at << ": a plain picture, not an atlas part";
                // The picture is really loaded, so a file that exists but cannot be read fails
                // too.
                EXPECT_NE(plat::LoadImage(url), nullptr) << at << ": " << url;
            }
            if (name == "LINE" && kind == "TEXT") {
                const std::string value = entry->GetString(0);
                const int n = StrToInt(value);
                // StrToInt gives 0 for ordinary text, so 0 means the value is no line number.
                if (n == 0) continue; // the text itself
                // A text that only begins like a number would be read as a line number.
                EXPECT_EQ(IntToStr(n), Trim(value)) << at;
                // On failure this leaves only the current call, so the remaining objects of this
                // block are skipped while the calling levels go on.
                ASSERT_NE(texts, nullptr) << at << " takes a line of a screen without a text file";
                // Line numbers count from 1, so the last valid one equals Lines().
                EXPECT_TRUE(n >= 1 && n <= texts->Lines()) << at << " line " << n;
            }
        }
        LintBlock(child, texts, at);
    }
}

TEST_F(LayoutLint, EveryLayoutBuildsOnlyKnownObjectsFromPicturesAndLinesThatExist) {
    for (const fs::path& layout : Layouts()) {
        SCOPED_TRACE(layout.string());
        // Game/Local/<language>/Data/<screen>/Objects.txt
        const fs::path screenFolder = layout.parent_path();
        // For Game/Local/en/Data/shop/Objects.txt the screen folder is shop and two steps up is
        // Game/Local/en, so the texts are looked for in Game/Local/en/txt/shop.txt.
        const fs::path languageFolder = screenFolder.parent_path().parent_path();
        const std::string textPath =
            (languageFolder / "txt" / (screenFolder.filename().string() + ".txt")).string();
        std::unique_ptr<TTxtFile> texts;
        // A screen may lack a text file; the pointer then stays null, which fails only if a layout
        // asks for a numbered line.
        if (plat::GetFileType(textPath) == plat::FileRegular) texts = LoadTxtFile(textPath);
        LintBlock(LoadBlockFile(layout.string()), texts.get(), screenFolder.filename().string());
    }
}

TEST_F(LayoutLint, ScreenTextsSeparateWordsBySingleSpaces) {
    // Wrapping breaks at every space: two in a row would make an empty word.
    for (const auto& entry : fs::recursive_directory_iterator("Game/Local")) {
        // Only files lying directly in a folder named txt count as screen texts.
        if (!entry.is_regular_file() || LowerCase(entry.path().parent_path().filename().string()) != "txt")
            continue;
        const std::unique_ptr<TTxtFile> texts = LoadTxtFile(entry.path().string());
        // The index starts at 0, so the message adds one to match the line numbers used in the
        // layouts.
        for (std::size_t i = 0; i < texts->txt.size(); ++i)
            EXPECT_EQ(texts->txt[i].find("  "), std::string::npos) << entry.path() << " line " << i + 1;
    }
}

} // namespace
