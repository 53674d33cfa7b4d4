// The board border: 24 frames of 72 x 72 drawn centred on a cell, each a piece of one gold bar
// that runs round the outside of the board. Every piece is a half of one side of its cell in
// one of three forms (straight on, round an outer corner, or into an inner corner); the pieces
// of neighbouring cells meet along the cell lines and the corner diagonals, so each pixel of
// the bar belongs to exactly one piece.
#include "tools/m3gfx/Pictures.h"
#include "tools/m3gfx/Shapes.h"

#include <cmath>

namespace m3gfx {

namespace {

constexpr int kFrame = 72;
constexpr double kHalfCell = 28;
constexpr double kBar = 7.5; // the bar's width outside the cell

enum Form { Straight, Outer, Inner };

// Half a side: from corner p along `a` to the side's middle, `n` pointing off the board.
struct HalfSide {
    Vec p, a, n;
    bool across; // a top or bottom side, which wins the ties on a diagonal
};

const HalfSide kTopL{{-kHalfCell, -kHalfCell}, {1, 0}, {0, -1}, true};
const HalfSide kTopR{{kHalfCell, -kHalfCell}, {-1, 0}, {0, -1}, true};
const HalfSide kRightT{{kHalfCell, -kHalfCell}, {0, 1}, {1, 0}, false};
const HalfSide kRightB{{kHalfCell, kHalfCell}, {0, -1}, {1, 0}, false};
const HalfSide kBottomR{{kHalfCell, kHalfCell}, {-1, 0}, {0, 1}, true};
const HalfSide kBottomL{{-kHalfCell, kHalfCell}, {1, 0}, {0, 1}, true};
const HalfSide kLeftB{{-kHalfCell, kHalfCell}, {0, -1}, {-1, 0}, false};
const HalfSide kLeftT{{-kHalfCell, -kHalfCell}, {0, 1}, {-1, 0}, false};

struct Part {
    HalfSide side;
    Form form;
};

// Whether the pixel whose centre is (x, y) belongs to the half side in that form. Centres lie
// on half pixels, so t and q are never 0; on a diagonal (q == t) the top or bottom side wins.
bool Owns(const Part& part, const double x, const double y) {
    const HalfSide& s = part.side;
    const double t = (x - s.p.x) * s.a.x + (y - s.p.y) * s.a.y;
    const double q = (x - s.p.x) * s.n.x + (y - s.p.y) * s.n.y;
    if (q <= 0 || t >= kHalfCell) return false;
    switch (part.form) {
    case Straight:
        return t > 0;
    case Inner:
        return t > 0 && (q < t || (q == t && s.across));
    case Outer:
        return t > 0 || q > -t || (q == -t && s.across);
    }
    return false;
}

// The bar at a sample point of an owned pixel.
Rgba BarAt(const Part& part, const double x, const double y) {
    const HalfSide& s = part.side;
    const double t = (x - s.p.x) * s.a.x + (y - s.p.y) * s.a.y;
    const double q = (x - s.p.x) * s.n.x + (y - s.p.y) * s.n.y;
    double dist = q, nx = s.n.x, ny = s.n.y;
    if (part.form == Outer && t < 0) {
        dist = Length(t, std::max(q, 0.0));
        nx = (x - s.p.x) / std::max(dist, 1e-9);
        ny = (y - s.p.y) / std::max(dist, 1e-9);
    }
    if (q <= 0 || dist >= kBar) return {};
    // A round gold bar with a dark line on both edges.
    const double mid = kBar / 2;
    const double off = dist - mid;
    const double dir = off < 0 ? -1 : 1;
    Rgba c = Tube(std::abs(off), nx * dir, ny * dir, mid, Col(232, 178, 62), 0.9);
    c = Mix(c, Col(70, 40, 12), Smooth(mid - 1.1, mid, std::abs(off)));
    return c;
}

Picture FramePicture(const std::vector<Part>& add, const std::vector<Part>& remove) {
    Picture pic;
    pic.w = pic.h = kFrame;
    pic.px.resize(kFrame * kFrame);
    constexpr int kSamples = 4;
    for (int j = 0; j < kFrame; ++j)
        for (int i = 0; i < kFrame; ++i) {
            const double cx = i + 0.5 - kFrame / 2, cy = j + 0.5 - kFrame / 2;
            const Part* owner = nullptr;
            for (const Part& p : add)
                if (Owns(p, cx, cy)) owner = &p;
            for (const Part& p : remove)
                if (Owns(p, cx, cy)) owner = nullptr;
            if (!owner) continue;
            Rgba sum;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Rgba c = BarAt(*owner, i + (sx + 0.5) / kSamples - kFrame / 2,
                                         j + (sy + 0.5) / kSamples - kFrame / 2);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                }
            pic.at(i, j) = Scale(sum, 1.0 / (kSamples * kSamples));
        }
    return pic;
}

} // namespace

bool MakeBorder(const std::string& path) {
    // What each code's condition leaves open decides its piece: code 2 and 18 share the bottom
    // left half (18 holds whenever the left neighbour is there, with or without the one below
    // it), and 10 and 23 share that half round an outer corner, 23 adding the left side.
    struct Code {
        std::vector<Part> add, remove;
    };
    const Code codes[24] = {
        {{{kTopL, Straight}}, {}},
        {{{kRightT, Straight}}, {}},
        {{{kBottomL, Straight}}, {{kBottomL, Inner}}},
        {{{kLeftT, Straight}}, {}},
        {{{kTopR, Straight}}, {}},
        {{{kRightB, Straight}}, {}},
        {{{kBottomR, Straight}}, {}},
        {{{kLeftB, Straight}}, {}},
        {{{kTopL, Inner}}, {}},
        {{{kTopR, Outer}}, {}},
        {{{kBottomL, Inner}}, {}},
        {{{kLeftT, Inner}}, {}},
        {{{kTopR, Inner}}, {}},
        {{{kRightB, Outer}}, {}},
        {{{kBottomR, Outer}}, {}},
        {{{kLeftB, Inner}}, {}},
        {{{kTopL, Outer}}, {}},
        {{{kRightT, Inner}}, {}},
        {{{kBottomL, Inner}}, {}},
        {{{kLeftT, Outer}}, {}},
        {{{kRightT, Outer}}, {}},
        {{{kRightB, Inner}}, {}},
        {{{kBottomR, Inner}}, {}},
        {{{kBottomL, Outer}, {kLeftB, Outer}}, {{kBottomL, Inner}}},
    };
    Picture strip;
    strip.w = kFrame * 24;
    strip.h = kFrame;
    strip.px.resize(static_cast<std::size_t>(strip.w) * strip.h);
    for (int k = 0; k < 24; ++k) {
        const Code& code = codes[k];
        Paste(strip, FramePicture(code.add, code.remove), k * kFrame, 0);
    }
    return WritePng(path, strip);
}

} // namespace m3gfx
