#pragma once
// A jagged, flickering bolt between two points, drawn additively from short segments; its
// head sweeps to the end, hits its target, and its tail follows after its life time.
#include "match3/M3Host.h"
#include "platform/Draw.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TM3Chip;
class TM3Monster;

struct TLGVector {
    float x = 0, y = 0;
    void Move(float angle, float distance);
};

struct TLGLine {
    TLGVector p1, p2;
    float thick = 1;
    float odx = 0, ody = 0, rot = 0, odl = 0;
    float a = 0, da = 0;
    int r = 255, g = 255, b = 255;
    void draw();
};

class TLightningBolt {
public:
    // True once finished: the owner drops the bolt.
    bool draw();
    void CreateBasicInfo(float x1, float y1, float x2, float y2, int r, int g, int b);
    void CreateInitialization(float thick, int r, int g, int b);
    void CreateBasicLine(float thick, int r, int g, int b);
    void RandomizeMe();
    float CountAlpha(int index) const;
    std::string ToString() const;

    std::vector<TLGLine> lines;
    std::weak_ptr<TM3Chip> chip;
    TM3Monster* Monster = nullptr;
    int lifetime2 = 0;
    int StartTime = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float odx = 0, ody = 0;
    float _thick = 1;
    float rot = 0, sideRot = 0;
    int stepTime = 0;
    float n = 0, e = 0;
    int _r = 255, _g = 255, _b = 255;
    int red = 255, green = 255, blue = 255;
    float length = 0;
    TLGVector firstPoint;
    int lifeTime = 0;
};

using TLightningList = TM3BoltList;

// A chain of bolts from chip to chip; nothing in the game makes one.
class TLightning {
public:
    void CreateLightning(float x, float y, const std::vector<std::shared_ptr<TM3Chip>>& list);
    void update();
    // True once every bolt has finished.
    bool draw();

    TLightningList lightnings;
    float startX = 0, startY = 0;
    int timeToNext = 0;
    std::weak_ptr<TM3Chip> ActChip;
    int wyn = 0;
    int life = 0;
};

// The sorted break fractions of the bolt built last.
extern std::vector<float> LightningBreaks;
extern std::array<plat::ImageRef, 3> LightningLineImages;
void LoadLightningImages();

std::unique_ptr<TLightningBolt> CreateChipBolt(float x1, float y1, float x2, float y2, float thick, int r,
                                               int g, int b, int life, const std::shared_ptr<TM3Chip>& chip);
std::unique_ptr<TLightningBolt> CreateMonsterBolt(float x1, float y1, float x2, float y2, float thick, int r,
                                                  int g, int b, int life, int delay, TM3Monster* monster);
