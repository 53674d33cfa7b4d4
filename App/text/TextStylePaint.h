#pragma once
// A style's layers (shadow, outline, body) painted once into one picture, so text that stays the
// same frame after frame costs one image draw instead of six text draws. Painting needs the
// text's coverage as pixels; without a rasteriser every text is drawn layer by layer.
#include "App/text/TextStyles.h"
#include "platform/Draw.h"

#include <functional>
#include <string_view>

// The text as plat::DrawText lays it out at scale 1 in `font`: white pixels whose alpha is the
// coverage; `origin` is where the text's drawing position lies inside the pixmap.
using TTextRasteriser = std::function<bool(std::string_view text, const plat::FontRef& font,
                                           plat::Pixmap& out, plat::Vec2& origin)>;
// The platform's plat::TextPixmap unless set otherwise; null turns painting off.
void SetTextRasteriser(TTextRasteriser rasteriser);
bool HasTextRasteriser();

// Null without a rasteriser, for an empty text, a style with a fractional shadow offset, or a
// style that draws nothing. The picture's handle is the text's drawing position.
plat::ImageRef PaintStyledText(const TTextClass& style, std::string_view text);

// The painted picture equals the layers only when they would be drawn opaque, unscaled,
// unrotated, alpha-blended: the pen must be so for a painted text to be drawn in their place.
bool PenDrawsPaintedText();
// At (x, y) with a white pen, leaving the pen as DrawTextXY does (its font set).
void DrawPaintedText(const TTextClass& style, const plat::Image& picture, float x, float y);
