#pragma once
// The window icon, drawn in code so the program carries it without a file.
#include <vector>

struct TAppIcon {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba; // 4 bytes a pixel, rows from the top
};
const TAppIcon& AppIcon();
