#pragma once
// The fish of the water backdrop: schools and big fish crossing the upper water on wave paths,
// and the slow fish low in the picture that rises as it swims left. Every fish lets out bubbles.
#include "platform/Draw.h"

#include "App/base/Object.h"

#include <array>
#include <list>
#include <memory>
#include <vector>

class TFish;
using FishRef = std::shared_ptr<TFish>;

class TFish : public TObject {
public:
    float x = 0, y = 0;
    float startX = 0, startY = 0; // the path's origin
    float r = 0;                  // heading, degrees
    float scale = 0, alpha = 0;
    float p = 0;
    float dist = 0; // path length
    float speed = 0;
    float MoveSgn = 0; // 1 swims right, -1 left
    int FuncType = 0;  // wave shape 0 to 3
    float H = 0;       // wave height
    int n = 0;         // FishImages index
    int isBig = 0;     // 0, or the BigFishImages number 1 to 4
    int NextBubble = 0;

    // Every fish leaves the list.
    static void Clear();
    // Loads the fish pictures the first time it runs.
    static void Setup();
    // Moves and draws every fish but the slow ones.
    static void DrawAll();
    // Moves and draws the slow fish only.
    static void DrawAll2();
    static void AddSecondFish();
    static void AddThirdFish();
    // A school of 10 on one wave shape and direction, across the upper water.
    static void GenerateLawica();
    // A school of 10 (5 when the flag is 0) a little lower.
    static void GenerateLawica2(int flag);

    // update, then the picture.
    virtual void draw();
    // The heading toward the path's point a little further on.
    virtual void UpdateRot();
    // A bubble when it is due, the step along the path (leaving the list past its end), the heading.
    virtual void update();
    virtual void AddBubble();
    virtual void ResetBubble();
    virtual void destroy();
    // The path's point at progress t.
    virtual plat::Vec2 PathAt(float t) const;
    virtual bool IsSlow() const { return false; }
};

class TFish2 : public TFish {
public:
    std::vector<int> trasa; // the path's segments
    float ms = 0;           // rising speed per frame unit

    TFish2();
    void draw() override;
    void UpdateRot() override;
    void update() override;
    plat::Vec2 PathAt(float t) const override;
    bool IsSlow() const override { return true; }
    // The wave of the path at t: a full sine on each segment.
    virtual float GetFunc(float t) const;
    virtual void GenerateTrack();
};

extern std::list<FishRef> FishList;
// "gfx/backgrounds/water/fish-0.png" (faces right) and "big-fish-4.png" (the slow fish, faces left).
extern std::array<plat::ImageRef, 2> FishImages;
// "gfx/backgrounds/water/big-fish-0.png" to "big-fish-3.png", facing right.
extern std::array<plat::ImageRef, 4> BigFishImages;
extern bool FishImagesLoaded; // once per run
