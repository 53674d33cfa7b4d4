/*
 * Drives the UI widgets frame by frame and checks their state, and in the later tests their
 * pixels. A test places a widget, sets the mouse or moves the clock, calls Update on the widget or
 * its root, and reads the fields; the drawing tests then draw and read the frame back. Mouse,
 * FrameDelta, the clock, the sound list and Control are globals shared by the whole process, so
 * the Widgets fixture saves or resets the first four, and the screen tests reset Control
 * themselves.
 */
#include "App/base/FrameTime.h"
#include "App/config/Settings.h"
#include "App/image/Mouse.h"
#include "App/scene/UIImage.h"
#include "App/scene/UIText.h"
#include "App/shell/Control.h"
#include "App/shell/Screen.h"
#include "App/sound/Sound.h"
#include "ImgCanvas.h"
#include "platform/Clock.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The catalogue's click, counted instead of heard.
class CountingSound : public TAppSound {
public:
    void Play(float volume, float /*target*/, float /*speed*/) override {
        ++plays;
        lastVolume = volume;
    }
    int plays = 0;
    float lastVolume = 0;
};

// Mouse, frame length, game clock and click sound in the test's hands.
class Widgets : public ::testing::Test {
protected:
    void SetUp() override {
        oldDelta_ = FrameDelta;
        // With a frame length of 1 the speeds in these tests are amounts per Update: a slide at
        // 0.25 takes four frames.
        FrameDelta = 1;
        now_ = 10000;
        // The clock reads now_ through this fixture, so a test moves time by adding to now_, and
        // time stands still otherwise.
        plat::SetClockForTests([this] { return now_; });
        AppMilliSecs();
        Mouse = TMouse{};
        click_ = std::make_shared<CountingSound>();
        click_->id = 9;
        oldSounds_ = GlobalSnd.Sounds;
        GlobalSnd.Sounds = {click_};
        oldSoundOn_ = Settings.SoundOn;
        Settings.SoundOn = 1;
    }
    void TearDown() override {
        // The installed function holds a pointer to the fixture and must be gone before the
        // fixture is.
        plat::SetClockForTests({});
        FrameDelta = oldDelta_;
        Mouse = TMouse{};
        GlobalSnd.Sounds = oldSounds_;
        Settings.SoundOn = oldSoundOn_;
    }
    // down is the state of the button in this frame, hit says that it went down since the last
    // one. hit without down describes a tap that began and ended between two frames.
    static void MouseAt(float x, float y, bool down, bool hit = false) {
        Mouse.x = x;
        Mouse.y = y;
        Mouse.leftHolded = down ? 1 : 0;
        Mouse.leftPressed = hit ? 1 : 0;
    }

    int now_ = 0;
    float oldDelta_ = 0;
    std::shared_ptr<CountingSound> click_;
    std::vector<AppSoundRef> oldSounds_;
    int oldSoundOn_ = 1;
};

struct MouseFrame {
    float x, y;
    bool down;
    int over, held, pressed; // expected after the frame
    bool hit = false;        // the button went down since the previous frame
};

// A 50 x 20 widget whose absolute position is (100, 100).
std::shared_ptr<TUIObject> Button(TAppObj& parent) {
    auto widget = std::make_shared<TUIObject>();
    widget->SetXY(100, 100);
    widget->w = 50;
    widget->h = 20;
    widget->isAvailableForClicking = 1;
    parent.AddObject(widget, 1);
    // Needed after placing the widget, so that its absolute position is worked out before the
    // first hit test.
    parent.Calculate();
    return widget;
}

TEST_F(Widgets, ClickIsAPressAndAReleaseInsideReportedForOneFrame) {
    // A press is taken when the button is down over the widget, even if it went down elsewhere;
    // the click comes in the first frame with the button up and the mouse inside. The rectangle
    // runs to 100 + 50 = 150 and 100 + 20 = 120 inclusive, so 150.5 misses. A handle of (25, 10)
    // moves it to 75..125 by 90..110, so (76, 91) hits and (140, 115) misses. A tap within one
    // frame is held in that frame and clicks in the next.
    const struct {
        const char* name;
        int activated, available, handleX, handleY;
        std::vector<MouseFrame> frames;
    } cases[] = {
        {"press in, release in",
         1,
         1,
         0,
         0,
         {{110, 110, false, 1, 0, 0},
          {110, 110, true, 1, 1, 0},
          {110, 110, true, 0, 1, 0}, // no hover while held
          {110, 110, false, 0, 0, 1},
          {110, 110, false, 1, 0, 0}}},
        {"press in, release out",
         1,
         1,
         0,
         0,
         {{110, 110, true, 1, 1, 0}, {300, 300, true, 0, 1, 0}, {300, 300, false, 0, 0, 0}}},
        {"down outside, dragged in, released in",
         1,
         1,
         0,
         0,
         {{10, 10, true, 0, 0, 0}, {110, 110, true, 1, 1, 0}, {110, 110, false, 0, 0, 1}}},
        {"edges are inside", 1, 1, 0, 0, {{150, 120, true, 1, 1, 0}, {100, 100, false, 0, 0, 1}}},
        {"just past the edge", 1, 1, 0, 0, {{150.5f, 110, true, 0, 0, 0}, {150.5f, 110, false, 0, 0, 0}}},
        {"handle moves the rectangle",
         1,
         1,
         25,
         10,
         {{76, 91, true, 1, 1, 0}, {76, 91, false, 0, 0, 1}, {140, 115, false, 0, 0, 0}}},
        {"tapped inside one frame",
         1,
         1,
         0,
         0,
         {{110, 110, false, 1, 1, 0, true}, {110, 110, false, 0, 0, 1}}},
        {"tapped outside", 1, 1, 0, 0, {{300, 300, false, 0, 0, 0, true}, {300, 300, false, 0, 0, 0}}},
        {"deactivated", 0, 1, 0, 0, {{110, 110, true, 0, 0, 0}, {110, 110, false, 0, 0, 0}}},
        {"not available", 1, 0, 0, 0, {{110, 110, true, 0, 0, 0}, {110, 110, false, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, so no hold is carried from one row into the next.
        TAppObj root;
        const auto button = Button(root);
        button->isActivated = c.activated;
        button->isAvailableForClicking = c.available;
        button->SetHandle(c.handleX, c.handleY);
        click_->plays = 0;
        int clicks = 0;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE(i);
            const MouseFrame& f = c.frames[i];
            MouseAt(f.x, f.y, f.down, f.hit);
            root.Update();
            EXPECT_EQ(button->isOver, f.over);
            EXPECT_EQ(button->isHolded, f.held);
            EXPECT_EQ(button->isPressed, f.pressed);
            clicks += f.pressed;
            // Comparing the running total in each frame also catches a sound on the press, or a
            // second one after the click.
            EXPECT_EQ(click_->plays, clicks); // one click sound a click, at full volume
        }
        // Without a click lastVolume still has the value of an earlier case, so it is not looked
        // at.
        if (clicks) {
            EXPECT_EQ(click_->lastVolume, 1);
        }
    }
}

TEST_F(Widgets, PressCarriedOverAScreenChangeNeverBecomesAClick) {
    Control = TControl{};
    TScreen menu, game;
    const auto button = Button(menu);
    Control.SetCurrScreen(&menu);
    MouseAt(110, 110, true);
    menu.Update();
    // If the press were not taken here, the final check would pass without testing anything.
    ASSERT_TRUE(button->isHolded);
    Control.SetCurrScreen(&game); // the press starts a change of screens
    MouseAt(110, 110, false);     // released elsewhere
    // The menu is not updated while the button goes up. A hold that survived the change would meet
    // a released mouse inside the button at the next menu.Update and count as a click.
    game.Update();
    Control.SetCurrScreen(&menu); // and back
    menu.Update();
    EXPECT_EQ(button->isPressed, 0);
    // The screens are locals, so Control is reset before they go out of scope.
    Control = TControl{};
}

TEST_F(Widgets, PopUpShownOverAScreenStartsWithoutAPress) {
    Control = TControl{};
    TScreen screen;
    TPopUp popup;
    const auto button = Button(popup);
    // Set by hand, since a hold plus a released mouse inside the button is what makes a click.
    // Show has to clear it.
    button->isHolded = 1; // left from its last showing
    Control.SetStartScreen(&screen);
    popup.Show();
    MouseAt(110, 110, false);
    // The update goes through the screen beneath, not through the popup directly.
    screen.Update();
    EXPECT_EQ(button->isPressed, 0);
    Control = TControl{};
}

// ---- slides

TEST_F(Widgets, MoveInWaitsOffPlaceForTheGameClockThenEasesIn) {
    TAppObj root;
    const auto button = Button(root);
    // The slide covers one widget size, so a width of 200 puts the start at 100 - 200 = -100. Size
    // and position are set before Init, and Init runs before MoveIn.
    button->w = 200;
    button->Init();
    button->MoveIn(7, 0.25f, 500);
    EXPECT_EQ(button->GetX(), -100); // at once
    // 100 + 399 = 499 ms, one short of the delay, so the widget must still be waiting after both
    // steps.
    for (const int ms : {100, 399}) {
        now_ += ms;
        root.Update();
        EXPECT_EQ(button->GetX(), -100);
    }
    root.Update(); // a stopped clock holds it too
    EXPECT_EQ(button->GetX(), -100);
    now_ += 1; // 500 ms after the call
    for (int k = 1; k <= 4; ++k) {
        root.Update();
        // The way covered is the sine of a quarter turn, not a straight line: the first of four
        // steps gives -100 + 200 * 0.383 = -23.5, and the fourth, with sine 1, lands on 100.
        EXPECT_NEAR(button->GetX(), -100 + 200 * std::sin(k * std::numbers::pi / 8), 1e-3) << k;
        EXPECT_EQ(button->isMovingIn, 1);
    }
    EXPECT_EQ(button->GetX(), 100);
    root.Update(); // the frame after notices the end
    EXPECT_EQ(button->isMovingIn, 0);
    EXPECT_EQ(button->GetX(), 100);
    EXPECT_EQ(button->GetY(), 100);
}

TEST_F(Widgets, SlidesGoOneWidgetSizeAlongEachOfTheEightDirections) {
    // The directions run clockwise from the upper left, with y growing downward: 0 is up and left,
    // 1 up, 3 right, 5 down, 7 left. Diagonals move by the full width and the full height, so 4
    // gives 100 + 200 and 50 + 100.
    const struct {
        int direction;
        float x, y; // one size away from the resting (100, 50)
    } cases[] = {{0, -100, -50}, {1, 100, -50}, {2, 300, -50},  {3, 300, 50},
                 {4, 300, 150},  {5, 100, 150}, {6, -100, 150}, {7, -100, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        TUIObject widget;
        widget.w = 200;
        widget.h = 100;
        widget.SetXY(100, 50);
        widget.Init();

        widget.MoveIn(c.direction, 0.25f, 0);
        EXPECT_EQ(widget.GetX(), c.x);
        EXPECT_EQ(widget.GetY(), c.y);
        widget.Update();
        widget.Update();
        // Two steps of 0.25 are half of the quarter turn, so the widget has covered 0.707 of the
        // way, not 0.5. For direction 7 that is -100 + 200 * 0.707 = 41.4.
        const float s = std::sin(std::numbers::pi_v<float> / 4);
        EXPECT_NEAR(widget.GetX(), c.x + (100 - c.x) * s, 1e-3);
        EXPECT_NEAR(widget.GetY(), c.y + (50 - c.y) * s, 1e-3);

        widget.MoveOut(c.direction, 0.25f, 0); // a new call restarts from the resting place
        EXPECT_EQ(widget.GetX(), 100);
        EXPECT_EQ(widget.GetY(), 50);
        // Four updates finish the slide; the two more show that the widget does not spring back
        // once it has ended.
        for (int k = 0; k < 6; ++k)
            widget.Update();
        EXPECT_EQ(widget.GetX(), c.x); // and stays out there
        EXPECT_EQ(widget.GetY(), c.y);
        EXPECT_EQ(widget.isMovingIn, 0);
        // Sliding out does not disable the widget, so hiding it is a separate step.
        EXPECT_EQ(widget.isEnabled, 1);
    }
}

TEST_F(Widgets, DirectionOutsideTheTableSlidesNowhere) {
    TUIObject widget;
    widget.w = 200;
    widget.SetXY(100, 50);
    widget.Init();
    // 8 and -1 lie just past the two ends of the directions 0 to 7. They must leave the widget at
    // rest rather than read outside the table.
    widget.MoveIn(8, 0.25f, 0);
    EXPECT_EQ(widget.GetX(), 100);
    widget.MoveIn(-1, 0.25f, 0);
    EXPECT_EQ(widget.GetX(), 100);
}

TEST_F(Widgets, WidgetThatIgnoresTheMouseStillSlides) {
    TAppObj root;
    const auto button = Button(root);
    // Deactivating stops the mouse handling, but Update must still carry the slide. It starts at
    // 100 - 20 = 80 and at 0.5 a frame needs two updates to get back to 100.
    button->Deactivate();
    button->Init();
    button->MoveIn(1, 0.5f, 0);
    root.Update();
    root.Update();
    EXPECT_EQ(button->GetY(), 100);
}

// ---- glow button

TEST_F(Widgets, GlowRisesWhileHoveredAndDropsToNothingOnTheClick) {
    TAppObj root;
    const std::uint32_t pixels[4] = {0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff};
    const auto button = CreateUILightButton(plat::CreateImage(pixels, 2, 2), 100, 100, &root, 0.5f);
    EXPECT_EQ(button->w, 2);
    EXPECT_EQ(button->isAvailableForClicking, 1);
    root.Calculate();
    // The glow moves toward the target set in the frame before, and the target is then renewed
    // from the mouse, so it lags by one frame. It rises by 0.05 a frame but falls at once: the
    // last held frame still reaches 0.2, and the next shows 0. The picture is 2 wide at 100, so x
    // = 101 is over it and 50 is not.
    const struct {
        float x;
        bool down;
        float glow;
    } frames[] = {
        {101, false, 0}, // the target was still 0
        {101, false, 0.05f}, {101, false, 0.1f},
        {101, true, 0.15f},  {101, true, 0.2f}, // held: not over, so the target drops after this step
        {101, false, 0},                        // the click frame
        {50, false, 0},      {50, false, 0},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(&f - frames);
        MouseAt(f.x, 101, f.down);
        root.Update();
        EXPECT_NEAR(button->o, f.glow, 1e-6);
    }
}

TEST_F(Widgets, LightButtonWithoutAPictureIsEmptyButClickable) {
    // Both paths give a button without a picture and with no width, yet its position, glow
    // strength and clickability are set as usual. It also needs no parent.
    for (const char* path : {"", "[EMPTY]"}) {
        const auto button = CreateUILightButton(path, 5, 6, nullptr, 0.3f);
        EXPECT_EQ(button->obj, nullptr);
        EXPECT_EQ(button->w, 0);
        EXPECT_EQ(button->LightPower, 0.3f);
        EXPECT_EQ(button->StandardX, 5);
        EXPECT_EQ(button->isAvailableForClicking, 1);
    }
}

TEST_F(Widgets, ImageWidgetTakesThePictureSizePlusTheExtras) {
    TAppObj root;
    const std::uint32_t pixels[6] = {};
    const auto image = CreateUIImage(plat::CreateImage(pixels, 3, 2), 7, 8, &root, -1, 2, 10, 20);
    EXPECT_EQ(image->Parent, &root);
    // The picture is 3 x 2, so the extras give 3 + 10 = 13 and 2 + 20 = 22, in the size and in the
    // drawn rectangle alike.
    EXPECT_EQ(image->w, 13);
    EXPECT_EQ(image->h, 22);
    EXPECT_EQ(image->RectW, 13);
    EXPECT_EQ(image->RectSH, 22);
    EXPECT_EQ(image->Frame, 2);
    EXPECT_EQ(image->StandardY, 8);
    EXPECT_EQ(image->isAvailableForClicking, 0);
    const auto empty = CreateUIImage("[EMPTY]", 1, 1, &root, -1, 0, 10, 20);
    EXPECT_EQ(empty->obj, nullptr);
    // Without a picture the extras are not added either: the width is 0, not 10.
    EXPECT_EQ(empty->w, 0);
}

TEST_F(Widgets, ImageWithoutAPictureResetsThePenAndDrawsNothing) {
    TUIImage image;
    // The pen is shared by whatever draws next. It is dirtied here to show that the reset does not
    // depend on there being a picture.
    plat::Pen& pen = plat::CurrentPen();
    pen.alpha = 0.3f;
    pen.scale = {2, 2};
    pen.r = 9;
    image.isEnabled = 1;
    image.DrawTheImage();
    EXPECT_EQ(pen.alpha, 1);
    EXPECT_EQ(pen.scale.x, 1);
    EXPECT_EQ(pen.r, 255);
    EXPECT_EQ(pen.font, nullptr);
}

// ---- text widgets

TEST_F(Widgets, TextButtonStateFollowsActivationPressHoldAndHover) {
    // States are 0 away, 1 over, 2 held and 3 inactive, and they index the button's styles.
    // Inactive wins over the mouse, and held wins over hover.
    const struct {
        const char* name;
        int activated;
        float x;
        bool down;
        int state;
    } cases[] = {
        {"inactive ignores the mouse", 0, 110, true, 3},
        {"held", 1, 110, true, 2},
        {"over", 1, 110, false, 1},
        {"away", 1, 300, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAppObj root;
        const auto button = CreateUITextButton("Go", 100, 100, 50, 20, &root, {});
        EXPECT_EQ(button->Align, 1);
        root.Calculate();
        button->isActivated = c.activated;
        MouseAt(c.x, 110, c.down);
        root.Update();
        EXPECT_EQ(button->CurrState, c.state);
        EXPECT_EQ(button->isHolded, c.state == 2 ? 1 : 0);
    }
    TAppObj root;
    const auto button = CreateUITextButton("Go", 100, 100, 50, 20, &root, {});
    root.Calculate();
    MouseAt(110, 110, true);
    root.Update();
    MouseAt(110, 110, false);
    root.Update();
    EXPECT_EQ(button->isPressed, 1);
    // isHolded is already 0 in this frame, so the state follows the click too, not the hold alone.
    EXPECT_EQ(button->CurrState, 2); // the click frame shows pressed
}

TEST_F(Widgets, CounterStepsTowardItsTargetOnTheGameClock) {
    const auto counter = CreateUICounter(3, 0, 0, 100, 20, nullptr, TextClassRef{});
    EXPECT_EQ(counter->Text, "3");
    // false sets a target and leaves the shown value alone, to be counted down by Update; true,
    // used at the end, shows the new value at once.
    counter->SetValue(1, false);
    EXPECT_EQ(counter->Text, "3");
    // The first step comes as soon as the clock has moved, 3 to 2. The next needs more than 20 ms:
    // at 20 the value stays 2, at 21 it becomes 1. A further 100 ms changes nothing, since the
    // target is reached.
    const struct {
        int advance;
        int value;
    } steps[] = {{1, 2}, {0, 2}, {20, 2}, {1, 1}, {100, 1}};
    for (const auto& s : steps) {
        now_ += s.advance;
        counter->Update();
        EXPECT_EQ(counter->Value, s.value);
        EXPECT_EQ(counter->Text, std::to_string(s.value));
    }
    counter->SetValue(40, true);
    EXPECT_EQ(counter->Text, "40");
}

TEST_F(Widgets, TextFromALayoutTakesItsLineFromTheScreensTextFile) {
    TScreen screen;
    screen.TxtFile = NewTxtFile();
    screen.TxtFile->txt = {"one", "two", "three"};
    // An unquoted number picks a line of the text file, counted from 1, so 3 is "three"; a quoted
    // value is the text itself, and a missing entry gives no text. The first Text sits inside an
    // Object, so it has to find the file of the screen above its own parent.
    const BlockPtr layout = ParseBlockText("Object {\n Text { Line = 3 }\n}\n"
                                           "Text { Line = \"Hello\" }\n"
                                           "Text { }\n",
                                           "Objects.txt");
    screen.LoadSubObjects(layout);
    const auto* nested = dynamic_cast<TUIText*>(screen.Objects[0]->Objects[0].get());
    const auto* literal = dynamic_cast<TUIText*>(screen.Objects[1].get());
    const auto* none = dynamic_cast<TUIText*>(screen.Objects[2].get());
    ASSERT_TRUE(nested && literal && none);
    EXPECT_EQ(nested->Text, "three");
    EXPECT_EQ(nested->TextObject[0], nullptr); // lines wait for the next Init
    EXPECT_EQ(literal->Text, "Hello");
    EXPECT_EQ(none->Text, "");
    EXPECT_EQ(literal->isAvailableForClicking, 0);
}

TEST_F(Widgets, SettersOfATextStateRebuildItsLines) {
    const auto text = CreateUIText("aa bb", 0, 0, 1000, 20, nullptr, TextClassRef{}, NewRGB(1, 2, 3));
    // The one style passed in goes to state 0. The line objects are nevertheless built for the
    // other states too, as the check of state 3 shows.
    EXPECT_EQ(text->Class[0]->Color->g, 2);
    EXPECT_EQ(text->Class[1]->Color, nullptr); // other states stay empty
    ASSERT_NE(text->TextObject[3], nullptr);
    text->SetText("aa bb cc dd");
    EXPECT_EQ(text->TextObject[0]->texts, std::vector<std::string>{"aa bb cc dd"});
    // At width 1 no two words fit side by side, so four words become four lines. The new width
    // alone is not what is tested: SetFont rebuilds the lines with it.
    text->w = 1;
    text->SetFont(nullptr, 2);
    EXPECT_EQ(text->TextObject[2]->lines, 4);
    EXPECT_EQ(text->TxtHeight[2], 4 * text->TextObject[2]->OneHeight);
    // The states end at 3, so this call must be ignored rather than write past the arrays.
    text->SetFont(nullptr, 7); // no such state
    text->SetAlign(2);
    EXPECT_EQ(text->Align, 2);
}

// ---- drawn

class DrawnWidgets : public qvtest::Canvas {};

TEST_F(DrawnWidgets, LayoutImageFlagsMaskOnlyWithTheDefaultAndSizesComeFromThePicture) {
    const qvtest::TempDir dir;
    // Black on the left, white on the right, no alpha channel.
    const std::string path = dir.write("pic.tga", qvtest::Tga24(2, 1, {0x000000, 0xffffff}));
    // The default treats black as see-through; turning on either flag gives that up, while
    // Filtered = 0 counts as the default.
    const struct {
        const char* entries;
        bool masked;
    } cases[] = {
        {"", true},
        {"Filtered = 1", false},
        {"MipMapped = 1", false},
        {"MipMapped = 1\nFiltered = 1", false},
        {"Filtered = 0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        TAppObj root;
        root.LoadSubObjects(ParseBlockText("Image {\n Url = \"" + path + "\"\n XY = 10, 10\n Scale = 8, 8\n" +
                                               c.entries + "\n}\n",
                                           "Objects.txt"));
        const auto* image = dynamic_cast<TUIImage*>(root.Objects[0].get());
        ASSERT_TRUE(image && image->obj);
        EXPECT_EQ(image->w, 2);
        EXPECT_EQ(image->h, 1);
        plat::Clear(255, 0, 0);
        root.Calculate();
        root.Draw();
        // At scale 8 the left, black pixel covers 10 to 17 in both directions, so (13, 13) lies
        // inside it. The frame was cleared to red: 255 means the background shows through, 0 that
        // black was painted.
        const std::uint32_t black = plat::ReadFrame().at(13, 13);
        EXPECT_EQ(qvtest::Red(black), c.masked ? 255 : 0);
    }
}

TEST_F(DrawnWidgets, LayoutImageWithItsOwnSizeStretchesTheWholePicture) {
    const qvtest::TempDir dir;
    const std::string path = dir.write("pic.tga", qvtest::Tga24(2, 1, {0xffffff, 0xffffff}));
    TAppObj root;
    root.LoadSubObjects(ParseBlockText(
        "Image {\n Url = \"" + path + "\"\n XY = 10, 20\n Width = 40\n Height = 30\n}\n", "Objects.txt"));
    const auto* image = dynamic_cast<TUIImage*>(root.Objects[0].get());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, 40);
    EXPECT_EQ(image->RectH, 30);
    root.Calculate();
    root.Draw();
    // The last lit pixel is start plus size less one: 10 + 40 - 1 = 49 across and 20 + 30 - 1 = 49
    // down. Both source pixels are white, so a part of the picture left out would shrink the box.
    const qvtest::LitBox box = qvtest::FindLit(plat::ReadFrame(), 100);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.right, 49);
    EXPECT_EQ(box.bottom, 49);
}

TEST_F(DrawnWidgets, TextButtonDrawsTheStyleOfItsState) {
    TAppObj root;
    // Ordered by state: red away, green over, blue held, white inactive. The colour found in the
    // frame therefore tells which state was drawn.
    const TextClassStates styles = {NewTextClass(nullptr, NewRGB(255, 0, 0), nullptr, nullptr),
                                    NewTextClass(nullptr, NewRGB(0, 255, 0), nullptr, nullptr),
                                    NewTextClass(nullptr, NewRGB(0, 0, 255), nullptr, nullptr),
                                    NewTextClass(nullptr, NewRGB(255, 255, 255), nullptr, nullptr)};
    const auto button = CreateUITextButton("Go Go", 20, 20, 200, 40, &root, styles);
    root.Calculate();
    const struct {
        float x;
        bool down;
        int activated;
        int r, g, b;
    } cases[] = {{300, false, 1, 255, 0, 0},
                 {30, false, 1, 0, 255, 0},
                 {30, true, 1, 0, 0, 255},
                 {30, false, 0, 255, 255, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Mouse = TMouse{};
        Mouse.x = c.x;
        Mouse.y = 30;
        Mouse.leftHolded = c.down;
        button->isActivated = c.activated;
        root.Update();
        plat::Clear(0, 0, 0);
        root.Draw();
        const plat::Pixmap frame = plat::ReadFrame();
        const qvtest::LitBox box = qvtest::FindLit(frame, 0);
        ASSERT_FALSE(box.Empty());
        // The highest value of each channel over the text is compared, because the edges of
        // letters may be blended with the background and be darker than the style's colour.
        int r = 0, g = 0, b = 0;
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x) {
                r = std::max(r, qvtest::Red(frame.at(x, y)));
                g = std::max(g, qvtest::Green(frame.at(x, y)));
                b = std::max(b, qvtest::Blue(frame.at(x, y)));
            }
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
    }
    Mouse = TMouse{};
}

TEST_F(DrawnWidgets, TextIsCentredInItsHeightByItsFirstStatesLines) {
    const TextClassRef white = NewTextClass(nullptr, NewRGB(255, 255, 255), nullptr, nullptr);
    int tops[2] = {};
    for (const int vAlign : {0, 1}) {
        TAppObj root;
        const auto text = CreateUIText("Hi", 20.7f, 10.9f, 200, 52, &root, white);
        text->vAlign = vAlign;
        // Set by hand after the lines are built, so the expected shift does not depend on the
        // height of the font.
        text->TxtHeight[0] = 20;
        root.Calculate();
        plat::Clear(0, 0, 0);
        root.Draw();
        const qvtest::LitBox box = qvtest::FindLit(plat::ReadFrame(), 0);
        ASSERT_FALSE(box.Empty());
        tops[vAlign] = box.top;
    }
    // trunc(10.9 + 26 - 10) = 26 against trunc(10.9) = 10.
    EXPECT_EQ(tops[1] - tops[0], 16);
    TAppObj root;
    const auto text = CreateUIText("Hi", 0, 0, 200, 52, &root, white);
    text->vAlign = 2; // no such alignment
    plat::Clear(0, 0, 0);
    root.Draw();
    EXPECT_TRUE(qvtest::FindLit(plat::ReadFrame(), 0).Empty());
}

TEST_F(DrawnWidgets, TextWhoseLinesAreNotBuiltDrawsNothing) {
    TUIText text;
    text.Text = "Hello";
    // The colour is given so that an empty frame can be put down to the missing lines and not to a
    // missing colour. Init is not called, so no lines exist.
    text.Class[0]->Color = NewRGB(255, 255, 255);
    text.Draw();
    TUITextButton button;
    button.Draw();
    EXPECT_TRUE(qvtest::FindLit(plat::ReadFrame(), 0).Empty());
}

TEST_F(DrawnWidgets, OwnerDrawnImageIsLeftOutOfTheTreesDrawing) {
    const std::uint32_t pixels[4] = {0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff};
    TAppObj root;
    const auto image = CreateUIImage(plat::CreateImage(pixels, 2, 2), 10, 10, &root);
    int specials = 0;
    image->SetSpecialDrawFunction([&specials] { ++specials; });
    // With this flag set the tree passes over the picture and the special function alike; the
    // owner must call OnDrawOutside to get the picture drawn.
    image->isToBeDrawAtOutside = 1;
    root.Calculate();
    root.Draw();
    EXPECT_TRUE(qvtest::FindLit(plat::ReadFrame(), 0).Empty());
    EXPECT_EQ(specials, 0);
    image->OnDrawOutside();
    EXPECT_FALSE(qvtest::FindLit(plat::ReadFrame(), 0).Empty());
    image->isToBeDrawAtOutside = 0;
    root.Draw();
    // The count covers both drawings since the start, so the special function has run once in all.
    EXPECT_EQ(specials, 1);
}

} // namespace
