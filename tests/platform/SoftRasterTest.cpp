// The software rasteriser's fast paths against a plain pixel-by-pixel reference of the same
// mapping and blend formulas, and the banded, threaded frame against one drawn on one thread.
#include "platform/SoftRaster.h"
#include "platform/SoftFrame.h"

#include "tests/platform/RenderFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using plat::Blend;
using plat::sdl::SoftFill;
using plat::sdl::SoftSprite;

constexpr int kFrameW = 160, kFrameH = 120;

// Shifts 0, 8, 16 and 24 pick blue, green, red and alpha.
std::uint32_t Channel(std::uint32_t p, int shift) {
    return (p >> shift) & 255u;
}
// Stretches a byte from 0..255 to a weight of 0..256 so that dividing by 256 can be a shift: 127
// stays 127, 128 becomes 129 and 255 becomes 256, which leaves a value at full strength unchanged.
std::uint32_t W(std::uint32_t byte) {
    return byte + (byte >> 7);
}

// One texel at (u, v) of the sprite's rectangle, as the formulas define it.
std::uint32_t RefSample(const SoftSprite& s, double u, double v) {
    // Clamping to the sprite's own rectangle, not to the sheet, keeps neighbouring pictures out of
    // the smoothed edges. It also catches positions that rounding pushed slightly outside.
    const auto at = [&s](int x, int y) {
        x = std::clamp(x, 0, s.srcW - 1);
        y = std::clamp(y, 0, s.srcH - 1);
        return s.texels[(s.srcY + y) * s.texPitch + s.srcX + x];
    };
    if (!s.filtered) return at(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
    // Texel centres lie at half positions, hence the shift by 0.5. For u = 3.25, uu is 2.75, so
    // texels 2 and 3 are mixed; the fraction 192 becomes weight 193 for texel 3 and leaves 63 for
    // texel 2.
    const double uu = u - 0.5, vv = v - 0.5;
    const int xa = static_cast<int>(std::floor(uu)), ya = static_cast<int>(std::floor(vv));
    const std::uint32_t fx = W(static_cast<std::uint32_t>((uu - xa) * 256) & 255u);
    const std::uint32_t fy = W(static_cast<std::uint32_t>((vv - ya) * 256) & 255u);
    std::uint32_t out = 0;
    // Each channel is mixed across and then down, and both steps drop their fraction. Doing it in
    // another order or in one step could change the result by a level.
    for (const int shift : {0, 8, 16, 24}) {
        const std::uint32_t top =
            (Channel(at(xa, ya), shift) * (256 - fx) + Channel(at(xa + 1, ya), shift) * fx) >> 8;
        const std::uint32_t bottom =
            (Channel(at(xa, ya + 1), shift) * (256 - fx) + Channel(at(xa + 1, ya + 1), shift) * fx) >> 8;
        out |= ((top * (256 - fy) + bottom * fy) >> 8) << shift;
    }
    return out;
}

std::uint32_t RefBlend(const SoftSprite& s, std::uint32_t p, std::uint32_t d) {
    // The order b, g, r matches the shifts 0, 8 and 16 used in the loop below.
    const std::uint32_t pen[3] = {W(s.b), W(s.g), W(s.r)}; // b, g, r
    // The texel's alpha is scaled by the sprite's: 200 with alpha 140 gives 200 * 141 >> 8 = 110.
    // Mask replaces this with all or nothing at 128 and ignores the sprite's alpha.
    std::uint32_t sa = Channel(p, 24) * W(s.alpha) >> 8;
    if (s.blend == Blend::Mask) sa = Channel(p, 24) >= 128 ? 255 : 0;
    const std::uint32_t w = W(sa);
    // The frame's own alpha byte is kept whatever the blend.
    std::uint32_t out = d & 0xFF000000u;
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t c = Channel(p, i * 8) * pen[i] >> 8, dc = Channel(d, i * 8);
        std::uint32_t o = dc;
        // Solid and Shade leave alpha out altogether, Light adds and stops at 255, and Alpha and
        // Mask share one mix. A colour of 200 over 100 with source alpha 128 has weight 129 and
        // gives (200 * 129 + 100 * 127) >> 8 = 150.
        switch (s.blend) {
        case Blend::Solid:
            o = c;
            break;
        case Blend::Shade:
            o = c * W(dc) >> 8;
            break;
        case Blend::Light:
            o = std::min(255u, (c * w >> 8) + dc);
            break;
        case Blend::Alpha:
        case Blend::Mask:
            o = (c * w + dc * (256 - w)) >> 8;
            break;
        }
        out |= o << (i * 8);
    }
    return out;
}

// 32.32 fixed point, as positions step along a row.
std::int64_t Fixed(float v) {
    return std::llround(static_cast<double>(v) * 4294967296.0);
}

// Every pixel on its own: in when its centre maps inside the rectangle; sampled where the
// row's first pixel maps plus whole steps, so a tie between two texels breaks the same way.
void RefDraw(const SoftSprite& s, std::vector<std::uint32_t>& frame) {
    for (int y = s.y0; y < s.y1; ++y) {
        // The row start is worked out in float before x is added. Another grouping of these terms
        // could round differently and move an edge pixel in or out.
        const float uRow = s.u0 + static_cast<float>(y) * s.dudy,
                    vRow = s.v0 + static_cast<float>(y) * s.dvdy;
        int first = -1;
        for (int x = s.x0; x < s.x1; ++x) {
            const float u = uRow + static_cast<float>(x) * s.dudx, v = vRow + static_cast<float>(x) * s.dvdx;
            // The rectangle is half open: u = 0 is inside and u = srcW is not, so touching sprites
            // do not share a pixel.
            if (u < 0 || u >= static_cast<float>(s.srcW) || v < 0 || v >= static_cast<float>(s.srcH))
                continue;
            if (first < 0) first = x;
            // The test above places each pixel directly, but the sample position is the first
            // inside pixel's plus whole fixed-point steps. Rounding of the step therefore adds up
            // along the row as it would in a stepping loop.
            const std::int64_t fu =
                Fixed(uRow + static_cast<float>(first) * s.dudx) + (x - first) * Fixed(s.dudx);
            const std::int64_t fv =
                Fixed(vRow + static_cast<float>(first) * s.dvdx) + (x - first) * Fixed(s.dvdx);
            std::uint32_t& d = frame[static_cast<std::size_t>(y) * kFrameW + x];
            d = RefBlend(
                s,
                RefSample(s, static_cast<double>(fu) / 4294967296.0, static_cast<double>(fv) / 4294967296.0),
                d);
        }
    }
}

// A picture with clear parts, soft edges and every channel varying, inside a larger sheet so
// sub-rectangles are cut from it.
struct Sheet {
    static constexpr int kW = 48, kH = 40;
    std::vector<std::uint32_t> texels;
    Sheet() : texels(kW * kH) {
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                // The distance is counted along the axes from (24, 20), which makes a diamond.
                // Alpha is 255 up to distance 10, falls by 21 for each step to 24 at distance 21,
                // and is 0 from 22 on.
                const int d = std::abs(x - 24) + std::abs(y - 20);
                const std::uint32_t a = d < 10   ? 255
                                        : d < 22 ? static_cast<std::uint32_t>(255 - (d - 10) * 21)
                                                 : 0;
                // Clear texels keep their colour, which shows in the blends that ignore alpha. Red
                // reaches 235 and green 234, so neither overflows a byte.
                texels[y * kW + x] = qvtest::Argb(static_cast<int>(a), x * 5, y * 6, (x * y) & 255);
            }
        }
    }
};

// One sprite to draw, described by where it lands and how it looks. MakeSprite divides by sx and
// sy, so neither may be 0.
struct SpriteCase {
    std::string name;
    float cx, cy;  // where the rectangle's centre lands
    float degrees; // clockwise
    float sx, sy;  // negative mirrors
    int srcX, srcY, srcW, srcH;
    bool filtered;
    Blend blend;
    int r, g, b, alpha;
};

// The sprite the drawing layer would make: each pixel centre turned back about the centre.
SoftSprite MakeSprite(const SpriteCase& c, const Sheet& sheet) {
    SoftSprite s;
    s.texels = sheet.texels.data();
    s.texPitch = Sheet::kW;
    s.srcX = c.srcX;
    s.srcY = c.srcY;
    s.srcW = c.srcW;
    s.srcH = c.srcH;
    const double t = c.degrees * 3.14159265358979323846 / 180.0;
    const float cs = static_cast<float>(std::cos(t)), sn = static_cast<float>(std::sin(t));
    // Half the source size is the point about which the sprite turns and scales.
    const float hx = c.srcW * 0.5f, hy = c.srcH * 0.5f;
    // These are the steps of the inverse mapping: moving one pixel in the frame moves this far in
    // the source. The offset is turned back first and then divided by the scale, so a negative
    // scale makes the steps run backwards.
    s.dudx = cs / c.sx;
    s.dudy = sn / c.sx;
    s.dvdx = -sn / c.sy;
    s.dvdy = cs / c.sy;
    // The position belongs to the centre of frame pixel (0, 0), hence 0.5. An upright sprite 48
    // wide centred at 60 has u0 = 24 + 0.5 - 60 = -35.5, so pixel 36 lands on 0.5, the centre of
    // the first texel.
    s.u0 = hx + ((0.5f - c.cx) * cs + (0.5f - c.cy) * sn) / c.sx;
    s.v0 = hy + (-(0.5f - c.cx) * sn + (0.5f - c.cy) * cs) / c.sy;
    // Half the width and height of the box around the turned sprite; the absolute values make
    // mirrored scales count the same.
    const float ex = std::fabs(hx * c.sx * cs) + std::fabs(hy * c.sy * sn);
    const float ey = std::fabs(hx * c.sx * sn) + std::fabs(hy * c.sy * cs);
    // One spare pixel on each side keeps rounding from cutting off an edge, and the clamp keeps
    // drawing inside the frame. For the sprite above this gives columns 35 to 85, with the end not
    // included.
    s.x0 = std::clamp(static_cast<int>(std::floor(c.cx - ex)) - 1, 0, kFrameW);
    s.x1 = std::clamp(static_cast<int>(std::ceil(c.cx + ex)) + 1, 0, kFrameW);
    s.y0 = std::clamp(static_cast<int>(std::floor(c.cy - ey)) - 1, 0, kFrameH);
    s.y1 = std::clamp(static_cast<int>(std::ceil(c.cy + ey)) + 1, 0, kFrameH);
    s.filtered = c.filtered;
    s.blend = c.blend;
    s.r = c.r;
    s.g = c.g;
    s.b = c.b;
    s.alpha = c.alpha;
    return s;
}

std::vector<SpriteCase> SpriteCases() {
    struct Shape {
        const char* name;
        float cx, cy, degrees, sx, sy;
        int srcX, srcY, srcW, srcH;
    };
    // The small rectangle ends at column 34 and row 26, well inside the sheet, so smoothing that
    // reads past its edge would pick up foreign texels. The single texel is the opaque middle of
    // the diamond, enlarged nine times.
    const Shape shapes[] = {
        {"upright_whole_pixels", 60, 50, 0, 1, 1, 0, 0, 48, 40},
        {"upright_half_pixels", 60.5f, 50.25f, 0, 1, 1, 0, 0, 48, 40},
        {"turned", 70, 60, 33, 1.3f, 1.3f, 0, 0, 48, 40},
        {"turned_far", 80, 60, 211, 0.7f, 1.6f, 0, 0, 48, 40},
        {"scaled_up", 80, 60, 0, 2.5f, 2.5f, 0, 0, 48, 40},
        {"scaled_down", 40, 30, 0, 0.45f, 0.6f, 0, 0, 48, 40},
        {"mirrored_x", 70, 60, 0, -1.2f, 1.2f, 0, 0, 48, 40},
        {"mirrored_both_turned", 70, 60, 75, -1, -1.5f, 0, 0, 48, 40},
        {"quarter_turn", 70, 60, 90, 1, 1, 0, 0, 48, 40},
        {"clipped_left", 5, 60, 20, 1.5f, 1.5f, 0, 0, 48, 40},
        {"clipped_right", 155, 60, -20, 1.5f, 1.5f, 0, 0, 48, 40},
        {"clipped_top", 80, 3, 45, 1.5f, 1.5f, 0, 0, 48, 40},
        {"clipped_bottom", 80, 118, 10, 1.5f, 1.5f, 0, 0, 48, 40},
        {"clipped_corner_upright", 2, 117, 0, 1, 1, 0, 0, 48, 40},
        {"larger_than_frame", 80, 60, 12, 6, 6, 0, 0, 48, 40},
        {"sub_rectangle", 70, 60, 0, 1, 1, 13, 9, 21, 17},
        {"sub_rectangle_turned", 70, 60, 140, 1.7f, 1.1f, 13, 9, 21, 17},
        {"one_texel", 50, 50, 30, 9, 9, 24, 20, 1, 1},
    };
    struct Look {
        const char* name;
        bool filtered;
        Blend blend;
        int r, g, b, alpha;
    };
    // Solid is tried with alpha 120 as well, which must make no difference to what it writes.
    const Look looks[] = {
        {"alpha_nearest", false, Blend::Alpha, 255, 255, 255, 255},
        {"alpha_smooth", true, Blend::Alpha, 255, 255, 255, 255},
        {"alpha_smooth_faded_tinted", true, Blend::Alpha, 255, 90, 20, 140},
        {"alpha_nearest_tinted", false, Blend::Alpha, 10, 200, 255, 200},
        {"light_smooth", true, Blend::Light, 255, 255, 255, 255},
        {"light_nearest_faded", false, Blend::Light, 200, 255, 100, 90},
        {"shade_smooth", true, Blend::Shade, 255, 255, 255, 255},
        {"solid_nearest_tinted", false, Blend::Solid, 255, 30, 255, 255},
        {"solid_smooth", true, Blend::Solid, 255, 255, 255, 120},
        {"mask", false, Blend::Mask, 255, 255, 255, 255},
    };
    std::vector<SpriteCase> cases;
    // Crossing 18 shapes with 10 looks gives 180 cases, and the joined name tells which pair
    // failed.
    for (const Shape& s : shapes) {
        for (const Look& l : looks) {
            cases.push_back({std::string(s.name) + "/" + l.name, s.cx, s.cy, s.degrees, s.sx, s.sy, s.srcX,
                             s.srcY, s.srcW, s.srcH, l.filtered, l.blend, l.r, l.g, l.b, l.alpha});
        }
    }
    return cases;
}

std::vector<std::uint32_t> Background() {
    std::vector<std::uint32_t> frame(kFrameW * kFrameH);
    for (int y = 0; y < kFrameH; ++y) {
        // The varying background makes a pixel written at the wrong place show up. Red wraps past
        // 255, so column 86 gets 2.
        for (int x = 0; x < kFrameW; ++x)
            frame[y * kFrameW + x] = qvtest::Argb(255, (x * 3) & 255, (y * 2) & 255, 90);
    }
    return frame;
}

// The largest difference of any colour channel between two frames, and where it is.
struct Difference {
    int most = 0, x = -1, y = -1;
};
Difference Compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    Difference d;
    for (int y = 0; y < kFrameH; ++y) {
        for (int x = 0; x < kFrameW; ++x) {
            const std::uint32_t p = a[y * kFrameW + x], q = b[y * kFrameW + x];
            // Alpha is not compared here. The strict test below keeps the first place where the
            // largest difference occurs.
            for (const int shift : {0, 8, 16}) {
                const int diff =
                    std::abs(static_cast<int>(Channel(p, shift)) - static_cast<int>(Channel(q, shift)));
                if (diff > d.most) d = {diff, x, y};
            }
        }
    }
    return d;
}

TEST(SoftRaster, SpritesMatchThePlainReferenceWithinOne) {
    const Sheet sheet;
    int drawn = 0;
    for (const SpriteCase& c : SpriteCases()) {
        SCOPED_TRACE(c.name);
        const SoftSprite s = MakeSprite(c, sheet);
        std::vector<std::uint32_t> fast = Background(), ref = Background();
        // Both start from equal backgrounds, since the blends read what is already there.
        plat::sdl::DrawSoftSprite(s, fast.data(), kFrameW);
        RefDraw(s, ref);
        const Difference d = Compare(fast, ref);
        // The fast paths may round a channel differently by one level, but no more.
        EXPECT_LE(d.most, 1) << "at (" << d.x << ", " << d.y << ")";
        // Two untouched frames would also match, so each case must change at least one colour of
        // the background. The count is checked after the loop.
        drawn += Compare(fast, Background()).most > 0;
    }
    EXPECT_EQ(drawn, static_cast<int>(SpriteCases().size())) << "a case drew nothing";
}

TEST(SoftRaster, BandsOfRowsAddUpToTheWholeSprite) {
    const Sheet sheet;
    for (const SpriteCase& c : SpriteCases()) {
        SCOPED_TRACE(c.name);
        const SoftSprite s = MakeSprite(c, sheet);
        std::vector<std::uint32_t> whole = Background(), banded = Background();
        plat::sdl::DrawSoftSprite(s, whole.data(), kFrameW);
        // Steps of 7 do not divide the 120 rows, so the last band runs from 119 to 126 and must
        // stop at the sprite's own last row. Whole and banded frames have to be identical, alpha
        // included, with no tolerance.
        for (int from = 0; from < kFrameH; from += 7)
            plat::sdl::DrawSoftSprite(s, banded.data(), kFrameW, from, from + 7);
        EXPECT_EQ(whole, banded);
    }
}

// The span of a row is exact at its ends: the pixels just outside map outside the rectangle.
TEST(SoftRaster, SpansEndWhereTheCentresLeaveTheRectangle) {
    const Sheet sheet;
    for (const SpriteCase& c : SpriteCases()) {
        SCOPED_TRACE(c.name);
        const SoftSprite s = MakeSprite(c, sheet);
        for (int y = s.y0; y < s.y1; ++y) {
            int lo = 0, hi = 0;
            plat::sdl::SoftSpan(s, y, lo, hi);
            // This repeats the mapping with the same float operations in the same order as the
            // reference, so both agree on pixels right at the edge.
            const auto inside = [&s, y](int x) {
                const float u = s.u0 + static_cast<float>(y) * s.dudy + static_cast<float>(x) * s.dudx;
                const float v = s.v0 + static_cast<float>(y) * s.dvdy + static_cast<float>(x) * s.dvdx;
                return u >= 0 && u < static_cast<float>(s.srcW) && v >= 0 && v < static_cast<float>(s.srcH);
            };
            int count = 0;
            for (int x = s.x0; x < s.x1; ++x)
                count += inside(x);
            // The span runs from lo up to but not including hi, and an empty one may have hi below
            // lo, hence the max. If the length equals the number of inside pixels and both ends
            // are inside, the span is exactly the inside run.
            ASSERT_EQ(std::max(hi - lo, 0), count) << "row " << y;
            if (count > 0) {
                EXPECT_TRUE(inside(lo) && inside(hi - 1)) << "row " << y;
            }
        }
    }
}

// Fills as SDL's software renderer does them: the colour weighed by its alpha, bytes divided
// by 255.
TEST(SoftRaster, FillsFollowSdlsFormulas) {
    struct FillCase {
        const char* name;
        Blend blend;
        int alpha;
        std::uint32_t want; // over (100, 150, 200), pen (200, 100, 50)
    };
    // Each product is divided and truncated on its own before adding: the red of the alpha case is
    // 12700 / 255 = 49 plus 25600 / 255 = 100, which makes 149. Solid stores its alpha of 77 in
    // the frame, while Shade ignores alpha and gives 100 * 200 / 255 = 78.
    const FillCase cases[] = {
        {"solid", Blend::Solid, 77, qvtest::Argb(77, 200, 100, 50)},
        {"alpha", Blend::Alpha, 128,
         qvtest::Argb(255, 100 * 127 / 255 + 200 * 128 / 255, 150 * 127 / 255 + 100 * 128 / 255,
                      200 * 127 / 255 + 50 * 128 / 255)},
        {"light", Blend::Light, 128,
         qvtest::Argb(255, 100 + 200 * 128 / 255, 150 + 100 * 128 / 255, 200 + 50 * 128 / 255)},
        {"shade", Blend::Shade, 128, qvtest::Argb(255, 100 * 200 / 255, 150 * 100 / 255, 200 * 50 / 255)},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> frame(kFrameW * kFrameH, qvtest::Argb(255, 100, 150, 200));
        // The rectangle covers columns 10 to 49 and rows 20 to 39, but the band starts at row 25.
        // Its end of 1000 lies far below the frame and must be cut to the rectangle.
        plat::sdl::FillSoft({10, 20, 50, 40, c.blend, 200, 100, 50, c.alpha}, frame.data(), kFrameW, 25,
                            1000);
        // These two are pixels on the filled area's left edge and in its last corner; the next two
        // lie just outside the band and the rectangle.
        EXPECT_EQ(frame[30 * kFrameW + 10], c.want);
        EXPECT_EQ(frame[39 * kFrameW + 49], c.want);
        EXPECT_EQ(frame[24 * kFrameW + 10], qvtest::Argb(255, 100, 150, 200)) << "above the band";
        EXPECT_EQ(frame[30 * kFrameW + 50], qvtest::Argb(255, 100, 150, 200)) << "past the right edge";
    }
}

// A busy frame through the real software window: the same pixels from one thread and from many.
class RasterThreads : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(qvtest::OpenTestWindow(GetParam(), "software", 400, 300));
        if (plat::RendererName() != "software") GTEST_SKIP() << "no software renderer";
    }
    void TearDown() override {
        // Replaces the thread count the test chose, so that it does not carry over to the next
        // test.
        plat::sdl::SetRasterThreads(-1);
        plat::Shutdown();
    }

    static plat::Pixmap Busy(const plat::ImageRef& picture, int threads) {
        // The count is set before anything is queued. All that follows depends only on i, so calls
        // with different counts queue the same drawings.
        plat::sdl::SetRasterThreads(threads);
        plat::Clear(30, 40, 50);
        for (int i = 0; i < 300; ++i) {
            // Resetting the pen keeps one drawing's settings from leaking into the next. The blend
            // number then runs through 1 to 5.
            plat::ResetPen();
            plat::SetBlendNumber(1 + i % 5);
            plat::Pen& pen = plat::CurrentPen();
            pen.rotation = static_cast<float>(i * 37 % 360);
            // Widths run from 0.4 to 1.9 and each third picture is flipped upside down, so turned,
            // scaled and mirrored sprites overlap.
            pen.scale = {0.4f + static_cast<float>(i % 6) * 0.3f, i % 3 == 0 ? -1.0f : 1.0f};
            pen.alpha = 0.2f + static_cast<float>(i % 4) * 0.25f;
            pen.r = static_cast<std::uint8_t>(i * 50);
            // Positions run from -20 to 419 across and to 319 down, so some pictures hang over the
            // edges of the 400 x 300 window.
            plat::DrawImage(*picture, static_cast<float>(i * 97 % 440) - 20,
                            static_cast<float>(i * 53 % 340) - 20);
            // Twelve upright rectangles fall in between the pictures, so fills and sprites must
            // also keep their order.
            if (i % 25 == 0) {
                pen.rotation = 0;
                pen.scale = {1, 1};
                plat::FillRect(static_cast<float>(i % 380), static_cast<float>(i % 280), 60, 35);
            }
        }
        return plat::ReadFrame();
    }
};

TEST_P(RasterThreads, OneAndManyThreadsGiveTheSameFrame) {
    const Sheet sheet;
    const plat::ImageRef picture =
        plat::CreateImage(sheet.texels.data(), Sheet::kW, Sheet::kH, plat::ImageFiltered);
    ASSERT_TRUE(picture);
    // With the handle in the middle, the pictures turn about their centre.
    plat::MidHandle(*picture);
    // A count of 0 gives the reference frame for the counts 1, 3 and 7.
    const plat::Pixmap one = Busy(picture, 0);
    for (const int threads : {1, 3, 7}) {
        SCOPED_TRACE(threads);
        const plat::Pixmap many = Busy(picture, threads);
        EXPECT_EQ(plat::sdl::RasterThreads(), threads);
        ASSERT_EQ(one.width, many.width);
        // Comparing with == instead of EXPECT_EQ avoids printing 120000 pixels on a mismatch.
        EXPECT_TRUE(one.argb == many.argb);
    }
}

// A frame queued as the last one is not drawn again, yet reads back the same; a picture
// replaced between the two is drawn anew even where the queue looks the same.
TEST_P(RasterThreads, AnUnchangedFrameKeepsItsPixelsAndAChangedPictureShows) {
    const auto solid = [](std::uint32_t argb) {
        const std::vector<std::uint32_t> texels(32 * 32, argb);
        return plat::CreateImage(texels.data(), 32, 32, 0);
    };
    const auto draw = [](const plat::ImageRef& picture) {
        plat::Clear(10, 20, 30);
        // The previous call left the pen turned by 30 degrees; without this reset the first
        // picture would differ and the queue would not repeat.
        plat::ResetPen();
        plat::DrawImage(*picture, 50, 40);
        plat::CurrentPen().rotation = 30;
        plat::DrawImage(*picture, 150, 140);
        return plat::ReadFrame();
    };
    plat::ImageRef red = solid(qvtest::Argb(255, 250, 0, 0));
    const plat::Pixmap first = draw(red);
    EXPECT_TRUE(qvtest::Near(first, 60, 50, {250, 0, 0}, 0));
    // The same queue a second time must read back the same pixels, whether or not they were drawn
    // again.
    EXPECT_TRUE(draw(red).argb == first.argb);
    // Letting go of red before green is made allows the new picture to take over the same memory.
    // The queue could then look unchanged although the pixels are not.
    red.reset();
    const plat::ImageRef green = solid(qvtest::Argb(255, 0, 250, 0));
    const plat::Pixmap second = draw(green);
    // The tolerance of 0 rules out any remainder of red, in the upright picture and in the turned
    // one.
    EXPECT_TRUE(qvtest::Near(second, 60, 50, {0, 250, 0}, 0));
    EXPECT_TRUE(qvtest::Near(second, 150, 140, {0, 250, 0}, 0));
}

// Both drivers run the whole set, so the threaded frame is checked on each kind of window.
INSTANTIATE_TEST_SUITE_P(Drivers, RasterThreads, testing::Values("offscreen", "dummy"));

} // namespace
