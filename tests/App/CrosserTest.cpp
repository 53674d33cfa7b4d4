// The screen change on a hand-driven clock with recording screens: the order of the hooks, the
// frames each half takes, and what the iris leaves visible, read back from the window.
#include "App/shell/Crosser.h"
#include "App/shell/Control.h"

#include "tests/App/GameWindow.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using qvtest::GameWindow;

std::vector<std::string> Log;
// Counts the calls of Frame() from 1, so 0 can stand for "not yet" in the tests.
int FrameNo = 0;

// White or black everywhere the window shows.
void Fill(int grey) {
    // The pen is shared drawing state, so each field that matters is set here and not left as the
    // last drawing had it. The rectangle reaches far past the virtual screen to fill the widest
    // window used below.
    plat::Pen& pen = plat::CurrentPen();
    pen.r = pen.g = pen.b = static_cast<std::uint8_t>(grey);
    pen.alpha = 1;
    pen.scale = {1, 1};
    pen.rotation = 0;
    plat::FillRect(-3000, -3000, 9000, 9000);
}

template <typename Base> class Recorder : public Base {
public:
    // With grey 0 a stub records its Draw but paints nothing, so in tests without white screens a
    // lit pixel can only come from the loading text.
    explicit Recorder(std::string tag, int grey = 0) : tag_(std::move(tag)), grey_(grey) {}
    void Update() override { Log.push_back(tag_ + ".Update"); }
    void Draw() override {
        Log.push_back(tag_ + ".Draw");
        if (grey_) Fill(grey_);
    }
    void Interface() override { Log.push_back(tag_ + ".Interface"); }
    void Calculate() override { Log.push_back(tag_ + ".Calculate"); }
    void ClearButtons() override { Log.push_back(tag_ + ".ClearButtons"); }
    void OnPrepare() override {
        Log.push_back(tag_ + ".OnPrepare");
        // Lets a test look at the transition, or ask for another one, from inside the switch.
        if (onPrepare) onPrepare();
    }
    void OnLeave() override { Log.push_back(tag_ + ".OnLeave"); }
    std::function<void()> onPrepare;

private:
    std::string tag_;
    int grey_;
};
using StubScreen = Recorder<TScreen>;

class StubPopUp : public Recorder<TPopUp> {
public:
    using Recorder<TPopUp>::Recorder;
    void OnHide() override { Log.push_back("popup.OnHide"); }
};

// The number of pixels that are not black.
int Lit(const plat::Pixmap& frame) {
    // Only the colour bits count; an opaque black pixel has its alpha set and is still not lit.
    return static_cast<int>(std::count_if(frame.argb.begin(), frame.argb.end(),
                                          [](std::uint32_t p) { return (p & 0xFFFFFF) != 0; }));
}

// An iris picture like the game's: clear to `hole`, opaque black from `hole` + 20.
ImgRef MakeIris(int size, float hole) {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance is measured from the pixel's centre to the middle of the picture. With a
            // hole of 170, a distance of 180 gives (180 - 170) / 20 = 0.5, stored as alpha 127.
            // The colour bits stay zero, so the ring fades to black.
            const float r = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
            const float a = std::clamp((r - hole) / 20.0f, 0.0f, 1.0f);
            argb[static_cast<std::size_t>(y) * size + x] = static_cast<std::uint32_t>(a * 255) << 24;
        }
    auto img = std::make_shared<TImg>();
    img->image = plat::CreateImage(argb.data(), size, size);
    img->w = img->h = static_cast<float>(size);
    MidHandleImg(*img);
    return img;
}

class CrosserTest : public GameWindow {
protected:
    // The window comes first, then a fresh manager so that no pointer to an earlier test's screens
    // survives, then the crosser and the stubs. The iris pictures start as null; tests that need
    // one make their own.
    void SetUp() override {
        GameWindow::SetUp();
        Control = TControl{};
        Log.clear();
        FrameNo = 0;
        CreateCrosser();
        TransDarkImage = TransSpinImage = nullptr;
        LoadingText = "Loading";
        PauseFont = nullptr;
        a.Init(10, "A", true);
        b.Init(11, "B", true);
        c.Init(12, "C", true);
        popup.Init(100, "PopUp", true);
        ResetDelta(); // the clock starts here
        Log.clear();
    }
    void TearDown() override {
        // The pictures are globals, so they are released while the window they were made for is
        // still open.
        TransDarkImage = TransSpinImage = nullptr;
        GameWindow::TearDown();
    }

    // One frame as the loop runs it; notes when the loading text was on the output after the
    // update step, and whether the frame's own drawing showed anything.
    void Frame() {
        Tick();
        ++FrameNo;
        Control.Update();
        // The output is read between update and draw. It can also still show the previous frame,
        // so with white screens this notes more than the text, and such tests have to filter the
        // list.
        if (Lit(plat::ReadFrame()) > 0) textFrames.push_back(FrameNo);
        Control.Draw();
        Control.Interface();
    }
    // Frames until the transition hands over, at most `limit`.
    int RunChange(int limit = 400) {
        // The limit keeps a transition that never ends from hanging the test. FrameNo is not reset
        // here, so a test that runs several changes sets it to 0 before each.
        while (Control.CurrScreen == Crosser && FrameNo < limit)
            Frame();
        return FrameNo;
    }
    // Gives -1 for an entry that was never logged, which callers check before using it as an
    // offset.
    int IndexOf(const std::string& entry) const {
        const auto it = std::find(Log.begin(), Log.end(), entry);
        return it == Log.end() ? -1 : static_cast<int>(it - Log.begin());
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(Log.begin(), Log.end(), entry));
    }

    StubScreen a{"a"}, b{"b"}, c{"c"};
    StubPopUp popup{"popup"};
    std::vector<int> textFrames;
};

TEST_F(CrosserTest, AChangeClosesSwitchesWhileBlackAndOpensWithoutUpdatingAnyScreen) {
    Control.SetStartScreen(&a);
    int switchFrame = 0;
    float perAtPrepare = -1;
    int stateAtPrepare = -1;
    // The hook runs in the middle of the switch, so it captures the frame and the crosser's state
    // at the very moment the new screen is prepared.
    b.onPrepare = [&] {
        switchFrame = FrameNo;
        perAtPrepare = Crosser->Per;
        stateAtPrepare = Crosser->CrossState;
    };
    GoToScreen(&b, [] { Log.push_back("end"); });
    EXPECT_EQ(Control.CurrScreen, Crosser); // at once, no hook
    EXPECT_TRUE(Log.empty());

    const int finishFrame = RunChange();
    EXPECT_EQ(Control.CurrScreen, &b);
    // Each half takes about 51 frames. The tolerance allows one frame of rounding per half.
    EXPECT_NEAR(switchFrame, 51, 1);
    EXPECT_NEAR(finishFrame, 102, 2);
    EXPECT_EQ(perAtPrepare, 0); // the iris is fully closed
    EXPECT_EQ(stateAtPrepare, 1);
    // The text is on the output only in the frame of the switch, while everything else is black.
    EXPECT_EQ(textFrames, std::vector<int>{switchFrame});

    // Nothing was updated or asked for input; the old screen stood under the closing iris and
    // the new one under the opening iris.
    for (const char* entry : {"a.Update", "b.Update", "a.Interface"})
        EXPECT_EQ(Count(entry), 0) << entry;
    // The frame of the hand-over already asks the new screen for input.
    EXPECT_EQ(Count("b.Interface"), 1);
    EXPECT_EQ(Log.back(), "b.Interface");
    // The old screen is drawn once in each frame before the switch: a switch in frame 51 means 50
    // draws.
    EXPECT_EQ(Count("a.Draw"), switchFrame - 1);
    const int at = IndexOf("a.OnLeave");
    ASSERT_GE(at, 0);
    // The callback runs after the old screen has left and before the new one is touched. The two
    // draws at the end belong to the switch frame and the frame after it, with no update or input
    // in between.
    const std::vector<std::string> atSwitch(Log.begin() + at, Log.begin() + at + 7);
    EXPECT_EQ(atSwitch, (std::vector<std::string>{"a.OnLeave", "end", "b.ClearButtons", "b.OnPrepare",
                                                  "b.Calculate", "b.Draw", "b.Draw"}));
    EXPECT_EQ(Count("b.OnPrepare"), 1); // the hand-over runs no hook
    // The position of a.OnLeave equals the number of a.Draw entries, so nothing but those draws
    // was logged before it.
    EXPECT_EQ(Count("a.Draw"), IndexOf("a.OnLeave"));

    // One more frame shows that the crosser is out of the way and the new screen gets the ordinary
    // loop.
    Log.clear();
    Frame();
    EXPECT_EQ(Log, (std::vector<std::string>{"b.Update", "b.Draw", "b.Interface"}));
}

TEST_F(CrosserTest, TheVariantsOfAChange) {
    const struct {
        const char* name;
        bool noPrepare;
        bool skipLeave;
        bool prepared;
    } cases[] = {
        {"normal", false, false, true},
        {"without preparing", true, false, false},
        {"leave skipped once", false, true, true},
    };
    Crosser->CrossSpeed = 0.25f; // the order of the hooks does not depend on the speed
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A popup attaches to the current screen, so b is made current just long enough to receive
        // it before a takes over as the screen to leave.
        Control.SetStartScreen(&b);
        ShowPopUp(&popup);
        Control.SetStartScreen(&a);
        a.DontUseLeaveThisTime = k.skipLeave ? 1 : 0;
        Log.clear();
        FrameNo = 0;
        textFrames.clear();
        if (k.noPrepare)
            GoToScreenNoPrepare(&b, [] { Log.push_back("end"); });
        else
            GoToScreen(&b, [] { Log.push_back("end"); });
        RunChange();
        EXPECT_EQ(Control.CurrScreen, &b);
        EXPECT_EQ(Count("a.OnLeave"), k.skipLeave ? 0 : 1);
        // The flag must be used up by this change, or it would also swallow the hook of the next
        // one.
        EXPECT_EQ(a.DontUseLeaveThisTime, 0);
        EXPECT_EQ(Count("end"), 1);
        EXPECT_EQ(Count("b.OnPrepare"), k.prepared ? 1 : 0);
        EXPECT_EQ(Count("b.ClearButtons") > 0, k.prepared);
        // Preparing a screen hides the popups left over it. Without preparing, the popup stays
        // attached and b.ShowedPopUps is not empty.
        EXPECT_EQ(b.ShowedPopUps.empty(), k.prepared); // the popup over the new screen
        EXPECT_EQ(Count("popup.OnHide"), k.prepared ? 1 : 0);
        EXPECT_EQ(textFrames.size(), 1u);
        // The case without preparing leaves the popup attached, so it is taken off by hand before
        // the next case shows it again.
        b.ShowedPopUps.clear();
        popup.Screen = nullptr;
    }
}

// A plain TScreen is used because the recording stubs override Draw and would not pass it on to
// their popups.
TEST_F(CrosserTest, APopUpOverTheOldScreenStaysDrawnWhileTheIrisCloses) {
    TScreen plain; // draws its popups with itself
    Control.SetStartScreen(&plain);
    ShowPopUp(&popup);
    GoToScreen(&b);
    // Three frames are well inside the closing half, so the old screen is still the one being
    // drawn.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(Count("popup.Draw"), 3);
    EXPECT_EQ(Count("popup.Update"), 0);
    EXPECT_EQ(Count("popup.Interface"), 0);
}

TEST_F(CrosserTest, AChangeAskedForAtTheSwitchGoesOnFromBlack) {
    // White screens under an iris with an open hole make any opening visible as lit pixels; black
    // stubs would hide it.
    TransDarkImage = MakeIris(400, 170);
    Crosser->CrossSpeed = 0.25f;
    StubScreen whiteA{"a", 255}, whiteB{"b", 255}, whiteC{"c", 255};
    Control.SetStartScreen(&whiteA);
    int cPrepared = 0;
    // This asks for the second change while the first is still switching, with the crosser as the
    // current screen.
    whiteB.onPrepare = [&] { GoToScreen(&whiteC, [] { Log.push_back("end2"); }); };
    whiteC.onPrepare = [&] { cPrepared = FrameNo; };
    GoToScreen(&whiteB, [] { Log.push_back("end1"); });
    int bPrepared = 0;
    std::vector<int> litFrames;
    while (Control.CurrScreen == Crosser && FrameNo < 400) {
        Frame();
        // Takes the first frame in which the hook has been logged, which is the frame of the first
        // switch.
        if (!bPrepared && IndexOf("b.OnPrepare") >= 0) bPrepared = FrameNo;
        // Between the two switches the frame must stay black after drawing, since b is only passed
        // through.
        if (bPrepared && !cPrepared && Lit(plat::ReadFrame()) > 0) litFrames.push_back(FrameNo);
    }
    EXPECT_EQ(Control.CurrScreen, &whiteC);
    EXPECT_EQ(cPrepared, bPrepared + 1); // the next frame switches again
    EXPECT_TRUE(litFrames.empty()) << "the iris opened over the screen left at once";
    // Outside the two switches the iris is open over a white screen.
    std::erase_if(textFrames, [&](int frame) { return frame < bPrepared || frame > cPrepared; });
    EXPECT_EQ(textFrames, (std::vector<int>{bPrepared, cPrepared}));
    // Drops the draw, calculate, button and input entries, so that only the leave, prepare and
    // callback order is compared.
    const std::vector<std::string> hooks = [] {
        std::vector<std::string> kept;
        for (const std::string& e : Log)
            if (e.find("Draw") == std::string::npos && e.find("Calculate") == std::string::npos &&
                e.find("ClearButtons") == std::string::npos && e.find("Interface") == std::string::npos)
                kept.push_back(e);
        return kept;
    }();
    // Although b never became visible, it is left properly before c is prepared, and each change
    // runs its own callback.
    EXPECT_EQ(hooks, (std::vector<std::string>{"a.OnLeave", "end1", "b.OnPrepare", "b.OnLeave", "end2",
                                               "c.OnPrepare"}));
}

// At scale 1.5 a picture of 400 covers 600, so 300 on each side of the centre 512, 384. One unit
// inward gives left 512 - 300 + 1 = 213 and right 512 + 300 - 1 = 811; top and bottom follow the
// same way from 384.
TEST(IrisBox, OneUnitInsideThePictureOnEachSide) {
    const TIrisBox box = IrisBox(400, 400, 1.5f);
    EXPECT_EQ(box.left, 213);
    EXPECT_EQ(box.top, 85);
    EXPECT_EQ(box.right, 811);
    EXPECT_EQ(box.bottom, 683);
    // Truncated toward zero, not floored.
    const TIrisBox wide = IrisBox(400, 400, 6);
    EXPECT_EQ(wide.left, -687);
    EXPECT_EQ(wide.top, -815);
    // At scale 0 the right edge lies left of the left edge: the box is empty, and what is drawn
    // around it meets in the middle.
    const TIrisBox shut = IrisBox(400, 400, 0);
    EXPECT_EQ(shut.left, 513);
    EXPECT_EQ(shut.right, 511);
    const TIrisBox odd = IrisBox(401, 401, 1);
    EXPECT_EQ(odd.left, 312);  // 312.5
    EXPECT_EQ(odd.right, 711); // 711.5
}

// What the iris leaves visible, on three window shapes, read back pixel by pixel.
TEST_F(CrosserTest, TheIrisCoversEverythingAroundItsBox) {
    // The shapes are a wide one, one taller than 4:3 and a very wide one, so that borders appear
    // beside or above the virtual screen.
    const struct { int w, h; } windows[] = {{1366, 768}, {1280, 1024}, {2560, 1080}};
    for (const auto& win : windows) {
        OpenGameWindow(win.w, win.h);
        for (const int size : {400, 0}) {
            for (const float k : {1.0f, 0.5f, 0.25f, 0.0f}) {
                SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h) + " iris " +
                             std::to_string(size) + " k " + std::to_string(k));
                StubScreen white{"white", 255};
                TransDarkImage = size ? MakeIris(size, 170) : nullptr;
                // The crosser's state is set directly instead of running frames. State 0 is the
                // closing half, which draws OldScreen, and Per goes from 0 when open to 1 when
                // closed, hence 1 - k.
                Crosser->OldScreen = &white;
                Crosser->CrossState = 0;
                Crosser->Per = 1 - k;
                Control.SetCurrScreenInstantly(Crosser);
                Control.Draw();
                const plat::Pixmap frame = plat::ReadFrame();
                ASSERT_EQ(frame.width, win.w);
                // The iris is drawn at up to six times its size: k = 0.5 gives scale 3, and a hole
                // of radius 170 * 3 = 510 units.
                const float s = 6 * k;
                // Without a picture the size is 0, so the box is empty and practically every pixel
                // counts as outside and must be black.
                const TIrisBox box = IrisBox(static_cast<float>(size), static_cast<float>(size), s);
                const plat::ViewSetup& view = plat::View();
                // Output pixels per virtual unit, used to turn a pixel back into the coordinates
                // the box is given in.
                const float sx = frame.width / view.resolution.x, sy = frame.height / view.resolution.y;
                int wrongBlack = 0, wrongLit = 0;
                for (int py = 0; py < frame.height; ++py)
                    for (int px = 0; px < frame.width; ++px) {
                        // Half a pixel is added to test the pixel's centre; the view origin is
                        // then taken off, so a border on the left has negative x.
                        const float x = (px + 0.5f) / sx - view.origin.x;
                        const float y = (py + 0.5f) / sy - view.origin.y;
                        const bool lit = (frame.at(px, py) & 0xFFFFFF) != 0;
                        // One unit of slack on each side absorbs the truncation of the box and the
                        // rounding to pixels.
                        const bool outside =
                            x < box.left - 1 || x > box.right + 1 || y < box.top - 1 || y > box.bottom + 1;
                        // Clear of the filtered edge of the hole.
                        const bool inHole = std::hypot(x - 512, y - 384) < 168 * s - 2;
                        if (outside && lit) ++wrongLit;
                        // The threshold is just below full white, because filtering can darken a
                        // pixel slightly even inside the clear hole.
                        if (inHole && !outside && (frame.at(px, py) & 0xFF) < 0xF0) ++wrongBlack;
                    }
                EXPECT_EQ(wrongLit, 0);
                EXPECT_EQ(wrongBlack, 0);
                const int litCount = Lit(frame);
                // Fully open, the hole reaches 170 * 6 = 1020 units from the centre, beyond the
                // corners of all three windows, so every pixel must be lit.
                if (k == 0 || size == 0)
                    EXPECT_EQ(litCount, 0);
                else if (k == 1)
                    EXPECT_EQ(litCount, win.w * win.h); // the whole old screen shows
                else
                    EXPECT_GT(litCount, 0);
            }
        }
    }
}

} // namespace
