#pragma once
// Painted emblems, centred on the origin and about 64 pixels across at scale 1: the six
// power-ups, the hourglass and the heart of the side panels, and the menu's small glyphs.
#include "tools/gamegfx/Kit.h"

namespace gamegfx {

// 0 hammer, 1 potion, 2 amulet, 3 shield, 4 crystal, 5 book.
Rgba PowerUpIcon(int index, double x, double y);
Rgba HourglassIcon(double x, double y);
Rgba HeartIcon(double x, double y);
// About 28 across, gold: play, turning arrow, cog, house.
Rgba MenuGlyph(int index, double x, double y);
// A gold coin of radius r with an embossed star.
Rgba CoinAt(double x, double y, double r);

} // namespace gamegfx
