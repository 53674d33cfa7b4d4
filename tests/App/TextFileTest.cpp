/*
 * Checks the route from a written path to a line of text: macros in the path are replaced, the
 * file is found and decoded, its text is cut into lines, and a reference such as [t.txt|2] picks
 * one of them. Saving is tested in the other direction, down to the bytes. The macros read the
 * globals BDIR and LANG, which tests change through a guard object that restores them.
 */
#include "App/formats/TextFile.h"
#include "App/base/Paths.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using qvtest::TempDir;

// Points the path macros at a temporary folder for one test.
class MacroFolders {
public:
    // The old values are copied in the initialiser list, before the body overwrites the globals.
    // The destructor puts them back when the test ends, also when a failed assertion leaves it
    // early.
    MacroFolders(const std::string& base, const std::string& lang) : bdir_(BDIR), lang_(LANG) {
        BDIR = base;
        LANG = lang;
    }
    ~MacroFolders() {
        BDIR = bdir_;
        LANG = lang_;
    }

private:
    std::string bdir_, lang_;
};

TEST(PathMacros, ReplacesBaseThenLanguageEverywhere) {
    // Checked before the guard exists, since these are the values the program starts with.
    EXPECT_EQ(GetBaseDir(), "Game/");
    EXPECT_EQ(BDIR, "Game/");
    const MacroFolders folders("Game/", "en");
    EXPECT_EQ(ReplacePathMacros("[BDIR]sfx/a.ogg"), "Game/sfx/a.ogg");
    EXPECT_EQ(ReplacePathMacros("[BDIR]Local/[LANG]/b.txt"), "Game/Local/en/b.txt");
    EXPECT_EQ(ReplacePathMacros("[LANG]/[LANG][BDIR][BDIR]"), "en/enGame/Game/");
    EXPECT_EQ(ReplacePathMacros("data/plain.txt"), "data/plain.txt");
    // Macros are spelt exactly.
    EXPECT_EQ(ReplacePathMacros("[bdir]x"), "[bdir]x");
}

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(TxtFile, CutsAtEveryNewline) {
    // The UTF-16 text gives its length, 8, because it contains zero bytes and would otherwise end
    // after the a. Its literal is in two parts so that the a is not read as another hex digit of
    // \xFE. The bytes 34 04 are U+0434, low byte first.
    const LinesCase cases[] = {
        {"empty line kept", "a\n\nb", {"a", "", "b"}},
        {"trailing newline adds no line", "a\nb\n", {"a", "b"}},
        {"carriage return stays", "a\r\nb\r\n", {"a\r", "b\r"}},
        {"empty text", "", {}},
        {"only newlines", "\n\n", {"", ""}},
        {"lone carriage return is no line end", "a\rb", {"a\rb"}},
        {"Latin-1 bytes", "caf\xe9", {"caf\u00e9"}},
        {"UTF-16 with mark",
         std::string("\xFF\xFE"
                     "a\0\n\0\x34\x04",
                     8),
         {"a", "\u0434"}},
    };
    TempDir dir;
    for (const LinesCase& c : cases) {
        const std::string path = dir.write("t.txt", c.bytes);
        const auto file = LoadTxtFile(path);
        EXPECT_EQ(file->txt, c.lines) << c.name;
        EXPECT_EQ(file->Lines(), static_cast<int>(c.lines.size())) << c.name;
    }
}

TEST(TxtFile, LinesCountFromOne) {
    TempDir dir;
    const auto file = LoadTxtFile(dir.write("t.txt", "a\n\nb"));
    EXPECT_EQ(GetTxtLine(*file, 0), "");
    EXPECT_EQ(GetTxtLine(*file, 1), "a");
    EXPECT_EQ(GetTxtLine(*file, 2), "");
    EXPECT_EQ(GetTxtLine(*file, 3), "b");
    EXPECT_EQ(GetTxtLine(*file, 4), "");
    EXPECT_EQ(GetTxtLine(*file, -7), "");
    EXPECT_EQ(NewTxtFile()->Lines(), 0);
}

TEST(TxtFile, PathGoesThroughMacrosAndCaseInsensitiveLookup) {
    TempDir dir;
    dir.write("Game/Local/en/Txt/Menu.txt", "play\nquit\n");
    const MacroFolders folders(dir / "Game/", "en");
    // The folder, subfolder and file name all differ in case from what is on disk, so an exact
    // lookup would fail on a case-sensitive file system.
    const auto file = LoadTxtFile("[BDIR]local/[LANG]/txt/menu.TXT");
    EXPECT_EQ(GetTxtLine(*file, 2), "quit");
}

TEST(TxtFileDeathTest, MissingFileEndsTheProgram) {
    TempDir dir;
    const std::string path = dir / "none.txt";
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test run. A
    // reference to a missing file ends the program too; it does not give an empty text.
    EXPECT_EXIT(LoadTxtFile(path), testing::ExitedWithCode(255), "^Error reading from stream\n?$");
    EXPECT_EXIT(GetTextByRef("[none.txt|1]", dir.path() + "/"), testing::ExitedWithCode(255),
                "Error reading from stream");
}

TEST(TxtFile, SaveWritesEveryLineWithANewline) {
    TempDir dir;
    TTxtFile file;
    // Every character fits Latin-1, so the file gets one byte each and no mark.
    file.txt = {"a", "", "caf\u00e9"};
    SaveTxtFile(file, dir / "out.txt");
    EXPECT_EQ(qvtest::ReadAll(dir / "out.txt"), "a\n\ncaf\xe9\n");

    // This letter is outside Latin-1, so the whole file switches to UTF-16: two bytes of mark, 34
    // 04 for the letter and 0A 00 for the newline, 6 in all. Loading it again must not add a line
    // for that last newline.
    file.txt = {"\u0434"};
    SaveTxtFile(file, dir / "out.txt");
    EXPECT_EQ(qvtest::ReadAll(dir / "out.txt"), std::string("\xFF\xFE\x34\x04\n\0", 6));
    EXPECT_EQ(LoadTxtFile(dir / "out.txt")->txt, file.txt);
}

TEST(TextRef, FileAndLineBetweenBrackets) {
    TempDir dir;
    dir.write("t.txt", "one\ntwo\nthree\n");
    const std::string folder = dir.path() + "/";
    struct Case {
        const char* ref;
        // A missing or unreadable number gives an empty text, and a space before the number is
        // allowed. The folder is put directly in front of the name, so it must end in a slash.
        const char* want;
    } const cases[] = {
        {"[t.txt|2]", "two"},
        {"[t.txt| 3]", "three"},
        {"[t.txt|9]", ""},
        {"[t.txt|x]", ""},
        {"[t.txt]", ""}, // no bar: no line number
        {"[]", ""},
        {"[", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetTextByRef(c.ref, folder), c.want) << c.ref;

    // Re-read on every call, so a changed file shows at once.
    dir.write("t.txt", "uno\ndos\n");
    EXPECT_EQ(GetTextByRef("[t.txt|2]", folder), "dos");
}

TEST(TextRef, ResolvesOnlyBracketedText) {
    TempDir dir;
    const std::string path = dir.write("r.txt", "hello\n");
    // There is no folder argument, so the reference holds the full path. Text without both
    // brackets comes back unchanged, whereas GetTextByRef turns an open bracket alone into an
    // empty text.
    EXPECT_EQ(ResolveTextRef("[" + path + "|1]"), "hello");
    EXPECT_EQ(ResolveTextRef("plain"), "plain");
    EXPECT_EQ(ResolveTextRef("[open"), "[open");
    EXPECT_EQ(ResolveTextRef(""), "");
}

} // namespace
