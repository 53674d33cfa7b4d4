#pragma once
// The functions the screen change runs at its switch, between the old screen's leave and the new
// screen's preparation.

// The profile starts its new game.
void StartNewGameAfterSwitch();
// The profile loads its current level anew.
void RestartLevelAfterSwitch();
