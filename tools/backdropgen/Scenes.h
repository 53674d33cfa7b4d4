#pragma once
// The five stage backdrops and their decorations, each painter writing its files under a game folder.
#include "tools/backdropgen/Kit.h"

#include <string>

namespace bdgen {

// Each returns false when a file could not be written. `game` ends with "/".
bool PaintGiants(const std::string& game);
bool PaintWater(const std::string& game);
bool PaintClouds(const std::string& game);
bool PaintColosus(const std::string& game);
bool PaintVarnholm(const std::string& game);

// Pieces more than one stage shares.
// A soft cloud picture of the size, lit from above, with transparent edges.
bool SaveCloud(const std::string& path, int w, int h, const Rgb& lit, const Rgb& shade, double alpha,
               int seed);
// A rocky mass: the outline is a closed path already on cr; fills it with lit rock and strata.
void PaintRock(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& light, const Rgb& dark,
               int seed);
// A fall of water from (x, y) down `len`, `width` wide, bending `bend` to the right, with mist at its foot.
void PaintFall(cairo_t* cr, double x, double y, double len, double width, double bend, double alpha);
// A tree: trunk from (x, y) up `h`, with a crown of lit leaf balls.
void PaintTree(cairo_t* cr, double x, double y, double h, const Rgb& leaf, Dice& dice);
void PaintGrass(cairo_t* cr, double x0, double x1, double y, double h, const Rgb& c, Dice& dice);

} // namespace bdgen
