#pragma once
// Decorations that move on an oscillator: the fluttering cloth, swaying plants, pulsing light
// shafts and rocking ships. Each oscillator starts at a random end and steps once a draw.
#include "App/values/Pulsar.h"
#include "effects/Background.h"

class THeroCloth : public TBackObject {
public:
    std::shared_ptr<TPulsar> Pulsar;
    float xS = 1; // horizontal scale; negative mirrors

    // "gfx/backgrounds/Giants/Cloth.png" with the default flags, hung from (66, 6).
    void Load() override;
    void Draw() override;
};

class TShakingObject : public TBackObject {
public:
    std::shared_ptr<TPulsar> Pulsar;
    float ShakePower = 0; // degrees each way

    void OnDraw() override;
};

class TBackLight : public TBackObject {
public:
    std::shared_ptr<TPulsar> pulsar;

    // Additive, alpha up to 0.4.
    void OnDraw() override;
};

class TShipBack : public TBackObject {
public:
    float shake = 0; // rocks between 0 and -2 x shake degrees
    std::shared_ptr<TPulsar> Pulsar;

    void OnDraw() override;
};

BackObjectRef NewHeroCloth(int x, int y, float xS);
BackObjectRef NewShakingObject(const std::string& url, int x, int y, int hx, int hy, float pulsarSpeed,
                               float shakePower);
BackObjectRef NewBackLight(const std::string& url, int x, int y, float pulsarSpeed);
BackObjectRef NewShipBack(const std::string& url, int x, int y, int hx, int hy, float shake);
