#pragma once
// The clouds that drift over the town, made on its first draw and recycled past the right edge.
#include <list>
#include <memory>

class TTownCloud {
public:
    virtual ~TTownCloud() = default;

    float x = 0, y = 0;
    float Rot = 0;
    float rSpeed = 0; // turn per 1/60 s
    float ax = 0;     // drift per 1/60 s
    float scale = 1;

    // New speeds, turn and size; the position stays.
    virtual void Reset();
    virtual void Draw();

    static void DrawAll();
    // 48 clouds across the sky.
    static void Setup();
};
using TownCloudRef = std::shared_ptr<TTownCloud>;

extern std::list<TownCloudRef> TownCloudsList;
