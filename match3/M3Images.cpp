/*
 * Loads the board's fixed pictures into globals. The glow and the arrow go through the centring
 * loader, while the border is read as a strip of frames and centred separately.
 */
#include "match3/M3Images.h"

#include "App/base/Paths.h"

#include <cstdio>

ImgRef ChipLightImage;
ImgRef HintArrowImage;
plat::ImageRef BoardBorderImage;

ImgRef LoadM3CentredImg(const std::string& path) {
    ImgRef img = LoadImg(path, "");
    // A reference can exist without a picture in it, so both are tested before the handle is set.
    if (!img || !img->image) return nullptr;
    MidHandleImg(*img);
    return img;
}

void ReportMissingM3Picture(const std::string& path) {
    std::printf("NO IMAGE: %s\n", path.c_str());
    std::fflush(stdout);
}

void LoadM3BoardImages() {
    const std::string base = GetBaseDir();
    ChipLightImage = LoadM3CentredImg(base + "gfx/gui/mainGame/ChipLight.png");
    HintArrowImage = LoadM3CentredImg(base + "gfx/gui/mainGame/HintArrow.png");
    const std::string border = base + "gfx/Match3/BoardBorder.png";
    BoardBorderImage =
        plat::LoadFrames(border, M3_BORDER_FRAME_SIZE, M3_BORDER_FRAME_SIZE, 0, M3_BORDER_FRAMES);
    if (BoardBorderImage) {
        plat::MidHandle(*BoardBorderImage);
    } else {
        ReportMissingM3Picture(border);
    }
}
