#pragma once
// Picture n of the particle list at (x, y) with the current pen; nothing for an index the list
// does not have.
void DrawParticleImage(int n, float x, float y);
// While one lives, the pictures are drawn from one atlas of the list (packed again whenever
// the list has changed), so a GPU renderer draws each pool in one go.
class ParticleAtlasScope {
public:
    ParticleAtlasScope();
    ~ParticleAtlasScope();
    ParticleAtlasScope(const ParticleAtlasScope&) = delete;
    ParticleAtlasScope& operator=(const ParticleAtlasScope&) = delete;
};
struct TParticleSprite;
// Sets the pen from the sprite and draws its picture; the pen stays as set.
void DrawParticleSprite(const TParticleSprite& sprite);
