#pragma once
// Making packages and putting particles into them. Every function that takes a package uses
// DefaultParticlePackage when it is given none (null).
#include "effects/ParticlePackage.h"

#include <vector>

class TRGB;

// The start-up packages; pool sizes are per pool.
extern ParticlePackageRef DefaultParticlePackage; // 1500
extern ParticlePackageRef UnitFireBallParticles;  // 500
extern ParticlePackageRef TownParticles;          // 2000
extern ParticlePackageRef TownParticles2;         // 250
extern ParticlePackageRef EnemyAttackPackage;     // 1000
// Meant to hold every package; nothing adds to it.
extern std::vector<ParticlePackageRef> ParticlePackagesList;

ParticlePackageRef CreateParticlePackage(int count);
void DrawParticles(TParticlePackage* package);
void ClearParticles(TParticlePackage* package);
void ClearAllParticlePackages();
TParticle* GetFreeParticle(TParticlePackage* package, int blend);

// A particle moving along a path. Positions, colours, blend, times and flags are whole numbers.
struct TParticleSpawn {
    // A standalone particle lies in no pool until it becomes another's subPart; its startTime
    // holds the delay until then.
    int standalone = 0;
    int n = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    int r1 = 255, g1 = 255, b1 = 255, r2 = 255, g2 = 255, b2 = 255;
    float a1 = 1, a2 = 1;
    float sx1 = 1, sx2 = 1, sy1 = 1, sy2 = 1;
    float rot1 = 0, rot2 = 0;
    int blend = 4;
    int delay = 0;
    int lifeTime = 0;
    TParticlePackage* package = nullptr;
    int isUsingBothPoints = 0; // 1 cubic, -1 straight, else quadratic through (mx1, my1)
    // A standalone particle, which the new one takes over (freed when the spawn fails).
    TParticle* subPart = nullptr;
    int isAlphaSin = 0, isScaleXSin = 0, isScaleYSin = 0, isRotationSin = 0, isRouteSin = 0, isColorSin = 0;
};

// A particle orbiting (ox, oy) on an ellipse with its own horizontal and vertical angle.
struct TRotatingSpawn {
    int standalone = 0;
    int n = 0;
    int ox = 0, oy = 0;
    float w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    float posRotX1 = 0, posRotX2 = 0, posRotY1 = 0, posRotY2 = 0;
    int r1 = 255, g1 = 255, b1 = 255, r2 = 255, g2 = 255, b2 = 255;
    float a1 = 1, a2 = 1;
    float sx1 = 1, sx2 = 1, sy1 = 1, sy2 = 1;
    float rot1 = 0, rot2 = 0;
    int blend = 4;
    int delay = 0;
    int lifeTime = 0;
    TParticlePackage* package = nullptr;
    TParticle* subPart = nullptr;
    int isAlphaSin = 0, isScaleXSin = 0, isScaleYSin = 0, isRotationSin = 0, isColorSin = 0,
        isDistWidthSin = 0, isDistHeightSin = 0, isRouteRotRotationXSin = 0, isRouteRotRotationYSin = 0;
};

// The particle, or null when its pool is full or its blend is neither 3 nor 4.
TParticle* SpawnParticle(const TParticleSpawn& spawn);
TParticle* SpawnRotatingParticle(const TRotatingSpawn& spawn);
// One colour, one scale pair for both axes, a quadratic path, no sub-particle, no ease.
TParticle* SpawnParticleColour(int standalone, int n, int x1, int y1, int x2, int y2, int mx1, int my1,
                               const TRGB& colour, float a1, float a2, float scaleStart, float scaleEnd,
                               float rot1, float rot2, int blend, int delay, int lifeTime,
                               TParticlePackage* package);
// The same on a cubic path through both control points.
TParticle* SpawnParticleColourBoth(int standalone, int n, int x1, int y1, int x2, int y2, int mx1, int my1,
                                   int mx2, int my2, const TRGB& colour, float a1, float a2, float scaleStart,
                                   float scaleEnd, float rot1, float rot2, int blend, int delay, int lifeTime,
                                   TParticlePackage* package);
// A pooled particle on a straight line, unturned; the tall form doubles the vertical scale.
TParticle* SpawnLineParticle(int n, int x1, int y1, int x2, int y2, int red, int green, int blue, float a1,
                             float a2, float scaleStart, float scaleEnd, int blend, int delay, int lifeTime,
                             TParticlePackage* package);
TParticle* SpawnTallLineParticle(int n, int x1, int y1, int x2, int y2, int red, int green, int blue,
                                 float a1, float a2, float scaleStart, float scaleEnd, int blend, int delay,
                                 int lifeTime, TParticlePackage* package);

void ParticleSetAlphaSin(TParticle* particle);
void ParticleSetScaleSin(TParticle* particle);
void ParticleSetScaleXSin(TParticle* particle);
void ParticleSetScaleYSin(TParticle* particle);
void ParticleSetRotationSin(TParticle* particle);
void ParticleSetAlphaScaleAndRotationSin(TParticle* particle);
void ParticleSetRouteSin(TParticle* particle);
void ParticleSetColorSin(TParticle* particle);
