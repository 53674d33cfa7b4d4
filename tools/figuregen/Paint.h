#pragma once
// Cairo helpers of the figure tool: pictures drawn in part coordinates, written as straight-alpha PNG.
#include <cairo.h>

#include <functional>
#include <string>

namespace fig {

struct Color {
    double r = 1, g = 1, b = 1, a = 1;
};

// From 0..255 channels.
Color Rgb(int r, int g, int b, double a = 1);
Color Lighter(const Color& c, double k); // toward white by k (0..1)
Color Darker(const Color& c, double k);  // toward black by k (0..1)
Color WithAlpha(const Color& c, double a);

void Set(cairo_t* cr, const Color& c);
// Fills the current path with c, then strokes it with `line` darker by 45% (0 width: no stroke).
void FillOutlined(cairo_t* cr, const Color& c, double width);
// Fills the current path with a vertical gradient from `top` to `bottom` over y0..y1.
void FillVertical(cairo_t* cr, const Color& top, const Color& bottom, double y0, double y1);
// Fills the current path with a radial gradient: `inner` at (x, y), `outer` at radius r.
void FillRadial(cairo_t* cr, const Color& inner, const Color& outer, double x, double y, double r);
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A closed smooth path through the points (x0, y0, x1, y1, ...), Catmull-Rom in Bezier form.
void SmoothLoop(cairo_t* cr, const double* xy, int points);
// A limb from (x0, y0) to (x1, y1), round ends, radii r0 and r1.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double r0, double r1);

// A picture of w x h pixels whose pixel (ox, oy) is part coordinate (0, 0).
struct Canvas {
    Canvas(int w, int h, double ox, double oy);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int w = 0, h = 0;
};

// The surface as a PNG with straight alpha; false when it cannot be written.
bool SavePng(cairo_surface_t* surface, const std::string& path);

// A picture painted by `paint` into a w x h canvas whose (0, 0) is pixel (ox, oy).
bool PaintPng(const std::string& path, int w, int h, double ox, double oy,
              const std::function<void(cairo_t*)>& paint);

// As PaintPng, but the picture is cut down to its painted pixels (one clear pixel kept around
// them): (x0, y0) comes in as the canvas corner in part pixels and goes out as the kept corner,
// w and h likewise.
bool PaintCroppedPng(const std::string& path, int& x0, int& y0, int& w, int& h,
                     const std::function<void(cairo_t*)>& paint);

} // namespace fig
