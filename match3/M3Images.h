#pragma once
// The board's fixed-path pictures: the chip glow and the 24-frame border strip.
#include "App/Img.h"

extern ImgRef ChipLightImage;
extern plat::ImageRef BoardBorderImage; // 24 frames of 72 x 72, centred

// The flying coin and shield bomb, centred; LoadFlyObjectImages loads them.
extern ImgRef CashImage, ShieldPowerImage;

constexpr int M3_BORDER_FRAME_SIZE = 72;
constexpr int M3_BORDER_FRAMES = 24;

// Loads both from the base folder; a missing picture leaves its global null.
void LoadM3BoardImages();
