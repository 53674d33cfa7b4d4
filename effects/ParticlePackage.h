#pragma once
// Two fixed pools of particles, one drawn with the alpha blend under one drawn with the light
// blend. A package advances its particles while it draws them: one that is not drawn stands still.
#include "effects/Particle.h"

#include <memory>
#include <vector>

class TParticlePackage {
public:
    std::vector<TParticle> lightBlend_particles; // blend 4
    std::vector<TParticle> alphaBlend_particles; // blend 3
    int Max_Particles = 1500;
    int Counter = 0; // particles drawn by the last draw
    float PackageAlpha = 1;
    float Ax = 0, Ay = 0;

    // Both pools of count fresh particles; spawning never allocates.
    explicit TParticlePackage(int count = 1500);
    TParticlePackage(const TParticlePackage&) = delete;
    TParticlePackage& operator=(const TParticlePackage&) = delete;

    void draw();
    // Moves the particle into slot index of the pool of its blend; other blends are dropped.
    void PutSubParticle(TParticle& particle, int index);
    // The first free particle of the pool of blend 3 or 4; null when that pool is full.
    TParticle* GetMyFreeParticle(int blend);
    void Clear();
    void MoveInTime(float fraction);

private:
    std::vector<TParticle>* Pool(int blend);
    void DrawLightPool();

    // The light pool's drawings of one frame, made once at the pools' size.
    std::vector<TParticleSprite> lightSprites_;
};

using ParticlePackageRef = std::shared_ptr<TParticlePackage>;
