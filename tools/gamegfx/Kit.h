#pragma once
// The level screen's picture kit: deep blue plates in gold mouldings, glossy buttons, lettered
// words and the small helpers that lay one picture over another, on the board pictures' canvas.
#include "tools/kit/Kit.h"
#include "tools/m3gfx/Canvas.h"
#include "tools/m3gfx/Shapes.h"

#include <string>

namespace gamegfx {

// The shared kit and the canvas names it brings.
using namespace toolkit;

extern const Tint Navy;

// A sunken dark well: `v` 0 at its top, `d` its distance to the well's edge.
Rgba Well(double v, double d);

// A rounded window of w x h in a gold moulding, its body deep blue.
Picture Window(int w, int h, double radius = 20, double rim = 9);
// A red ribbon banner across (left..right, top..bottom) with notched tails tucked behind its
// ends; transparent elsewhere. Pixels measured from the picture's top-left.
Rgba Ribbon(double x, double y, double left, double top, double right, double bottom);
// A pill button of w x h lettered with `label` at `pixels` (0: half its height), centred on
// labelX (0: its middle).
Picture Button(const Fonts& fonts, int w, int h, const Tint& tint, const std::string& label, int pixels = 0,
               int labelX = 0);

extern const Letters GoldLetters, WhiteLetters;

// `src` laid over `dst` with its right edge at x, centred on cy.
void OverlayRight(Picture& dst, const Picture& src, int right, int cy);
// A picture painted in its own pixels measured from its top-left corner (the canvas's painters
// measure from the centre), and such a painter laid over a picture.
Picture PaintTopLeft(int w, int h, const m3gfx::Painter& painter, int n = 3);
void PaintOver(Picture& dst, const m3gfx::Painter& painter, int n = 3);

// The same picture grey and dark; every pixel keeps its opacity.
Picture Greyed(const Picture& pic, double darkness = 0.62);
// The same picture brighter toward white by k (0..1); opacity kept.
Picture Brightened(const Picture& pic, double k);

// Distance to a rounded box given by its edges, in top-left pixels (negative inside).
double Rect(double x, double y, double left, double top, double right, double bottom, double radius);
// A five-pointed star, point up, outer radius r: its distance (negative inside).
double StarShape(double x, double y, double r);

} // namespace gamegfx
