#pragma once
// Frames of a booted game on a hand-driven clock at 60 a second, and the player's mouse over
// the window, which shows the design area at 1:1, 171 pixels in from the left.
#include "App/shell/Control.h"
#include "App/shell/Screen.h"

#include "tests/support/PushEvents.h"

#include <gtest/gtest.h>

namespace qvtest {

class FrameDriver {
protected:
    void Frame() {
        const int before = (ticks * 1000 + 30) / 60;
        ++ticks;
        now += (ticks * 1000 + 30) / 60 - before;
        Control.Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Frames until the popup has slid in and takes input.
    void UntilShown(TVarnPopUp& popup) {
        for (int i = 0; i < 200 && (popup.PopUpStatus != 2 || popup.isLocked); ++i)
            Frame();
        ASSERT_EQ(popup.PopUpStatus, 2);
    }
    static void MoveTo(float x, float y) { PushMotion(static_cast<int>(x) + 171, static_cast<int>(y)); }
    // Press and release over (x, y), each in a frame of its own.
    void ClickAt(float x, float y) {
        MoveTo(x, y);
        Frame();
        PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, static_cast<int>(x) + 171, static_cast<int>(y));
        Frame();
        PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, static_cast<int>(x) + 171, static_cast<int>(y));
        Frame();
    }

    int now = 100000; // the game clock the fixture hands the platform
    int ticks = 0;
};

} // namespace qvtest
