/*
 * Writes figure folders to a temporary directory, loads them and checks the files, the tree, the
 * measured boxes and the drawn result. Most tests use one figure: an arm hangs from the root at
 * distance 100, and a hand hangs from the arm at distance 50, a further 90 degrees round. Loading
 * resolves the path, reads the three text files and measures the poses; after that a test sets a
 * pose or animation, draws, and reads either the frame or the Draw fields, which keep the last
 * draw's values.
 */
#include "App/anim/VectorObj.h"
#include "App/base/Degrees.h"
#include "platform/Files.h"
#include "tests/App/ImgCanvas.h"
#include "tests/anim/FigureFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using animtest::kBlue;
using animtest::kGreen;
using animtest::kRed;

// Figures are drawn on the small software canvas; scratch keys start from none found.
class VectorObjTest : public qvtest::Canvas {
protected:
    void SetUp() override {
        Canvas::SetUp();
        ResetVectorScratchForTests();
    }

    // The animation order fixes the indexes used below: 0 is "swing", 1 is "Idle", 2 is "wave",
    // and 3 is the first that does not exist. Each entry gives pose indexes, then their key
    // positions. The returned folder ends in a slash, so file names are appended directly.
    std::string WriteThree(const std::string& folder = "Giant") {
        return animtest::WriteFigure(
            dir, folder, animtest::ThreeNodes(),
            {{"red.png", kRed}, {"green.png", kGreen}, {"blue.png", kBlue}},
            {{"swing", {0, 2}, {0, 1}}, {"Idle", {1}, {0.5f}}, {"wave", {0, 2, 1}, {0, 0.5f, 1}}});
    }

    // AllVectors is kept in drawing order, so listing it shows which node is painted first.
    static std::vector<std::string> DrawOrder(const TAppVectorObj& obj) {
        std::vector<std::string> names;
        for (const TAppVector* node : obj.AllVectors)
            names.push_back(node->name);
        return names;
    }

    qvtest::TempDir dir;
};

TEST_F(VectorObjTest, FilesReadAndWriteBackByteForByte) {
    const std::string folder = WriteThree();
    // The second argument of 1 keeps the pixels, which saving needs in order to write the pictures
    // again.
    const AVObjRef obj = LoadAVObj(folder, 1);
    ASSERT_TRUE(obj);
    // The target is named like a file, yet the figure goes into a folder of that name without the
    // extension. The later save to "copy2/Giant" shows that a plain folder name works as well.
    ASSERT_TRUE(SaveAVObj(*obj, dir / "copy/Giant.avo"));
    for (const char* file : {"Gfxs.avo", "Vectors.avo", "Anims.avo"})
        EXPECT_EQ(qvtest::ReadAll(dir / (std::string("copy/Giant/") + file)), qvtest::ReadAll(folder + file))
            << file;
    plat::Pixmap red;
    ASSERT_TRUE(plat::LoadPixmap(dir / "copy/Giant/images/red.png", red));
    EXPECT_EQ(red.width, 40);
    EXPECT_EQ(red.at(3, 3), kRed);

    // The copy reads back to the same tree: saved once more it gives the same text.
    const AVObjRef again = LoadAVObj(dir / "copy/Giant/vectors.avo", 1);
    ASSERT_TRUE(again);
    ASSERT_TRUE(SaveAVObj(*again, dir / "copy2/Giant"));
    EXPECT_EQ(qvtest::ReadAll(dir / "copy2/Giant/Vectors.avo"), qvtest::ReadAll(folder + "Vectors.avo"));
    EXPECT_EQ(qvtest::ReadAll(dir / "copy2/Giant/Anims.avo"), qvtest::ReadAll(folder + "Anims.avo"));
}

// The refusal has to come before any output is created: not even the target folder may exist
// afterwards.
TEST_F(VectorObjTest, SavingAFigureLoadedWithoutItsPixelsWritesNothing) {
    const AVObjRef obj = LoadAVObj(WriteThree(), 0);
    ASSERT_TRUE(obj);
    // Capture starts after the load, so the text examined comes from the save alone.
    qvtest::CaptureStdout out;
    EXPECT_FALSE(SaveAVObj(*obj, dir / "copy/Giant"));
    EXPECT_NE(out.finish().find("without its pixels"), std::string::npos);
    EXPECT_EQ(plat::GetFileType(dir / "copy/Giant"), plat::FileNone);
}

// Folder and file names match in any letter case, and a folder stands for the Vectors.avo inside
// it, with or without a closing slash. Archive and .AVOBJ paths are refused with a printed
// message, other files of the figure silently. A refusal gives null and lets the program carry on.
TEST_F(VectorObjTest, PathForms) {
    WriteThree("gfx/Giants/Giant");
    const std::string base = dir / "gfx/Giants/Giant";
    const struct {
        std::string path;
        bool loads;
        bool printed;
    } cases[] = {
        {base + "/Vectors.avo", true, false},
        {base + "/VECTORS.AVO", true, false},
        {dir / "GFX/giants/giant/vectors.avo", true, false},
        {base + "/", true, false},
        {base, true, false},
        {dir / "x.zip", false, true},
        {dir / "Giant.AVOBJ", false, true},
        {base + "/images/red.png", false, false},
        {base + "/Gfxs.avo", false, false},
    };
    for (const auto& c : cases) {
        qvtest::CaptureStdout out;
        const AVObjRef obj = LoadAVObj(c.path);
        const std::string printed = out.finish();
        EXPECT_EQ(obj != nullptr, c.loads) << c.path;
        EXPECT_EQ(!printed.empty(), c.printed) << c.path << ": " << printed;
        if (obj) {
            EXPECT_EQ(obj->name, "root");
            EXPECT_EQ(obj->gfx.size(), 3u);
            // Whichever form was passed, the stored folder ends in a slash, so that a file name
            // can be joined on directly.
            EXPECT_EQ(obj->Folder.back(), '/') << c.path;
        }
    }
}

using VectorObjDeathTest = VectorObjTest;

// Unlike a refused path, a figure folder that lacks one of its three files ends the process. The
// pattern is anchored at both ends, so the error line must be all that reaches standard error.
TEST_F(VectorObjDeathTest, EachMissingFileEndsTheProgram) {
    for (const char* file : {"Gfxs.avo", "Vectors.avo", "Anims.avo"}) {
        // A separate folder for each round keeps the other two files in place, so one file at a
        // time is missing.
        const std::string folder = WriteThree(std::string("Fig_") + file);
        ASSERT_TRUE(plat::FileExists(folder + file));
        std::remove((folder + file).c_str());
        EXPECT_EXIT(LoadAVObj(folder + "vectors.avo"), testing::ExitedWithCode(255),
                    "^Error reading from stream\n$")
            << file;
    }
}

// A parent is not necessarily painted before its child: the arm, a child of the root, comes first
// because of its layer.
TEST_F(VectorObjTest, DrawingOrderIsByLayerThenTreeOrderAndLookupIgnoresCase) {
    const AVObjRef obj = LoadAVObj(WriteThree());
    ASSERT_TRUE(obj);
    EXPECT_EQ(DrawOrder(*obj), (std::vector<std::string>{"arm", "root", "Hand"}));
    EXPECT_EQ(obj->GetVector("HAND"), obj->AllVectors[2]);
    EXPECT_EQ(obj->GetVector("Arm"), obj->AllVectors[0]);
    EXPECT_EQ(obj->GetVector("leg"), nullptr);
}

TEST_F(VectorObjTest, LoadingGivesEveryPoseItsBoxAndLeavesPoseZeroAndThePen) {
    // An unusual pen is set before loading because the poses are measured during the load. The
    // boxes below must come out as if the pen were neutral, and the pen must be given back
    // unchanged.
    plat::CurrentPen().rotation = 30;
    plat::CurrentPen().scale = {2, 3};
    const AVObjRef obj = LoadAVObj(WriteThree());
    ASSERT_TRUE(obj);
    EXPECT_EQ(plat::CurrentPen().rotation, 30);
    EXPECT_EQ(plat::CurrentPen().scale.x, 2);
    EXPECT_EQ(plat::CurrentPen().scale.y, 3);
    ASSERT_EQ(obj->States.size(), 3u);
    for (const VectorStateRef& pose : obj->States)
        ASSERT_TRUE(pose->box) << pose->Name;
    // Pose 0: the arm's quad spans 80..120 x -10..10; the hand, pointing down, turns its picture
    // with it: 90..110 x 30..70; the root is at 0.
    const TDim& rest = *obj->States[0]->box;
    // The box joins the three spans: x runs from the root's 0 to the arm's 120, and y from the
    // arm's -10 to the hand's 70, which makes it 80 high.
    EXPECT_EQ(rest.x, 0);
    EXPECT_EQ(rest.y, -10);
    EXPECT_EQ(rest.w, 120);
    EXPECT_EQ(rest.h, 80);
    EXPECT_EQ(obj->States[0]->Width, 120);
    EXPECT_EQ(obj->States[0]->Height, 80);
    // Pose 2 swings the arm down to (0, 100), so the hand points left of it.
    const TDim& down = *obj->States[2]->box;
    // The arm now covers -10..10 by 80..120 and the hand, centred at (-50, 100), covers -70..-30
    // by 90..110. Joined with the root at 0 that is x from -70 to 10 and y from 0 to 120. The
    // tolerance allows for rounding in the turned corners.
    EXPECT_NEAR(down.x, -70, 1);
    EXPECT_NEAR(down.y, 0, 1);
    EXPECT_NEAR(down.w, 80, 1);
    EXPECT_NEAR(down.h, 120, 1);
    // Measuring goes through the poses one after another, so each node has to be returned to pose
    // 0 at the end.
    for (const TAppVector* node : obj->AllVectors) {
        EXPECT_EQ(node->CurrStateInd, 0) << node->name;
        EXPECT_EQ(node->CurrState->Angle, node->States[0]->Angle) << node->name;
    }
}

TEST_F(VectorObjTest, DrawnFigureTurnsAndScalesAboutItsRootInThePensColourAndAlpha) {
    animtest::Node root = animtest::ThreeNodes();
    root.children[0].poses[0].alpha = 0.5f; // the arm at half, the hand (its child) too
    const std::string folder =
        animtest::WriteFigure(dir, "Fig", root, {{"white.png", 0xFFFFFFFF}, {"green.png", kGreen}}, {});
    const AVObjRef obj = LoadAVObj(folder);
    ASSERT_TRUE(obj);

    DrawAVObjAt(*obj, 100, 100);
    plat::Pixmap frame = plat::ReadFrame();
    // The search stops at row 120 because the hand, centred at (200, 150), starts at about 130 and
    // would stretch the box.
    qvtest::LitBox arm = qvtest::FindLit(frame, 0, 0, 0, kW, 120);
    EXPECT_EQ(arm.left, 180);
    EXPECT_EQ(arm.right, 219);
    EXPECT_EQ(arm.top, 90);
    EXPECT_EQ(arm.bottom, 109);
    EXPECT_NEAR(qvtest::Red(frame.at(200, 100)), 128, 2) << "the pose's alpha";
    EXPECT_NEAR(qvtest::Green(frame.at(200, 150)), 128, 2) << "alpha multiplies down the tree";

    // Turned 90 degrees and halved about the root: the arm hangs 50 below it, 10 wide and 20 tall.
    plat::Clear(0, 0, 0);
    plat::Pen& pen = plat::CurrentPen();
    pen.rotation = 90;
    pen.scale = {0.5f, 0.5f};
    pen.alpha = 1;
    pen.r = 255, pen.g = 128, pen.b = 0;
    // A copy is needed here, since pen refers to the live pen and would otherwise be compared with
    // itself.
    const plat::Pen before = pen;
    DrawAVObjAt(*obj, 100, 100);
    frame = plat::ReadFrame();
    // Starting at column 90 leaves out the hand, whose right edge is near 84.
    arm = qvtest::FindLit(frame, 0, 90, 0, kW, 165);
    EXPECT_NEAR(arm.left, 95, 1);
    EXPECT_NEAR(arm.right, 104, 1);
    EXPECT_NEAR(arm.top, 140, 1);
    EXPECT_NEAR(arm.bottom, 159, 1);
    const std::uint32_t tinted = frame.at(100, 150);
    // The pen's colour multiplies the white picture and the arm's alpha of 0.5 halves the result:
    // 255 gives about 128, 128 gives 64, and 0 stays 0.
    EXPECT_NEAR(qvtest::Red(tinted), 128, 2);
    EXPECT_NEAR(qvtest::Green(tinted), 64, 2);
    EXPECT_EQ(qvtest::Blue(tinted), 0);
    // The hand turns a further 90 degrees: 25 to the left of the arm's anchor, lying flat.
    const qvtest::LitBox hand = qvtest::FindLit(frame, 0, 0, 135, 95, 165);
    EXPECT_NEAR(hand.left, 65, 1);
    EXPECT_NEAR(hand.right, 84, 1);
    EXPECT_NEAR(hand.top, 145, 1);
    EXPECT_NEAR(hand.bottom, 154, 1);
    EXPECT_EQ(pen.rotation, before.rotation);
    EXPECT_EQ(pen.scale.x, before.scale.x);
    EXPECT_EQ(pen.alpha, before.alpha);
    EXPECT_EQ(pen.r, before.r);
    EXPECT_EQ(pen.g, before.g);
    EXPECT_EQ(pen.blend, before.blend);
}

TEST_F(VectorObjTest, BlendsMoveTheNodesAcrossKeys) {
    const AVObjRef obj = LoadAVObj(WriteThree());
    ASSERT_TRUE(obj);
    TAppVector* const arm = obj->GetVector("arm");
    TAppVector* const hand = obj->GetVector("hand");
    // "wave" turns the arm 0 -> 90 -> 45 degrees at keys 0, 0.5, 1.
    const struct {
        // Between keys the angle moves in a straight line: at 0.49 it is 90 * 0.49 / 0.5 = 88.2,
        // and at 0.51 it is 90 - 45 * 0.01 / 0.5 = 89.1. The pair on either side of 0.5 shows that
        // the right two keys are picked.
        float p, armAngle;
    } cases[] = {{0, 0}, {0.25f, 45}, {0.49f, 88.2f}, {0.5f, 90}, {0.51f, 89.1f}, {0.75f, 67.5f}, {1, 45}};
    for (const auto& c : cases) {
        obj->SetCurrAnimInd(2, c.p);
        DrawAVObjAt(*obj, 100, 100);
        const float a = c.armAngle * kDegToRad;
        EXPECT_NEAR(arm->DrawAngle, c.armAngle, 1e-3) << c.p;
        EXPECT_NEAR(arm->DrawX, 100 + 100 * std::cos(a), 1e-3) << c.p;
        EXPECT_NEAR(arm->DrawY, 100 + 100 * std::sin(a), 1e-3) << c.p;
        EXPECT_NEAR(hand->DrawRot, c.armAngle + 90, 1e-3) << c.p;
        // The hand points 90 degrees beyond the arm, and cos(a + 90) is -sin(a) while sin(a + 90)
        // is cos(a); hence the swapped functions and the minus sign.
        EXPECT_NEAR(hand->DrawX, arm->DrawX - 50 * std::sin(a), 1e-3) << c.p;
        EXPECT_NEAR(hand->DrawY, arm->DrawY + 50 * std::cos(a), 1e-3) << c.p;
    }
}

// The draw fields still show the one-off placement, while the current pose and animation are back
// to what they were before the call.
TEST_F(VectorObjTest, OneOffDrawsPutEveryPoseBack) {
    const AVObjRef obj = LoadAVObj(WriteThree());
    ASSERT_TRUE(obj);
    TAppVector* const arm = obj->GetVector("arm");
    DrawAVObjAnimAt(*obj, "swing", 1, 100, 100);
    EXPECT_NEAR(arm->DrawY, 200, 1e-3) << "drawn swung down";
    EXPECT_EQ(arm->CurrAnim, nullptr);
    EXPECT_FLOAT_EQ(arm->CurrState->Angle, 0);
    qvtest::LitBox lit = qvtest::FindLit(plat::ReadFrame());
    // The arm hangs with its centre at row 200 and is 40 long, so its last lit row is 219.
    EXPECT_NEAR(lit.bottom, 219, 1);

    plat::Clear(0, 0, 0);
    DrawAVObjStateAt(*obj, 1, 100, 100);
    EXPECT_NEAR(arm->DrawX, 100 + 70.71f, 0.01f) << "drawn in pose 1";
    EXPECT_EQ(arm->CurrStateInd, 0);
    EXPECT_FLOAT_EQ(arm->CurrState->Angle, 0);

    plat::Clear(0, 0, 0);
    DrawAVObjDebugAt(*obj, 100, 100);
    ASSERT_TRUE(obj->CurrState->tempBox);
    lit = qvtest::FindLit(plat::ReadFrame());
    EXPECT_FALSE(lit.Empty()) << "squares, bones and quads";
    // These setters, unlike the one-off draws, leave the animation running on the nodes until
    // another choice replaces it. Index 5 does not exist, so it clears the animation.
    SetAVObjAnim(*obj, "Idle", 0.2f);
    EXPECT_NE(arm->CurrAnim, nullptr);
    SetAVObjAnimInd(*obj, 5, 0.2f);
    EXPECT_EQ(arm->CurrAnim, nullptr);
}

TEST_F(VectorObjTest, AnimationRunsOnEveryNodeAndAnUnknownOneRestoresPoseZero) {
    const AVObjRef obj = LoadAVObj(WriteThree());
    ASSERT_TRUE(obj);
    TAppVector* const arm = obj->GetVector("arm");
    obj->SetCurrAnimInd(0, 0.5f);
    DrawAVObjAt(*obj, 100, 100);
    // "swing" goes from 0 to 90 degrees, so halfway is 45, and 100 * cos(45) is 70.71.
    EXPECT_FLOAT_EQ(arm->CurrState->Angle, 45);
    EXPECT_NEAR(arm->DrawX, 100 + 70.71f, 0.01f);
    obj->SetCurrAnimInd(1, 0.5f);
    DrawAVObjAt(*obj, 100, 100);
    EXPECT_FLOAT_EQ(arm->CurrState->Angle, 45) << "pose 1 at its only key";
    // Index 3 is one past the last animation. The arm must fall back to pose 0 and not stay at the
    // 45 degrees it was last given.
    obj->SetCurrAnimInd(3, 0.5f);
    DrawAVObjAt(*obj, 100, 100);
    EXPECT_FLOAT_EQ(arm->CurrState->Angle, 0);
    for (const TAppVector* node : obj->AllVectors)
        EXPECT_EQ(node->CurrAnim, nullptr) << node->name;
}

} // namespace
