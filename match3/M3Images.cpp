#include "match3/M3Images.h"

#include "App/Paths.h"

#include <cstdio>

ImgRef ChipLightImage;
ImgRef HintArrowImage;
plat::ImageRef BoardBorderImage;

void LoadM3BoardImages() {
    const std::string base = GetBaseDir();
    ChipLightImage = LoadImg(base + "gfx/gui/mainGame/ChipLight.png", "");
    if (ChipLightImage && ChipLightImage->image) {
        MidHandleImg(*ChipLightImage);
    } else {
        ChipLightImage = nullptr;
    }
    HintArrowImage = LoadImg(base + "gfx/gui/mainGame/HintArrow.png", "");
    if (HintArrowImage && HintArrowImage->image) {
        MidHandleImg(*HintArrowImage);
    } else {
        HintArrowImage = nullptr;
    }
    const std::string border = base + "gfx/Match3/BoardBorder.png";
    BoardBorderImage =
        plat::LoadFrames(border, M3_BORDER_FRAME_SIZE, M3_BORDER_FRAME_SIZE, 0, M3_BORDER_FRAMES);
    if (BoardBorderImage) {
        plat::MidHandle(*BoardBorderImage);
    } else {
        std::printf("NO IMAGE: %s\n", border.c_str());
        std::fflush(stdout);
    }
}
