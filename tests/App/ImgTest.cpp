/*
 * Checks picture loading, atlas parts, handles, scaling and resource registration by writing small
 * pictures to a temporary folder, drawing them and reading the pixels back. A path is loaded
 * either plain or as path|PART; parts belong to an atlas kept in LoadedTextures, while pictures
 * registered for later go into ProgramResList. Both lists are shared by the whole program, so the
 * fixture empties them around each test and the counts seen belong to that test alone. The atlas
 * list parser is tested without a window, and the death test covers a fatal load.
 */
#include "App/image/Img.h"
#include "App/formats/ImgAtlas.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "tests/App/ImgCanvas.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qvtest::Argb;

// A part takes six lines: a number, the name, then x, y, width and height. The leading numbers 0,
// 7 and 9 need not be consecutive. LOST has only five lines, so it is dropped and two parts
// remain.
TEST(AtlasList, SixLinesAPartTrimmedAndUpperCased) {
    const std::vector<TAtlasPart> parts = ParseAtlasList("0\r\n  Red \r\n1\r\n2\r\n 30 \r\n40\r\n"
                                                         "7\nblue\n64\n0\n64\n64\n"
                                                         "9\nLOST\n1\n2\n3\n");
    ASSERT_EQ(parts.size(), 2u) << "the last group lacks its height";
    EXPECT_EQ(parts[0].name, "RED");
    EXPECT_EQ(parts[0].x, 1);
    EXPECT_EQ(parts[0].y, 2);
    EXPECT_EQ(parts[0].w, 30);
    EXPECT_EQ(parts[0].h, 40);
    EXPECT_EQ(parts[1].name, "BLUE");
    EXPECT_EQ(parts[1].x, 64);
    EXPECT_TRUE(ParseAtlasList("").empty());
}

// Only a dot after the last slash starts an extension: the dot in gfx.v2 belongs to a folder, so
// .txt is appended there. With several dots only the last piece goes, so b.c.JPG becomes b.c.txt.
TEST(AtlasList, ListFileReplacesTheExtension) {
    const struct {
        const char* picture;
        const char* list;
    } cases[] = {
        {"gfx/chips.png", "gfx/chips.txt"},
        {"Game/gfx.v2/chips", "Game/gfx.v2/chips.txt"},
        {"a/b.c.JPG", "a/b.c.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AtlasListPath(c.picture), c.list) << c.picture;
}

// Message boxes are caught, the picture lists emptied between tests.
class ImgFixture : public qvtest::Canvas {
protected:
    void SetUp() override {
        Canvas::SetUp();
        LoadedTextures.clear();
        ProgramResList.clear();
        // The sink captures this fixture, so it must be taken away before the fixture is
        // destroyed.
        plat::SetMessageBoxSinkForTests([this](std::string_view text) { boxes.emplace_back(text); });
    }
    // The lists let go of their pictures while the platform is still running; Canvas::TearDown
    // shuts it down last.
    void TearDown() override {
        plat::SetMessageBoxSinkForTests(nullptr);
        LoadedTextures.clear();
        ProgramResList.clear();
        Canvas::TearDown();
    }

    // An 8 x 4 atlas: red on the left, blue on the right.
    std::string WriteAtlas(std::string_view name = "gfx/chips.png") {
        std::vector<std::uint32_t> px(32);
        for (int y = 0; y < 4; ++y) {
            // Pixels are stored row by row, so columns 0 to 3 of each row are red and 4 to 7 blue.
            for (int x = 0; x < 8; ++x)
                px[y * 8 + x] = x < 4 ? Argb(255, 255, 0, 0) : Argb(255, 0, 0, 255);
        }
        const std::string path = dir / name;
        // The folder has to exist before the picture is saved, so the path is cut at its last
        // slash and created first.
        plat::MakeFolders(path.substr(0, path.find_last_of('/')));
        EXPECT_TRUE(plat::SavePixmapPng(path, {8, 4, px}));
        // RED and blue are complete groups of six lines. HALF stops after three, which gives the
        // tests an incomplete group to look up.
        dir.write(AtlasListPath(name), "0\nRED\n0\n0\n4\n4\n1\n  blue  \n4\n0\n4\n4\n2\nHALF\n0\n");
        return path;
    }
    std::string WriteTga(std::string_view name, int w, int h, const std::vector<std::uint32_t>& rgb) {
        return dir.write(name, qvtest::Tga24(w, h, rgb));
    }

    qvtest::TempDir dir;
    std::vector<std::string> boxes;
};

TEST_F(ImgFixture, AtlasIsLoadedOnceAndFoundByAnyCase) {
    const std::string path = WriteAtlas();
    const ImgRef red = LoadImgPath(path + "|RED");
    // Neither the case of the path nor that of the part name matters: this must find the atlas
    // already loaded, not add a second one.
    const ImgRef again = LoadImgPath(dir / "GFX/Chips.PNG|red");
    const ImgRef blue = LoadImgPath(path + "|Blue");
    ASSERT_TRUE(red);
    EXPECT_EQ(red, again) << "the same part object";
    ASSERT_EQ(LoadedTextures.size(), 1u);
    EXPECT_EQ(LoadedTextures[0]->imgs.size(), 2u) << "the incomplete group adds no part";
    // The part points to its atlas weakly and so does not keep it alive; LoadedTextures holds it.
    EXPECT_EQ(red->tex.lock(), LoadedTextures[0]);
    ASSERT_TRUE(blue) << "padded names are trimmed";
    EXPECT_EQ(blue->x, 4);
    EXPECT_EQ(GetImgWidth(*blue), 4);
    EXPECT_EQ(GetImgHeight(*blue), 4);
    // An unknown part and one from an incomplete group both give an empty reference, and neither
    // raises a message box.
    EXPECT_FALSE(LoadImgPath(path + "|GREEN"));
    EXPECT_FALSE(LoadImgPath(path + "|HALF"));

    const ImgRef whole = LoadImgPath(path);
    ASSERT_TRUE(whole) << "no bar: the whole picture, though its atlas is loaded";
    EXPECT_TRUE(whole->name.empty());
    EXPECT_EQ(whole->w, 8);
    // The whole picture is loaded separately from the atlas picture, so the two do not share an
    // image.
    EXPECT_NE(whole->image, LoadedTextures[0]->img);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ImgFixture, PartDrawsItsRectangleAtItsHandle) {
    const std::string path = WriteAtlas();
    const ImgRef red = LoadImgPath(path + "|RED");
    const ImgRef blue = LoadImgPath(path + "|BLUE");
    ASSERT_TRUE(red && blue);
    // The handle is the point of the part that lands on the drawing position. With (2, 1), drawing
    // at (40, 40) puts the top left corner at (38, 39), and four pixels of width end at column 41.
    SetImgHandle(*blue, 2, 1);
    DrawImg(*red, 10, 10);
    DrawImg(*blue, 40, 40);
    const plat::Pixmap frame = plat::ReadFrame();
    // The search stops before column and row 30 to leave the blue part out; the second search
    // starts there to leave out the red one.
    const qvtest::LitBox redBox = qvtest::FindLit(frame, 0, 0, 0, 30, 30);
    EXPECT_EQ(redBox.left, 10);
    EXPECT_EQ(redBox.top, 10);
    EXPECT_EQ(redBox.right, 13);
    EXPECT_EQ(redBox.bottom, 13);
    EXPECT_EQ(qvtest::Red(frame.at(11, 11)), 255);
    EXPECT_EQ(qvtest::Blue(frame.at(11, 11)), 0);
    const qvtest::LitBox blueBox = qvtest::FindLit(frame, 0, 30, 30);
    EXPECT_EQ(blueBox.left, 38);
    EXPECT_EQ(blueBox.top, 39);
    EXPECT_EQ(blueBox.right, 41);
    EXPECT_EQ(qvtest::Blue(frame.at(39, 40)), 255);
    EXPECT_EQ(qvtest::Red(frame.at(39, 40)), 0);
}

// A failed atlas still enters LoadedTextures, with no parts and no picture. Later lookups in any
// case find that entry, so the box appears once, with the path as first spelled.
TEST_F(ImgFixture, MissingAtlasPictureIsReportedOncePerAtlas) {
    const std::string path = dir / "gfx/none.png";
    EXPECT_FALSE(LoadImgPath(path + "|RED"));
    EXPECT_FALSE(LoadImgPath(path + "|BLUE"));
    EXPECT_FALSE(LoadImg(dir / "GFX/NONE.png", "red"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "TEXTURE FILE NOT FOUND: " + path);
    ASSERT_EQ(LoadedTextures.size(), 1u);
    EXPECT_TRUE(LoadedTextures[0]->imgs.empty());
    EXPECT_FALSE(LoadedTextures[0]->img);
}

TEST_F(ImgFixture, MaskingAndFilteringByReadBack) {
    // Black then white, without an alpha channel.
    const std::string opaque = WriteTga("gfx/bw.tga", 2, 1, {Argb(255, 0, 0, 0), Argb(255, 255, 255, 255)});
    // The same pixels with an alpha channel.
    const std::string withAlpha = dir / "gfx/bw.png";
    ASSERT_TRUE(plat::SavePixmapPng(withAlpha, {2, 1, {Argb(255, 0, 0, 0), Argb(255, 255, 255, 255)}}));
    // Over the green background, a masked black pixel leaves green at 200 and a drawn one gives 0.
    // By default black is masked only in the picture without an alpha channel; asking for
    // filtering or mipmaps alone turns masking off.
    const struct {
        const std::string& path;
        int flags;
        bool blackShows;
    } cases[] = {
        {opaque, plat::ImageDefault, false},   {opaque, plat::ImageMasked, false},
        {opaque, plat::ImageFiltered, true},   {opaque, plat::ImageMipMapped, true},
        {withAlpha, plat::ImageDefault, true},
    };
    for (const auto& c : cases) {
        plat::Clear(0, 200, 0);
        const ImgRef img = LoadImgPath(c.path, c.flags);
        ASSERT_TRUE(img && img->image) << c.path;
        DrawImg(*img, 5, 5);
        const plat::Pixmap frame = plat::ReadFrame();
        EXPECT_EQ(qvtest::Green(frame.at(5, 5)), c.blackShows ? 0 : 200) << c.path << " flags " << c.flags;
        EXPECT_EQ(qvtest::Red(frame.at(6, 5)), 255) << "white is never masked";
    }

    // Red | blue stretched eight times: nearest keeps pure halves, filtering blends them.
    const std::string pair = WriteTga("gfx/rb.tga", 2, 1, {Argb(255, 255, 0, 0), Argb(255, 0, 0, 255)});
    const struct {
        int flags;
        bool blended;
    } scaled[] = {{plat::ImageMasked, false}, {plat::ImageFiltered, true}, {plat::ImageDefault, true}};
    for (const auto& c : scaled) {
        plat::Clear(0, 0, 0);
        const ImgRef img = LoadImgPath(pair, c.flags);
        plat::CurrentPen().scale = {8, 8};
        DrawImg(*img, 0, 0);
        plat::CurrentPen().scale = {1, 1};
        // At scale 8 red covers columns 0 to 7 and blue 8 to 15, so column 7 touches the seam.
        // Bilinear weights there give roughly 44 percent blue, well above the limit of 20, while
        // nearest sampling leaves pure red.
        const std::uint32_t p = plat::ReadFrame().at(7, 4);
        EXPECT_EQ(qvtest::Blue(p) > 20 && qvtest::Red(p) > 20, c.blended) << "flags " << c.flags;
    }
}

TEST_F(ImgFixture, DeferredImageLoadsOnFirstDrawWithItsFlags) {
    const std::string path = WriteTga("gfx/bw.tga", 2, 1, {Argb(255, 0, 0, 0), Argb(255, 255, 255, 255)});
    // The last argument puts off loading, so the size stays 0 until the first draw. The third one,
    // false here, decides registration, hence the empty ProgramResList at the end.
    const ImgRef img = LoadImgPath(path, plat::ImageFiltered, false, true);
    ASSERT_TRUE(img);
    EXPECT_FALSE(img->image);
    EXPECT_EQ(img->w, 0);
    plat::Clear(0, 200, 0);
    DrawImg(*img, 5, 5);
    ASSERT_TRUE(img->image);
    EXPECT_EQ(img->w, 2);
    EXPECT_EQ(img->h, 1);
    // Default flags would have masked the black pixel and left green at 200, so 0 proves the
    // requested flags were kept until loading.
    EXPECT_EQ(qvtest::Green(plat::ReadFrame().at(5, 5)), 0) << "loaded unmasked, as requested";
    EXPECT_TRUE(ProgramResList.empty());
}

TEST_F(ImgFixture, RegisteredPicturesWaitForTheirFirstUse) {
    const std::string atlas = WriteAtlas();
    const std::string single = WriteTga("gfx/w.tga", 1, 1, {Argb(255, 255, 255, 255)});
    const ImgRef img = LoadImgPath(single, 2, true);
    // The part is already known from the list file, although the atlas picture is not loaded yet.
    const ImgRef part = LoadImgPath(atlas + "|BLUE", plat::ImageDefault, true);
    ASSERT_TRUE(img && part);
    ASSERT_EQ(ProgramResList.size(), 2u);
    EXPECT_EQ(ProgramResList[0]->obj, img);
    EXPECT_EQ(ProgramResList[0]->url, single);
    EXPECT_EQ(ProgramResList[0]->flags, 2);
    // For a part the atlas is registered, not the part, since the atlas owns the picture to be
    // loaded.
    EXPECT_EQ(ProgramResList[1]->obj, LoadedTextures[0]);
    EXPECT_FALSE(img->image);
    EXPECT_FALSE(LoadedTextures[0]->img);

    DrawImg(*img, 1, 1);
    DrawImg(*part, 10, 1);
    EXPECT_TRUE(img->image);
    EXPECT_TRUE(LoadedTextures[0]->img) << "the atlas picture loads on a part's first draw";
    const plat::Pixmap frame = plat::ReadFrame();
    EXPECT_EQ(qvtest::Red(frame.at(1, 1)), 255);
    EXPECT_EQ(qvtest::Blue(frame.at(12, 2)), 255);
}

TEST_F(ImgFixture, RegistryLoadReportsMissingPictures) {
    const std::string single = WriteTga("gfx/w.tga", 3, 2, std::vector<std::uint32_t>(6, Argb(255, 0, 0, 0)));
    const ImgRef img = LoadImgPath(single, plat::ImageDefault, true);
    // The picture is not loaded yet, so its centre is unknown. The wish is remembered and applied
    // on loading: a width of 3 gives 1.
    MidHandleImg(*img);
    AddProgramRes(std::make_shared<TImg>(), dir / "gfx/gone.png", plat::ImageDefault);
    qvtest::CaptureStdout out;
    LoadProgramResources();
    const std::string printed = out.finish();
    // The count covers the registered entries, including the one whose file is missing.
    EXPECT_NE(printed.find("\n       RESOURCES: 2\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.front(), '=');
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "NO IMAGE (LoadResource): " + dir / "gfx/gone.png");
    ASSERT_TRUE(img->image) << "a 3 x 2 picture of black pixels still loads";
    EXPECT_EQ(plat::Handle(*img->image).x, 1) << "the centre handle, halved in whole pixels";
}

TEST_F(ImgFixture, HandlesOnReferenceAndPicture) {
    const std::string path =
        WriteTga("gfx/sq.tga", 25, 25, std::vector<std::uint32_t>(625, Argb(255, 9, 9, 9)));
    const ImgRef img = LoadImgPath(path);
    ASSERT_TRUE(img && img->image);
    MidHandleImg(*img);
    // The reference keeps the exact half of 25 as a float, while the picture's own handle drops
    // the fraction and holds 12.
    EXPECT_EQ(img->hx, 12.5f);
    EXPECT_EQ(img->hy, 12.5f);
    EXPECT_EQ(img->HandledMiddle, 1);
    EXPECT_EQ(plat::Handle(*img->image).x, 12);
    EXPECT_EQ(plat::Handle(*img->image).y, 12);
    SetImgHandle(*img, 3, 4);
    // Setting a handle by hand ends centring, so the flag must go back to 0.
    EXPECT_EQ(img->HandledMiddle, 0);
    EXPECT_EQ(plat::Handle(*img->image).x, 3);
    EXPECT_EQ(plat::Handle(*img->image).y, 4);

    // A reload keeps the handle the reference asked for.
    MidHandleImg(*img);
    img->Reload();
    EXPECT_EQ(plat::Handle(*img->image).x, 12);
}

TEST_F(ImgFixture, DrawScaleAppliesToOneDrawing) {
    const std::string path =
        WriteTga("gfx/w.tga", 2, 2, std::vector<std::uint32_t>(4, Argb(255, 255, 255, 255)));
    const ImgRef img = LoadImgPath(path, plat::ImageMasked);
    SetImgDrawScale(*img, 2);
    // The pen's scale multiplies with the picture's own: 1.5 times 2 is 3, so 2 pixels become 6.
    // The pen must come out of the drawing unchanged.
    plat::CurrentPen().scale = {1.5f, 1.5f};
    DrawImg(*img, 10, 10);
    EXPECT_EQ(plat::CurrentPen().scale.x, 1.5f);
    EXPECT_EQ(plat::CurrentPen().scale.y, 1.5f);
    const qvtest::LitBox box = qvtest::FindLit(plat::ReadFrame());
    EXPECT_EQ(box.right - box.left + 1, 6);
    EXPECT_EQ(box.bottom - box.top + 1, 6);
}

TEST_F(ImgFixture, FailedPictureIsNotRetriedOnEveryDraw) {
    const std::string path = dir / "gfx/late.tga";
    qvtest::CaptureStdout out;
    const ImgRef img = LoadImgPath(path);
    // A plain picture that fails still gives a usable reference marked loadFailed, unlike a
    // missing atlas part, which gives an empty one.
    ASSERT_TRUE(img);
    EXPECT_FALSE(img->image);
    EXPECT_TRUE(img->loadFailed);
    // The file appears only now, so a draw that tried it again would succeed and be noticed.
    WriteTga("gfx/late.tga", 1, 1, {Argb(255, 255, 255, 255)});
    for (int frame = 0; frame < 3; ++frame)
        DrawImg(*img, 1, 1);
    EXPECT_FALSE(img->image) << "drawing does not try the file again";
    // One line for the load and none for the three draws; a plain picture reports on standard
    // output, not in a message box.
    EXPECT_EQ(out.finish(), "NO IMAGE: " + path + "\n");
    EXPECT_TRUE(qvtest::FindLit(plat::ReadFrame()).Empty());

    img->Reload();
    ASSERT_TRUE(img->image) << "an explicit reload does";
    EXPECT_FALSE(img->loadFailed);
    DrawImg(*img, 1, 1);
    EXPECT_EQ(qvtest::Red(plat::ReadFrame().at(1, 1)), 255);
    EXPECT_TRUE(boxes.empty());
}

TEST(ImgDeath, MissingAtlasListEndsTheProgram) {
    qvtest::TempDir dir;
    const std::string path = dir / "gfx/chips.png";
    plat::MakeFolders(dir / "gfx");
    // The picture has to exist: with a missing picture the atlas only raises a message box, and
    // the missing list would not end the program.
    ASSERT_TRUE(plat::SavePixmapPng(path, {1, 1, {Argb(255, 1, 2, 3)}}));
    // The statement runs in a child process, so its exit does not end the test run; the text is
    // matched against standard error.
    EXPECT_EXIT(LoadImgPath(path + "|RED"), testing::ExitedWithCode(255), "Error reading from stream");
}

} // namespace
