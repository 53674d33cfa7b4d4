#pragma once
// The menus' picture kit: framed windows, glossy buttons, small switches and lettered words, all
// in one look (deep blue panels in a gold rim), painted on the board pictures' canvas.
#include "tools/kit/Kit.h"
#include "tools/m3gfx/Canvas.h"

#include <string>

namespace menugfx {

using m3gfx::Clamp01;
using m3gfx::Col;
using m3gfx::Mix;
using m3gfx::Over;
using m3gfx::Picture;
using m3gfx::Rgba;
using m3gfx::Scale;
using m3gfx::Shade;
using m3gfx::Smooth;

using toolkit::Blue;
using toolkit::Fonts;
using toolkit::Gold;
using toolkit::Green;
using toolkit::Lettered;
using toolkit::Letters;
using toolkit::Overlay;
using toolkit::OverlayCentred;
using toolkit::Red;
using toolkit::Tint;
extern const Tint Grey;

// Signed distance to a rounded box centred on the origin: negative inside.
double BoxDistance(double x, double y, double halfW, double halfH, double radius);

// A window of w x h: a gold rim, a deep blue body; `title` lettered across its top when given.
Picture Window(const Fonts& fonts, int w, int h, const std::string& title = "");
// A darker sunken box inside a picture: the list of a window, a text field, a bar's trough.
void Inset(Picture& pic, int left, int top, int right, int bottom, double radius);
// A pill button of w x h lettered with `label` (none for a picture button).
Picture Button(const Fonts& fonts, int w, int h, const Tint& tint, const std::string& label);

// The same picture, grey and dimmed: a button that cannot be used.
Picture Greyed(const Picture& pic);

} // namespace menugfx
