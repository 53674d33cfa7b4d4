#pragma once
// The menus' pictures that are more than a window or a lettered button.
#include "tools/menugfx/Gui.h"

namespace menugfx {

// 32 x 32 each: a switch box, empty or ticked; a round step button with a minus or a plus.
Picture Switch(bool on);
Picture VolumeStep(bool plus);
// 130 x 24: the volume bar's empty trough and its filled twin, drawn over it from the left.
Picture BarTrough();
Picture BarFill();
// 372 x 68: the glow that frames a 300 x 40 list row whose top-left is at (36, 14).
Picture NameSelection();
// 64 x 64: the round exit button; 90 x 92: the gold ring over it, open where the button shows.
Picture ExitButton();
Picture ExitCover();
// 840 x 111: the greeting plaque with its crest on the left.
Picture WelcomePanel();
// 275 x 218: the plinth of the Play button, which sits at (68, 112) on it.
Picture MenuPanel();
// 468 x 382: the score table's window, three stars down its right side.
Picture ScoresWindow(const Fonts& fonts);

// 1366 x 768 scenes: the town on its hill behind the main menu, the night sky behind the
// credits, and the card shown before loading.
Picture TownBackdrop();
Picture CreditsBack();
Picture SplashCard(const Fonts& fonts);

} // namespace menugfx
