/*
 * Tests unit animations from their text file to the pixels they draw. WriteAnim puts a sample file
 * into a temporary folder, LoadRasterAnim reads it and registers the result in the global
 * RasterAnims, and the tests then check the parsed values, the lookups, the messages and the drawn
 * frame. The fixture replaces BDIR and the message box sink and clears the global lists on both
 * sides of each test, so no test sees the animations of another.
 */
#include "App/anim/RasterAnim.h"
#include "App/base/Paths.h"
#include "platform/System.h"
#include "tests/App/ImgCanvas.h"
#include "tests/anim/FigureFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Frame paths name "[BDIR]", which points at a fresh folder; boxes are caught and the global
// list starts empty.
class RasterAnimTest : public qvtest::Canvas {
protected:
    void SetUp() override {
        Canvas::SetUp();
        savedBase = BDIR;
        // The paths in the sample file put the file's folder straight after "[BDIR]", so the slash
        // has to be supplied here.
        BDIR = dir.path() + "/";
        RasterAnims.clear();
        LoadedTextures.clear();
        // The callback holds a pointer to this fixture, so TearDown removes it before the fixture
        // is destroyed.
        plat::SetMessageBoxSinkForTests([this](std::string_view text) { boxes.emplace_back(text); });
        for (const char* frame : {"gfx/a.png", "gfx/b.png", "gfx/d.png"})
            dir.write(frame, animtest::SolidPng(animtest::kRed, 16, 8));
        dir.write("gfx/atlas.png", animtest::SolidPng(animtest::kBlue, 8, 8));
        // Describes one part named P. The frame "atlas.png|P" finds it, and "atlas.png|NOPART"
        // does not.
        dir.write("gfx/atlas.txt", "0\nP\n0\n0\n8\n8\n");
    }
    void TearDown() override {
        plat::SetMessageBoxSinkForTests(nullptr);
        RasterAnims.clear();
        LoadedTextures.clear();
        BDIR = savedBase;
        Canvas::TearDown();
    }

    // Four frames (c is missing) and the given sequences.
    std::string WriteAnim(const std::string& file, const std::string& name, const std::string& anims) {
        // The frames get the indexes 0 to 5: a, b, the absent c, d, the atlas part and the unknown
        // part. The last two share one picture file.
        return dir.write(file, "id = 7\nName = \"" + name +
                                   "\"\nSpecialData = 3\nFrames{\n"
                                   "\tHandle = 32.7, 64\n"
                                   "\tFrame = \"[BDIR]gfx/a.png\"\n"
                                   "\tFrame = \"[BDIR]gfx/b.png\", 30, 66\n"
                                   "\tFrame = \"[BDIR]gfx/c.png\"\n"
                                   "\tFrame = \"[BDIR]gfx/d.png\", 10\n"
                                   "\tFrame = \"[BDIR]gfx/atlas.png|P\"\n"
                                   "\tFrame = \"[BDIR]gfx/atlas.png|NOPART\"\n"
                                   "}\nAnims{\n" +
                                   anims + "}\n");
    }

    qvtest::TempDir dir;
    std::string savedBase;
    std::vector<std::string> boxes;
};

TEST_F(RasterAnimTest, FileFormat) {
    // Data counts frames from 1 and the loader stores them from 0. In "1 2 3|100 4" the first two
    // entries take AnimTime, 50.9 cut to 50; the 100 written at entry 3 also holds for entry 4.
    // The third sequence has no time at all and gets 0, and its id 3.9 is cut to 3.
    const RasterAnimRef anim =
        LoadRasterAnim(WriteAnim("Anim_T.txt", "Archer",
                                 "\tAnim{\n\t\tid = 1\n\t\tName = \"walk\"\n\t\tData = \"1 2 3|100 4\"\n"
                                 "\t\tAnimTime = 50.9\n\t\tScale = 2\n\t}\n"
                                 "\tAnim{\n\t\tid = 2\n\t\tData = \"5|80 6 4|40\"\n\t\tScale = 0, 5\n\t}\n"
                                 "\tAnim{\n\t\tid = 3.9\n\t\tData = \"1\"\n\t\tScale = -1, 1\n\t}\n"));
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->id, 7);
    EXPECT_EQ(anim->Name, "ARCHER");
    EXPECT_EQ(anim->SpecialData, 3);
    ASSERT_EQ(anim->Anims.size(), 3u);

    const struct {
        std::vector<int> frames, times;
        float sx, sy;
    } sequences[] = {
        {{0, 1, 2, 3}, {50, 50, 100, 100}, 2, 0}, // one Scale value leaves ScaleY 0
        {{4, 5, 3}, {80, 80, 40}, 1, 1},          // a first Scale value 0 is ignored
        {{0}, {0}, -1, 1},
    };
    for (std::size_t k = 0; k < 3; ++k) {
        const TRasterAnimData& seq = *anim->Anims[k];
        EXPECT_EQ(seq.Frames, sequences[k].frames) << k;
        EXPECT_EQ(seq.TimeStep, sequences[k].times) << k;
        EXPECT_EQ(seq.ScaleX, sequences[k].sx) << k;
        EXPECT_EQ(seq.ScaleY, sequences[k].sy) << k;
    }
    EXPECT_EQ(anim->Anims[0]->name, "WALK");
    EXPECT_EQ(anim->Anims[2]->id, 3);

    // The handle carries to later frames; a lone third value changes only x.
    const float handles[][2] = {{32, 64}, {30, 66}, {30, 66}, {10, 66}, {10, 66}};
    for (int f = 0; f < 5; ++f) {
        EXPECT_EQ(anim->FrameHandleX(f), handles[f][0]) << f;
        EXPECT_EQ(anim->FrameHandleY(f), handles[f][1]) << f;
    }
    EXPECT_EQ(anim->FrameWidth(0), 16);
    // Frame 4 is as wide as the 8-pixel part, unlike the 16-pixel pictures of the other frames.
    EXPECT_EQ(anim->FrameWidth(4), 8) << "an atlas part";
}

TEST_F(RasterAnimTest, MissingFramesShowOneBoxEach) {
    const RasterAnimRef anim = LoadRasterAnim(WriteAnim("Anim_T.txt", "T", ""));
    ASSERT_TRUE(anim);
    ASSERT_EQ(boxes.size(), 1u) << "an atlas frame is tested by its picture file, not by \"|P\"";
    EXPECT_EQ(boxes[0], " File not found: " + dir.path() + "/gfx/c.png  \n\n");
    ASSERT_EQ(anim->Frames.size(), 6u);
    // The absent picture still takes up index 2 with no width, so the frames after it keep their
    // numbers.
    EXPECT_EQ(anim->FrameWidth(2), 0);
}

TEST_F(RasterAnimTest, BadFrameNumbersAndMissingPartsDrawNothing) {
    qvtest::CaptureStdout out;
    // Data "0 1  9" yields four entries: 0 becomes -1, 1 becomes 0, the gap between the two spaces
    // counts as an entry and becomes -1, and 9 becomes 8.
    const RasterAnimRef anim = LoadRasterAnim(WriteAnim(
        "Anim_T.txt", "T", "\tAnim{\n\t\tid = 2\n\t\tData = \"0 1  9\"\n\t}\n\tAnim{\n\t\tid = 4\n\t}\n"));
    const std::string printed = out.finish();
    ASSERT_TRUE(anim);
    const TRasterAnimData& seq = *anim->GetAnimById(2);
    EXPECT_EQ(seq.Frames, (std::vector<int>{-1, 0, -1, 8})) << "kept as written";
    int lines = 0;
    for (std::size_t at = printed.find("Raster animation"); at != std::string::npos;
         at = printed.find("Raster animation", at + 1))
        ++lines;
    // One line for each bad entry: the 0, the blank and the 9.
    EXPECT_EQ(lines, 3) << printed;
    // The message gives the number as it stands in the file, 9, not the stored 8, and its count of
    // 6 includes the frames without a picture.
    EXPECT_NE(printed.find("frame number 9 is not one of its 6 frames"), std::string::npos) << printed;

    // An unknown atlas part keeps its place as an empty frame.
    ASSERT_EQ(anim->Frames.size(), 6u);
    ASSERT_TRUE(anim->Frames[5]);
    EXPECT_EQ(anim->FrameWidth(5), 0);
    EXPECT_EQ(anim->FrameHeight(5), 0);
    // Covers a negative index, an existing frame with an empty picture and two indexes past the
    // end. Each must be harmless to measure and to draw.
    for (const int frame : {-1, 5, 8, 1000}) {
        EXPECT_EQ(anim->FrameWidth(frame), 0) << frame;
        anim->Draw(100, 100, frame);
    }
    EXPECT_TRUE(qvtest::FindLit(plat::ReadFrame()).Empty());

    // A sequence without Data has no entries, so even position 0 is out of range and gives frame
    // -1 and time 0. The other sequence ends at position 3, and position 4 gives -1 likewise.
    const TRasterAnimData& empty = *anim->GetAnimById(4);
    EXPECT_EQ(empty.FrameAt(0), -1);
    EXPECT_EQ(empty.TimeAt(0), 0);
    EXPECT_EQ(seq.FrameAt(3), 8);
    EXPECT_EQ(seq.FrameAt(4), -1);
}

TEST_F(RasterAnimTest, LookupsByNameAndId) {
    // Both sequences share an id and, apart from case, a name, so the lookups below show that the
    // first one is returned.
    LoadRasterAnim(WriteAnim(
        "Anim_A.txt", "A",
        "\tAnim{\n\t\tid = 3\n\t\tName = \"Die\"\n\t}\n\tAnim{\n\t\tid = 3\n\t\tName = \"die\"\n\t}\n"));
    // Loading a second animation with the same name adds an entry instead of replacing the first.
    // All the files written here also have id 7, which is why the search by id ends at entry 0.
    LoadRasterAnim(WriteAnim("Anim_A2.txt", "A", ""));
    const RasterAnimRef archer = LoadRasterAnim(WriteAnim("Anim_Archer.txt", "Archer", ""));
    ASSERT_EQ(RasterAnims.size(), 3u);
    EXPECT_EQ(FindRasterAnimByName("archer"), archer);
    EXPECT_EQ(FindRasterAnimByName("a"), RasterAnims[0]) << "the first registered wins";
    EXPECT_EQ(FindRasterAnimByName("B"), nullptr);
    EXPECT_EQ(FindRasterAnimById(7), RasterAnims[0]);
    EXPECT_EQ(FindRasterAnimById(8), nullptr);
    const TRasterAnim& a = *RasterAnims[0];
    EXPECT_EQ(a.GetAnimByName("dIE"), a.Anims[0]);
    EXPECT_EQ(a.GetAnimById(3), a.Anims[0]);
    EXPECT_EQ(a.GetAnimById(1), nullptr);
    EXPECT_EQ(a.GetAnimByName("walk"), nullptr);

    // A tree already read stands in for the file; with neither there is nothing.
    const RasterAnimRef fromRoot = LoadRasterAnim("", ParseBlockText("id = 9\nName = \"r\"\n", "X"));
    ASSERT_TRUE(fromRoot);
    EXPECT_EQ(fromRoot->Name, "R");
    qvtest::CaptureStdout out;
    // A failed load prints its message, returns null and leaves the list at four entries.
    EXPECT_EQ(LoadRasterAnim(""), nullptr);
    EXPECT_EQ(out.finish(), "No TBlockFile for loading raster Anim.\n");
    EXPECT_EQ(RasterAnims.size(), 4u);
}

TEST_F(RasterAnimTest, DrawsAFrameAtItsHandleWithThePen) {
    const RasterAnimRef anim = LoadRasterAnim(WriteAnim("Anim_T.txt", "T", ""));
    ASSERT_TRUE(anim);
    plat::CurrentPen().scale = {2, 2};
    // The handle is scaled along with the picture: left is 100 - 30 * 2 = 40 and top is 200 - 66 *
    // 2 = 68. The doubled size is 32 x 16, so the last lit column is 40 + 31 = 71 and the last row
    // is 68 + 15 = 83.
    anim->Draw(100, 200, 1); // 16 x 8, handle (30, 66), doubled about the point
    plat::CurrentPen().scale = {1, 1};
    const qvtest::LitBox box = qvtest::FindLit(plat::ReadFrame());
    EXPECT_EQ(box.left, 40);
    EXPECT_EQ(box.right, 71);
    EXPECT_EQ(box.top, 68);
    EXPECT_EQ(box.bottom, 83);
}

using RasterAnimDeathTest = RasterAnimTest;

// The suite name ends in DeathTest because GoogleTest runs such suites first, before other tests
// can start threads.
TEST_F(RasterAnimDeathTest, AMissingFileShowsItsBoxThenEndsTheProgram) {
    const std::string path = dir / "gfx/animations/Anim_None.txt";
    // The load runs in a child process, whose boxes list is lost when it exits. The sink is
    // therefore replaced by one that prints to stderr, where the pattern can see it. Its anchors
    // demand the box first, then the error, and no further output.
    EXPECT_EXIT(
        {
            plat::SetMessageBoxSinkForTests([](std::string_view text) {
                // A string_view need not end in a zero byte, so the length is passed along with
                // the pointer.
                std::fprintf(stderr, "box: %.*s\n", static_cast<int>(text.size()), text.data());
            });
            LoadRasterAnim(path);
        },
        testing::ExitedWithCode(255), "^box: NO FILE: " + path + "\nError reading from stream\n$");
}

} // namespace
