#pragma once
// The level screen's picture kit: deep blue plates in gold mouldings, glossy buttons, lettered
// words and the small helpers that lay one picture over another, on the board pictures' canvas.
#include "tools/m3gfx/Canvas.h"
#include "tools/m3gfx/Shapes.h"

#include <string>

namespace gamegfx {

using m3gfx::Clamp01;
using m3gfx::Col;
using m3gfx::Mix;
using m3gfx::Over;
using m3gfx::Picture;
using m3gfx::Rgba;
using m3gfx::Scale;
using m3gfx::Shade;
using m3gfx::Smooth;

// The font files of the lettering, in one folder.
struct Fonts {
    std::string dir;
    std::string Bold() const { return dir + "/DejaVuSans-Bold.ttf"; }
    std::string Serif() const { return dir + "/DejaVuSerif-Bold.ttf"; }
};

// A body's colours from its top to its bottom.
struct Tint {
    Rgba light, dark;
};
extern const Tint Green, Blue, Red, Gold, Navy;

// A gold band `width` pixels deep, rounded like a moulding; `depth` 0 at its outer edge; `lit`
// 1 at the top of the shape, -1 at its bottom.
Rgba GoldMoulding(double depth, double width, double lit);
// The deep blue of a plate at (x, y), `v` 0 at its top and 1 at its bottom, `d` its distance
// (negative inside) to the plate's edge: mottled, darker under the rim.
Rgba NavyBody(double x, double y, double v, double d, double rim);
// A glossy body of a tint at `v` (0 top, 1 bottom); `gloss` the distance to the gloss's edge.
Rgba GlossyBody(const Tint& tint, double v, double gloss);
// A sunken dark well: `v` 0 at its top, `d` its distance to the well's edge.
Rgba Well(double v, double d);
// Coverage of a shape at distance d (negative inside), with a half-pixel soft edge.
double Cover(double d);

// A rounded window of w x h in a gold moulding, its body deep blue.
Picture Window(int w, int h, double radius = 20, double rim = 9);
// A red ribbon banner across (left..right, top..bottom) with notched tails tucked behind its
// ends; transparent elsewhere. Pixels measured from the picture's top-left.
Rgba Ribbon(double x, double y, double left, double top, double right, double bottom);
// A pill button of w x h lettered with `label` at `pixels` (0: half its height), centred on
// labelX (0: its middle).
Picture Button(const Fonts& fonts, int w, int h, const Tint& tint, const std::string& label, int pixels = 0,
               int labelX = 0);

struct Letters {
    Rgba top, bottom, outline; // straight colours, alpha 1
    int outlineWidth = 3;
    int shadow = 2;
};
extern const Letters GoldLetters, WhiteLetters;
// The word lettered at `pixels`, smaller until it fits maxW x maxH; 0 x 0 when it cannot be made.
Picture Lettered(const std::string& font, const std::string& text, int pixels, int maxW, int maxH,
                 const Letters& style);

// `src` laid over `dst` with its top-left at (x, y); centred on (cx, cy); its right edge at x.
void Overlay(Picture& dst, const Picture& src, int x, int y);
void OverlayCentred(Picture& dst, const Picture& src, int cx, int cy);
void OverlayRight(Picture& dst, const Picture& src, int right, int cy);
// A picture painted in its own pixels measured from its top-left corner (the canvas's painters
// measure from the centre), and such a painter laid over a picture.
Picture PaintTopLeft(int w, int h, const m3gfx::Painter& painter, int n = 3);
void PaintOver(Picture& dst, const m3gfx::Painter& painter, int n = 3);

// The same picture grey and dark; every pixel keeps its opacity.
Picture Greyed(const Picture& pic, double darkness = 0.62);
// The same picture brighter toward white by k (0..1); opacity kept.
Picture Brightened(const Picture& pic, double k);

// A five-pointed star, point up, outer radius r: its distance (negative inside).
double StarShape(double x, double y, double r);

} // namespace gamegfx
