#include "effects/ParticleDraw.h"

// The particle pictures arrive with the picture references; until then nothing is drawn.
void DrawParticleImage(int, float, float) {}
