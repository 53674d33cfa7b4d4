/*
 * Builds small figures in memory, draws them on a software canvas and checks the placement each
 * node keeps from the draw, or the pixels that were lit. A figure holds the picture table, while
 * nodes carry poses that pick a picture by index and hang from the root or from one another. The
 * tests attach nodes first, then choose a pose or an animation on the root, since that choice is
 * passed down the tree, and read the Draw fields after drawing. Pen state feeds into placement, so
 * the canvas is set up again before each test.
 */
#include "App/anim/VectorObj.h"
#include "tests/App/ImgCanvas.h"
#include "tests/anim/FigureFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using animtest::kBlue;
using animtest::kGreen;
using animtest::kRed;

// Figures built in code on the small software canvas.
class VectorNodeTest : public qvtest::Canvas {
protected:
    void SetUp() override {
        // The base set-up comes first because this override replaces it; the reset then clears
        // lookup state that outlives a single figure.
        Canvas::SetUp();
        ResetVectorScratchForTests();
    }

    // Width and Height are filled in beside the pixels; the default 40 by 20 is what the handle
    // (20, 10) and the expected edges in these tests are worked out from.
    static AVOImageRef Solid(std::uint32_t argb, int w = 40, int h = 20) {
        const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h, argb);
        auto image = std::make_shared<TAVOImage>();
        image->image = plat::CreateImage(pixels.data(), w, h);
        image->Width = w;
        image->Height = h;
        return image;
    }

    // A pose showing image n with its handle at the picture's centre.
    static VectorStateRef Pose(float dist, float angle, int n = -1) {
        // The arguments after the angle are scale x, scale y, rotation, alpha and picture index,
        // so this pose is unscaled, unturned and opaque. With n at -1 it has a position but no
        // picture.
        VectorStateRef pose = NewVectorState(dist, angle, 1, 1, 0, 1, n);
        pose->hx = 20;
        pose->hy = 10;
        return pose;
    }

    static VectorRef Node(const std::string& name, std::vector<VectorStateRef> poses) {
        auto node = std::make_shared<TAppVector>();
        node->name = name;
        node->States = std::move(poses);
        // Selecting pose 0 has to follow the move of the poses into the node, as there is nothing
        // to select before it. Callers must therefore pass at least one pose.
        node->SetCurrStateInd(0);
        return node;
    }

    // Pose 0 at position 0, pose 1 at 1.
    static VectorAnimRef LoadAnimFor(TAppVector& owner, const std::string& name) {
        // The first number of StatesInd is the count, so "2, 0, 1" means two keys, on poses 0 and
        // 1. The owner must already have both poses when this is loaded.
        auto anim = std::make_shared<TAppVectorAnim>();
        anim->Load(GetBlockPath(ParseBlockText("ANIM{\nName = \"" + name +
                                                   "\"\nStatesInd = 2, 0, 1\nStatesPer = 0, 1\n}\n",
                                               "F"),
                                "ANIM"),
                   owner);
        return anim;
    }

    // The root with red, green and blue pictures in its table.
    static AVObjRef Figure() {
        const AVObjRef obj = NewAVObj();
        obj->name = "root";
        for (const std::uint32_t c : {kRed, kGreen, kBlue})
            obj->AddImage(Solid(c));
        return obj;
    }
};

// With y growing downwards, distance 100 at angle 90 from (500, 300) lands on (500, 400). A pen
// turned by 90 makes the angle 180 and gives (400, 300); a pen scale of 2 makes the distance 200
// and gives (500, 500).
TEST_F(VectorNodeTest, ChildrenSitAtPolarOffsetsTurnedByThePen) {
    const struct {
        float penRotation, penScale;
        float rootDist, rootAngle, rootScale;
        float childX, childY;
    } cases[] = {
        {0, 1, 0, 0, 1, 500, 400},
        {90, 1, 0, 0, 1, 400, 300},
        {0, 2, 0, 0, 1, 500, 500},
        {0, 1, 50, 30, 2, 500, 400}, // the root's own distance, angle and scale count for nothing
    };
    for (const auto& c : cases) {
        const AVObjRef obj = Figure();
        obj->States[0] = NewVectorState(c.rootDist, c.rootAngle, c.rootScale, c.rootScale, 0, 1, -1);
        // The pose is chosen again after entry 0 is replaced, so that the current pose comes from
        // the new entry and not from the one it displaced.
        obj->SetCurrStateInd(0);
        const VectorRef child = Node("child", {Pose(100, 90)});
        obj->AddVector(child);
        plat::CurrentPen().rotation = c.penRotation;
        plat::CurrentPen().scale = {c.penScale, c.penScale};
        DrawAVObjAt(*obj, 500, 300);
        EXPECT_NEAR(child->DrawX, c.childX, 1e-3) << c.penRotation << " " << c.rootDist;
        EXPECT_NEAR(child->DrawY, c.childY, 1e-3) << c.penRotation << " " << c.rootDist;
        EXPECT_FLOAT_EQ(child->DrawScaleX, c.penScale);
        // Drawing must hand the pen back as it was, or the rotation would build up from one draw
        // to the next.
        EXPECT_EQ(plat::CurrentPen().rotation, c.penRotation);
    }
}

// The parent's distance becomes 100 * 0.5 * 3 = 150. The child's scales are 0.5 * 2 = 1 across and
// 0.5 * 1 = 0.5 down, untouched by the parent's 3, and its alpha is 0.8 * 0.5 * 0.5 = 0.2.
TEST_F(VectorNodeTest, RotationTurnsOnlyTheImageScaleComesFromTheRootAlphaMultiplies) {
    const AVObjRef obj = Figure();
    VectorStateRef turned = Pose(100, 0);
    turned->Rotation = 45;
    turned->ScaleX = turned->ScaleY = 3;
    turned->Alpha = 0.5f;
    const VectorRef parent = Node("parent", {turned});
    VectorStateRef leaf = Pose(10, 90);
    leaf->ScaleX = 2;
    leaf->Alpha = 0.5f;
    const VectorRef child = Node("child", {leaf});
    obj->AddVector(parent);
    parent->AddVector(child);
    plat::CurrentPen().scale = {0.5f, 0.5f};
    plat::CurrentPen().alpha = 0.8f;
    DrawAVObjAt(*obj, 0, 0);
    EXPECT_FLOAT_EQ(parent->DrawRot, 45);
    EXPECT_FLOAT_EQ(parent->DrawAngle, 0) << "rotation does not reach the children";
    EXPECT_NEAR(parent->DrawX, 150, 1e-3) << "the node's own scale stretches its distance";
    EXPECT_FLOAT_EQ(child->DrawScaleX, 1) << "the root's scale times its own, not its parent's";
    EXPECT_FLOAT_EQ(child->DrawScaleY, 0.5f);
    EXPECT_NEAR(child->DrawX, 150, 1e-3);
    // Pointing straight down, the child's distance is stretched by its vertical scale: 10 * 0.5 =
    // 5. The horizontal scale of 1 would have given 10.
    EXPECT_NEAR(child->DrawY, 5, 1e-3);
    EXPECT_FLOAT_EQ(child->DrawAlpha, 0.2f);
}

// The table has entries 0 to 2, so -1 means no picture, 3 is past the end, and 2 is replaced by an
// image object that holds no picture. Index 0 is the control case that does draw.
TEST_F(VectorNodeTest, NodesWithoutAnImageDrawNothingAndMeasureZero) {
    const struct {
        int n;
        bool failed;
        int width;
    } cases[] = {{-1, false, 0}, {3, false, 0}, {2, true, 0}, {0, false, 40}};
    for (const auto& c : cases) {
        // Without the clear, pixels from an earlier round could hide a node that drew nothing.
        plat::Clear(0, 0, 0);
        const AVObjRef obj = Figure();
        if (c.failed) obj->gfx[2] = std::make_shared<TAVOImage>();
        const VectorRef node = Node("n", {Pose(50, 0, c.n)});
        obj->AddVector(node);
        DrawAVObjAt(*obj, 100, 100);
        EXPECT_EQ(node->GetWidth(), c.width) << c.n;
        EXPECT_EQ(node->GetHeight(), c.width / 2) << c.n;
        EXPECT_EQ(qvtest::FindLit(plat::ReadFrame()).Empty(), c.width == 0) << c.n;
    }
}

TEST_F(VectorNodeTest, PoseAndAnimationChoicesSpreadToTheChildren) {
    const AVObjRef obj = Figure();
    obj->States = {Pose(0, 0), Pose(0, 0), Pose(0, 0)};
    obj->SetCurrStateInd(0);
    const VectorRef child = Node("child", {Pose(10, 0), Pose(20, 0), Pose(30, 0), Pose(40, 0)});
    obj->AddVector(child);

    // The root has three poses and the child four. Index 3 is refused at the root, so the child
    // stays put although it has a pose 3 of its own.
    obj->SetCurrStateInd(3);
    EXPECT_EQ(obj->CurrStateInd, 0);
    EXPECT_EQ(child->CurrStateInd, 0) << "the child is not visited";
    EXPECT_FLOAT_EQ(child->CurrState->Dist, 10);
    obj->SetCurrStateInd(2);
    EXPECT_EQ(child->CurrStateInd, 2);
    EXPECT_FLOAT_EQ(child->CurrState->Dist, 30);

    obj->AddAnim(LoadAnimFor(*obj, "IDLE"));
    obj->animsTab = obj->anims;
    obj->SetCurrAnimInd(0, 1);
    // The child runs its own entry of the table, bound to its own poses; position 1 is the key of
    // pose 1, hence distance 20.
    EXPECT_EQ(child->CurrAnim, child->animsTab[0]);
    DrawAVObjAt(*obj, 0, 0);
    EXPECT_FLOAT_EQ(child->CurrState->Dist, 20);

    // No animation 1: every node drops its animation and takes its saved pose, else pose 0.
    obj->SetCurrAnimInd(1, 0.5f);
    EXPECT_EQ(obj->CurrAnim, nullptr);
    EXPECT_EQ(child->CurrAnim, nullptr);
    // Distance 10 is pose 0, not the 30 of pose 2 that was chosen before the animation started.
    EXPECT_FLOAT_EQ(child->CurrState->Dist, 10);
    obj->SetCurrAnim("IDLE", 1);
    EXPECT_NE(child->CurrAnim, nullptr);
    obj->SetCurrAnim("idle", 1);
    EXPECT_EQ(child->CurrAnim, nullptr) << "animation names keep their letter case";
}

TEST_F(VectorNodeTest, AHiddenImageLeavesItsChildrenDrawn) {
    const AVObjRef obj = Figure();
    const VectorRef head = Node("HEAD", {Pose(0, 0, 0)});
    const VectorRef eyes = Node("EYES", {Pose(0, 0, 1)});
    VectorStateRef small = Pose(0, 0, 1);
    small->ScaleX = small->ScaleY = 0.5f;
    eyes->States = {small};
    // Chosen again because the pose list was replaced after Node had already selected from the old
    // one.
    eyes->SetCurrStateInd(0);
    eyes->Layer = 5;
    obj->AddVector(head);
    head->AddVector(eyes);
    obj->SortVectorsDraw();
    obj->GetVector("head")->isImageDisabled = 1;
    DrawAVObjAt(*obj, 100, 100);
    const plat::Pixmap frame = plat::ReadFrame();
    // Column 85 lies inside the head's span of 80 to 119 but outside the half-size eyes, which
    // cover 90 to 109, so it can tell the two apart.
    EXPECT_EQ(qvtest::Red(frame.at(85, 100)), 0) << "the head is hidden";
    EXPECT_EQ(frame.at(100, 100) & 0xFFFFFF, kGreen & 0xFFFFFF) << "its eyes are not";
    const qvtest::LitBox lit = qvtest::FindLit(frame);
    EXPECT_EQ(lit.left, 90);
    EXPECT_EQ(lit.right, 109);
}

TEST_F(VectorNodeTest, RemovingANodeTakesItsWholeSubtreeOut) {
    const AVObjRef obj = Figure();
    obj->States[0]->n = 0;
    obj->States[0]->hx = 20;
    obj->States[0]->hy = 10;
    obj->SetCurrStateInd(0);
    const VectorRef mid = Node("mid", {Pose(100, 0, 1)});
    const VectorRef leaf = Node("leaf", {Pose(100, 0, 2)});
    obj->AddVector(mid);
    mid->AddVector(leaf);
    // The root counts as a node in this list, which makes three with mid and leaf.
    ASSERT_EQ(obj->AllVectors.size(), 3u);
    obj->RemoveVector(mid);
    EXPECT_EQ(obj->AllVectors, (std::vector<TAppVector*>{obj.get()}));
    // The test still holds references to both nodes, so they can be inspected after leaving the
    // tree. The leaf, removed only through its parent, must lose its root too.
    EXPECT_EQ(leaf->Root, nullptr);
    EXPECT_EQ(mid->Hook, nullptr);
    DrawAVObjAt(*obj, 100, 100);
    const qvtest::LitBox lit = qvtest::FindLit(plat::ReadFrame());
    EXPECT_EQ(lit.left, 80);
    EXPECT_EQ(lit.right, 119) << "the root alone draws";
}

TEST_F(VectorNodeTest, EditingPosesReachesTheWholeTree) {
    const AVObjRef obj = Figure();
    const VectorRef child = Node("child", {Pose(10, 0)});
    obj->AddVector(child);
    obj->SetCurrStateName("rest");
    EXPECT_EQ(obj->States[0]->Name, "rest");
    obj->AddNewState();
    EXPECT_EQ(obj->States.size(), 2u);
    EXPECT_EQ(child->States.size(), 2u);
    EXPECT_EQ(obj->States[1]->Name, "");
    // The added pose takes over the child's distance, while its name starts empty even though pose
    // 0 was called "rest".
    EXPECT_FLOAT_EQ(child->States[1]->Dist, 10);
    obj->RemoveState(0);
    EXPECT_EQ(child->States.size(), 1u);
    obj->ResizeGFX(1);
    EXPECT_EQ(obj->gfx.size(), 1u);
    // The root was the one node present when the child was added, which gives 1.
    EXPECT_EQ(child->Layer, 1) << "a node added takes the count of nodes as its layer";
}

} // namespace
