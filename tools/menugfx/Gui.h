#pragma once
// The menus' picture kit: framed windows, glossy buttons, small switches and lettered words, all
// in one look (deep blue panels in a gold rim), painted on the board pictures' canvas.
#include "tools/m3gfx/Canvas.h"

#include <string>

namespace menugfx {

using m3gfx::Picture;
using m3gfx::Rgba;

// The fonts of the lettering: the folder and the file names in it.
struct Fonts {
    std::string dir;
    std::string Bold() const { return dir + "/DejaVuSans-Bold.ttf"; }
    std::string Serif() const { return dir + "/DejaVuSerif-Bold.ttf"; }
    std::string SerifItalic() const { return dir + "/DejaVuSerif-BoldItalic.ttf"; }
};

// Signed distance to a rounded box centred on the origin: negative inside.
double BoxDistance(double x, double y, double halfW, double halfH, double radius);

// The colours of a button's body, from its top to its bottom.
struct Tint {
    Rgba light, dark;
};
extern const Tint Green, Blue, Red, Gold, Grey;

// A window of w x h: a gold rim, a deep blue body; `title` lettered across its top when given.
Picture Window(const Fonts& fonts, int w, int h, const std::string& title = "");
// A darker sunken box inside a picture: the list of a window, a text field, a bar's trough.
void Inset(Picture& pic, int left, int top, int right, int bottom, double radius);
// A pill button of w x h lettered with `label` (none for a picture button).
Picture Button(const Fonts& fonts, int w, int h, const Tint& tint, const std::string& label);

// The word lettered to fit maxW x maxH, in premultiplied colour; 0 x 0 when it cannot be made.
struct Letters {
    Rgba top, bottom, outline;
    int outlineWidth = 3;
    int shadow = 2; // blur and offset of the drop shadow
};
Picture Lettered(const std::string& font, const std::string& text, int pixels, int maxW, int maxH,
                 const Letters& style);
// The picture laid over another with its top-left at (x, y).
void Overlay(Picture& dst, const Picture& src, int x, int y);
// The picture laid over another, centred on (cx, cy).
void OverlayCentred(Picture& dst, const Picture& src, int cx, int cy);
// The same picture, grey and dimmed: a button that cannot be used.
Picture Greyed(const Picture& pic);

} // namespace menugfx
