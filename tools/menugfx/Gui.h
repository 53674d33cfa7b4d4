#pragma once
// The menus' picture kit: framed windows, glossy buttons, small switches and lettered words, all
// in one look (deep blue panels in a gold rim), painted on the board pictures' canvas.
#include "tools/kit/Kit.h"
#include "tools/m3gfx/Canvas.h"

#include <string>

namespace menugfx {

// The shared kit and the canvas names it brings.
using namespace toolkit;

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
