#pragma once
// A star on the head-up panel that fades in with a burst when shown.
#include "App/scene/UIImage.h"

#include <memory>
#include <string_view>

class TParticlePackage;

class TUIStar : public TAppObj {
public:
    UIImageRef Image;
    float p = 0;                         // visibility, 0..1
    float dp = 0;                        // what p moves toward
    TParticlePackage* Package = nullptr; // where the burst goes

    void OnUpdate() override;
    void Show();
    void Hide();
};
using UIStarRef = std::shared_ptr<TUIStar>;

UIStarRef CreateUIStar(std::string_view path, float x, float y, TAppObj* parent, TParticlePackage* package);
