#pragma once
// The board's fixed-path pictures: the chip glow, the hint arrow and the 24-frame border strip.
#include "App/image/Img.h"

#include <string>

extern ImgRef ChipLightImage;
extern ImgRef HintArrowImage;           // points right (+x) at rotation 0, centred
extern plat::ImageRef BoardBorderImage; // 24 frames of 72 x 72, centred

// The flying coin and shield bomb, centred; LoadFlyObjectImages loads them.
extern ImgRef CashImage, ShieldPowerImage;

constexpr int M3_BORDER_FRAME_SIZE = 72;
constexpr int M3_BORDER_FRAMES = 24;

// Loads them from the base folder; a missing picture leaves its global null.
void LoadM3BoardImages();

// A whole picture, centred; null when it cannot be loaded.
ImgRef LoadM3CentredImg(const std::string& path);
// The line the board's loaders print for a picture file that is not there.
void ReportMissingM3Picture(const std::string& path);
