/*
 * Drives screens and popups through recording subclasses whose hooks append to one shared Log, and
 * compares that log and the objects' state with what a set-up, a frame or a draw should leave. The
 * set-up tests build a small language folder in a temporary directory, which they make the working
 * directory. The popup tests put a screen into the global Control and step it by hand, update
 * first and then input, with speeds chosen so that a fade or a slide advances by a quarter per
 * frame. Because Log, Control and the tunables are globals, the fixtures reset them around a test.
 * The last tests read a pixel back from a canvas to check the dark layer.
 */
#include "App/shell/Screen.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/config/Tunables.h"
#include "App/scene/UIObject.h"
#include "App/shell/Control.h"
#include "ImgCanvas.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Shared by the recorders, so entries from different screens and popups keep their relative order.
// Tests clear it just before the step they examine, which drops entries from their own
// preparation.
std::vector<std::string> Log;

// Writes the hooks of screens and popups into Log.
template <typename Base> class Recorder : public Base {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void OnSetup() override {
        Log.push_back(tag_ + ".OnSetup");
        // What a set-up may rely on: the texts, the layout's children, their positions.
        Log.push_back("line1=" + this->GetTxt(1));
        const AppObjRef logo = this->FindObject("Logo");
        // The position is cut to a whole number to give a stable string; a layout without a Logo
        // logs "none" instead of dereferencing null.
        Log.push_back("Logo.x=" + (logo ? std::to_string(static_cast<int>(logo->x)) : std::string("none")));
    }
    void OnUpdate() override { Log.push_back(tag_ + ".OnUpdate"); }
    void OnDraw() override { Log.push_back(tag_ + ".OnDraw"); }
    void OnPrepare() override {
        // The number of popups still listed is logged at the moment of the call, so a test can
        // tell whether they were hidden before the preparation or after it.
        Log.push_back(tag_ + ".OnPrepare shown=" + std::to_string(this->ShowedPopUps.size()));
    }
    void OnLeave() override { Log.push_back(tag_ + ".OnLeave"); }
    void Interface() override { Log.push_back(tag_ + ".Interface"); }

protected:
    std::string tag_;
};

using RecScreen = Recorder<TScreen>;

// Adds the show and hide hooks on top of the recorded ones. The tag is reached through this->
// because the base class depends on the template parameter and its members are not found by plain
// name.
template <typename Base> class RecPopUpOf : public Recorder<Base> {
public:
    using Recorder<Base>::Recorder;
    void OnShow() override { Log.push_back(this->tag_ + ".OnShow"); }
    void OnHide() override { Log.push_back(this->tag_ + ".OnHide"); }
};
using RecPopUp = RecPopUpOf<TPopUp>;
using RecVarnPopUp = RecPopUpOf<TVarnPopUp>;

// A widget whose press state shows whether ClearButtons reached it.
std::shared_ptr<TUIObject> PressedWidget(TAppObj& parent) {
    auto widget = std::make_shared<TUIObject>();
    widget->isPressed = widget->isHolded = widget->isOver = 1;
    parent.AddObject(widget, 1);
    return widget;
}

// One flag left set is enough for true, so expecting false demands that the three have been
// cleared together.
bool Pressed(const TUIObject& widget) {
    return widget.isPressed || widget.isHolded || widget.isOver;
}

// ---- set-up from the language folder

class ScreenSetup : public ::testing::Test {
protected:
    void SetUp() override {
        // getcwd returns the buffer it was given on success and null on failure, so comparing with
        // oldDir_ checks the call.
        ASSERT_EQ(::getcwd(oldDir_, sizeof oldDir_), oldDir_);
        // The tests name their files relative to the working directory, as in "Game/Local/en", so
        // the temporary folder has to become that directory before a screen is set up.
        ASSERT_EQ(::chdir(dir_.path().c_str()), 0);
        oldLang_ = LANG;
        LANG = "en";
        Log.clear();
    }
    void TearDown() override {
        LANG = oldLang_;
        // Leaves the temporary folder before dir_ is destroyed, which happens after TearDown, and
        // gives later tests the directory they started with.
        ASSERT_EQ(::chdir(oldDir_), 0);
    }
    qvtest::TempDir dir_;
    char oldDir_[4096] = {};
    std::string oldLang_;
};

TEST_F(ScreenSetup, TextsAndLayoutComeFromTheLanguageFolderBehindTheCodeMadeChildren) {
    // Folder names differ in case from the ones asked for: data paths ignore case.
    dir_.write("Game/Local/en/Txt/Options.txt", "Sound effects\nMusic\nFull screen\n");
    dir_.write("Game/Local/en/data/options/objects.txt", "Image {\n Name = \"Logo\"\n XY = 40, 2\n}\n"
                                                         "Image {\n Name = \"Frame\"\n}\n");
    RecScreen screen("options");
    // Moves the screen away from the origin so that a position relative to it shows: Logo's 40 in
    // the layout becomes 100 + 40 = 140, and that value must already hold inside OnSetup.
    screen.SetXY(100, 0);
    // Made before Setup, so it must stay at index 0 with the layout's objects appended after it in
    // file order.
    CreateAppObj("Code", 0, 0, &screen);
    screen.Init(101, "Options", false);
    screen.Setup();

    EXPECT_EQ(Log, (std::vector<std::string>{"options.OnSetup", "line1=Sound effects", "Logo.x=140"}));
    ASSERT_EQ(screen.Objects.size(), 3u);
    EXPECT_EQ(screen.Objects[0]->Name, "Code");
    EXPECT_EQ(screen.Objects[1]->Name, "Logo");
    EXPECT_EQ(screen.Objects[2]->Name, "Frame");
    EXPECT_EQ(screen.Objects[1]->Parent, &screen);
    // Text lines count from 1. The file has three, so 0, 4 and -1 probe both ends and must give an
    // empty string.
    const struct {
        int n;
        const char* line;
    } lines[] = {{0, ""}, {1, "Sound effects"}, {2, "Music"}, {3, "Full screen"}, {4, ""}, {-1, ""}};
    for (const auto& l : lines)
        EXPECT_EQ(screen.GetTxt(l.n), l.line) << l.n;
}

TEST_F(ScreenSetup, MissingFilesGiveAnEmptyTextFileAndKeepTheCodeMadeChildren) {
    RecScreen screen("menu");
    CreateAppObj("Code", 0, 0, &screen);
    screen.Init(2, "MainMenu", false);
    // Capturing from before Setup covers the loading and the text query alike: a missing file must
    // not print anything, since the screen still gets a TxtFile object, just one without lines.
    qvtest::CaptureStdout out;
    screen.Setup();
    EXPECT_EQ(screen.GetTxt(1), "");
    EXPECT_EQ(out.finish(), "");
    ASSERT_NE(screen.TxtFile, nullptr);
    ASSERT_EQ(screen.Objects.size(), 1u);
    EXPECT_EQ(screen.Objects[0]->Name, "Code");
}

TEST_F(ScreenSetup, TextsAskedForWithoutATextFileSayWhichScreenAndGiveNothing) {
    const struct {
        const char* name;
        bool setUp;
        const char* message;
    } cases[] = {
        {"Options", false, "Text File 'Options' not loaded for screen: Options\n"},
        {"", true, "Text File '' not loaded for screen: \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TScreen screen;
        screen.Init(0, c.name, false);
        if (c.setUp) screen.Setup();
        // Starts after Setup so that the comparison sees just what GetTxt prints.
        qvtest::CaptureStdout out;
        EXPECT_EQ(screen.GetTxt(1), "");
        EXPECT_EQ(out.finish(), c.message);
    }
}

TEST_F(ScreenSetup, InitRegistersScreensAndPopUpsInTheirOwnLists) {
    Control = TControl{};
    RecScreen screen("s"), unlisted("u");
    RecPopUp popup("p");
    // The last argument decides about registration: screen and popup pass true and are listed,
    // while unlisted passes false and must not appear.
    screen.Init(1, "MainGame", true);
    unlisted.Init(0, "CaptionsLoader", false);
    popup.Init(101, "Options", true);
    EXPECT_EQ(Control.Screens, std::vector<TScreen*>{&screen});
    EXPECT_EQ(Control.PopUps, std::vector<TPopUp*>{&popup});
    EXPECT_EQ(popup.Id, 101);
    EXPECT_EQ(popup.Name, "Options");
    // Control holds raw pointers to the local screens and popups, so they are dropped before those
    // objects go out of scope.
    Control = TControl{};
}

// ---- popups over a screen

class PopUpStack : public ::testing::Test {
protected:
    void SetUp() override {
        Control = TControl{};
        Log.clear();
        oldFade_ = POPUPDARKFADESPEED;
        oldShow_ = POPUPSHOWSPEED;
        oldDelta_ = FrameDelta;
        // With FrameDelta at 1, a speed of 0.25 gives steps of exactly a quarter, so a full fade
        // or slide takes four frames and the expected values can be written down directly.
        POPUPDARKFADESPEED = 0.25f;
        POPUPSHOWSPEED = 0.25f;
        FrameDelta = 1;
        // The side counter is global and outlives a test; starting at 0 makes the first sliding
        // popup come from above.
        PopUpSideCounter = 0;
        Control.SetStartScreen(&screen);
    }
    void TearDown() override {
        POPUPDARKFADESPEED = oldFade_;
        POPUPSHOWSPEED = oldShow_;
        FrameDelta = oldDelta_;
        // Removes the pointers to the fixture's screens and popups before these members are
        // destroyed.
        Control = TControl{};
    }
    // One frame as the manager runs it, without the platform's part.
    void Frame() {
        // The update has to precede the input: a popup that unlocks or hides itself while updating
        // changes who receives the input of the same frame.
        Control.CurrScreen->Update();
        Control.Interface();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    RecScreen screen{"screen"}, other{"other"};
    RecPopUp a{"a"}, b{"b"}, c{"c"};
    float oldFade_ = 0, oldShow_ = 0, oldDelta_ = 0;
};

TEST_F(PopUpStack, OnlyTheTopPopUpIsUpdatedAndGetsInputWhileAllAreDrawn) {
    a.Show();
    b.Show();
    // Popups are listed in the order shown, so the last element is the top one.
    EXPECT_EQ(screen.ShowedPopUps, (std::vector<TPopUp*>{&a, &b}));
    EXPECT_EQ(b.Screen, &screen);
    Log.clear();
    Frame();
    EXPECT_EQ(Log, (std::vector<std::string>{"b.OnUpdate", "b.Interface"}));
    Log.clear();
    screen.Draw();
    EXPECT_EQ(Log, (std::vector<std::string>{"screen.OnDraw", "a.OnDraw", "b.OnDraw"}));
}

TEST_F(PopUpStack, ShowEnablesThenCallsOnShowBeforeJoiningTheScreen) {
    // Starts from disabled, so the flag checked below can only have been set by Show.
    a.Disable();
    Log.clear();
    a.Show();
    EXPECT_TRUE(a.isEnabled);
    EXPECT_EQ(Log, std::vector<std::string>{"a.OnShow"});
}

TEST_F(PopUpStack, DarkLayerRisesWhileAnyPopUpIsShownAndFallsWhenNoneIs) {
    a.Show();
    b.Show();
    // Four steps of 0.25 reach 1, and the fifth frame shows that the value stops there.
    const float rising[] = {0.25f, 0.5f, 0.75f, 1, 1};
    for (const float fade : rising) {
        Frame();
        EXPECT_FLOAT_EQ(screen.PopUpFade, fade);
    }
    EXPECT_EQ(a.PopUpFade, 0); // popups have no layer of their own
    // One popup remains, so the layer must hold at 1 in the next frame instead of starting to
    // fall.
    b.Hide();
    Log.clear();
    Frame();
    EXPECT_EQ(Log, (std::vector<std::string>{"a.OnUpdate", "a.Interface"})); // input back to the first
    EXPECT_FLOAT_EQ(screen.PopUpFade, 1);
    a.Hide();
    const float falling[] = {0.75f, 0.5f, 0.25f, 0, 0};
    for (const float fade : falling) {
        Frame();
        EXPECT_FLOAT_EQ(screen.PopUpFade, fade);
    }
    Log.clear();
    Frame();
    EXPECT_EQ(Log, (std::vector<std::string>{"screen.OnUpdate", "screen.Interface"}));
}

class TutorialPopUp : public RecPopUp {
public:
    using RecPopUp::RecPopUp;
    bool IsTutorialPopUp() const override { return true; }
};

TEST_F(PopUpStack, TutorialPopUpAloneKeepsTheDarkLayerAsItIs) {
    TutorialPopUp tutorial("tutorial");
    tutorial.Show();
    Frames(3);
    EXPECT_EQ(screen.PopUpFade, 0); // does not come up
    a.Show();
    Frames(2);
    EXPECT_FLOAT_EQ(screen.PopUpFade, 0.5f); // with another popup it does
    a.Hide();
    // From 0.5 the layer goes to 0.75, 1 and 1. It keeps rising after the other popup has gone, so
    // what persists is the direction and not the value of that moment.
    Frames(3);
    EXPECT_FLOAT_EQ(screen.PopUpFade, 1); // and the tutorial alone keeps it where it was going
    tutorial.Hide();
    Frames(4);
    EXPECT_EQ(screen.PopUpFade, 0);
}

TEST_F(PopUpStack, LockedTopPopUpTakesNoInputAndNoOneElseDoes) {
    a.Show();
    b.Show();
    b.Lock();
    Log.clear();
    Frame();
    EXPECT_EQ(Log, std::vector<std::string>{"b.OnUpdate"}); // it still moves
    b.Unlock();
    Log.clear();
    Frame();
    EXPECT_EQ(Log, (std::vector<std::string>{"b.OnUpdate", "b.Interface"}));
}

TEST_F(PopUpStack, HidingClearsTheScreenAndTheNewTopPopUpButNotTheOnesBelow) {
    const auto onScreen = PressedWidget(screen);
    const auto inA = PressedWidget(a);
    const auto inB = PressedWidget(b);
    a.Show();
    b.Show();
    c.Show();
    EXPECT_FALSE(Pressed(*inB)); // shown: cleared
    // Raises flags again so that whatever is cleared below is the work of c.Hide. At this point b
    // lies directly under c and becomes the top, while a stays covered and must keep its flag.
    inA->isPressed = inB->isPressed = onScreen->isPressed = 1;
    Log.clear();
    c.Hide();
    EXPECT_EQ(Log, std::vector<std::string>{"c.OnHide"});
    EXPECT_FALSE(c.isEnabled);
    EXPECT_EQ(screen.ShowedPopUps, (std::vector<TPopUp*>{&a, &b}));
    EXPECT_FALSE(Pressed(*onScreen));
    // The click that opened c must not fire again in b, which takes input from now on.
    EXPECT_FALSE(Pressed(*inB));
    EXPECT_TRUE(inA->isPressed);
}

TEST_F(PopUpStack, HidingAPopUpThatIsNotShownDoesNothing) {
    // Not being listed, c must be neither disabled nor sent OnHide.
    c.Hide();
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(c.isEnabled);
    a.Show();
    a.Hide();
    Log.clear();
    a.Hide();
    EXPECT_TRUE(Log.empty());
}

TEST_F(PopUpStack, APopUpStandsInOneListOnce) {
    a.Show();
    a.Show();
    EXPECT_EQ(screen.ShowedPopUps, std::vector<TPopUp*>{&a});
    // Show attaches a popup to the current screen, so after the switch the same popup has to move
    // out of the first screen's list into the other's.
    Control.SetStartScreen(&other);
    a.Show();
    EXPECT_TRUE(screen.ShowedPopUps.empty());
    EXPECT_EQ(other.ShowedPopUps, std::vector<TPopUp*>{&a});
    EXPECT_EQ(a.Screen, &other);
}

TEST_F(PopUpStack, PreparingAScreenHidesItsPopUpsFirst) {
    a.Show();
    b.Show();
    Log.clear();
    Control.PrepareScreen(&screen);
    // The popups are hidden in the order they were shown, between the leave and the prepare hook;
    // shown=0 proves that the list was already empty when OnPrepare ran.
    EXPECT_EQ(Log, (std::vector<std::string>{"screen.OnLeave", "a.OnHide", "b.OnHide",
                                             "screen.OnPrepare shown=0"}));
    EXPECT_TRUE(screen.ShowedPopUps.empty());
}

TEST_F(PopUpStack, DontUseLeaveThisTimeSkipsOneLeaveOnly) {
    // The flag works once: the first Leave uses it up and resets it to 0 without calling the hook,
    // and the second Leave is a normal one.
    screen.DontUseLeaveThisTime = 1;
    screen.Leave();
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(screen.DontUseLeaveThisTime, 0);
    screen.Leave();
    EXPECT_EQ(Log, std::vector<std::string>{"screen.OnLeave"});
}

TEST_F(PopUpStack, DisabledScreenNeitherUpdatesNorDraws) {
    a.Show();
    screen.Disable();
    Log.clear();
    screen.Draw();
    EXPECT_TRUE(Log.empty());
    // While a is shown the update would go to it, so it is removed to make the next check concern
    // the screen itself.
    a.Hide();
    Log.clear();
    screen.Update();
    EXPECT_TRUE(Log.empty());
}

// ---- the sliding popup

TEST_F(PopUpStack, SlidingPopUpsComeFromEachSideInTurn) {
    RecVarnPopUp menu("menu");
    // Above, right, below, left, then above again: the fifth row shows that the turn wraps after
    // four sides.
    const struct { float x, y; } starts[] = {{0, -768}, {1366, 0}, {0, 768}, {-1366, 0}, {0, -768}};
    for (const auto& start : starts) {
        // The row's address minus the array's start is its index, so a failure names the turn, 0
        // to 4.
        SCOPED_TRACE(std::to_string(&start - starts));
        menu.GoShow();
        EXPECT_EQ(menu.StartX, start.x);
        EXPECT_EQ(menu.StartY, start.y);
        EXPECT_EQ(menu.CenterPoint->GetX(), start.x);
        EXPECT_EQ(menu.CenterPoint->GetY(), start.y);
        // Four frames bring the progress to 1 and the fifth finds it finished and unlocks the
        // popup; hiding takes five for the same reason.
        Frames(5);
        menu.GoHide();
        Frames(5);
        EXPECT_TRUE(screen.ShowedPopUps.empty());
    }
}

TEST_F(PopUpStack, SlideInIsLockedUntilTheFrameThatFindsItDoneThenSlidesBackOut) {
    RecVarnPopUp menu("menu");
    const AppObjRef content = CreateAppObj("content", 10, 0, menu.CenterPoint.get());
    menu.GoShow(); // from above
    EXPECT_TRUE(menu.isLocked);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        Log.clear();
        Frame();
        // The frame moves with the progress from before its advance.
        const double s = std::sin((k - 1) / 4.0 * std::numbers::pi / 2);
        EXPECT_NEAR(menu.CenterPoint->GetY(), -768 * (1 - s), 1e-3);
        EXPECT_NEAR(content->y, -768 * (1 - s), 1e-3); // the content hangs under the centre
        EXPECT_TRUE(menu.isLocked);
        EXPECT_EQ(Log, std::vector<std::string>{"menu.OnUpdate"});
    }
    Log.clear();
    // The fifth frame sees progress 1, lands exactly on 0 and unlocks during the update, so the
    // popup gets its first input in this same frame.
    Frame();
    EXPECT_EQ(menu.CenterPoint->GetY(), 0);
    EXPECT_EQ(menu.PopUpStatus, 2);
    EXPECT_FALSE(menu.isLocked);
    EXPECT_EQ(Log, (std::vector<std::string>{"menu.OnUpdate", "menu.Interface"}));

    menu.GoHide();
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        Log.clear();
        Frame();
        // The same curve run backwards: progress 1, 0.75, 0.5 and 0.25 give about 0, -58.5, -224.9
        // and -474.1, and no input reaches the popup on the way.
        const double s = std::sin((1 - (k - 1) / 4.0) * std::numbers::pi / 2);
        EXPECT_NEAR(menu.CenterPoint->GetY(), -768 * (1 - s), 1e-3);
        EXPECT_EQ(Log, std::vector<std::string>{"menu.OnUpdate"});
    }
    Log.clear();
    Frame();
    EXPECT_EQ(menu.CenterPoint->GetY(), -768);
    // Hidden in its own update: the screen beneath takes the input of that frame.
    EXPECT_EQ(Log, (std::vector<std::string>{"menu.OnHide", "menu.OnUpdate", "screen.Interface"}));
    EXPECT_TRUE(screen.ShowedPopUps.empty());
    EXPECT_FALSE(menu.isEnabled);
    EXPECT_FALSE(menu.isLocked);
}

TEST(VarnPopUp, CentreIsTheLastChildMadeWithThePopUp) {
    // No Control is set up here: the constructor alone must create the centre, list it as a child
    // and link it back to the popup.
    TVarnPopUp menu;
    ASSERT_EQ(menu.Objects.size(), 1u);
    EXPECT_EQ(menu.Objects.back(), menu.CenterPoint);
    EXPECT_EQ(menu.CenterPoint->Name, "Center");
    EXPECT_EQ(menu.CenterPoint->Parent, &menu);
}

// ---- the dark layer on screen

class DarkLayer : public qvtest::Canvas {};

class WhiteScreen : public TScreen {
public:
    // Sets just the alpha and relies on the colour that ResetPen left in the pen; the case with
    // fade 0 confirms that it is white, reading 255.
    void OnDraw() override {
        plat::CurrentPen().alpha = 1;
        plat::FillRect(0, 0, 320, 240);
    }
};

TEST_F(DarkLayer, FullStrengthDarkensTheScreenByHalfBehindThePopUps) {
    WhiteScreen screen;
    const struct {
        float fade;
        int low, high;
    } cases[] = {{0, 255, 255}, {0.5f, 185, 195}, {1, 122, 133}};
    // At fade f the white should become 255 * (1 - f / 2): 191 for 0.5 and about 127 for 1. The
    // bounds leave a few steps for rounding in the blend.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fade);
        // Starting from black means a screen that failed to draw would read 0 and miss the lower
        // bounds.
        plat::Clear(0, 0, 0);
        plat::ResetPen();
        screen.PopUpFade = c.fade;
        screen.Draw();
        const std::uint32_t pixel = plat::ReadFrame().at(160, 120);
        EXPECT_GE(qvtest::Red(pixel), c.low);
        EXPECT_LE(qvtest::Red(pixel), c.high);
        EXPECT_EQ(qvtest::Red(pixel), qvtest::Blue(pixel)); // black over white: grey
    }
}

} // namespace
