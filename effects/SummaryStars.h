#pragma once
// The stars that spin into place on the level summary.
#include "platform/Draw.h"

#include <list>
#include <memory>

class TSummaryStar {
public:
    virtual ~TSummaryStar() = default;

    float ScaleX = 1, ScaleY = 1, Rot = 0, Alpha = 1;
    float x = 0, y = 0;
    float dRot = 0; // extra turn, degrees
    float per = 0;
    int StartTime = 0; // game clock

    virtual void Update();
    // Nothing before StartTime; dy moves the star with its popup.
    virtual void Draw(float dy);
};
using SummaryStarRef = std::shared_ptr<TSummaryStar>;

extern std::list<SummaryStarRef> SummaryStarsList;
// Loaded by the summary popup.
extern plat::ImageRef SummaryStarImage;

SummaryStarRef AddSummaryStar(float x, float y, float extraTurn, int delay);
void ClearSummaryStars();
void DrawSummaryStars(float dy);
