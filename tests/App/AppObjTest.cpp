/*
 * Checks the scene node TAppObj: how absolute values follow from local ones, in which order the
 * update and draw hooks run, how the tree changes, and how a text layout becomes nodes. The tests
 * set local values through the setters, run Calculate, Update or Draw on the root, and read the
 * public absolute fields or a shared log. The log and the drawing pen are global state, so the
 * tests that depend on them reset them first.
 */
#include "App/scene/AppObj.h"

#include "App/scene/UIImage.h"
#include "App/scene/UIText.h"
#include "platform/Draw.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The defaults are neutral, so {} stands for a node that changes nothing. The cases fill it by
// position, so the order of the fields matters: place, rotation, scale, alpha, colour.
struct NodeSetup {
    float x = 0, y = 0;
    float rotation = 0;
    float sx = 1, sy = 1;
    float alpha = 1;
    int r = 255, g = 255, b = 255;
};

void Apply(TAppObj& node, const NodeSetup& s) {
    node.SetXY(s.x, s.y);
    node.SetRot(s.rotation);
    node.SetS(s.sx, s.sy);
    node.SetA(s.alpha);
    node.SetRGB(s.r, s.g, s.b);
}

// In the first case the root stands at 100, 100, turned by 90 and scaled by 2: the offset (10, 0)
// turns to (0, 10), grows to (0, 20) and lands at 100, 120. With scales 2 and 1 the vertical part
// keeps its 10 and lands at 110. In the third case the leaf's (0, 5) turns to (-5, 0) and grows to
// (-10, 0), which gives 90, 120.
TEST(AppObjTransform, ThreeLevelTreeTakesItsAbsoluteValuesFromTheParents) {
    const struct {
        const char* name;
        NodeSetup root, mid, leaf;
        float x, y, rotation, scaleX, scaleY, alpha;
        int red;
    } cases[] = {
        {"turned and scaled root", {100, 100, 90, 2, 2}, {10, 0}, {}, 100, 120, 90, 2, 2, 1, 255},
        // The offset turns first, then each screen axis takes the parent's scale.
        {"uneven scale after the turn", {100, 100, 90, 2, 1}, {10, 0}, {}, 100, 110, 90, 2, 1, 1, 255},
        {"turns add up", {100, 100, 90, 2, 2}, {10, 0}, {0, 5}, 90, 120, 90, 2, 2, 1, 255},
        {"turn of the middle node", {0, 0}, {50, 0, 180}, {10, 0}, 40, 0, 180, 1, 1, 1, 255},
        {"scales multiply", {0, 0, 0, 2, 3}, {10, 10, 0, 0.5f, 2}, {4, 1}, 24, 36, 0, 1, 6, 1, 255},
        {"alpha multiplies",
         {0, 0, 0, 1, 1, 0.5f},
         {0, 0, 0, 1, 1, 0.5f},
         {0, 0, 0, 1, 1, 0.5f},
         0,
         0,
         0,
         1,
         1,
         0.125f,
         255},
        {"colour is never inherited",
         {0, 0, 0, 1, 1, 1, 255, 0, 0},
         {0, 0, 0, 1, 1, 1, 255, 0, 0},
         {},
         0,
         0,
         0,
         1,
         1,
         1,
         255},
        {"own colour", {}, {}, {0, 0, 0, 1, 1, 1, 10, 20, 30}, 0, 0, 0, 1, 1, 1, 10},
    };
    for (const auto& c : cases) {
        // Names the failing case in the message, as all cases share the same checks.
        SCOPED_TRACE(c.name);
        TAppObj root;
        const AppObjRef mid = CreateAppObj("mid", 0, 0, &root);
        const AppObjRef leaf = CreateAppObj("leaf", 0, 0, mid.get());
        Apply(root, c.root);
        Apply(*mid, c.mid);
        Apply(*leaf, c.leaf);
        // One call on the root has to reach the leaf two levels down.
        root.Calculate();
        // A tolerance for the places, because the sine and cosine of a turn leave rounding errors.
        EXPECT_NEAR(leaf->x, c.x, 1e-3);
        EXPECT_NEAR(leaf->y, c.y, 1e-3);
        EXPECT_FLOAT_EQ(leaf->Rotation, c.rotation);
        EXPECT_FLOAT_EQ(leaf->ScaleX, c.scaleX);
        EXPECT_FLOAT_EQ(leaf->ScaleY, c.scaleY);
        EXPECT_FLOAT_EQ(leaf->Alpha, c.alpha);
        // The colour case has red on both parents and a white leaf, so inheritance would show in
        // the other channels; the last case gives the leaf a red of 10 of its own.
        EXPECT_EQ(leaf->Red, c.red);
    }
}

TEST(AppObjTransform, UnturnedWholePositionsStayWhole) {
    // Drawn text truncates its position: 29.9999 would move it a pixel.
    TAppObj root;
    root.SetXY(0.5f, 0);
    const AppObjRef child = CreateAppObj("c", 30, 40, &root);
    root.Calculate();
    // Compared exactly on purpose: a tolerance would let the very error through that this test is
    // after.
    EXPECT_EQ(child->x, 30.5f);
    EXPECT_EQ(child->y, 40.0f);
}

TEST(AppObjTransform, RootWithoutParentKeepsItsOwnValues) {
    TAppObj root;
    // Every value differs from the default, so one that is not carried over shows up.
    Apply(root, {7, 8, 30, 2, 3, 0.5f, 1, 2, 3});
    root.Calculate();
    EXPECT_EQ(root.x, 7);
    EXPECT_EQ(root.y, 8);
    EXPECT_EQ(root.Rotation, 30);
    EXPECT_EQ(root.ScaleX, 2);
    EXPECT_EQ(root.ScaleY, 3);
    EXPECT_EQ(root.Alpha, 0.5f);
    EXPECT_EQ(root.Blue, 3);
}

TEST(AppObjTransform, SettersChangeOnlyTheLocalValuesUntilTheNextCalculation) {
    TAppObj root;
    // The checks below show the order: place, scale, rotation, then 99, which is not checked here,
    // then the colour and the alpha.
    root.SetStateData(1, 2, 3, 4, 5, 99, 6, 7, 8, 0.25f);
    EXPECT_EQ(root.GetX(), 1);
    EXPECT_EQ(root.GetY(), 2);
    EXPECT_EQ(root.TFR.sx, 3);
    EXPECT_EQ(root.TFR.sy, 4);
    EXPECT_EQ(root.TFR.Rotation, 5);
    EXPECT_EQ(root.GetA(), 0.25f);
    EXPECT_EQ(root.Rgb.g, 7);
    // The absolute side still has its defaults, x 0 and green 255, until Calculate copies the new
    // values over.
    EXPECT_EQ(root.x, 0);
    EXPECT_EQ(root.Green, 255);
    root.Calculate();
    EXPECT_EQ(root.x, 1);
    EXPECT_EQ(root.Green, 7);
}

// Writes every hook into a shared log, with the absolute x the node had at that moment.
std::vector<std::string> Log;

// All recorders write to the same log, so it shows the order between parent and child as well as
// within one node.
class Recorder : public TAppObj {
public:
    explicit Recorder(std::string tag) { Name = std::move(tag); }
    void OnCountSettings() override { Log.push_back(Name + ".OnCountSettings"); }
    void UpdateObjectType() override {
        Log.push_back(Name + ".UpdateObjectType x=" + std::to_string(int(x)));
    }
    void OnUpdate() override { Log.push_back(Name + ".OnUpdate x=" + std::to_string(int(x))); }
    void OnDraw() override {
        const plat::Pen& pen = plat::CurrentPen();
        // Reads the pen rather than the node, which proves that the state was set before the hook
        // ran.
        Log.push_back(Name + ".OnDraw alpha=" + std::to_string(pen.alpha) + " r=" + std::to_string(pen.r));
    }
    void OnDrawEnd() override {
        Log.push_back(Name + ".OnDrawEnd alpha=" + std::to_string(plat::CurrentPen().alpha));
    }
    void OnEnable() override { Log.push_back(Name + ".OnEnable"); }
    void OnDisable() override { Log.push_back(Name + ".OnDisable"); }
};

class AppObjTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        // The log and the pen outlive a test, so what an earlier one left is cleared here.
        Log.clear();
        plat::ResetPen();
        root->AddObject(child, 1);
        // Only local values are set here; the absolute x stays 0 until the first calculation,
        // which the tests use to tell when it runs.
        root->SetXY(10, 0);
        child->SetA(0.5f);
        child->SetRGB(255, 0, 0);
    }
    std::shared_ptr<Recorder> root = std::make_shared<Recorder>("root");
    std::shared_ptr<Recorder> child = std::make_shared<Recorder>("child");
};

// The root is at 10 and the child at 0 within it, so both have an absolute x of 10 once computed.
// The root's hooks all come before the child's first one.
TEST_F(AppObjTemplates, UpdateRunsTheHooksThenTheChildrenWithPositionsComputedBetween) {
    root->Update();
    // The type step still sees the previous frame's position; OnUpdate sees the new one.
    EXPECT_EQ(Log, (std::vector<std::string>{"root.OnCountSettings", "root.UpdateObjectType x=0",
                                             "root.OnUpdate x=10", "child.OnCountSettings",
                                             "child.UpdateObjectType x=0", "child.OnUpdate x=10"}));
}

TEST_F(AppObjTemplates, DrawPaintsBelowAndAboveTheChildrenWithEachNodesState) {
    root->SetA(0.5f);
    // Brings the absolute alphas up to date before drawing: 0.5 for the root and 0.5 times 0.5,
    // 0.25, for the child.
    root->Calculate();
    root->Draw();
    EXPECT_EQ(Log,
              (std::vector<std::string>{"root.OnDraw alpha=0.500000 r=255",
                                        "child.OnDraw alpha=0.250000 r=255", "child.OnDrawEnd alpha=0.250000",
                                        // the state is set again after the children
                                        "root.OnDrawEnd alpha=0.500000"}));
}

TEST_F(AppObjTemplates, DisabledNodeFreezesAndHidesItsSubtreeUntilEnabled) {
    root->Disable();
    root->Update();
    root->Draw();
    // The child logs nothing: it is not told of its parent's disabling, and neither updates nor
    // draws.
    EXPECT_EQ(Log, std::vector<std::string>{"root.OnDisable"});
    Log.clear();
    // Disabled by itself, the child has to stay frozen when its parent is enabled again.
    child->Disable();
    root->Enable();
    root->Update();
    // The root's x is still 0 in the type step, so the update made while it was disabled computed
    // no position.
    EXPECT_EQ(Log, (std::vector<std::string>{"child.OnDisable", "root.OnEnable", "root.OnCountSettings",
                                             "root.UpdateObjectType x=0", "root.OnUpdate x=10"}));
}

TEST(AppObjTemplates2, DrawSettingsSetsBlendScaleRotationAndColour) {
    plat::ResetPen();
    TAppObj node;
    node.Blend = 4;
    node.SetS(2, 3);
    node.SetRot(45);
    node.SetRGB(300, -5, 7);
    // Calculated first, since the pen takes the absolute values.
    node.Calculate();
    node.DrawSettings();
    // A reference to the live pen, so the checks after the second DrawSettings see its new state.
    const plat::Pen& pen = plat::CurrentPen();
    EXPECT_EQ(pen.blend, plat::Blend::Light);
    EXPECT_EQ(pen.scale.x, 2);
    EXPECT_EQ(pen.scale.y, 3);
    EXPECT_EQ(pen.rotation, 45);
    EXPECT_EQ(pen.r, 255); // out-of-range colours are held to a byte
    EXPECT_EQ(pen.g, 0);
    EXPECT_EQ(pen.b, 7);
    node.Blend = 9; // no such mode: the pen keeps its blend
    node.DrawSettings();
    EXPECT_EQ(pen.blend, plat::Blend::Light);
}

// Takes itself out of its parent's list in its own update.
class Leaver : public TAppObj {
public:
    void OnUpdate() override {
        ++updates;
        // Changes the parent's list while the parent is walking it.
        RemoveFromParent();
    }
    int updates = 0;
};

TEST(AppObjTree, ChildLeavingDuringTheWalkDoesNotStopItsSiblings) {
    TAppObj root;
    const AppObjRef first = CreateAppObj("first", 0, 0, &root);
    // The test's own pointer keeps the node alive after it has left the tree, so its counter can
    // still be read.
    auto leaver = std::make_shared<Leaver>();
    root.AddObject(leaver, 1);
    const AppObjRef last = CreateAppObj("last", 0, 0, &root);
    last->SetXY(5, 0);
    root.Update();
    // Updated once, before it left; the siblings on both sides keep their order.
    EXPECT_EQ(leaver->updates, 1);
    EXPECT_EQ(leaver->Parent, nullptr);
    EXPECT_EQ(last->x, 5); // still updated after its sibling left
    EXPECT_EQ(root.Objects, (AppObjList{first, last}));
}

TEST(AppObjTree, AddRemoveAndIndex) {
    TAppObj root;
    const AppObjRef a = CreateAppObj("a", 0, 0, &root);
    // Made without a parent, so it is in no list until it is added.
    const AppObjRef b = CreateAppObj("b", 0, 0, nullptr);
    root.AddObject(b, 0); // first
    EXPECT_EQ(root.Objects, (AppObjList{b, a}));
    EXPECT_EQ(b->Parent, &root);
    EXPECT_EQ(root.FindObjectInd(1), a);
    // An index past the end and a negative one both give null.
    EXPECT_EQ(root.FindObjectInd(2), nullptr);
    EXPECT_EQ(root.FindObjectInd(-1), nullptr);

    TAppObj other;
    // Adding to a new parent takes the node out of the old list, so no node is updated or drawn
    // twice.
    other.AddObject(a, 1); // moves: one parent at a time
    EXPECT_EQ(root.Objects, AppObjList{b});
    EXPECT_EQ(a->Parent, &other);

    root.RemoveObject(a.get()); // not a child there: nothing happens
    EXPECT_EQ(a->Parent, &other);
    a->RemoveFromParent();
    EXPECT_TRUE(other.Objects.empty());
    EXPECT_EQ(a->Parent, nullptr);
}

TEST(AppObjTree, ChildOutlivingItsParentForgetsIt) {
    // Declared outside the block so that the child survives the root.
    AppObjRef child;
    {
        TAppObj root;
        child = CreateAppObj("c", 0, 0, &root);
    }
    // The parent link does not own, so the dying root has to clear it or it would point at a
    // destroyed node.
    EXPECT_EQ(child->Parent, nullptr);
}

// The pointers held here keep both nodes alive, so it can be seen that every link was cut, down to
// the grandchild.
TEST(AppObjTree, FreeEmptiesTheSubtree) {
    TAppObj root;
    const AppObjRef a = CreateAppObj("a", 0, 0, &root);
    const AppObjRef aa = CreateAppObj("aa", 0, 0, a.get());
    root.Free();
    EXPECT_TRUE(root.Objects.empty());
    EXPECT_TRUE(a->Objects.empty());
    EXPECT_EQ(a->Parent, nullptr);
    EXPECT_EQ(aa->Parent, nullptr);
}

// The first search finds the deep node, as no direct child has the name yet. Adding one changes
// the result, although a plain walk in list order would meet the deep one first.
TEST(AppObjTree, FindObjectPrefersDirectChildrenAndMatchesExactly) {
    TAppObj root;
    const AppObjRef a = CreateAppObj("a", 0, 0, &root);
    const AppObjRef deepLogo = CreateAppObj("Logo", 0, 0, a.get());
    const AppObjRef deeper = CreateAppObj("Deep", 0, 0, deepLogo.get());
    EXPECT_EQ(root.FindObject("Logo"), deepLogo); // a grandchild when no child bears the name
    EXPECT_EQ(root.FindObject("Deep"), deeper);
    const AppObjRef logo = CreateAppObj("Logo", 0, 0, &root);
    EXPECT_EQ(root.FindObject("Logo"), logo); // a direct child wins even when listed later
    // Case counts in names.
    EXPECT_EQ(root.FindObject("logo"), nullptr);
    EXPECT_EQ(root.FindObject("none"), nullptr);
}

TEST(AppObjTree, ToString2DumpsTheSubtreeIndented) {
    TAppObj root;
    root.Name = "root";
    const AppObjRef a = CreateAppObj("a", 1.5f, -2, &root);
    CreateAppObj("b", 3, 4, a.get());
    // The given prefix starts every line, one tab is added per level, and the numbers have eight
    // decimals. They are the local places: b shows 3, 4 and not its sum with a.
    EXPECT_EQ(root.ToString2("> "), "> OBJECT 'root' - 0.00000000, 0.00000000\n"
                                    "> \tOBJECT 'a' - 1.50000000, -2.00000000\n"
                                    "> \t\tOBJECT 'b' - 3.00000000, 4.00000000\n");
}

// The layout mixes upper and lower case in the kind names, has a stray value at the top and holds
// a kind that is not known. Three of its four blocks become nodes, in the order of the text.
TEST(AppObjLayout, BlocksBecomeChildrenByKindAndUnknownKindsAreSkippedWhole) {
    const BlockPtr layout = ParseBlockText(R"(
Stray = 1
image {
    Name = "Logo"
    XY = 512, 100
}
Object {
    Name = "Group"
    Id = 7.9
    Scale = 2
    RGB = 255, 0, 0
    Alpha = 0.5
    Rotation = 30
    Text { Name = "Caption" }
    TEXTBUTTON { Name = "Go" }
}
Button {
    Name = "Ignored"
    Image { Name = "Inner" }
}
LightButton { Name = "Glow" }
)",
                                           "Objects.txt");
    TAppObj root;
    root.LoadSubObjects(layout);
    // Stops the test on a wrong count, as the lines below index into the list.
    ASSERT_EQ(root.Objects.size(), 3u);
    EXPECT_EQ(root.Objects[0]->Name, "Logo");
    EXPECT_NE(dynamic_cast<TUIImage*>(root.Objects[0].get()), nullptr);
    EXPECT_EQ(root.Objects[0]->GetX(), 512);
    EXPECT_EQ(root.Objects[0]->GetY(), 100);
    EXPECT_EQ(root.Objects[0]->Rgb.g, 255); // no RGB keeps white
    EXPECT_EQ(root.Objects[0]->TFR.sx, 1);  // no Scale keeps 1

    const TAppObj& group = *root.Objects[1];
    // An exact type check: a dynamic_cast would also accept a derived class.
    EXPECT_EQ(typeid(group), typeid(TAppObj));
    // The 7.9 of the layout is cut, not rounded.
    EXPECT_EQ(group.Id, 7);
    EXPECT_EQ(group.TFR.sx, 2);
    EXPECT_EQ(group.TFR.sy, 0); // one value leaves the other at 0
    EXPECT_EQ(group.Rgb.r, 255);
    EXPECT_EQ(group.Rgb.g, 0);
    EXPECT_EQ(group.GetA(), 0.5f);
    EXPECT_EQ(group.TFR.Rotation, 30);
    ASSERT_EQ(group.Objects.size(), 2u);
    EXPECT_NE(dynamic_cast<TUIText*>(group.Objects[0].get()), nullptr);
    EXPECT_EQ(group.Objects[0]->Parent, &group);
    EXPECT_NE(dynamic_cast<TUITextButton*>(group.Objects[1].get()), nullptr);

    EXPECT_NE(dynamic_cast<TUILightButton*>(root.Objects[2].get()), nullptr);
    // The unknown block takes its content with it: the Image inside is a known kind, yet it must
    // not appear anywhere in the tree.
    EXPECT_EQ(root.FindObject("Inner"), nullptr);
    EXPECT_EQ(root.FindObject("Ignored"), nullptr);
}

} // namespace
