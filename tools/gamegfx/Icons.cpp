// The emblems are built from signed distances and lit as raised enamel and metal: a bevel along
// each shape's edge catches the light from the top left.
#include "tools/gamegfx/Icons.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace gamegfx {

namespace {

using m3gfx::Box;
using m3gfx::Circle;
using m3gfx::Length;
using m3gfx::Polygon;
using m3gfx::Segment;
using m3gfx::Turn;
using m3gfx::Vec;
using Sdf = std::function<double(double, double)>;

constexpr double kPi = std::numbers::pi;

// A k up to 1 darkens through Shade; above 1 the colour moves toward white by 0.8 of the excess,
// so 1.5 gives 40% white. The white carries the base's own alpha, which keeps a translucent base
// translucent.
Rgba Lit(const Rgba& base, const double k) {
    if (k <= 1) return Shade(base, k);
    return Mix(base, Col(255, 255, 255, base.a), Clamp01((k - 1) * 0.8));
}

// A raised shape: a bevel `bevel` wide lit from the top left, the face shaded from top to bottom
// over `span` pixels, a dark line on its outline; transparent outside.
Rgba Solid(const Sdf& f, const double x, const double y, const Rgba& base, const double bevel = 3,
           const double span = 60) {
    const double d = f(x, y);
    // The margin past zero keeps the soft edge that Cover fades out, and pixels further off skip
    // the four extra calls of f below.
    if (d > 0.6) return {};
    const double e = 0.4;
    // The normal comes from the slope of f, measured 0.4 to either side, so a shape needs no
    // gradient of its own. Where the slope vanishes, as at a circle's centre, the division is
    // skipped and facing stays near zero.
    double nx = f(x + e, y) - f(x - e, y), ny = f(x, y + e) - f(x, y - e);
    const double nl = Length(nx, ny);
    if (nl > 1e-9) nx /= nl, ny /= nl;
    const double depth = -d;
    const double facing = nx * 0.6 + ny * 0.8; // outward normal toward the bottom right: dark
    Rgba c;
    // (0.6, 0.8) has length 1, so the bevel's brightness runs from 1.55 facing the light to 0.45
    // facing away. The face goes by y alone, centred on the origin rather than on the shape: with
    // span 60 it falls from 1.15 at y = -30 to 0.75 at y = 30.
    if (depth < bevel) {
        c = Lit(base, 1.0 - 0.55 * facing);
    } else {
        c = Lit(base, 1.15 - 0.4 * Clamp01((y + span / 2) / span));
    }
    c = Mix(c, Shade(base, 0.3), Smooth(1.3, 0.0, depth));
    return Scale(c, Cover(d));
}

// A soft white oval highlight at (cx, cy) of radii rx, ry.
Rgba Glint(const double x, const double y, const double cx, const double cy, const double rx, const double ry,
           const double a = 0.7) {
    // q is 0 at the oval's centre and 1 on its rim; the highlight is at full strength up to a
    // quarter of the way out and gone at the rim. Both radii must be non-zero.
    const double q = Length((x - cx) / rx, (y - cy) / ry);
    return Col(255, 255, 255, a * Smooth(1.0, 0.25, q));
}

// Only where the shape covers: the glint clipped to f.
Rgba Clip(const Rgba& c, const Sdf& f, const double x, const double y) {
    // Adding 1 to the distance pulls the clipping edge one unit inside f, so the glint stops short
    // of the dark outline that Solid draws.
    return Scale(c, Cover(f(x, y) + 1));
}

Rgba Hammer(const double x, const double y) {
    // The shapes are written upright and the sample point is turned instead. The same turn is
    // repeated in `at` below; the two must stay equal, or grain and glint would slide off the
    // metal.
    const Vec p = Turn(x + 2, y - 2, -40); // upright frame: head at the top
    const Sdf handle = [](double u, double v) { return Box(u, v - 12, 4.5, 22, 3); };
    const Sdf head = [](double u, double v) {
        return std::min(Box(u, v + 15, 23, 10, 3), Box(u, v + 15, 26, 6.5, 2));
    };
    const Sdf band = [](double u, double v) { return Box(u, v + 3, 6.5, 3.5, 1.5); };
    // Solid must see the turned shape in picture coordinates so that its slope, and with it the
    // light, still comes from the picture's top left. The returned lambda only refers to f, so f
    // has to outlive it, as the named shapes here do.
    const auto at = [&](const Sdf& f) {
        return [&f](double xx, double yy) {
            const Vec q = Turn(xx + 2, yy - 2, -40);
            return f(q.x, q.y);
        };
    };
    Rgba c = Solid(at(handle), x, y, Col(150, 92, 44), 2.5);
    // Wood grain along the handle.
    if (handle(p.x, p.y) < 0)
        c = Mix(c, Col(90, 50, 20), 0.25 * Smooth(0.55, 0.9, m3gfx::Noise(p.x / 2, p.y / 9, 3)));
    // Painted from back to front: the head spans v = -25 to -5 and hides both the handle's top at
    // -10 and the upper part of the band, which starts at -6.5.
    c = Over(Solid(at(band), x, y, Col(120, 120, 135), 1.5), c);
    c = Over(Solid(at(head), x, y, Col(150, 160, 178), 3), c);
    c = Over(Clip(Glint(p.x, p.y, -8, -19, 12, 3, 0.75), head, p.x, p.y), c);
    return c;
}

Rgba Potion(const double x, const double y) {
    const Sdf flask = [](double u, double v) {
        // The neck reaches down to v = -6 and the round body up to v = -13, so the union has no
        // gap between them.
        return std::min(Circle(u, v - 8, 21), Box(u, v + 15, 7, 9, 2));
    };
    const Sdf cork = [](double u, double v) { return Box(u, v + 27, 8.5, 5.5, 2.5); };
    const double d = flask(x, y);
    Rgba c;
    if (d < 0.6) {
        // Glass: pale and clear above the liquid, which glows green below a small wave.
        const double level = -1 + 1.6 * std::sin(x * 0.28);
        // The surface waves between y = -2.6 and 0.6. Below it the body is opaque; above it the
        // glass has alpha 0.45, so whatever lies behind the icon shows through.
        const bool liquid = y > level;
        Rgba body = liquid ? Mix(Col(130, 255, 120), Col(20, 140, 40), Clamp01((y - level) / 26))
                           : Col(190, 225, 255, 0.45);
        if (liquid)
            body = Mix(body, Col(220, 255, 200), 0.5 * std::exp(-std::pow((y - level - 1.5) / 1.5, 2)));
        // Bubbles rising in the liquid.
        for (const auto& [bx, by, br] : {std::tuple{-6.0, 10.0, 2.6}, {5.0, 18.0, 1.8}, {8.0, 5.0, 1.4}})
            if (liquid)
                body = Over(Col(235, 255, 230, 0.7 * Smooth(0.4, -0.4, Circle(x - bx, y - by, br))), body);
        // The edge tint is opaque, so it also makes the clear glass denser toward its outline. It
        // has to come before Scale, which then fades the finished body at the antialiased edge.
        body = Mix(body, Col(30, 60, 90), Smooth(2.2, 0.0, -d) * 0.8); // the glass edge
        c = Scale(body, Cover(d));
        c = Over(Clip(Glint(x, y, -9, -2, 4, 9, 0.8), flask, x, y), c);
    }
    // The cork goes on last because it reaches down to y = -21.5, 2.5 inside the neck's top at
    // -24, and must cover the glass there.
    c = Over(Solid(cork, x, y, Col(170, 115, 60), 2), c);
    return c;
}

Rgba Amulet(const double x, const double y) {
    // Two strands of chain meet at the bail; the pendant hangs below with its ruby.
    const Sdf chain = [](double u, double v) {
        // Subtracting 2 from the distance to a line gives it a half-width of 2 with round ends.
        return std::min(Segment(u, v, {-21, -31}, {-3, -16}), Segment(u, v, {21, -31}, {3, -16})) - 2;
    };
    Rgba c = Solid(chain, x, y, Col(235, 185, 65), 1.0);
    // Using |x| mirrors the pattern, so both strands match. The dark colour takes c's alpha so
    // that the mix does not thicken the soft edge.
    if (chain(x, y) < 0.5)
        c = Mix(c, Col(120, 70, 15, c.a), 0.5 * Smooth(0.3, 0.9, std::sin((std::abs(x) + y) * 1.1)));
    const Sdf bail = [](double u, double v) { return std::abs(Circle(u, v + 14, 4.5)) - 1.8; };
    c = Over(Solid(bail, x, y, Col(235, 185, 65), 1.0), c);
    // An ellipse scaled to unit size and back by its x radius: exact along x, but short along y by
    // 18/21. The bevel of 4 therefore comes out about 4.7 deep at the top and bottom.
    const Sdf pendant = [](double u, double v) { return (Length(u / 18, (v - 9) / 21) - 1) * 18; };
    c = Over(Solid(pendant, x, y, Col(235, 180, 50), 4, 44), c);
    const Sdf setting = [](double u, double v) {
        // The absolute value turns the ellipse's outline into a ring, here 1 to either side. The
        // gem's radii are 2 smaller than the ring's, so it sits inside with a thin gap.
        return std::abs((Length(u / 12, (v - 9) / 15) - 1) * 12) - 1;
    };
    c = Over(Scale(Solid(setting, x, y, Col(150, 95, 20), 0.5), 0.6), c);
    const Sdf gem = [](double u, double v) { return (Length(u / 10, (v - 9) / 13) - 1) * 10; };
    c = Over(Solid(gem, x, y, Col(225, 30, 60), 3.5, 26), c);
    return Over(Clip(Glint(x, y, -3.5, 3, 3.5, 4.5, 0.85), gem, x, y), c);
}

Rgba Shield(const double x, const double y) {
    static const std::vector<Vec> outline = [] {
        std::vector<Vec> pts{{-24, -26}, {24, -26}, {24, -6}};
        // A quadratic curve from (24, -6) by way of the control point (20, 18) to (0, 30); t = 0.5
        // gives (16, 15). The loop leaves out both ends, which are pushed separately, so no point
        // is doubled.
        for (int i = 1; i < 16; ++i) { // the right side curving to the point
            const double t = i / 16.0;
            pts.push_back({24 * (1 - t) * (1 - t) + 20 * 2 * t * (1 - t),
                           -6 * (1 - t) * (1 - t) + 18 * 2 * t * (1 - t) + 30 * t * t});
        }
        pts.push_back({0, 30});
        // The left side mirrors x and runs backwards, so the points go round the outline in one
        // direction and its edges do not cross.
        for (int i = 15; i >= 1; --i) {
            const double t = i / 16.0;
            pts.push_back({-(24 * (1 - t) * (1 - t) + 20 * 2 * t * (1 - t)),
                           -6 * (1 - t) * (1 - t) + 18 * 2 * t * (1 - t) + 30 * t * t});
        }
        pts.push_back({-24, -6});
        return pts;
    }();
    const Sdf outer = [](double u, double v) { return Polygon(u, v, outline); };
    // Adding 4.5 shrinks the shield evenly by that much, which leaves the gold of `outer` showing
    // as a rim around the blue.
    const Sdf field = [](double u, double v) { return Polygon(u, v, outline) + 4.5; };
    Rgba c = Solid(outer, x, y, Col(225, 175, 55), 2.5);
    if (field(x, y) < 0.6) {
        Rgba f = Mix(Col(60, 120, 230), Col(18, 40, 120), Clamp01((y + 22) / 48));
        // Quartered: the top-right and bottom-left quarters a shade lighter.
        if ((x > 0) == (y < 2)) f = Lit(f, 1.18);
        c = Over(Scale(f, Cover(field(x, y))), c);
    }
    const Sdf star = [](double u, double v) { return StarShape(u, v + 1, 11); };
    c = Over(Solid(star, x, y, Col(250, 210, 80), 2, 22), c);
    c = Over(Clip(Glint(x, y, -11, -17, 8, 3.5, 0.5), field, x, y), c);
    return c;
}

Rgba Crystal(const double x, const double y) {
    static const std::vector<Vec> shape{{0, -31}, {15, -15}, {15, 14}, {0, 31}, {-15, 14}, {-15, -15}};
    const double d = Polygon(x, y, shape);
    if (d > 0.6) return {};
    // Facets: the caps and three faces of the shaft, each lit by how it turns to the light.
    constexpr double kInner = 6;
    const Rgba base = Col(60, 215, 230);
    // Flat facets rather than Solid's bevel: each region gets one brightness for Lit, higher on
    // the left than on the right. The caps split at x = 0, the shaft at x = -6 and 6.
    double k;
    if (y < -15)
        k = x < 0 ? 1.5 : 1.0;
    else if (y > 14)
        k = x < 0 ? 0.95 : 0.6;
    else
        k = x < -kInner ? 1.35 : x > kInner ? 0.75 : 1.1;
    Rgba c = Lit(base, k);
    c = Mix(c, Col(10, 60, 80), Smooth(1.4, 0.0, -d));
    // The 99 switches the upright edges off in the caps, where the shaft's faces do not continue;
    // the two level edges at y = -15 and 14 stay.
    const double shaftEdge = y > -15 && y < 14 ? std::abs(std::abs(x) - kInner) : 99;
    const double capEdge = std::min(std::abs(y + 15), std::abs(y - 14));
    c = Mix(c, Col(220, 255, 255), 0.5 * Smooth(1.0, 0.0, std::min(shaftEdge, capEdge)));
    c = Scale(c, Cover(d));
    // A sparkle on the upper left face.
    const double sx = x + 8, sy = y + 12;
    // Each arm is thin across and fades out 9 units from the centre, and the larger of the two
    // makes a cross. The left arm would reach x = -17, past the side at -15, but the early return
    // above ends it at the outline.
    const double ray = std::max(std::exp(-std::abs(sx) * 1.1) * Smooth(9, 0, std::abs(sy)),
                                std::exp(-std::abs(sy) * 1.1) * Smooth(9, 0, std::abs(sx)));
    return Over(Col(255, 255, 255, Clamp01(ray)), c);
}

Rgba Book(const double x, const double y) {
    const Vec p = Turn(x, y, -8);
    const Sdf pages = [](double u, double v) { return Box(u - 3, v + 1, 21, 26, 2); };
    const Sdf cover = [](double u, double v) { return Box(u, v, 21, 27, 3); };
    // As in Hammer, the shape is turned but the light is not. The angle must equal the one used
    // for p.
    const auto at = [](const Sdf& f) {
        return [&f](double xx, double yy) {
            const Vec q = Turn(xx, yy, -8);
            return f(q.x, q.y);
        };
    };
    // The pages start at u = -18 and the front board at u = -12, so a strip of paper stays visible
    // on the left. The page lines repeat every 3 units; the 40 added to p.y keeps fmod's argument
    // positive, as it would otherwise return negative remainders above the centre.
    Rgba c = Solid(at(pages), x, y, Col(245, 235, 205), 1.5);
    if (pages(p.x, p.y) < 0)
        c = Mix(c, Col(180, 160, 120), 0.4 * Smooth(0.6, 0, std::abs(std::fmod(p.y + 40, 3.0) - 1.5)));
    const Sdf front = [](double u, double v) { return Box(u - 7, v - 1, 19, 27, 3); };
    c = Over(Solid(at(front), x, y, Col(130, 50, 170), 3), c);
    // The spine's gold bands, the corner guards and the clasp emblem.
    const Sdf bands = [](double u, double v) {
        return std::min(Box(u + 9, v + 18, 3, 2.5, 1), Box(u + 9, v - 20, 3, 2.5, 1));
    };
    // The ring covers radii 7 to 11 and the star reaches 6.5, so the two stay apart although they
    // are painted as one shape.
    const Sdf emblem = [](double u, double v) {
        return std::min(std::abs(Circle(u - 8, v - 1, 9)) - 2, StarShape(u - 8, v - 1, 6.5));
    };
    c = Over(Solid(at(bands), x, y, Col(240, 195, 70), 1), c);
    c = Over(Solid(at(emblem), x, y, Col(245, 200, 80), 1.5, 20), c);
    c = Over(Clip(Glint(p.x, p.y, -2, -18, 10, 4, 0.35), front, p.x, p.y), c);
    return c;
}

} // namespace

// An index outside 0 to 4 gives the book, so a wrong index still paints something.
Rgba PowerUpIcon(const int index, const double x, const double y) {
    switch (index) {
    case 0:
        return Hammer(x, y);
    case 1:
        return Potion(x, y);
    case 2:
        return Amulet(x, y);
    case 3:
        return Shield(x, y);
    case 4:
        return Crystal(x, y);
    default:
        return Book(x, y);
    }
}

Rgba HourglassIcon(const double x, const double y) {
    // Glass bulbs with sand running down, between two wooden caps.
    const Sdf glass = [](double u, double v) {
        // The half-width grows from 3 at the waist to 14 at the ends, |v| = 17, where the second
        // term cuts the bulbs off flat.
        const double w = 3 + 11 * std::pow(std::abs(v) / 17, 0.8);
        return std::max(std::abs(u) - w, std::abs(v) - 17);
    };
    const Sdf caps = [](double u, double v) {
        return std::min(Box(u, v + 20, 16, 3.5, 1.5), Box(u, v - 20, 16, 3.5, 1.5));
    };
    Rgba c;
    const double g = glass(x, y);
    if (g < 0.6) {
        Rgba body = Col(200, 230, 255, 0.5);
        // Three parts: the heap below y = 6, what is left in the upper bulb between -10 and -2,
        // and the thin stream from the waist down. They are cut roughly, since the glass's own
        // shape trims them.
        const bool sand = (y > 6 && std::abs(x) < 13) || (y < -2 && y > -10) || (std::abs(x) < 1.2 && y > -2);
        if (sand) body = Mix(Col(255, 220, 120), Col(210, 150, 50), Clamp01((y + 17) / 34));
        body = Mix(body, Col(30, 50, 80), Smooth(1.8, 0, -g) * 0.7);
        c = Scale(body, Cover(g));
        c = Over(Clip(Glint(x, y, -6, -10, 2.5, 5, 0.7), glass, x, y), c);
    }
    const Sdf posts = [](double u, double v) {
        return std::min(Box(u - 14, v, 1.6, 18, 0.8), Box(u + 14, v, 1.6, 18, 0.8));
    };
    c = Over(Solid(posts, x, y, Col(150, 95, 45), 0.8), c);
    // The caps come last and start at |y| = 16.5, so they hide the ends of the glass at 17 and of
    // the posts at 18.
    c = Over(Solid(caps, x, y, Col(170, 110, 55), 1.5, 40), c);
    return c;
}

Rgba HeartIcon(const double x, const double y) {
    const Sdf heart = [](double u, double v) { return m3gfx::Heart(u, v, 19); };
    Rgba c = Solid(heart, x, y, Col(230, 40, 60), 3.5, 36);
    return Over(Clip(Glint(x, y, -7, -6, 5, 3, 0.8), heart, x, y), c);
}

Rgba MenuGlyph(const int index, const double x, const double y) {
    // Each case, the default included, has to assign f: Solid calls it, and an empty std::function
    // throws.
    Sdf f;
    switch (index) {
    case 0:
        f = [](double u, double v) { return Polygon(u, v, {{-8, -12}, {12, 0}, {-8, 12}}) - 1.5; };
        break;
    case 1:
        f = [](double u, double v) {
            const double a = std::atan2(v, u) * 180 / kPi; // the ring open at the top right
            double ring = std::abs(Circle(u, v, 10)) - 2.6;
            // With y pointing down, negative angles lie above the centre. A distance of at least 3
            // is beyond Solid's 0.6 cut-off, so this sector stays empty for the arrowhead.
            if (a > -80 && a < -10) ring = std::max(ring, 3.0);
            const double head = Polygon(u, v, {{3, -17}, {14, -9}, {2, -2}}) - 0.5;
            return std::min(ring, head);
        };
        break;
    case 2:
        f = [](double u, double v) {
            const double r = Length(u, v), a = std::atan2(v, u);
            // Eight teeth between radius 11 and 14.2. The cosine is steepened and clamped, full
            // from 0.2 and zero below -0.2, which gives flat tips and gaps. The hub's hole is cut
            // by taking the maximum with the negated circle.
            const double teeth = r - (11 + 3.2 * Clamp01(std::cos(8 * a) * 2.5 + 0.5));
            return std::max(teeth, -Circle(u, v, 4.5));
        };
        break;
    default:
        f = [](double u, double v) {
            const double roof = Polygon(u, v, {{0, -14}, {15, 0}, {-15, 0}});
            // The walls begin at v = -1, one unit under the roof's base, so no seam shows. The
            // door ends at 13 like the walls and so opens at the bottom.
            const double walls = Box(u, v - 6, 10, 7, 0);
            const double door = Box(u, v - 8.5, 3, 4.5, 0);
            return std::max(std::min(roof, walls), -door);
        };
    }
    return Solid(f, x, y, Col(250, 205, 90), 1.5, 28);
}

// Everything scales with r, which must be above zero because the star and the glint divide by it.
// The bevel is 0.16 r but at least 1.5, a floor that takes over below r = 9.4 so that small coins
// keep a visible rim.
Rgba CoinAt(const double x, const double y, const double r) {
    const Sdf disc = [r](double u, double v) { return Circle(u, v, r); };
    Rgba c = Solid(disc, x, y, Col(240, 185, 45), std::max(1.5, r * 0.16), 2 * r);
    const Sdf star = [r](double u, double v) { return StarShape(u, v + r * 0.04, r * 0.55); };
    if (Circle(x, y, r) < 0) c = Over(Scale(Solid(star, x, y, Col(255, 215, 90), r * 0.08, r), 0.9), c);
    return Over(Clip(Glint(x, y, -r * 0.35, -r * 0.45, r * 0.35, r * 0.2, 0.6), disc, x, y), c);
}

} // namespace gamegfx
