#include "screens/TownDrawStandIn.h"

#include "App/base/Paths.h"
#include "App/image/Img.h"
#include "platform/Draw.h"

void DrawTownStandIn(const TTownStandIn& town) {
    static const ImgRef backdrop = LoadImgPath(GetBaseDir() + "gfx/gui/MainMenu/TownBackdrop.jpg");
    if (!backdrop || !backdrop->GetImage()) {
        town.Draw();
        return;
    }
    plat::ResetPen();
    DrawImg(*backdrop, -171, 0);
}
