/*
 * Checks how text is turned into bytes and back, and how paths are looked up, written and created
 * on disk. Decoding goes by the byte order mark and falls back to one byte a character; encoding
 * picks the narrower form when the text fits. The file tests each work in their own temporary
 * folder and compare what the platform calls did with what is really on disk. Unreadable or
 * unwritable files end the process, so those cases run as death tests.
 */
#include "platform/Files.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using qvtest::TempDir;

TEST(TextCodec, ByteOrderMarks) {
    EXPECT_EQ(plat::DecodeText("caf\xe9"), "caf\u00e9");
    // The explicit length is needed because UTF-16 text contains zero bytes, at which a plain
    // literal would stop.
    EXPECT_EQ(plat::DecodeText(std::string("\xFF\xFE" "a\0\xe9\0\x34\x04", 8)), "a\u00e9\u0434");
    EXPECT_EQ(plat::DecodeText(std::string("\xFE\xFF\0a\x04\x34", 6)), "a\u0434");
    EXPECT_EQ(plat::DecodeText("\xEF\xBB\xBF" "caf\xc3\xa9"), "caf\u00e9");
    EXPECT_EQ(plat::DecodeText(""), "");
}

TEST(TextCodec, WriterChoosesOneByteOrUtf16) {
    EXPECT_EQ(plat::EncodeText("caf\u00e9"), "caf\xe9");
    // One character above U+00FF switches the whole text to marked little-endian UTF-16, so even
    // "a" takes two bytes.
    EXPECT_EQ(plat::EncodeText("a\u0434"), std::string("\xFF\xFE" "a\0\x34\x04", 6));
    // Keeps just the low byte of each character, so U+0434 becomes 0x34 and cannot be recovered.
    EXPECT_EQ(plat::EncodeLowBytes("a\u0434"), "a\x34");
    // Covers both sides of the one-byte limit and a character that needs a surrogate pair.
    for (const char* text : {"", "x\ny", "\u00ff\u0100", "\U0001F600"})
        EXPECT_EQ(plat::DecodeText(plat::EncodeText(text)), text);
}

TEST(Files, ResolvesWithoutRegardToCase) {
    TempDir dir;
    dir.write("Game/Gfx/A.TXT", "one");
    const std::string lower = dir / "game/gfx/a.txt";
    EXPECT_EQ(plat::ResolvePath(lower), dir / "Game/Gfx/A.TXT");
    EXPECT_EQ(plat::GetFileType(lower), plat::FileRegular);
    EXPECT_EQ(plat::GetFileType(dir / "GAME/gfx"), plat::FileFolder);
    EXPECT_EQ(plat::GetFileType(dir / "game/missing/a.txt"), plat::FileNone);
    EXPECT_EQ(plat::ReadText(lower), "one");
    plat::WriteText(lower, "two");
    EXPECT_EQ(qvtest::ReadAll(dir / "Game/Gfx/A.TXT"), "two");
    EXPECT_EQ(plat::GetFileType(dir / "Game/Gfx/a.txt"), plat::FileRegular);
    // The overwrite went to the one file; no second spelling appeared.
    EXPECT_EQ(plat::ResolvePath(dir / "Game/Gfx/a.txt"), dir / "Game/Gfx/A.TXT");
}

TEST(Files, ExactSpellingWins) {
    // Two names differing only in case need a case-sensitive file system.
    TempDir dir;
    dir.write("x.txt", "lower");
    dir.write("X.txt", "upper");
    EXPECT_EQ(plat::ReadText(dir / "X.txt"), "upper");
    EXPECT_EQ(plat::ReadText(dir / "x.txt"), "lower");
}

TEST(Files, MakeFoldersCreatesParents) {
    TempDir dir;
    EXPECT_FALSE(plat::MakeFolder(dir / "a/b"));
    EXPECT_TRUE(plat::MakeFolders(dir / "a/b/c"));
    EXPECT_EQ(plat::GetFileType(dir / "a/b/c"), plat::FileFolder);
}

TEST(Files, AtomicWriteLeavesNoTemporaryFile) {
    TempDir dir;
    plat::WriteText(dir / "s.txt", "x");
    plat::WriteText(dir / "s.txt", "y");
    EXPECT_EQ(qvtest::ReadAll(dir / "s.txt"), "y");
    int count = 0;
    // Anything besides s.txt would be a temporary file left behind by one of the writes.
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) ++count, (void)e;
    EXPECT_EQ(count, 1);
}

TEST(FilesDeathTest, FatalEnds) {
    TempDir dir;
    EXPECT_EXIT(plat::ReadText(dir / "missing.txt"), testing::ExitedWithCode(255),
                "^Error reading from stream\n$");
    EXPECT_EXIT(plat::WriteText(dir / "no/such/folder/x.txt", "x"), testing::ExitedWithCode(255),
                "^Error writing to stream\n$");
    // Writing the inner file creates the folder, so the next write aims at a name already taken by
    // a folder.
    dir.write("Dir/keep", "");
    EXPECT_EXIT(plat::WriteText(dir / "Dir", "x"), testing::ExitedWithCode(255), "^Error writing to stream\n$");
}

} // namespace
