#pragma once
// Keyboard and mouse, fed by PumpEvents. Keys are Windows virtual-key numbers.
#include "platform/Window.h"

namespace plat {

enum Vk : int {
    VkBack = 8, VkTab = 9, VkReturn = 13, VkEscape = 27, VkSpace = 32,
    VkLeft = 37, VkUp = 38, VkRight = 39, VkDown = 40, VkDelete = 46,
    VkF1 = 112, VkF4 = 115, VkLShift = 160, VkRShift = 161, VkLControl = 162, VkRControl = 163,
    VkLMenu = 164, VkRMenu = 165,
};

// Presses since the last read of that key; reading clears them.
int KeyHits(int vk);
bool KeyDown(int vk);
// The typed-character queue: one code point a call, 0 when empty (8 Backspace, 13 Enter).
char32_t NextChar();
void FlushKeys(); // hits, holds and the queue

// Mouse position in virtual units (origin taken off).
Vec2 MousePosition();
// Buttons 1 left, 2 right, 3 middle: presses since the last read; reading clears them.
int MouseHits(int button);
bool MouseDown(int button);
int MouseWheel(); // +1 a notch away from the user, accumulated
void FlushMouse();
void ShowPointer(bool show);
void MoveMouse(float x, float y); // virtual units

} // namespace plat
