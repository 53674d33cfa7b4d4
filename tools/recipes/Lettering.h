#pragma once
// Caption words: a font's glyphs filled with a vertical gradient, a dark outline and a soft shadow.
#include "tools/recipes/Picture.h"

#include <string>

struct LetteringStyle {
    Rgba top, bottom; // the fill's gradient
    Rgba outline;
    int outlineWidth = 6;
    int shadowBlur = 4;
    int shadowDx = 4, shadowDy = 6;
    float shadowAlpha = 0.55f;
};

// The word at `pixels` high, made smaller until it fits maxW x maxH; empty (0 x 0) on failure.
Picture MakeLettering(const std::string& fontPath, const std::string& text, int pixels, int maxW, int maxH,
                      const LetteringStyle& style);
