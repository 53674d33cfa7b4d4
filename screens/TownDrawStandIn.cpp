/*
 * Keeps one backdrop for the whole program: set-up loads it, and drawing falls back to the town's
 * plain ground when it did not load.
 */
#include "screens/TownDrawStandIn.h"

#include "App/base/Paths.h"
#include "App/image/Img.h"
#include "platform/Draw.h"

namespace {
ImgRef Backdrop;
}

void SetupTownDrawStandIn() {
    Backdrop = LoadImgPath(GetBaseDir() + "gfx/gui/MainMenu/TownBackdrop.jpg");
}

void DrawTownStandIn(const TTownStandIn& town) {
    if (!Backdrop || !Backdrop->GetImage()) {
        town.Draw();
        return;
    }
    plat::ResetPen();
    DrawImg(*Backdrop, -171, 0);
}
