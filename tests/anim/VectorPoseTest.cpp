/*
 * Checks poses and animations as data: reading and writing their text blocks, finding the keys
 * around a position, blending, and binding one animation to another node's poses. An animation is
 * loaded against an owner node whose poses must already exist, since its keys point straight at
 * them. CountStepState then writes the blend for a position into a target pose. The last pair of
 * keys found is remembered outside the call, so the order of lookups matters and the fixture
 * clears it before each test.
 */
#include "App/anim/VectorObj.h"
#include "App/formats/BlockFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A node with poses at distances 0, 10, 20 (angles 0, 100, 50, rotations 0, 30, 60), an image
// index of 7 and a red colour on each, so a blend that touches them shows.
VectorRef ThreePoseNode() {
    // Scale x runs 1, 2, 3 over the poses, alpha 1, 0.75, 0.5 and the handle's x 0, 4, 8, while
    // scale y stays at 1. Distinct values let a test see which two poses were mixed and by how
    // much.
    VectorRef node = std::make_shared<TAppVector>();
    node->name = "arm";
    const float dist[] = {0, 10, 20};
    const float angle[] = {0, 100, 50};
    for (int k = 0; k < 3; ++k) {
        VectorStateRef pose = NewVectorState(dist[k], angle[k], 1 + k, 1, 30.0f * k, 1 - 0.25f * k, 7);
        pose->hx = 4.0f * k;
        pose->red = 200;
        node->States.push_back(pose);
    }
    return node;
}

// The parser returns an outer block, here called "F", and the path lookup takes the ANIM block out
// of it.
BlockPtr AnimBlock(const std::string& entries) {
    return GetBlockPath(ParseBlockText("ANIM{\n" + entries + "}\n", "F"), "ANIM");
}

// An index the owner has no pose for ends the process here, during loading, and not later at
// drawing time.
VectorAnimRef LoadAnim(TAppVector& owner, const std::string& entries) {
    auto anim = std::make_shared<TAppVectorAnim>();
    anim->Load(AnimBlock(entries), owner);
    return anim;
}

class VectorPoseTest : public testing::Test {
protected:
    // A lookup left over from an earlier test would otherwise be reused where a test expects that
    // nothing has been found yet.
    void SetUp() override { ResetVectorScratchForTests(); }

    // The target starts with the marks a blend must not change.
    static TAppVectorState Target() {
        TAppVectorState t;
        t.Dist = -99;
        // Image index 3 differs from the 7 in the source poses, and red keeps its default of 255
        // against their 200, so a blend that copied either would be noticed.
        t.n = 3;
        t.green = 9;
        t.Name = "target";
        return t;
    }
};

// At 0.25 the factor between the keys 0 and 0.5 is a half, so distance 0 to 10 gives 5. At 0.75 it
// is a half again, now between poses 1 and 2, so angle 100 to 50 gives 75. Positions below 0 or
// above 1 are held at the ends, and a position that is not a number counts as 0.
TEST_F(VectorPoseTest, KeySearchBlendsTheTwoKeysAroundThePosition) {
    const VectorRef node = ThreePoseNode();
    const VectorAnimRef anim =
        LoadAnim(*node, "Name = \"go\"\nStatesInd = 3, 0, 1, 2\nStatesPer = 0, 0.5, 1\n");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float p;
        float dist, angle, scale, rotation, alpha, hx;
    } cases[] = {
        {0.25f, 5, 50, 1.5f, 15, 0.875f, 2},
        {0.5f, 10, 100, 2, 30, 0.75f, 4},
        {0.75f, 15, 75, 2.5f, 45, 0.625f, 6},
        {-1, 0, 0, 1, 0, 1, 0},
        {2, 20, 50, 3, 60, 0.5f, 8},
        {nan, 0, 0, 1, 0, 1, 0},
        {0, 0, 0, 1, 0, 1, 0},
        {1, 20, 50, 3, 60, 0.5f, 8},
    };
    for (const auto& c : cases) {
        TAppVectorState t = Target();
        anim->CountStepState(t, c.p);
        EXPECT_FLOAT_EQ(t.Dist, c.dist) << c.p;
        EXPECT_FLOAT_EQ(t.Angle, c.angle) << c.p;
        EXPECT_FLOAT_EQ(t.ScaleX, c.scale) << c.p;
        EXPECT_FLOAT_EQ(t.ScaleY, 1) << c.p;
        EXPECT_FLOAT_EQ(t.Rotation, c.rotation) << c.p;
        EXPECT_FLOAT_EQ(t.Alpha, c.alpha) << c.p;
        EXPECT_FLOAT_EQ(t.hx, c.hx) << c.p;
        EXPECT_EQ(t.n, 3) << "an animation never changes the image";
        EXPECT_EQ(t.red, 255);
        EXPECT_EQ(t.green, 9);
        EXPECT_EQ(t.Name, "target");
    }
}

TEST_F(VectorPoseTest, OneKeyHoldsEverywhereAndNoKeysLeaveThePose) {
    const VectorRef node = ThreePoseNode();
    const VectorAnimRef one = LoadAnim(*node, "StatesInd = 1, 2\nStatesPer = 0.3\n");
    for (const float p : {0.0f, 0.3f, 0.9f, 1.0f}) {
        TAppVectorState t = Target();
        one->CountStepState(t, p);
        EXPECT_FLOAT_EQ(t.Dist, 20) << p;
    }
    // A count of 0 needs no StatesPer entry. It loads as an animation without keys, which must not
    // touch the target even though the lookups above have left a result behind.
    const VectorAnimRef none = LoadAnim(*node, "StatesInd = 0\n");
    EXPECT_TRUE(none->States.empty());
    TAppVectorState t = Target();
    none->CountStepState(t, 0.5f);
    EXPECT_FLOAT_EQ(t.Dist, -99) << "even after another animation's lookup";
}

// The first key is at 0.5, so 0.2 lies before the range. The same call gives two different
// results, depending on whether a lookup has succeeded before it.
TEST_F(VectorPoseTest, AnUnbracketedPositionReusesTheLastLookupOrLeavesThePose) {
    const VectorRef node = ThreePoseNode();
    const VectorAnimRef late = LoadAnim(*node, "StatesInd = 2, 1, 2\nStatesPer = 0.5, 1\n");
    // Nothing found yet: the pose stays as it is.
    TAppVectorState t = Target();
    late->CountStepState(t, 0.2f);
    EXPECT_FLOAT_EQ(t.Dist, -99);
    EXPECT_FLOAT_EQ(t.Angle, 0);

    late->CountStepState(t, 0.75f);
    EXPECT_FLOAT_EQ(t.Dist, 15);
    // The 0.75 lookup's poses with the factor of the new position over its keys: (0.2 - 0.5) / 0.5.
    late->CountStepState(t, 0.2f);
    // The key span is 1 - 0.5 = 0.5 and the offset is -0.3, so the factor is -0.6 and the blend
    // runs backwards past the first pose: distance 10 - 6 = 4, angle 100 + 30 = 130.
    EXPECT_FLOAT_EQ(late->PartPer, 0.5f);
    EXPECT_FLOAT_EQ(late->CurrPer, 0.2f - 0.5f);
    EXPECT_FLOAT_EQ(t.Dist, 10 + -0.6f * 10);
    EXPECT_FLOAT_EQ(t.Angle, 100 + -0.6f * -50);
}

TEST_F(VectorPoseTest, AnglesBlendAsPlainNumbers) {
    VectorRef node = std::make_shared<TAppVector>();
    node->States = {NewVectorState(0, 350, 1, 1, 0, 1, -1), NewVectorState(0, 10, 1, 1, 0, 1, -1)};
    const VectorAnimRef anim = LoadAnim(*node, "StatesInd = 2, 0, 1\nStatesPer = 0, 1\n");
    TAppVectorState t;
    anim->CountStepState(t, 0.5f);
    // The mean of 350 and 10 is 180. Blending does not take the short way round through 0, so key
    // angles have to be chosen with that in mind.
    EXPECT_FLOAT_EQ(t.Angle, 180);
}

// Each text leaves out one entry, and the field concerned reads as 0, not as the value a fresh
// pose has (scale 1, alpha 1, image -1). Transform lists rotation before the two scales, and RGB
// puts alpha before the colours.
TEST_F(VectorPoseTest, PoseBlockEntries) {
    const struct {
        const char* text;
        float scale, alpha;
        int n;
    } cases[] = {
        {"DistAngle = 1, 2\nRGB = 0.5, 1, 2, 3\nn = 4\n", 0, 0.5f, 4},
        {"DistAngle = 1, 2\nTransform = 0, 2, 2\nn = 4\n", 2, 0, 4},
        {"DistAngle = 1, 2\nTransform = 0, 2, 2\nRGB = 1, 1, 2, 3\n", 2, 1, 0},
    };
    for (const auto& c : cases) {
        TAppVectorState pose;
        pose.Load(GetBlockPath(ParseBlockText(std::string("STATE{\n") + c.text + "}\n", "F"), "STATE"));
        EXPECT_EQ(pose.ScaleX, c.scale) << c.text;
        EXPECT_EQ(pose.Alpha, c.alpha) << c.text;
        EXPECT_EQ(pose.n, c.n) << c.text;
        EXPECT_EQ(pose.Dist, 1);
    }

    // Handles are written truncated and read back as written.
    TAppVectorState pose;
    pose.Name = "up";
    pose.hx = 10.7f;
    pose.hy = -3.5f;
    pose.red = 12;
    const BlockPtr file = NewBlock("F", nullptr);
    // Giving the outer block as parent attaches the new one to it, which is why it is found under
    // SubFiles afterwards.
    pose.Save(NewBlock("STATE", file));
    // Numbers with a fraction are written with nine significant digits. Handles are cut towards
    // zero, so 10.7 becomes 10 and -3.5 becomes -3, and a save followed by a load loses their
    // fraction.
    EXPECT_EQ(file->SubFiles[0]->ToString2(""),
              "STATE{\n\tname = \"up\"\n\tDistAngle = 0.00000000, 0.00000000\n"
              "\tTransform = 0.00000000, 1.00000000, 1.00000000\n"
              "\tRGB = 1.00000000, 12, 255, 255\n\tn = -1\n\tHandle = 10, -3\n}\n");
    TAppVectorState back;
    back.Load(file->SubFiles[0]);
    EXPECT_EQ(back.hx, 10);
    EXPECT_EQ(back.hy, -3);
    EXPECT_EQ(back.Name, "up");

    // CopyFrom takes everything but the name, boxes as values.
    back.box = NewDim(1, 2, 3, 4);
    TAppVectorState copy;
    copy.CopyFrom(back);
    EXPECT_EQ(copy.Name, "");
    EXPECT_EQ(copy.red, 12);
    ASSERT_TRUE(copy.box);
    // The copy owns a separate box with equal values, so changing one pose's box later leaves the
    // other alone. A temporary box that is absent in the source stays absent.
    EXPECT_NE(copy.box, back.box);
    EXPECT_EQ(copy.box->h, 4);
    EXPECT_FALSE(copy.tempBox);

    // The debugging texts.
    VectorStateRef shown = NewVectorState(100, 90, 2, 1, 45, 1, 0);
    shown->Name = "up";
    EXPECT_EQ(shown->ToString(), "(NAME: up)    (Dist, angle: 100.000000, 90.0000000)    "
                                 "(Rot, scale: 45.0000000, 2.00000000, 1.00000000)    ");
    EXPECT_EQ(NewAnimStep(shown, 2, 0.5f)->ToString(),
              "(STATE: " + shown->ToString() + ", Per = 0.500000000 n = 2)");
}

TEST_F(VectorPoseTest, LoadedKeysKeepFileOrderAddedKeysAreSorted) {
    const VectorRef node = ThreePoseNode();
    const VectorAnimRef loaded = LoadAnim(*node, "StatesInd = 3, 0, 2, 1\nStatesPer = 0, 0.5, 1\n");
    ASSERT_EQ(loaded->States.size(), 3u);
    EXPECT_EQ(loaded->StatesInd, (std::vector<int>{0, 2, 1}));
    // Keys share the pose object with the owner, so an edit to the node's pose shows in the
    // animation without loading it again.
    EXPECT_EQ(loaded->States[1]->state, node->States[2]) << "the owner's own pose";
    EXPECT_TRUE(loaded->isBegin());
    EXPECT_TRUE(loaded->isEnd());

    // The first key added is moved to 0 and the second to 1, whatever positions they were given:
    // 0.4 becomes 0 and 0.7 becomes 1. Later keys keep their own position and are sorted in
    // between.
    const VectorAnimRef added = NewVectorAnim("built");
    EXPECT_FALSE(added->isBegin());
    const struct {
        int pose;
        float per;
    } steps[] = {{0, 0.4f}, {1, 0.7f}, {2, 0.4f}, {0, 0.400001f}};
    for (const auto& s : steps)
        added->AddStep(NewAnimStep(node->States[s.pose], s.pose, s.per));
    std::vector<float> pers;
    for (const AnimStepRef& step : added->States)
        pers.push_back(step->per);
    EXPECT_EQ(pers, (std::vector<float>{0, 0.4f, 0.400001f, 1}));
    EXPECT_EQ(added->StatesInd, (std::vector<int>{0, 2, 0, 1})) << "keys a millionth apart keep their order";
    // The comparison treats positions this close as equal, so these two keys are ordered by when
    // they were added.
    EXPECT_EQ(TAppVectorAnim::AvasFunc(*added->States[2], *added->States[1]), 0);
    EXPECT_EQ(added->GetStatesList().size(), 4u);
    EXPECT_EQ(added->ToString(), "BUILT");

    // Written back as the loader reads it.
    const BlockPtr file = NewBlock("F", nullptr);
    loaded->name = "Go";
    loaded->Save(NewBlock("ANIM", file));
    EXPECT_EQ(file->SubFiles[0]->ToString2(""), "ANIM{\n\tname = \"Go\"\n\tStatesInd = 3, 0, 2, 1\n"
                                                "\tStatesPer = 0.00000000, 0.500000000, 1.00000000\n}\n");
}

// The indexes and positions are kept while the pose pointers are looked up afresh in the other
// node. The steps are new objects, so the source animation still points at its own node.
TEST_F(VectorPoseTest, BindingPointsEachCopyAtTheNodesOwnPoses) {
    const VectorRef a = ThreePoseNode();
    const VectorRef b = ThreePoseNode();
    const VectorAnimRef anim = LoadAnim(*a, "Name = \"go\"\nStatesInd = 2, 2, 0\nStatesPer = 0, 1\n");
    const VectorAnimRef bound = anim->RecountForSubVector(*b);
    EXPECT_EQ(bound->name, "go");
    EXPECT_EQ(bound->StatesInd, anim->StatesInd);
    ASSERT_EQ(bound->States.size(), 2u);
    EXPECT_EQ(bound->States[0]->state, b->States[2]);
    EXPECT_EQ(bound->States[1]->per, 1);
    EXPECT_NE(bound->States[0], anim->States[0]);
}

using VectorPoseDeathTest = VectorPoseTest;

// Three ways to an absent pose: an index in the file, binding to a node with fewer poses, and a
// negative index asked for directly. The statements run in a child process, so the exit does not
// end the test run.
TEST_F(VectorPoseDeathTest, APoseIndexANodeLacksEndsTheProgram) {
    const VectorRef node = ThreePoseNode();
    EXPECT_EXIT(LoadAnim(*node, "StatesInd = 2, 0, 3\nStatesPer = 0, 1\n"), testing::ExitedWithCode(255),
                "^List index out of range\n$");
    // This animation is valid for its owner; index 2 becomes a problem only when it is bound to
    // the smaller node.
    const VectorAnimRef anim = LoadAnim(*node, "StatesInd = 2, 0, 2\nStatesPer = 0, 1\n");
    VectorRef small = std::make_shared<TAppVector>();
    small->InitStates(0, 0);
    small->InitStates(0, 0);
    EXPECT_EXIT(anim->RecountForSubVector(*small), testing::ExitedWithCode(255),
                "^List index out of range\n$");
    EXPECT_EXIT(node->GetState(-1), testing::ExitedWithCode(255), "^List index out of range\n$");

    // A node without poses falls back on pose 0 when an animation is cleared: every frame for a
    // figure without animation 0.
    const AVObjRef obj = NewAVObj();
    obj->AddVector(std::make_shared<TAppVector>());
    EXPECT_EXIT(
        {
            obj->SetCurrAnimInd(0, 0.5f);
            DrawAVObjAt(*obj, 10, 10);
        },
        testing::ExitedWithCode(255), "^List index out of range\n$");
}

// The node's line gives the index asked for and then the number of poses, so index 3 of 3 is one
// past the end. It goes to standard output, which is why the patterns above match the fatal line
// alone.
TEST_F(VectorPoseDeathTest, TheFatalLineNamesTheNodeFirst) {
    const VectorRef node = ThreePoseNode();
    EXPECT_EXIT(
        {
            // Standard output joins standard error so the node's line shows before the fatal one.
            dup2(2, 1);
            node->GetState(3);
        },
        testing::ExitedWithCode(255), "node \"arm\": no pose 3 of 3\nList index out of range\n$");
}

} // namespace
