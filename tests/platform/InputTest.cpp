/*
 * Pushes synthetic SDL events into the queue, lets plat::PumpEvents turn them into input state,
 * and checks what the polling functions report. Nothing changes until the pump runs, so each test
 * pushes, pumps and then reads. Hit counts, the wheel and typed characters are used up by reading,
 * while held keys and buttons, window activity and a close request stay until an event or a
 * clearing call changes them.
 */
#include "platform/Input.h"
#include "platform/Window.h"
#include "tests/support/PushEvents.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

using namespace qvtest;

// Events are pushed as a window system would send them; the layer sees nothing else.
class InputTest : public testing::Test {
protected:
    // Shutting down first gives each test a freshly started layer. Pumping before FlushKeys
    // matters, as events still in the queue would otherwise arrive during the test.
    void SetUp() override {
        plat::Shutdown();
        ASSERT_TRUE(plat::Start({"offscreen", "software", false}));
        ASSERT_TRUE(plat::OpenWindow(1366, 768, false));
        plat::SetFittedView({1024, 768}, 2);
        plat::PumpEvents(); // whatever the window sent on opening
        plat::FlushKeys();
    }
    void TearDown() override { plat::Shutdown(); }
};

// The first key-down and the later full press make two hits, the auto-repeat adds none, and the
// second read finds 0. The hits survive two pumps because only reading clears them. Codes outside
// the table, such as -5 and 1000, read as 0.
TEST_F(InputTest, KeyHitsCountPressesAndClearOnRead) {
    PushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
    PushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, true); // auto-repeat is no new press
    plat::PumpEvents();
    EXPECT_TRUE(plat::KeyDown('A'));
    PushKey(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A);
    PushPress(SDLK_a, SDL_SCANCODE_A);
    plat::PumpEvents();
    EXPECT_FALSE(plat::KeyDown('A'));
    EXPECT_EQ(plat::KeyHits('A'), 2);
    EXPECT_EQ(plat::KeyHits('A'), 0);
    EXPECT_EQ(plat::KeyHits(-5), 0);
    EXPECT_EQ(plat::KeyHits(1000), 0);
}

TEST_F(InputTest, KeysMapToWindowsVirtualKeys) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        int vk;
    };
    // Letters follow the key symbol, while the digit row follows the scancode when the symbol is
    // no digit. Left and right modifiers have separate codes, and both Enter keys share 13.
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_A, 65},
        {SDLK_z, SDL_SCANCODE_Z, 90},
        {SDLK_y, SDL_SCANCODE_Z, 89}, // a German keyboard: the letter, not the place
        {SDLK_1, SDL_SCANCODE_1, 49},
        {SDLK_AMPERSAND, SDL_SCANCODE_1, 49}, // a French keyboard: the place, not the sign
        {SDLK_0, SDL_SCANCODE_0, 48},
        {SDLK_F1, SDL_SCANCODE_F1, 112},
        {SDLK_F4, SDL_SCANCODE_F4, 115},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 160},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 161},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 162},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 163},
        {SDLK_LALT, SDL_SCANCODE_LALT, 164},
        {SDLK_RALT, SDL_SCANCODE_RALT, 165},
    };
    for (const Case& c : cases) {
        PushPress(c.sym, c.scancode);
        plat::PumpEvents();
        EXPECT_EQ(plat::KeyHits(c.vk), 1) << SDL_GetKeyName(c.sym);
        // Reading the expected code has already cleared it, so all 256 codes must now be 0. This
        // catches a key that reports a second code as well, such as a general Shift beside 160.
        for (int vk = 0; vk < 256; ++vk)
            EXPECT_EQ(plat::KeyHits(vk), 0) << SDL_GetKeyName(c.sym) << " also hit " << vk;
    }
}

// Text and control keys share one queue in order of arrival. The held Backspace gives 8 twice, but
// the held Return gives 13 only once, and Escape and Tab give nothing.
TEST_F(InputTest, TypedCharactersQueueAsCodePoints) {
    PushText("a\xC3\xA9"); // "aé"
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true);
    PushKey(SDL_KEYUP, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    PushKey(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);
    PushKey(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, true);
    PushPress(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    PushPress(SDLK_TAB, SDL_SCANCODE_TAB);
    PushPress(SDLK_a, SDL_SCANCODE_A); // letters arrive as text, not from their keys
    PushText("\xE2\x82\xAC");          // the euro sign
    plat::PumpEvents();
    // The two bytes C3 A9 decode to 233 and the three bytes E2 82 AC to 0x20AC, so the queue holds
    // code points and not bytes.
    const char32_t want[] = {97, 233, 8, 8, 13, 0x20AC};
    for (const char32_t cp : want)
        EXPECT_EQ(plat::NextChar(), cp);
    // Zero means the queue is empty.
    EXPECT_EQ(plat::NextChar(), 0U);
    EXPECT_EQ(plat::KeyHits(plat::VkBack), 1) << "the repeat is no hit";
}

// The key is left down with no release event, so KeyDown can only turn false through the flush.
TEST_F(InputTest, FlushKeysEmptiesHitsHoldsAndQueue) {
    PushKey(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE);
    PushText("xy");
    plat::PumpEvents();
    plat::FlushKeys();
    EXPECT_EQ(plat::KeyHits(plat::VkSpace), 0);
    EXPECT_FALSE(plat::KeyDown(plat::VkSpace));
    EXPECT_EQ(plat::NextChar(), 0U);
}

// The layer numbers buttons 1 left, 2 right, 3 middle, whereas SDL has the middle as 2 and the
// right as 3. Left goes down, up and down again, which makes two hits and leaves it held.
TEST_F(InputTest, ButtonsAndWheel) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE);
    // The flipped event counts with its sign reversed, so the total is 1 + 2 - 1 = 2.
    PushWheel(1, false);
    PushWheel(2, false);
    PushWheel(1, true); // natural scrolling reports the other sign
    plat::PumpEvents();
    EXPECT_EQ(plat::MouseHits(1), 2);
    EXPECT_EQ(plat::MouseHits(1), 0);
    EXPECT_TRUE(plat::MouseDown(1));
    EXPECT_EQ(plat::MouseHits(2), 1);
    EXPECT_TRUE(plat::MouseDown(2));
    EXPECT_EQ(plat::MouseHits(3), 1);
    EXPECT_FALSE(plat::MouseDown(3));
    // Button numbers outside 1 to 3 read as no hits.
    EXPECT_EQ(plat::MouseHits(0), 0);
    EXPECT_EQ(plat::MouseHits(4), 0);
    EXPECT_EQ(plat::MouseWheel(), 2);
    // The right button is still held from the first batch, so FlushMouse has to release buttons
    // pressed before the latest pump too.
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    plat::PumpEvents();
    plat::FlushMouse();
    EXPECT_EQ(plat::MouseHits(1), 0);
    EXPECT_FALSE(plat::MouseDown(1));
    EXPECT_FALSE(plat::MouseDown(2));
}

TEST_F(InputTest, FocusAndCloseRequests) {
    EXPECT_FALSE(plat::WindowInactive()) << "a window without focus events starts active";
    struct Step {
        SDL_WindowEventID event;
        bool inactive;
    };
    // The steps build on one another: SHOWN arrives while focus is lost and must not make the
    // window active, and RESTORED must undo MINIMIZED without a new focus event.
    const Step steps[] = {{SDL_WINDOWEVENT_FOCUS_LOST, true},
                          {SDL_WINDOWEVENT_SHOWN, true},
                          {SDL_WINDOWEVENT_FOCUS_GAINED, false},
                          {SDL_WINDOWEVENT_MINIMIZED, true},
                          {SDL_WINDOWEVENT_RESTORED, false}};
    for (const Step& s : steps) {
        PushWindowEvent(s.event);
        plat::PumpEvents();
        EXPECT_EQ(plat::WindowInactive(), s.inactive) << static_cast<int>(s.event);
    }
    EXPECT_FALSE(plat::CloseRequested());
    // A quit event and a window close event raise the same flag, so it is cleared in between to
    // show that each works alone.
    PushQuit();
    plat::PumpEvents();
    EXPECT_TRUE(plat::CloseRequested());
    plat::ClearCloseRequest();
    EXPECT_FALSE(plat::CloseRequested());
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    plat::PumpEvents();
    EXPECT_TRUE(plat::CloseRequested());
}

} // namespace
