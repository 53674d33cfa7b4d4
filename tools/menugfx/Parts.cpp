/*
 * Paints the menu pictures that need their own drawing, each as a function from a pixel to a
 * colour. The canvas hands in coordinates measured from its centre, and the larger panels add half
 * their size back to work in pixels from the top left. Each painter finds a signed distance, turns
 * it into rim, body or nothing, and fades the last pixel for a smooth edge. Layers are stacked
 * from back to front with Over, so the order of those lines decides what covers what. Moulding,
 * Star and RoundBody are the parts the painters share.
 */
#include "tools/menugfx/Parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace menugfx {

namespace {

// Angles here are in radians, except in ExitButton, which converts to degrees for its gap test.
constexpr double kPi = std::numbers::pi;

// Distance from (x, y) to the segment a-b.
double SegmentDistance(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    // The two ends must differ, since the squared length is the divisor.
    const double t = Clamp01(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy));
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// A five-pointed star, point up: the distance inside its edge (negative outside).
double StarInside(double x, double y, double outer) {
    // Folded into one tenth of the turn, the edge is one straight line from a point to a notch.
    const double inner = outer * 0.42;
    const double sector = 2 * kPi / 10;
    // The angle is counted clockwise from straight up. Adding a full turn keeps fmod's argument
    // positive, and the second fold mirrors the far half of each 72 degree arm: 100 degrees
    // becomes 28, and 50 becomes 22.
    double angle = std::atan2(x, -y);
    angle = std::fmod(angle + 2 * kPi, 2 * sector);
    if (angle > sector) angle = 2 * sector - angle;
    const double r = std::hypot(x, y);
    const double px = r * std::sin(angle), py = r * std::cos(angle);
    // The edge from the point (0, outer) to the notch at the sector's side.
    const double ax = 0, ay = outer, bx = inner * std::sin(sector), by = inner * std::cos(sector);
    const double ex = bx - ax, ey = by - ay;
    // The cross product's sign tells the side of the edge line; at the centre it is outer * ex,
    // which is positive. Dividing by the edge's length turns it into pixels.
    const double cross = (px - ax) * ey - (py - ay) * ex;
    return cross / std::hypot(ex, ey);
}

// The sine makes the rim dark at both borders and brightest midway, like a rounded bar. The shade
// runs from 1.25 at the top to 0.75 at the bottom, so the light comes from above.
Rgba Moulding(double depth, double width, double y, double halfH) {
    const double t = Clamp01(depth / width);
    const double round = std::sin(t * kPi);
    Rgba c = Mix(Col(110, 66, 18), Col(255, 222, 130), round);
    return Shade(c, 1.0 - 0.25 * y / halfH);
}

// A gold star with a darker edge, painted at (cx, cy).
Rgba Star(double x, double y, double cx, double cy, double outer) {
    const double inside = StarInside(x - cx, y - cy, outer);
    if (inside < -1) return {};
    Rgba c = Mix(Col(255, 240, 160), Col(215, 130, 20), Clamp01((y - cy + outer) / (2 * outer)));
    // The dark brown outline gives way to the gold over the first 2.5 px inside the edge.
    c = Mix(Col(120, 60, 10), c, Smooth(0, 2.5, inside));
    return Scale(c, Clamp01(inside + 0.5));
}

// A round, lit body of radius r with a gold rim: the exit button, the crest, the steps.
Rgba RoundBody(double x, double y, double r, double rim, const Tint& tint) {
    // Here d is negative inside, so -d is the depth that Moulding expects.
    const double d = std::hypot(x, y) - r;
    if (d > 0.5) return {};
    Rgba c;
    if (d > -rim) {
        c = Moulding(-d, rim, y, r);
    } else {
        const double v = (y + r) / (2 * r);
        c = Mix(tint.light, tint.dark, Smooth(0.05, 0.95, v));
        // The highlight is a flattened ellipse centred 0.45 r above the middle, 0.62 r wide each
        // way and, because y is stretched by 1.6, about 0.39 r tall each way. The factor 1 - v
        // below makes it weaker further down.
        const double gloss = std::hypot(x, (y + r * 0.45) * 1.6) - r * 0.62;
        c = Mix(c, Col(255, 255, 255), Smooth(1.5, -3, gloss) * 0.4 * (1 - v));
    }
    return Scale(c, Clamp01(0.5 - d));
}

} // namespace

Picture Switch(const bool on) {
    return m3gfx::Paint(32, 32, [on](double x, double y) {
        const double d = BoxDistance(x, y, 15.5, 15.5, 7);
        if (d > 0.5) return Rgba{};
        Rgba c;
        if (d > -3) {
            c = Moulding(-d, 3, y, 16);
        } else {
            c = Mix(Col(6, 12, 32), Col(30, 48, 90), Clamp01((y + 16) / 32));
            c = Mix(c, Col(0, 0, 0), Smooth(-8, -3, d) * 0.4 * Clamp01(0.5 - y / 16));
        }
        if (on) {
            // Two strokes share the corner at (-2.5, 6.5); taking the smaller distance joins them
            // into one tick.
            const double tick = std::min(SegmentDistance(x, y, -8, 0, -2.5, 6.5),
                                         SegmentDistance(x, y, -2.5, 6.5, 8.5, -7.5));
            const Rgba green = Mix(Col(190, 255, 120), Col(40, 170, 40), Clamp01((y + 8) / 16));
            // The soft glow goes down first so that the solid tick covers its middle. The tick is
            // opaque up to 2.2 px from its line and gone at 3.2.
            c = Over(Scale(Col(120, 255, 90), std::exp(-tick * tick / 14) * 0.45), c);
            c = Over(Scale(green, Clamp01(3.2 - tick)), c);
        }
        return Scale(c, Clamp01(0.5 - d));
    });
}

Picture VolumeStep(const bool plus) {
    return m3gfx::Paint(32, 32, [plus](double x, double y) {
        Rgba c = RoundBody(x, y, 15.5, 2.5, Blue);
        const double bar = BoxDistance(x, y, 7.5, 2, 1);
        // For a minus the upright is set so far away that the smaller distance is always the
        // bar's.
        const double upright = plus ? BoxDistance(x, y, 2, 7.5, 1) : 1e9;
        const double sign = std::min(bar, upright);
        // The dark edge is the bar grown by 1 px and moved down by 1; the plus gets none, as its
        // strength is 0.
        c = Over(Scale(Col(0, 20, 60), Clamp01(1.5 - BoxDistance(x, y - 1, 8.5, 3, 1)) * (plus ? 0 : 0.4)),
                 c);
        return Over(Scale(Col(255, 255, 240), Clamp01(0.5 - sign)), c);
    });
}

Picture BarTrough() {
    return m3gfx::Paint(130, 24, [](double x, double y) {
        // The radius equals the half height, which makes the ends half circles.
        const double d = BoxDistance(x, y, 64.5, 11.5, 11.5);
        if (d > 0.5) return Rgba{};
        Rgba c =
            d > -2 ? Moulding(-d, 2, y, 12) : Mix(Col(4, 8, 24), Col(24, 36, 70), Clamp01((y + 12) / 24));
        return Scale(c, Clamp01(0.5 - d));
    });
}

Picture BarFill() {
    return m3gfx::Paint(130, 24, [](double x, double y) {
        // The canvas matches the trough's, so both can be drawn at one position. The trough's 2 px
        // rim leaves 62.5 x 9.5 of half size inside, and the fill stays half a pixel within that.
        const double d = BoxDistance(x, y, 62, 9, 9);
        if (d > 0.5) return Rgba{};
        const double v = (y + 9) / 18;
        Rgba c = Mix(Col(255, 240, 140), Col(230, 120, 10), Smooth(0.15, 0.95, v));
        // A bright streak peaking a quarter of the way down, at y = -4.5.
        c = Mix(c, Col(255, 255, 230), std::exp(-std::pow((v - 0.25) * 6, 2)) * 0.5);
        c = Mix(c, Col(200, 90, 0), m3gfx::Noise(x / 6, y / 6, 5) * 0.15);
        return Scale(c, Clamp01(0.5 - d));
    });
}

Picture NameSelection() {
    return m3gfx::Paint(372, 68, [](double x, double y) {
        // The frame is 308 x 44 around the canvas centre (186, 34), which is also the centre of
        // the 300 x 40 row: 4 px spare at each side, 2 above and below.
        const double d = BoxDistance(x, y, 154, 22, 14);
        const double glow = std::exp(-std::max(d, 0.0) / 7) * 0.45;
        // The glow is held back inside the frame, so it does not tint the half-transparent body.
        Rgba c = Scale(Col(255, 200, 80), glow * Smooth(0, 1, d));
        if (d <= 0.5) {
            Rgba body = Scale(Mix(Col(255, 210, 100), Col(200, 110, 20), Clamp01((y + 22) / 44)), 0.38);
            body = Over(Scale(Col(255, 235, 160), Smooth(-3, -1, d) * Clamp01(0.5 - d) * 0.95), body);
            c = Over(Scale(body, Clamp01(0.5 - d)), c);
        }
        return c;
    });
}

Picture ExitButton() {
    return m3gfx::Paint(64, 64, [](double x, double y) {
        Rgba c = RoundBody(x, y, 31.5, 3, Red);
        // The power sign: a ring open at the top and a stroke down into the gap.
        const double r = std::hypot(x, y + 1);
        // Zero points straight up from the ring's centre, which lies 1 px above the canvas centre.
        // Angles within 38 degrees of that are cut, leaving a gap of 76 degrees for the stroke.
        const double angle = std::atan2(x, -(y + 1)) * 180 / kPi;
        double sign = std::abs(r - 12) - 2.4;
        if (std::abs(angle) < 38) sign = 1e9;
        sign = std::min(sign, SegmentDistance(x, y, 0, -17, 0, -4) - 2.4);
        // The same sign grown by 1.5 px, laid under the pale one as a dark outline.
        c = Over(Scale(Col(90, 0, 0), Clamp01(0.5 - (sign - 1.5)) * 0.5), c);
        return Over(Scale(Col(255, 248, 235), Clamp01(0.5 - sign)), c);
    });
}

Picture ExitCover() {
    // The exit button's centre sits at (43, 46) of this picture.
    return m3gfx::Paint(90, 92, [](double px, double py) {
        const double x = px + 45 - 43, y = py + 46 - 46;
        const double r = std::hypot(x, y);
        Rgba c;
        // The ring covers radii 30 to 39, and its middle stays transparent. The exit button's
        // radius of 31.5 therefore tucks 1.5 px under the ring when the centres match.
        const double ring = std::abs(r - 34.5) - 4.5;
        if (ring < 0.5) c = Scale(Moulding(39 - r, 9, y, 40), Clamp01(0.5 - ring));
        // The bracket that holds the ring from the top of the screen, with two rivets.
        const double bracket = BoxDistance(x, y + 42, 9, 8, 3);
        if (bracket < 0.5) {
            Rgba b = Moulding(std::min(-bracket, 3.0) + 0.5, 4, y, 40);
            // Taking abs(x) mirrors one rivet into two, at 4.5 px on either side of the middle.
            b = Mix(b, Col(255, 245, 200), Smooth(2.5, 0, std::hypot(std::abs(x) - 4.5, y + 42)) * 0.8);
            c = Over(Scale(b, Clamp01(0.5 - bracket)), c);
        }
        return c;
    });
}

Picture WelcomePanel() {
    return m3gfx::Paint(840, 111, [](double px, double py) {
        const double x = px + 420, y = py + 55.5; // pixel coordinates
        Rgba c;
        // The plaque, rising from below the screen's edge.
        const double d = BoxDistance(x - 471, y - 68, 369, 54, 22);
        if (d < 0.5) {
            Rgba p;
            if (d > -7) {
                p = Moulding(-d, 7, y - 68, 54);
            } else {
                p = Mix(Col(44, 78, 140), Col(18, 30, 66), Clamp01((y - 14) / 90));
                p = Mix(p, Col(70, 110, 175), m3gfx::Fractal(x / 45, y / 45, 17) * 0.3);
                p = Mix(p, Col(6, 10, 28), Smooth(-20, -7, d) * 0.5);
                // A thin gold line that runs 13 px inside the plaque's edge.
                p = Mix(p, Col(225, 185, 95), std::exp(-std::pow(d + 13, 2) / 0.8) * 0.5);
                // The greeting's band.
                const double band = BoxDistance(x - 471, y - 52, 350, 17, 12);
                p = Mix(p, Col(8, 14, 36), Smooth(1, -1, band) * 0.55);
                p = Mix(p, Col(150, 170, 210), std::exp(-band * band / 0.6) * (y > 52 ? 0.5 : 0.15));
            }
            c = Scale(p, Clamp01(0.5 - d));
        }
        // The crest: a red shield-round with a gold star, over the plaque's left end.
        const Rgba shadow = Scale(Col(0, 0, 0), Smooth(56, 46, std::hypot(x - 63, y - 61)) * 0.45);
        c = Over(shadow, c);
        Rgba crest = RoundBody(x - 60, y - 57, 50, 6, Red);
        crest = Over(Star(x, y, 60, 59, 30), crest);
        return Over(crest, c);
    });
}

Picture MenuPanel() {
    return m3gfx::Paint(275, 218, [](double px, double py) {
        const double x = px + 137.5, y = py + 109; // pixel coordinates
        Rgba c;
        // The plinth runs off the screen's right and bottom edges.
        const double d = BoxDistance(x - 175, y - 170, 150, 82, 28);
        if (d < 0.5) {
            Rgba p;
            if (d > -8) {
                p = Moulding(-d, 8, y - 170, 82);
            } else {
                p = Mix(Col(44, 78, 140), Col(16, 26, 60), Clamp01((y - 88) / 130));
                p = Mix(p, Col(70, 110, 175), m3gfx::Fractal(x / 40, y / 40, 23) * 0.3);
                p = Mix(p, Col(6, 10, 28), Smooth(-24, -8, d) * 0.5);
            }
            c = Scale(p, Clamp01(0.5 - d));
        }
        // Two gold wings and a great blue gem on the plinth's brow.
        for (const double side : {-1.0, 1.0}) {
            // The sign mirrors one wing about x = 168. wx is 0 at 40 px from that axis and the cut
            // at -30 starts the wing 10 px from it, where the gem of radius 30 hides the straight
            // end.
            const double wx = (x - 168) * side - 40, wy = y - 66;
            const double wing = std::hypot(wx / 44, wy / 16) - 1 + 0.25 * std::sin(wx * 0.25);
            if (wing < 0.05 && wx > -30) {
                Rgba w = Mix(Col(255, 230, 140), Col(170, 100, 20), Clamp01((wy + 16) / 32));
                c = Over(Scale(w, Clamp01((0.05 - wing) * 20)), c);
            }
        }
        c = Over(Scale(Col(0, 0, 0), Smooth(36, 26, std::hypot(x - 170, y - 62)) * 0.4), c);
        return Over(RoundBody(x - 168, y - 58, 30, 5, Blue), c);
    });
}

Picture ScoresWindow(const Fonts& fonts) {
    Picture pic = Window(fonts, 468, 382);
    // The list ends at x = 360, leaving the strip beside it for the 80 px column of stars placed
    // at 372, clear of the 9 px rim that begins at 459.
    Inset(pic, 40, 64, 360, 326, 14);
    const Picture stars = m3gfx::Paint(80, 260, [](double x, double y) {
        Rgba c = Star(x, y, 0, -80, 24);
        c = Over(Star(x, y, 0, 0, 30), c);
        return Over(Star(x, y, 0, 80, 24), c);
    });
    Overlay(pic, stars, 372, 65);
    return pic;
}

} // namespace menugfx
