/*
 * Supplies the drawing layer between cairo and the PNG writer. The shape helpers only append an
 * outline to the context's current path, and a fill helper then colours that path and uses it up,
 * so a caller builds the shape first and has to build it again for a second fill or stroke. For a
 * whole picture, a Canvas owns the surface and its context, a caller's callback paints into it,
 * and SavePng turns the premultiplied pixels into straight RGBA. The cropped variant adds a scan
 * for painted pixels and a copy between painting and saving.
 */
#include "tools/figuregen/Paint.h"
#include "tools/PngWrite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace fig {

Color Rgb(const int r, const int g, const int b, const double a) {
    return {r / 255.0, g / 255.0, b / 255.0, a};
}

// Moves each channel the fraction k of its remaining distance to 1, so 0.5 with k 0.22 gives 0.61.
// Alpha is kept, as in Darker.
Color Lighter(const Color& c, const double k) {
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

Color Darker(const Color& c, const double k) {
    return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a};
}

Color WithAlpha(const Color& c, const double a) {
    return {c.r, c.g, c.b, a};
}

void Set(cairo_t* const cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void FillOutlined(cairo_t* const cr, const Color& c, const double width) {
    Set(cr, c);
    // Both branches end with the path consumed, so the caller can start the next shape without
    // clearing anything.
    if (width <= 0) {
        cairo_fill(cr);
        return;
    }
    // The preserving fill keeps the path for the stroke below; a plain fill would leave nothing to
    // outline.
    cairo_fill_preserve(cr);
    // Darker by 0.55 leaves 45% of each channel, which gives an outline in the shape's own hue.
    Set(cr, Darker(c, 0.55));
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void FillVertical(cairo_t* const cr, const Color& top, const Color& bottom, const double y0,
                  const double y1) {
    // Both ends have x 0, so the colour varies with y alone. Beyond y0 and y1 cairo extends the
    // end colours.
    cairo_pattern_t* const p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this drops just the one created here.
    cairo_pattern_destroy(p);
}

void FillRadial(cairo_t* const cr, const Color& inner, const Color& outer, const double x, const double y,
                const double r) {
    cairo_pattern_t* const p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Ellipse(cairo_t* const cr, const double x, const double y, const double rx, const double ry) {
    // A zero scale is not invertible and would put the context into an error state that stops
    // later drawing. Returning leaves the path as it was.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path is not part of the saved state, so the ellipse survives while the scale goes. A
    // later stroke therefore has an even width instead of one stretched by rx and ry.
    cairo_restore(cr);
}

void RoundRect(cairo_t* const cr, const double x, const double y, const double w, const double h, double r) {
    // Keeps opposite corners from overlapping: a 16 by 12 box asked for radius 10 gets 6. Cairo
    // joins each arc to the previous one with a line, which makes the straight sides.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void SmoothLoop(cairo_t* const cr, const double* const xy, const int points) {
    // Wraps the index both ways. The remainder of a negative number is negative in C++, so with 5
    // points -1 becomes (-1 + 5) % 5 = 4. The count must be at least 1.
    auto px = [&](int i) { return xy[((i % points + points) % points) * 2]; };
    auto py = [&](int i) { return xy[((i % points + points) % points) * 2 + 1]; };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, px(0), py(0));
    for (int i = 0; i < points; ++i) {
        // The tangent at a point is half the span between its neighbours, and a Bezier handle is a
        // third of the tangent, hence the sixth. Neighbours at x 0 and 12 put the handle 2 units
        // away.
        const double c1x = px(i) + (px(i + 1) - px(i - 1)) / 6;
        const double c1y = py(i) + (py(i + 1) - py(i - 1)) / 6;
        const double c2x = px(i + 1) - (px(i + 2) - px(i)) / 6;
        const double c2y = py(i + 1) - (py(i + 2) - py(i)) / 6;
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, px(i + 1), py(i + 1));
    }
    cairo_close_path(cr);
}

void Limb(cairo_t* const cr, const double x0, const double y0, const double x1, const double y1,
          const double r0, const double r1) {
    const double a = std::atan2(y1 - y0, x1 - x0);
    const double n = M_PI / 2;
    cairo_new_sub_path(cr);
    // Half circle around the back of the start; the next arc goes around the far end, and the
    // lines cairo adds between them form the sides. For a limb pointing down, this one runs from
    // 180 to 360 degrees, over the top.
    cairo_arc(cr, x0, y0, r0, a + n, a + 3 * n);
    cairo_arc(cr, x1, y1, r1, a - n, a + n);
    cairo_close_path(cr);
}

Canvas::Canvas(const int width, const int height, const double ox, const double oy) : w(width), h(height) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
    cairo_translate(cr, ox, oy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

bool SavePng(cairo_surface_t* const surface, const std::string& path) {
    // Pending drawing has to reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* const data = cairo_image_surface_get_data(surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t v;
            // Rows are stepped by stride, which may exceed w * 4. Copying into a whole integer
            // reads the pixel in native byte order, so the shifts below find the channels on
            // either endianness.
            std::copy_n(data + static_cast<std::size_t>(y) * stride + x * 4, 4,
                        reinterpret_cast<unsigned char*>(&v));
            const int a = static_cast<int>(v >> 24);
            std::uint8_t* const out = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // Cairo keeps premultiplied colour; the file wants it straight. Clear pixels stay black.
            auto unpremultiply = [a](int c) {
                // Adding a / 2 rounds to nearest: c 64 at alpha 128 gives (16320 + 64) / 128 =
                // 128. The test for zero alpha also avoids a division by zero.
                return a ? static_cast<std::uint8_t>((c * 255 + a / 2) / a) : 0;
            };
            out[0] = unpremultiply(static_cast<int>((v >> 16) & 255));
            out[1] = unpremultiply(static_cast<int>((v >> 8) & 255));
            out[2] = unpremultiply(static_cast<int>(v & 255));
            out[3] = static_cast<std::uint8_t>(a);
        }
    return tools::WriteRgbaPng(path, rgba, w, h, 6);
}

bool PaintPng(const std::string& path, const int w, const int h, const double ox, const double oy,
              const std::function<void(cairo_t*)>& paint) {
    Canvas canvas(w, h, ox, oy);
    paint(canvas.cr);
    return SavePng(canvas.surface, path);
}

bool PaintCroppedPng(const std::string& path, int& x0, int& y0, int& w, int& h,
                     const std::function<void(cairo_t*)>& paint) {
    // The negated corner puts part coordinate (x0, y0) on pixel (0, 0): with x0 -40 the drawing
    // shifts right by 40.
    Canvas canvas(w, h, -x0, -y0);
    paint(canvas.cr);
    cairo_surface_flush(canvas.surface);
    const int stride = cairo_image_surface_get_stride(canvas.surface);
    const unsigned char* const data = cairo_image_surface_get_data(canvas.surface);
    // Starts as an inverted box, so the first painted pixel sets all four sides, and right stays
    // -1 if there is none. Any nonzero alpha counts, including faint antialiased edges.
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (data[static_cast<std::size_t>(y) * stride + x * 4 + 3]) { // alpha of little-endian ARGB
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return SavePng(canvas.surface, path); // nothing painted: keep the whole canvas
    // The margin stops at the canvas edge. Painted columns 10 to 20 of 100 become 9 to 21, a width
    // of 13, and an x0 of -40 goes out as -31.
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(w - 1, right + 1);
    bottom = std::min(h - 1, bottom + 1);
    cairo_surface_t* const part =
        cairo_surface_create_for_rectangle(canvas.surface, left, top, right - left + 1, bottom - top + 1);
    // The sub-surface is a view and not an image surface, so its pixels cannot be read the way
    // SavePng does. They are copied into a real canvas first.
    Canvas out(right - left + 1, bottom - top + 1, 0, 0);
    cairo_set_source_surface(out.cr, part, 0, 0);
    // Source replaces the destination, colour and alpha together, so this is an exact copy and not
    // a blend.
    cairo_set_operator(out.cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(out.cr);
    cairo_surface_destroy(part);
    x0 += left;
    y0 += top;
    w = right - left + 1;
    h = bottom - top + 1;
    return SavePng(out.surface, path);
}

} // namespace fig
