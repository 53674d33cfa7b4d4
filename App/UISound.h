#pragma once
// The sound a widget makes when it is clicked: catalogue sound 9 at full volume.
void PlayClickSound();
