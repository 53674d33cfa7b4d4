#include "App/UISound.h"

// Silent until the sound catalogue is in: it becomes the sound manager's click.
void PlayClickSound() {}
