#pragma once
// Frame timing and the game clock. Motion is scaled by FrameDelta: the last frame's length in
// units of 1/60 s. Delays are measured on the game clock, which stands still while inactive.

extern float FrameDelta;

// Ticks the game clock and returns it; every call ticks.
int AppMilliSecs();
void PauseAppClock();
