/*
 * Fades a star in by moving p toward dp every update and taking the alpha from p. Show restarts
 * this from 0 even for a star already visible.
 */
#include "screens/UIStar.h"

#include "App/values/Dim.h"
#include "App/values/Pulsar.h"
#include "effects/EffectRecipes.h"

#include <cmath>
#include <numbers>

void TUIStar::OnUpdate() {
    p = MoveToward(p, dp, 0.025f, -1);
    // A quarter sine: p 0.5 already gives an alpha of about 0.71.
    SetA(static_cast<float>(std::sin(static_cast<double>(p) * std::numbers::pi / 2.0)));
}

void TUIStar::Show() {
    p = 0;
    dp = 1;
    Enable();
    // The burst uses the absolute position of the last calculation, moved by 25 and cut to whole
    // pixels.
    EffectUIStar(static_cast<float>(TruncToInt(x + 25)), static_cast<float>(TruncToInt(y + 25)), Package);
}

void TUIStar::Hide() {
    p = 0;
    dp = 0;
    Disable();
}

UIStarRef CreateUIStar(std::string_view path, float x, float y, TAppObj* parent, TParticlePackage* package) {
    auto star = std::make_shared<TUIStar>();
    // Borrowed, so the package must outlive the star's use of it.
    star->Package = package;
    if (parent) parent->AddObject(star);
    star->SetXY(x, y);
    star->Image = CreateUIImage(path, 0, 0, star.get());
    return star;
}
