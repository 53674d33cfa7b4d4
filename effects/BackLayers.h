#pragma once
// Layers with behaviour of their own: the animated vector giant, and the floating island whose
// waterfalls reach down to the clouds wherever it floats.
#include "App/anim/VectorObj.h"
#include "App/values/Pulsar.h"
#include "effects/Background.h"

class TGiantLayer : public TBackLayer {
public:
    AVObjRef Obj;
    int Mx = 0, My = 0; // where the figure's root stands
    float Anim = 0;     // 0 to 1 over 1000 frame units

    // The figure "gfx/backgrounds/Giants/Giant/Vectors.avo"; the program ends when it is missing.
    void Load() override;
    // Animation 0 at sin(180 x Anim), then Anim steps on; the figure at (Mx, My).
    void Draw() override;
    // Cuts the figure's tree apart and drops it.
    void OnFree() override;
};

class TIslandLayer : public TBackLayer {
public:
    float Ix = -98, Iy = 15;
    std::shared_ptr<TPulsar> FloatPulsar;
    float floatadder = 0;

    TIslandLayer();
    // The picture without a handle, then the objects.
    void Load() override;
    // The picture at alpha 0.75 floating up to 8 units; its waterfalls' new drops follow the float.
    void Draw() override;
    // The float's next offset.
    virtual float CountFloating();
};

BackLayerRef NewGiantLayer();
