#pragma once
// The picture kit the level screen's and the menus' tools share: one look of gold mouldings round
// deep blue plates, glossy pill bodies and lettered words, on the board pictures' canvas.
#include "tools/m3gfx/Canvas.h"

#include <string>
#include <utility>

namespace toolkit {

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
    std::string SerifItalic() const { return dir + "/DejaVuSerif-BoldItalic.ttf"; }
};

// A body's colours from its top to its bottom.
struct Tint {
    Rgba light, dark;
};
extern const Tint Green, Blue, Red, Gold;

// Coverage of a shape at distance d (negative inside), with a half-pixel soft edge.
double Cover(double d);
// A gold band `width` pixels deep, rounded like a moulding; `depth` 0 at its outer edge; `lit`
// 1 at the top of the shape, -1 at its bottom, brightening it by `shine`; `glint` its crest.
Rgba GoldMoulding(double depth, double width, double lit, double shine = 0.22,
                  const Rgba& glint = m3gfx::Col(255, 250, 225));
// The deep blue of a plate at (x, y), `v` 0 at its top and 1 at its bottom, `d` its distance
// (negative inside) to the plate's edge: mottled, darker under the rim.
Rgba NavyBody(double x, double y, double v, double d, double rim);
// A glossy body of a tint at `v` (0 top, 1 bottom); `gloss` the distance to the gloss's edge,
// `shine` the gloss's strength.
Rgba GlossyBody(const Tint& tint, double v, double gloss, double shine = 0.38);

struct Letters {
    Rgba top, bottom, outline; // straight colours, alpha 1
    int outlineWidth = 3;
    int shadow = 2; // blur and offset of the drop shadow
};
// The word lettered at `pixels`, smaller until it fits maxW x maxH, in premultiplied colour; a
// word that cannot be made stops the build.
Picture Lettered(const std::string& font, const std::string& text, int pixels, int maxW, int maxH,
                 const Letters& style);

// `src` laid over `dst` with its top-left at (x, y); centred on (cx, cy).
void Overlay(Picture& dst, const Picture& src, int x, int y);
void OverlayCentred(Picture& dst, const Picture& src, int cx, int cy);

// Writes a tool's pictures under the game folder; a picture that cannot be made or written is
// reported and fails the run.
class Writer {
public:
    explicit Writer(std::string game) : game_(std::move(game)) {}
    void Png(const std::string& path, const Picture& pic);
    // A JPEG with no pixel exactly black: the default image flags would mask it.
    void Jpeg(const std::string& path, const Picture& pic);
    bool ok() const { return ok_; }

private:
    void Failed(const std::string& path);
    std::string game_;
    bool ok_ = true;
};

} // namespace toolkit
