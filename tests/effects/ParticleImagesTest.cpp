// The particle list: one picture a line from the base folder, unloadable lines left out.
#include "effects/ParticleImages.h"
#include "App/base/Paths.h"
#include "platform/Draw.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Points the global base folder BDIR at a temporary folder, fills it with pictures of known size,
// and checks what the particle list loaders make of a list file. SetUp keeps the old BDIR and
// TearDown puts it back while dir still exists, so BDIR never outlives the folder it names.
// TearDown also empties the global ParticleImages, which one test fills.
class ParticleListTest : public ::testing::Test {
protected:
    qvtest::TempDir dir;

    void SetUp() override {
        savedBase_ = BDIR;
        BDIR = dir.path() + "/";
        // Each picture is known by its width.
        Picture("a.png", 2, 2);
        Picture("b.png", 4, 2);
        Picture("c.png", 6, 2);
        Picture("odd.png", 5, 3);
        Picture("sub/e.png", 12, 2);
        Picture("atlas.png", 16, 16);
        // The part name is written with blanks around it, yet the tests find it as STAR. The part
        // comes out 10 wide, with a handle at 5, 6.
        dir.write("atlas.txt", "0\n STAR \n1\n2\n10\n12\n");
    }
    void TearDown() override {
        BDIR = savedBase_;
        ParticleImages.clear();
    }

    // An ASSERT in this helper leaves only the helper, so a failed save is reported but does not
    // stop SetUp.
    void Picture(const std::string& name, const int w, const int h) {
        dir.write(name, "");
        plat::Pixmap pixmap;
        pixmap.width = w;
        pixmap.height = h;
        // The cast comes before the multiplication, so the product is formed in size_t; 16 by 16
        // gives 256 opaque white pixels.
        pixmap.argb.assign(static_cast<std::size_t>(w) * h, 0xFFFFFFFFu);
        ASSERT_TRUE(plat::SavePixmapPng(dir / name, pixmap));
    }

    // Writes the text as list.txt, replacing that of the previous call, and returns the widths in
    // list order.
    std::vector<int> Widths(const std::string& list) {
        dir.write("list.txt", list);
        std::vector<int> widths;
        for (const ImgRef& img : LoadParticleList(dir / "list.txt"))
            widths.push_back(static_cast<int>(img->w));
        return widths;
    }

private:
    std::string savedBase_;
};

TEST_F(ParticleListTest, EachLineThatLoadsTakesTheNextIndex) {
    const struct {
        const char* name;
        const char* list;
        std::vector<int> widths;
    } rows[] = {
        {"line feeds", "a.png\nb.png\nc.png\n", {2, 4, 6}},
        {"carriage returns trimmed", "a.png\r\nb.png\r\n", {2, 4}},
        {"blanks trimmed", "  a.png \t\nb.png\n", {2, 4}},
        {"unterminated last line", "a.png\nb.png", {2, 4}},
        {"unterminated last line is not trimmed", "a.png\nb.png ", {2}},
        {"blank line left out", "a.png\n\nb.png\n", {2, 4}},
        {"missing third moves the fourth to index 2", "a.png\nb.png\nmissing.png\nc.png\n", {2, 4, 6}},
        {"folders below the base folder, any case", "SUB/E.PNG\nA.png\n", {12, 2}},
        {"atlas part, name trimmed and upper-cased", "a.png\natlas.png| star \n", {2, 10}},
        {"unknown part left out", "atlas.png|moon\nb.png\n", {4}},
        {"empty list", "", {}},
    };
    // EXPECT keeps the loop going after a mismatch, and the row name tells which list failed.
    for (const auto& row : rows) {
        EXPECT_EQ(Widths(row.list), row.widths) << row.name;
    }
}

TEST_F(ParticleListTest, LoadingReplacesTheListWithCentredPictures) {
    // The entry placed beforehand proves the replacement: an appending load would leave three
    // entries, not two.
    ParticleImages.push_back(nullptr);
    dir.write("list.txt", "odd.png\natlas.png|STAR\n");
    LoadParticleImages(dir / "list.txt");
    ASSERT_EQ(ParticleImages.size(), 2u);
    const TImg& whole = *ParticleImages[0];
    EXPECT_EQ(whole.HandledMiddle, 1);
    // Half of the width 5 is kept as a fraction here, while the picture's own handle is cut to 2
    // and, for the height 3, to 1.
    EXPECT_FLOAT_EQ(whole.hx, 2.5f);
    ASSERT_NE(whole.image, nullptr);
    EXPECT_FLOAT_EQ(plat::Handle(*whole.image).x, 2); // whole pixels on the picture itself
    EXPECT_FLOAT_EQ(plat::Handle(*whole.image).y, 1);
    const TImg& part = *ParticleImages[1];
    EXPECT_FLOAT_EQ(part.hx, 5);
    EXPECT_FLOAT_EQ(part.hy, 6);
}

using ParticleListDeathTest = ParticleListTest;

// EXPECT_EXIT runs its statement in a child process, so the exit with code 255 does not end the
// test run.
TEST_F(ParticleListDeathTest, AnUnreadableListOrAtlasListEndsTheProgram) {
    EXPECT_EXIT(LoadParticleList(dir / "none.txt"), ::testing::ExitedWithCode(255),
                "Error reading from stream");
    // No bare.txt is written, so asking for a part of this picture ends the program, unlike an
    // unknown part in a readable atlas list, which is only left out.
    Picture("bare.png", 8, 8);
    dir.write("list.txt", "bare.png|STAR\n");
    EXPECT_EXIT(LoadParticleList(dir / "list.txt"), ::testing::ExitedWithCode(255),
                "Error reading from stream");
}

} // namespace
