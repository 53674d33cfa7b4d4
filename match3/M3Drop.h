#pragma once
// Chips leaving the board: a drop falls off under gravity, bounces at the bottom of the screen
// and fades; a phantom spirals into the cell where a board power-up is made.
#include "match3/M3Host.h"

#include <memory>
#include <vector>

class TM3Chip;
class TM3Game;
class TM3Level;

class TM3Drop : public std::enable_shared_from_this<TM3Drop> {
public:
    void update();
    void draw();
    void Generate();
    void Repulse();
    void destroy();

    TM3Game* myM3Game = nullptr;
    TM3Level* myM3Level = nullptr;
    std::shared_ptr<TM3Chip> obj;
    TM3DropList* list = nullptr;
    float speed = -1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float ax = 0.0f;
    float rot = 0.0f;
    float Alpha = 1.0f;
    float dAlpha = 1.0f;
    int PartTime = 0;
    int isRotating = 0;
    float RotSpeed = 0.0f;
};

class TM3ChipFantom : public std::enable_shared_from_this<TM3ChipFantom> {
public:
    void Update();
    void Draw();
    void Destroy();

    float x = 0.0f;
    float y = 0.0f;
    std::shared_ptr<TM3Chip> c;
    float cx = 0.0f;
    float cy = 0.0f;
    float per = 0.0f;
    float speed = 0.0f;
    float Dist = 0.0f;
    float Angle = 0.0f;
};

using TM3FantomList = std::vector<std::shared_ptr<TM3ChipFantom>>;
extern TM3FantomList FantomsList;

// Nothing for no chip or no list. The new drop is updated once at once.
void CreateDrop(std::shared_ptr<TM3Chip> chip, float x, float y, TM3Game* game, TM3DropList* list);
void UpdateDrops(TM3DropList& list);
void CreateFantom(std::shared_ptr<TM3Chip> chip, float x, float y, float targetX, float targetY, float speed);
void UpdateFantoms();
