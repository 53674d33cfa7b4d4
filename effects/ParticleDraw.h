#pragma once
// Picture n of the particle list at (x, y) with the current pen; nothing for an index the list
// does not have.
void DrawParticleImage(int n, float x, float y);
struct TParticleSprite;
// Sets the pen from the sprite and draws its picture; the pen stays as set.
void DrawParticleSprite(const TParticleSprite& sprite);
