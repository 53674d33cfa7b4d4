#pragma once
// One short-lived sprite: a picture of the particle list that moves from a start to an end state
// over its lifetime, along a path or around a centre, on the game clock.
#include <memory>
#include <optional>

class TParticlePackage;

// What one drawing of a particle needs, taken before its slot can change hands.
struct TParticleSprite {
    int n = 0;
    float x = 0, y = 0;
    float sx = 1, sy = 1;
    float alpha = 1, rotation = 0;
    int r = 255, g = 255, b = 255;
    int blend = 3;
};

class TParticle {
public:
    int myPackageIndex = 0;
    int startTime = 0; // game-clock ms at which it shows, delay included
    int lifeTime = 0;
    int endTime = 0;
    float a1 = 0, a2 = 0;
    float sx1 = 0, sx2 = 0, sy1 = 0, sy2 = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    float rot1 = 0, rot2 = 0;
    float r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
    float w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    float posRotX1 = 0, posRotX2 = 0, posRotY1 = 0, posRotY2 = 0;
    float posRotX = 0, posRotY = 0;
    float width = 0, height = 0;
    float ox = 0, oy = 0;
    float alpha = 0, rotation = 0;
    int r = 0, g = 0, b = 0;
    float sx = 0, sy = 0;
    int n = 0; // index into ParticleImages
    float x = 0, y = 0;
    int blend = 0; // 3 alpha pool, 4 light pool
    int visible = 0;
    // Takes this one's place when it ends; owned here until then.
    std::unique_ptr<TParticle> subPart;
    TParticlePackage* package = nullptr;
    float per = 0;
    int PositioningType = 0;   // 0 path, 1 orbit
    int isUsingBothPoints = 0; // 1 cubic, -1 straight, else quadratic
    int isAlphaSin = 0, isScaleXSin = 0, isScaleYSin = 0, isRotationSin = 0, isRouteSin = 0, isColorSin = 0,
        isRouteRotationSin = 0, isDistWidthSin = 0, isDistHeightSin = 0, isRouteRotRotationXSin = 0,
        isRouteRotRotationYSin = 0;
    int isOnUse = 0;
    int isAlphaBack = 0; // fade in over the first quarter, hold, fade back over the last

    TParticle() = default;
    TParticle(TParticle&&) = default;
    TParticle& operator=(TParticle&&) = default;

    void MoveInTime(float fraction);
    // 1 when drawn; the alpha factor and offset come from the package.
    int draw(float alphaFactor, float offsetX, float offsetY);
    void _updatePer(int now);
    void _updateAlpha();
    void _updateScale();
    void _updateRotation();
    void _updateColor();
    void _updatePosition();
    void _updateDistance();
    void _updateRotPosRotation();
    void _updateRotationPosition();
    void update();
    void destroy();
    void Clear();
    void Reset();
    void SetAlphaAndScaleSin();
    void SetAlphaScaleAndRotationSin();
    void SetAlphaSin() { isAlphaSin = 1; }
    void SetScaleXSin() { isScaleXSin = 1; }
    void SetScaleYSin() { isScaleYSin = 1; }
    void SetScaleSin();
    void SetRotationSin() { isRotationSin = 1; }
    void SetRouteSin() { isRouteSin = 1; }
    void SetColorSin() { isColorSin = 1; }
    void SetRouteRotationSin() { isRouteRotationSin = 1; }
    void SetDistWidthSin() { isDistWidthSin = 1; }
    void SetDistHeightSin() { isDistHeightSin = 1; }
    void SetRouteRotRotationXSin() { isRouteRotRotationXSin = 1; }
    void SetRouteRotRotationYSin() { isRouteRotRotationYSin = 1; }

private:
    friend class TParticlePackage;
    // Every update step but the end of life; true when the particle has just reached its end.
    bool Advance();
    // One step of a draw: the drawing to make, none when unused or not showing yet; a particle at
    // its end is given up once its drawing is taken.
    std::optional<TParticleSprite> Step(float alphaFactor, float offsetX, float offsetY);
    TParticleSprite Sprite(float alphaFactor, float offsetX, float offsetY) const;
};
