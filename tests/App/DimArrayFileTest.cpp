/*
 * Exercises the loaders and savers for text files of dims, colours and rectangles, using a
 * temporary folder for the files. Hand-written text pins down how entries are parsed, while saved
 * arrays are loaded again to show that nothing is lost on the way. Message boxes are diverted into
 * a vector, so a failed load can be checked as text.
 */
#include "App/values/DimArrayFile.h"

#include "platform/System.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class DimArrayFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink writes into this fixture's vector, so TearDown has to replace it before the
        // fixture dies.
        plat::SetMessageBoxSinkForTests([this](std::string_view text) { boxes.emplace_back(text); });
    }
    void TearDown() override { plat::SetMessageBoxSinkForTests({}); }

    qvtest::TempDir dir;
    std::vector<std::string> boxes;
};

TEST_F(DimArrayFileTest, ReadsEveryRootEntryFromItsFirstValue) {
    const std::string path = dir.write("dims.txt", "Dim = \"1,2\"\n"
                                                   "Point = \"3,4,5\"\n"
                                                   "Nested {\n\tDim = \"9,9\"\n}\n"
                                                   "Dim = 5,6\n");
    // Four entries are written and three come back: the one inside Nested is not at the root. The
    // key does not matter, since Point loads as well.
    const DimArray dims = LoadDimArray(path);
    ASSERT_EQ(dims.size(), 3u);
    const float want[][3] = {{1, 2, 0}, {3, 4, 5}, {5, 0, 0}}; // unquoted: the comma splits the value
    for (std::size_t i = 0; i < dims.size(); ++i) {
        EXPECT_EQ(dims[i]->x, want[i][0]) << i;
        EXPECT_EQ(dims[i]->y, want[i][1]) << i;
        EXPECT_EQ(dims[i]->w, want[i][2]) << i;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DimArrayFileTest, MissingFilesShowAMessageAndGiveNothing) {
    const std::string path = dir / "none.txt";
    EXPECT_TRUE(LoadDimArray(path).empty());
    EXPECT_TRUE(LoadRGBArray(path).empty());
    EXPECT_TRUE(LoadDimList(path).empty());
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "ERROR: LoadDimArray '" + path + "' file not found!");
    EXPECT_EQ(boxes[1], "ERROR: LoadRGBArray '" + path + "' file not found!");
}

TEST_F(DimArrayFileTest, SavedArraysReadBack) {
    const std::string path = dir / "saved.txt";
    const DimRef curved = NewDim(1.5f, 2, 3, 4, 0.5f, 6, 7, 8, 9);
    curved->isBezier = 2;
    SaveDimArray({NewDim(0.7f, 0, 0, 0), curved}, path);
    // The quotes are needed, because an unquoted value would be split at its commas when read
    // back.
    EXPECT_EQ(qvtest::ReadAll(path),
              "Dim = \"" + NewDim(0.7f, 0, 0, 0)->ToString() + "\"\nDim = \"" + curved->ToString() + "\"\n");
    const DimArray back = LoadDimArray(path);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1]->ToString(), curved->ToString());

    // This overwrites the two dims saved above, and the integer object does not come back as a
    // dim, so two entries are expected.
    SaveDimList({NewDimPos(1, 2, 0), NewIntObj(3), NewDimPos(4, 5, 0)}, path);
    const ObjectList list = LoadDimList(path);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(DimListToArray(list)[1]->x, 4);
}

TEST_F(DimArrayFileTest, ArraysOfArraysColoursAndRectangles) {
    const std::string path = dir / "arrays.txt";
    // The grouping has to survive the file: groups of two and one must not merge into three.
    SaveDimArrays({{NewDimPos(1, 0, 0), NewDimPos(2, 0, 0)}, {NewDimPos(3, 0, 0)}}, path);
    const std::list<DimArray> arrays = LoadDimArrays(path);
    ASSERT_EQ(arrays.size(), 2u);
    EXPECT_EQ(arrays.front().size(), 2u);
    EXPECT_EQ(arrays.back().front()->x, 3);

    const std::string colours = dir.write("rgb.txt", "Rgb = \"255,128,0\"\nRgb = \"1,2,3,0.5,0.25\"\n");
    const RGBArray rgb = LoadRGBArray(colours);
    ASSERT_EQ(rgb.size(), 2u);
    EXPECT_EQ(rgb[0]->g, 128);
    EXPECT_EQ(rgb[0]->a, 1);
    EXPECT_EQ(rgb[1]->position, 0.25f);

    // Here the unquoted commas do separate fields. 1.9 is cut to 1, and the missing w reads as 0.
    const std::string rects = dir.write("rects.txt", "Rect = 10, 20, 30, 40\nRect = 1.9, 2\n");
    const DimArray rect = LoadRectArray(rects);
    ASSERT_EQ(rect.size(), 2u);
    EXPECT_EQ(rect[0]->h, 40);
    EXPECT_EQ(rect[1]->x, 1);
    EXPECT_EQ(rect[1]->w, 0);
}

} // namespace
