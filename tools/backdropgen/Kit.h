#pragma once
// The painting kit of the backdrop pictures: cairo surfaces with soft shapes, lit ridges and a
// painted grain, written as RGBA PNG or as JPEG without exact black.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bdgen {

struct Rgb {
    double r = 0, g = 0, b = 0; // 0..1
};
Rgb Hex(std::uint32_t rgb);
Rgb Mix(const Rgb& a, const Rgb& b, double t);
Rgb Lit(const Rgb& c, double k); // brighter above 1, darker below

// A fixed sequence of numbers, the same on every run.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed * 2654435761u + 1) {}
    double real(double lo, double hi);
    int whole(int lo, int hi); // both included

private:
    std::uint32_t state;
};

// Smooth value noise in 1-D and 2-D, 0..1, and sums of octaves.
double Noise1(double x, int seed);
double Fbm1(double x, int seed, int octaves = 4);
double Fbm2(double x, double y, int seed, int octaves = 3);

class Canvas {
public:
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr = nullptr;
    cairo_surface_t* surface = nullptr;
    int w = 0, h = 0;

    // Premultiplied ARGB of pixel (x, y).
    std::uint32_t& at(int x, int y);
    bool SavePng(const std::string& path);
    bool SaveJpeg(const std::string& path, int quality = 88);
};

using Stops = std::vector<std::pair<double, Rgb>>;

void SetColor(cairo_t* cr, const Rgb& c, double a = 1);
// The current path filled with a gradient from `from` at (x0, y0) to `to` at (x1, y1).
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& from, const Rgb& to);
// A vertical gradient over the rectangle.
void FillVGradient(cairo_t* cr, double x, double y, double w, double h, const Stops& stops, double alpha = 1);
// A radial glow fading to nothing at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c, double alpha);
// A glow squashed to an ellipse.
void SoftEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c, double alpha);
// A puffy cloud in the box, lit from above: shaded underside, bright crowns, soft edges.
void PuffCloud(cairo_t* cr, double cx, double cy, double w, double h, const Rgb& lit, const Rgb& shade,
               double alpha, Dice& dice);
// A ridge whose top follows noise from x0 to x1 about baseY, filled down to bottomY with its
// gradient, its slopes facing the light (from the left) brightened and the others darkened.
struct RidgeStyle {
    double amp = 60, scale = 300; // height and width of its features
    int seed = 1;
    Rgb top, bottom;
    double light = 0.25; // how much the lit slopes gain
    double sharp = 1;    // 1 rounded hills, more for craggy peaks
};
std::vector<double> RidgeLine(double x0, double x1, double baseY, const RidgeStyle& style);
void Ridge(cairo_t* cr, double x0, double x1, double baseY, double bottomY, const RidgeStyle& style);
// Grain like brush strokes on every painted pixel: brightness moved by up to `amount`.
void Grain(Canvas& canvas, double amount, int seed, double scale = 3);
// The whole canvas scaled in alpha so no edge shows a hard cut: fades the outer `margin` pixels.
void FeatherEdges(Canvas& canvas, int margin);
// A blur of radius r (a few box passes) of every channel.
void Blur(Canvas& canvas, int r);

} // namespace bdgen
