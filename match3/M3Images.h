#pragma once
// The board's fixed-path pictures: the chip glow, the 24-frame border strip, and the flying coin
// and shield bomb (loaded by LoadFlyObjectImages).
#include "App/Img.h"

extern ImgRef ChipLightImage;
extern plat::ImageRef BoardBorderImage;    // 24 frames of 72 x 72, centred
extern ImgRef CashImage, ShieldPowerImage; // centred

constexpr int M3_BORDER_FRAME_SIZE = 72;
constexpr int M3_BORDER_FRAMES = 24;

// Loads both from the base folder; a missing picture leaves its global null.
void LoadM3BoardImages();
