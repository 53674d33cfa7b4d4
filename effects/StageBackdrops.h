#pragma once
// The five stage backdrops and the choice of one by stage, for the main game screen.
#include "effects/Background.h"
#include "effects/WaterBackground.h"

// Stage 1: the waterfall valley with the giant between the cliffs and the front rocks.
class TGiantsBackground : public TBackground {
public:
    TGiantsBackground();
};

// Stage 3: the sky with the floating island above a floor of clouds.
class TCloudBackground : public TBackground {
public:
    TCloudBackground();
};

// Stage 4: the colossus harbour with its falls and rocking ships.
class TColosBackground : public TBackground {
public:
    TColosBackground();
};

// Stage 5: varnholm above its drifting low clouds.
class TVarnBackground : public TBackground {
public:
    TVarnBackground();
};

// The stage's backdrop built, not loaded; none for a stage outside 1 to 5.
BackgroundRef NewStageBackground(int stage);
// True when there is no backdrop yet or it was built for another stage.
bool isNeedToLoadBackground(const BackgroundRef& background, int lastLoadedStage, int stage);
// When needed, frees the old backdrop and builds and loads the stage's (none outside 1 to 5);
// lastLoadedStage becomes the stage in every case.
void PrepareBackground(BackgroundRef& background, int& lastLoadedStage, int stage);
// Draws the backdrop, when there is one, before anything else of the frame.
void DrawBackground(const BackgroundRef& background);
