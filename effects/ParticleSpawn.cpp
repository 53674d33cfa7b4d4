/*
 * Starts particles from a description and holds the shared packages they live in. A spawn takes
 * any waiting sub-particle, finds and clears a free slot or makes a standalone particle, fills in
 * its fields and calls Reset last. A standalone particle waits in a list here until a later spawn
 * names it as its sub-particle and takes over its ownership. The short forms build a description
 * and go through SpawnParticle. A null package means the default one, and a spawn returns null
 * when it gets no slot.
 */
#include "effects/ParticleSpawn.h"

#include "App/base/FrameTime.h"
#include "App/values/Dim.h"

#include <algorithm>
#include <memory>

// The count is for each of the two pools, so 1500 gives 1500 alpha and 1500 light particles.
ParticlePackageRef DefaultParticlePackage = CreateParticlePackage(1500);
ParticlePackageRef UnitFireBallParticles = CreateParticlePackage(500);
ParticlePackageRef TownParticles = CreateParticlePackage(2000);
ParticlePackageRef TownParticles2 = CreateParticlePackage(250);
ParticlePackageRef EnemyAttackPackage = CreateParticlePackage(1000);
// ClearAllParticlePackages reaches only the packages in this list; it starts empty, so the ones
// above are not in it by themselves.
std::vector<ParticlePackageRef> ParticlePackagesList;

namespace {

// Standalone particles wait here until a spawn takes one over as its sub-particle.
std::vector<std::unique_ptr<TParticle>>& StandaloneParticles() {
    // Made on first use. The entries are pointers, so a particle keeps its address when the list
    // grows, and callers can hold on to it.
    static std::vector<std::unique_ptr<TParticle>> particles;
    return particles;
}

// The caller gets a borrowed pointer; the list owns the particle until TakeStandalone moves it
// out.
TParticle* NewStandalone() {
    StandaloneParticles().push_back(std::make_unique<TParticle>());
    return StandaloneParticles().back().get();
}

// Ownership of a waiting standalone particle; null for anything else.
std::unique_ptr<TParticle> TakeStandalone(const TParticle* particle) {
    if (!particle) return nullptr;
    auto& waiting = StandaloneParticles();
    // Matched by address alone, so a pool slot or a particle that was already taken is not found
    // and gives null.
    const auto found = std::find_if(waiting.begin(), waiting.end(),
                                    [particle](const auto& held) { return held.get() == particle; });
    if (found == waiting.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the particle along with its entry.
    std::unique_ptr<TParticle> taken = std::move(*found);
    waiting.erase(found);
    return taken;
}

TParticlePackage* OrDefault(TParticlePackage* package) {
    return package ? package : DefaultParticlePackage.get();
}

// The slot or standalone object a spawn fills, cleared; null when its pool is full.
TParticle* TakeParticle(const int standalone, TParticlePackage* package, const int blend) {
    // A standalone particle needs no free slot, and its blend is not looked at here: it picks the
    // pool later, in PutSubParticle. For a pool particle, a blend other than 3 or 4 gives null.
    TParticle* const particle = standalone ? NewStandalone() : package->GetMyFreeParticle(blend);
    // Must come before the fields are filled: a path spawn does not set the orbit fields, nor an
    // orbit spawn the path's control points, and a slot may have been used before.
    if (particle) particle->Clear();
    return particle;
}

// At clock 10000, a delay of 200 and a life of 500 give a start of 10200 and an end of 10700. A
// standalone particle keeps just the 200 and the 500, as its clock time is not known until its
// parent ends.
void SetTimes(TParticle& particle, const int standalone, const int delay, const int lifeTime) {
    particle.lifeTime = lifeTime;
    if (standalone) {
        // Made absolute when it takes its parent's place.
        particle.startTime = delay;
        return;
    }
    const int now = AppMilliSecs();
    particle.startTime = now + delay;
    particle.endTime = now + delay + lifeTime;
}

// A template because the path and orbit spawns are separate types that share these field names.
template <typename Spawn> void CopyLooks(TParticle& particle, const Spawn& spawn) {
    particle.n = spawn.n;
    particle.r1 = static_cast<float>(spawn.r1);
    particle.g1 = static_cast<float>(spawn.g1);
    particle.b1 = static_cast<float>(spawn.b1);
    particle.r2 = static_cast<float>(spawn.r2);
    particle.g2 = static_cast<float>(spawn.g2);
    particle.b2 = static_cast<float>(spawn.b2);
    particle.a1 = spawn.a1;
    particle.a2 = spawn.a2;
    particle.sx1 = spawn.sx1;
    particle.sx2 = spawn.sx2;
    particle.sy1 = spawn.sy1;
    particle.sy2 = spawn.sy2;
    particle.rot1 = spawn.rot1;
    particle.rot2 = spawn.rot2;
    particle.blend = spawn.blend;
}

} // namespace

// A count of zero or less makes a package with empty pools, from which each request for a slot
// gets null.
ParticlePackageRef CreateParticlePackage(const int count) {
    return std::make_shared<TParticlePackage>(count);
}

// Drawing also moves the particles on, so a package that should keep running has to be drawn.
void DrawParticles(TParticlePackage* package) {
    OrDefault(package)->draw();
}

// Only the in-use marks are dropped; the slots stay allocated and are cleared when a spawn takes
// them again.
void ClearParticles(TParticlePackage* package) {
    OrDefault(package)->Clear();
}

void ClearAllParticlePackages() {
    for (const ParticlePackageRef& package : ParticlePackagesList) {
        // Without this test a null entry would clear the default package, since ClearParticles
        // reads null that way.
        if (package) ClearParticles(package.get());
    }
}

// The slot is neither cleared nor marked as in use, so a second call before it is marked returns
// the same one.
TParticle* GetFreeParticle(TParticlePackage* package, const int blend) {
    return OrDefault(package)->GetMyFreeParticle(blend);
}

// Starts a particle that moves along a path from (x1, y1) to (x2, y2). The result points into a
// pool or at a waiting standalone particle; the caller does not own it, and a pool slot can later
// hold another particle.
TParticle* SpawnParticle(const TParticleSpawn& spawn) {
    TParticlePackage* const package = OrDefault(spawn.package);
    // Taken before a slot is sought: when the pool is full, the sub-particle is freed on return
    // instead of waiting in the list for good.
    std::unique_ptr<TParticle> sub = TakeStandalone(spawn.subPart);
    TParticle* const particle = TakeParticle(spawn.standalone, package, spawn.blend);
    if (!particle) return nullptr;
    particle->sx = spawn.sx1;
    particle->sy = spawn.sy1;
    CopyLooks(*particle, spawn);
    particle->x1 = static_cast<float>(spawn.x1);
    particle->y1 = static_cast<float>(spawn.y1);
    particle->x2 = static_cast<float>(spawn.x2);
    particle->y2 = static_cast<float>(spawn.y2);
    particle->mx1 = static_cast<float>(spawn.mx1);
    particle->my1 = static_cast<float>(spawn.my1);
    particle->mx2 = static_cast<float>(spawn.mx2);
    particle->my2 = static_cast<float>(spawn.my2);
    SetTimes(*particle, spawn.standalone, spawn.delay, spawn.lifeTime);
    // A plain pointer that does not keep the package alive; a standalone particle gets one too.
    particle->package = package;
    particle->isUsingBothPoints = spawn.isUsingBothPoints;
    // Chains are built from the end: spawn C standalone, then B standalone with C as its
    // sub-particle, then A with B. Each parent then owns the next, and only A needs a slot at the
    // start.
    particle->subPart = std::move(sub);
    particle->isAlphaSin = spawn.isAlphaSin;
    particle->isScaleXSin = spawn.isScaleXSin;
    particle->isScaleYSin = spawn.isScaleYSin;
    particle->isRotationSin = spawn.isRotationSin;
    particle->isRouteSin = spawn.isRouteSin;
    particle->isColorSin = spawn.isColorSin;
    particle->PositioningType = 0;
    // Last, so that it works on the finished set of fields.
    particle->Reset();
    return particle;
}

// Starts a particle that circles (ox, oy), with its own start and end values for the distances and
// the angles on both axes. Ownership, a full pool and the order of steps are as in SpawnParticle.
TParticle* SpawnRotatingParticle(const TRotatingSpawn& spawn) {
    TParticlePackage* const package = OrDefault(spawn.package);
    std::unique_ptr<TParticle> sub = TakeStandalone(spawn.subPart);
    TParticle* const particle = TakeParticle(spawn.standalone, package, spawn.blend);
    if (!particle) return nullptr;
    CopyLooks(*particle, spawn);
    particle->ox = static_cast<float>(spawn.ox);
    particle->oy = static_cast<float>(spawn.oy);
    particle->w1 = spawn.w1;
    particle->w2 = spawn.w2;
    particle->h1 = spawn.h1;
    particle->h2 = spawn.h2;
    particle->posRotX1 = spawn.posRotX1;
    particle->posRotX2 = spawn.posRotX2;
    particle->posRotY1 = spawn.posRotY1;
    particle->posRotY2 = spawn.posRotY2;
    SetTimes(*particle, spawn.standalone, spawn.delay, spawn.lifeTime);
    particle->package = package;
    particle->subPart = std::move(sub);
    particle->isAlphaSin = spawn.isAlphaSin;
    particle->isScaleXSin = spawn.isScaleXSin;
    particle->isScaleYSin = spawn.isScaleYSin;
    particle->isRotationSin = spawn.isRotationSin;
    particle->isColorSin = spawn.isColorSin;
    particle->isDistWidthSin = spawn.isDistWidthSin;
    particle->isDistHeightSin = spawn.isDistHeightSin;
    particle->isRouteRotRotationXSin = spawn.isRouteRotRotationXSin;
    particle->isRouteRotRotationYSin = spawn.isRouteRotRotationYSin;
    // Selects the orbit; the path fields are left as the clearing made them.
    particle->PositioningType = 1;
    particle->Reset();
    return particle;
}

namespace {

// The spawn the short forms share: one colour at both ends, one scale pair for both axes, a
// straight path unturned. Each form then sets what it adds.
TParticleSpawn OneColourSpawn(const int standalone, const int n, const int x1, const int y1, const int x2,
                              const int y2, const int red, const int green, const int blue, const float a1,
                              const float a2, const float scaleStart, const float scaleEnd, const int blend,
                              const int delay, const int lifeTime, TParticlePackage* package) {
    // Fields not named here keep the defaults of TParticleSpawn. The -1 makes the path straight,
    // so the control points do not matter until a form asks for a curve.
    return {.standalone = standalone,
            .n = n,
            .x1 = x1,
            .y1 = y1,
            .x2 = x2,
            .y2 = y2,
            .r1 = red,
            .g1 = green,
            .b1 = blue,
            .r2 = red,
            .g2 = green,
            .b2 = blue,
            .a1 = a1,
            .a2 = a2,
            .sx1 = scaleStart,
            .sx2 = scaleEnd,
            .sy1 = scaleStart,
            .sy2 = scaleEnd,
            .blend = blend,
            .delay = delay,
            .lifeTime = lifeTime,
            .package = package,
            .isUsingBothPoints = -1};
}

// Adds control points and turning to the shared spawn; isUsingBothPoints replaces the straight
// setting, with 0 for one control point and 1 for two.
TParticle* SpawnColour(const int standalone, const int n, const int x1, const int y1, const int x2,
                       const int y2, const int mx1, const int my1, const int mx2, const int my2,
                       const int isUsingBothPoints, const TRGB& colour, const float a1, const float a2,
                       const float scaleStart, const float scaleEnd, const float rot1, const float rot2,
                       const int blend, const int delay, const int lifeTime, TParticlePackage* package) {
    TParticleSpawn spawn = OneColourSpawn(standalone, n, x1, y1, x2, y2, colour.r, colour.g, colour.b, a1, a2,
                                          scaleStart, scaleEnd, blend, delay, lifeTime, package);
    spawn.mx1 = mx1;
    spawn.my1 = my1;
    spawn.mx2 = mx2;
    spawn.my2 = my2;
    spawn.isUsingBothPoints = isUsingBothPoints;
    spawn.rot1 = rot1;
    spawn.rot2 = rot2;
    return SpawnParticle(spawn);
}

TParticle* SpawnLine(const int n, const int x1, const int y1, const int x2, const int y2, const int red,
                     const int green, const int blue, const float a1, const float a2, const float scaleStart,
                     const float scaleEnd, const float tall, const int blend, const int delay,
                     const int lifeTime, TParticlePackage* package) {
    TParticleSpawn spawn = OneColourSpawn(0, n, x1, y1, x2, y2, red, green, blue, a1, a2, scaleStart,
                                          scaleEnd, blend, delay, lifeTime, package);
    // Only the height is stretched: with tall at 2, a start scale of 0.5 gives 0.5 across and 1.0
    // up.
    spawn.sy1 = tall * scaleStart;
    spawn.sy2 = tall * scaleEnd;
    return SpawnParticle(spawn);
}

} // namespace

TParticle* SpawnParticleColour(const int standalone, const int n, const int x1, const int y1, const int x2,
                               const int y2, const int mx1, const int my1, const TRGB& colour, const float a1,
                               const float a2, const float scaleStart, const float scaleEnd, const float rot1,
                               const float rot2, const int blend, const int delay, const int lifeTime,
                               TParticlePackage* package) {
    // The second control point is passed as zeros, because the 0 after it selects the curve with
    // one control point.
    return SpawnColour(standalone, n, x1, y1, x2, y2, mx1, my1, 0, 0, 0, colour, a1, a2, scaleStart, scaleEnd,
                       rot1, rot2, blend, delay, lifeTime, package);
}

TParticle* SpawnParticleColourBoth(const int standalone, const int n, const int x1, const int y1,
                                   const int x2, const int y2, const int mx1, const int my1, const int mx2,
                                   const int my2, const TRGB& colour, const float a1, const float a2,
                                   const float scaleStart, const float scaleEnd, const float rot1,
                                   const float rot2, const int blend, const int delay, const int lifeTime,
                                   TParticlePackage* package) {
    // The 1 selects the cubic curve, which uses both control points.
    return SpawnColour(standalone, n, x1, y1, x2, y2, mx1, my1, mx2, my2, 1, colour, a1, a2, scaleStart,
                       scaleEnd, rot1, rot2, blend, delay, lifeTime, package);
}

TParticle* SpawnLineParticle(const int n, const int x1, const int y1, const int x2, const int y2,
                             const int red, const int green, const int blue, const float a1, const float a2,
                             const float scaleStart, const float scaleEnd, const int blend, const int delay,
                             const int lifeTime, TParticlePackage* package) {
    // A tall of 1 keeps both axes at the same scale.
    return SpawnLine(n, x1, y1, x2, y2, red, green, blue, a1, a2, scaleStart, scaleEnd, 1, blend, delay,
                     lifeTime, package);
}

TParticle* SpawnTallLineParticle(const int n, const int x1, const int y1, const int x2, const int y2,
                                 const int red, const int green, const int blue, const float a1,
                                 const float a2, const float scaleStart, const float scaleEnd,
                                 const int blend, const int delay, const int lifeTime,
                                 TParticlePackage* package) {
    // A tall of 2 makes the picture twice as high for its width, at the start and at the end.
    return SpawnLine(n, x1, y1, x2, y2, red, green, blue, a1, a2, scaleStart, scaleEnd, 2, blend, delay,
                     lifeTime, package);
}

// These setters accept null, so a spawn's result can be passed on without checking for a full
// pool. Call them after the spawn, which writes the flags from its description and would overwrite
// an earlier setting.
void ParticleSetAlphaSin(TParticle* particle) {
    if (particle) particle->SetAlphaSin();
}
void ParticleSetScaleSin(TParticle* particle) {
    if (particle) particle->SetScaleSin();
}
void ParticleSetScaleXSin(TParticle* particle) {
    if (particle) particle->SetScaleXSin();
}
void ParticleSetScaleYSin(TParticle* particle) {
    if (particle) particle->SetScaleYSin();
}
void ParticleSetRotationSin(TParticle* particle) {
    if (particle) particle->SetRotationSin();
}
void ParticleSetAlphaScaleAndRotationSin(TParticle* particle) {
    if (particle) particle->SetAlphaScaleAndRotationSin();
}
void ParticleSetRouteSin(TParticle* particle) {
    if (particle) particle->SetRouteSin();
}
void ParticleSetColorSin(TParticle* particle) {
    if (particle) particle->SetColorSin();
}
