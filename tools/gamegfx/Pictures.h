#pragma once
// The level screen's pictures, each at the size and with the layout its widget relies on.
#include "tools/gamegfx/Kit.h"

namespace gamegfx {

// The head-up panels. 1270 x 64: the top bar with the coin counter's well at (512..634, 12..56),
// the score's at (866..993, 24..52) and the level's at (1016..1092, 24..52), each lettered.
Picture TopPanel(const Fonts& fonts);
// 160 x 637: the frame behind the six 140 x 104 power-up buttons stacked 106 apart.
Picture LeftPanel();
// 134 x 400: the time (or life) panel; its trough holds the 24 x 304 bar at (90, 53).
Picture BonusPanel(const Fonts& fonts, bool life);
// 1366 x 41: the bar along the bottom of the screen.
Picture BottomPanel();
// 24 x 304: a full-height fill, shown from the bottom up.
Picture BarFill(bool life);
// The boss's hit-point bar: a 300 x 26 frame whose well holds the 288 x 14 fill at (6, 6).
Picture MonsterBarFrame();
Picture MonsterBarFill();
// 150 x 46: the lettered menu button.
Picture MenuButton(const Fonts& fonts);
// 50 x 50: a gold star.
Picture SmallStar();
// A gold coin of that size.
Picture Coin(int size);

// The power-ups, index 0 to 5: hammer, potion, amulet, shield, crystal, book.
enum class Look { Normal, Over, Disabled };
// 140 x 104: button i; the three looks align pixel for pixel.
Picture PowerUpButton(int index, Look look);
// 44 x 44: the disk a chip icon sits on.
Picture ResourceDisk();
// 40 x 50: the padlock of a power-up not yet available.
Picture Lock();
// 192 x 192: white rays on transparency, for the light blend.
Picture ChargeLight();
// 56 x 56: the pointer of a target mode (0 hammer, 1 potion, 5 book); its tip is the top-left pixel.
Picture ModeCursor(int index);

// The level summary's window, 406 x 444, lettered.
Picture SummaryWindow(const Fonts& fonts);
// The lose popup's window, 424 x 382, without words.
Picture LoseWindow();
// The in-game menu's window, 256 x 448, lettered, and its 146 x 52 buttons.
Picture InGameMenuWindow(const Fonts& fonts);
Picture InGameMenuButton(const Fonts& fonts, const std::string& label, const Tint& tint);

} // namespace gamegfx
