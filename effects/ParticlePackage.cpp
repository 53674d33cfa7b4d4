#include "effects/ParticlePackage.h"

#include "effects/ParticleDraw.h"
#include "platform/Draw.h"

#include <algorithm>
#include <climits>

TParticlePackage::TParticlePackage(const int count) : Max_Particles(count > 0 ? count : 0) {
    lightBlend_particles.resize(static_cast<std::size_t>(Max_Particles));
    alphaBlend_particles.resize(static_cast<std::size_t>(Max_Particles));
    for (int i = 0; i < Max_Particles; ++i) {
        lightBlend_particles[static_cast<std::size_t>(i)].myPackageIndex = i;
        alphaBlend_particles[static_cast<std::size_t>(i)].myPackageIndex = i;
    }
    lightSprites_.reserve(static_cast<std::size_t>(Max_Particles));
}

void TParticlePackage::draw() {
    Counter = 0;
    // Each pool's runs of one picture (one atlas) go to a GPU renderer as one draw.
    const ParticleAtlasScope atlas;
    plat::BeginSpriteBatch();
    // Index walks: a sub-particle may move into a slot while the pool is being walked.
    for (std::size_t i = 0; i < alphaBlend_particles.size(); ++i) {
        Counter += alphaBlend_particles[i].draw(PackageAlpha, Ax, Ay);
    }
    plat::EndSpriteBatch();
    plat::BeginSpriteBatch();
    DrawLightPool();
    plat::EndSpriteBatch();
}

// Added light gives the same pixels in any order, so the light pool is drawn picture by picture
// (in index order within one picture): far fewer texture changes for the renderer. The alpha
// pool keeps its index order, which its blending shows.
void TParticlePackage::DrawLightPool() {
    lightSprites_.clear();
    int first = INT_MAX;
    for (std::size_t i = 0; i < lightBlend_particles.size(); ++i) {
        const std::optional<TParticleSprite> sprite = lightBlend_particles[i].Step(PackageAlpha, Ax, Ay);
        if (!sprite) continue;
        lightSprites_.push_back(*sprite);
        first = std::min(first, sprite->n);
        ++Counter;
    }
    for (int n = first; n != INT_MAX;) {
        int next = INT_MAX;
        for (const TParticleSprite& sprite : lightSprites_) {
            if (sprite.n == n) {
                DrawParticleSprite(sprite);
            } else if (sprite.n > n && sprite.n < next) {
                next = sprite.n;
            }
        }
        n = next;
    }
}

std::vector<TParticle>* TParticlePackage::Pool(const int blend) {
    if (blend == 3) return &alphaBlend_particles;
    if (blend == 4) return &lightBlend_particles;
    return nullptr;
}

void TParticlePackage::PutSubParticle(TParticle& particle, const int index) {
    std::vector<TParticle>* const pool = Pool(particle.blend);
    if (!pool || index < 0 || index >= static_cast<int>(pool->size())) return;
    TParticle& slot = (*pool)[static_cast<std::size_t>(index)];
    if (&slot == &particle) return;
    slot = std::move(particle);
    slot.myPackageIndex = index;
}

TParticle* TParticlePackage::GetMyFreeParticle(const int blend) {
    std::vector<TParticle>* const pool = Pool(blend);
    if (!pool) return nullptr;
    for (std::size_t i = 0; i < pool->size(); ++i) {
        TParticle& particle = (*pool)[i];
        if (!particle.isOnUse) {
            particle.myPackageIndex = static_cast<int>(i);
            return &particle;
        }
    }
    return nullptr;
}

void TParticlePackage::Clear() {
    for (TParticle& particle : alphaBlend_particles)
        particle.isOnUse = 0;
    for (TParticle& particle : lightBlend_particles)
        particle.isOnUse = 0;
}

void TParticlePackage::MoveInTime(const float fraction) {
    for (TParticle& particle : alphaBlend_particles) {
        if (particle.isOnUse) particle.MoveInTime(fraction);
    }
    for (TParticle& particle : lightBlend_particles) {
        if (particle.isOnUse) particle.MoveInTime(fraction);
    }
}
