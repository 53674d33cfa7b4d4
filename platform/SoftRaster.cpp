#include "platform/SoftRaster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <emmintrin.h>
#include <vector>

namespace plat::sdl {

namespace {

// Weights run 0..256 so a shift divides; a byte b maps to b + b / 128.
[[gnu::always_inline]] inline std::uint32_t Weight(std::uint32_t byte) {
    return byte + (byte >> 7);
}

// Both channel pairs of two ARGB pixels mixed at once; `f` is b's weight out of 256.
[[gnu::always_inline]] inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t g = 256 - f;
    const std::uint32_t rb = (((a & 0xFF00FFu) * g + (b & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    const std::uint32_t ag = (((a >> 8) & 0xFF00FFu) * g + ((b >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// Source positions step in 32.32 fixed point: a whole frame's width of steps drifts by far
// less than one 256th of a texel.
using Fix = std::int64_t;
constexpr Fix kHalf = Fix(1) << 31;

Fix ToFix(float v) {
    return static_cast<Fix>(std::llround(static_cast<double>(std::clamp(v, -3e4f, 3e4f)) * 4294967296.0));
}

int ToInt(double v) {
    return static_cast<int>(std::clamp(v, -1e7, 1e7));
}

// Narrows [lo, hi) to the X where 0 <= a + X * d < limit, as float arithmetic gives it: an
// estimate by division, then settled on the exact test at both ends.
void Narrow(float a, float d, float limit, int& lo, int& hi) {
    if (std::fabs(d) < 1e-9f) {
        if (a < 0 || a >= limit) hi = lo;
        return;
    }
    const auto in = [a, d, limit](int x) {
        const float p = a + static_cast<float>(x) * d;
        return p >= 0 && p < limit;
    };
    const double t0 = -static_cast<double>(a) / d, t1 = (static_cast<double>(limit) - a) / d;
    const int from = lo, to = hi;
    if (d > 0) {
        lo = std::max(lo, ToInt(std::ceil(t0)));
        hi = std::min(hi, ToInt(std::ceil(t1)));
    } else {
        lo = std::max(lo, ToInt(std::floor(t1)) + 1);
        hi = std::min(hi, ToInt(std::floor(t0)) + 1);
    }
    if (hi <= lo) {
        // The estimate may have missed a one-pixel span.
        if (lo > from && lo - 1 < to && in(lo - 1)) {
            hi = lo;
            --lo;
        } else if (hi < to && hi >= from && in(hi)) {
            lo = hi;
            ++hi;
        } else {
            hi = lo;
            return;
        }
    }
    for (int k = 0; k < 4 && lo > from && in(lo - 1); ++k)
        --lo;
    for (int k = 0; k < 4 && lo < hi && !in(lo); ++k)
        ++lo;
    for (int k = 0; k < 4 && hi < to && in(hi); ++k)
        ++hi;
    for (int k = 0; k < 4 && hi > lo && !in(hi - 1); ++k)
        --hi;
}

struct Row {
    const std::uint32_t* base; // the source rectangle's first pixel
    int pitch, wm, hm;         // last column and row
    std::uint32_t r, g, b, a;  // modulation weights, 0..256
};

// `SkipClear` for the blends where a clear pixel changes nothing.
template <bool Filtered, bool SkipClear>
[[gnu::always_inline]] inline std::uint32_t Sample(const Row& s, Fix u, Fix v) {
    if constexpr (Filtered) {
        // Texel centres sit at half pixels.
        u -= kHalf;
        v -= kHalf;
        const int xa = static_cast<int>(u >> 32), ya = static_cast<int>(v >> 32);
        const std::uint32_t fx = static_cast<std::uint32_t>(u >> 24) & 255u;
        const std::uint32_t fy = static_cast<std::uint32_t>(v >> 24) & 255u;
        const int x0 = std::clamp(xa, 0, s.wm), x1 = std::clamp(xa + 1, 0, s.wm);
        const std::uint32_t* const r0 = s.base + std::clamp(ya, 0, s.hm) * s.pitch;
        const std::uint32_t* const r1 = s.base + std::clamp(ya + 1, 0, s.hm) * s.pitch;
        const std::uint32_t p00 = r0[x0], p01 = r0[x1], p10 = r1[x0], p11 = r1[x1];
        // Around clear texels there is nothing to mix.
        if (SkipClear && ((p00 | p01 | p10 | p11) >> 24) == 0) return 0;
        return Lerp(Lerp(p00, p01, Weight(fx)), Lerp(p10, p11, Weight(fx)), Weight(fy));
    } else {
        return s.base[std::clamp(static_cast<int>(v >> 32), 0, s.hm) * s.pitch +
                      std::clamp(static_cast<int>(u >> 32), 0, s.wm)];
    }
}

// The pen's colour on the source, alpha left as it is.
template <bool Tinted> [[gnu::always_inline]] inline std::uint32_t Tint(const Row& s, std::uint32_t p) {
    if constexpr (!Tinted) {
        return p;
    } else {
        const std::uint32_t r = ((((p >> 16) & 255u) * s.r) >> 8) << 16;
        const std::uint32_t g = ((((p >> 8) & 255u) * s.g) >> 8) << 8;
        const std::uint32_t b = ((p & 255u) * s.b) >> 8;
        return (p & 0xFF000000u) | r | g | b;
    }
}

// The blends as SDL's software renderer does them, on straight alpha: a pixel at a time,
// both channel pairs in one word.
template <Blend B, bool Filtered, bool Tinted>
void DrawRow(const Row& in, Fix u, Fix v, Fix du, Fix dv, std::uint32_t* dst, int n) {
    // A copy the frame's stores cannot alias, so it stays in registers.
    const Row s = in;
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        const std::uint32_t p = Sample < Filtered, B != Blend::Solid && B != Blend::Shade > (s, u, v);
        const std::uint32_t d = dst[i];
        if constexpr (B == Blend::Solid) {
            const std::uint32_t t = Tint<Tinted>(s, p);
            dst[i] = (t & 0x00FFFFFFu) | ((((t >> 24) * s.a) >> 8) << 24);
        } else if constexpr (B == Blend::Shade) {
            const std::uint32_t t = Tint<Tinted>(s, p);
            const std::uint32_t r = ((((t >> 16) & 255u) * Weight((d >> 16) & 255u)) >> 8) << 16;
            const std::uint32_t g = ((((t >> 8) & 255u) * Weight((d >> 8) & 255u)) >> 8) << 8;
            const std::uint32_t b = ((t & 255u) * Weight(d & 255u)) >> 8;
            dst[i] = (d & 0xFF000000u) | r | g | b;
        } else {
            const std::uint32_t sa = B == Blend::Mask ? (p >> 31) * 255u : ((p >> 24) * s.a) >> 8;
            // Clear texels are common (the corners of every turned sprite) and come in runs.
            if (sa == 0) continue;
            const std::uint32_t t = Tint<Tinted>(s, p);
            const std::uint32_t w = Weight(sa);
            if constexpr (B == Blend::Light) {
                std::uint32_t rb = (((t & 0xFF00FFu) * w) >> 8 & 0xFF00FFu) + (d & 0xFF00FFu);
                std::uint32_t g = (((t & 0xFF00u) * w) >> 8 & 0xFF00u) + (d & 0xFF00u);
                // Sums over 255 carry into the spare bit above each channel: saturate them.
                const std::uint32_t rbOver = rb & 0x01000100u, gOver = g & 0x010000u;
                rb = (rb | (rbOver - (rbOver >> 8))) & 0xFF00FFu;
                g = (g | (gOver - (gOver >> 8))) & 0xFF00u;
                dst[i] = (d & 0xFF000000u) | rb | g;
            } else {
                const std::uint32_t iw = 256 - w;
                const std::uint32_t rb = (((t & 0xFF00FFu) * w + (d & 0xFF00FFu) * iw) >> 8) & 0xFF00FFu;
                const std::uint32_t g = (((t & 0xFF00u) * w + (d & 0xFF00u) * iw) >> 8) & 0xFF00u;
                const std::uint32_t a = sa + (((d >> 24) * iw) >> 8);
                dst[i] = (std::min(a, 255u) << 24) | rb | g;
            }
        }
    }
}

// The alpha and light blends of smoothed pictures (most sprites and every particle) and of
// upright unscaled ones (text, the board) go in 16-bit lanes, two pixels a vector (SSE2).
typedef std::uint16_t U16x8 __attribute__((vector_size(16)));
typedef std::uint8_t U8x8 __attribute__((vector_size(8)));
typedef std::uint64_t U64x2 __attribute__((vector_size(16)));

// Each pixel's alpha lane copied into its four lanes.
[[gnu::always_inline]] inline U16x8 SpreadAlpha(U16x8 v) {
    U64x2 a = std::bit_cast<U64x2>(v) >> 48;
    a |= a << 16;
    a |= a << 32;
    return std::bit_cast<U16x8>(a);
}

[[gnu::always_inline]] inline U16x8 Widen(const std::uint32_t* p) {
    U8x8 bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    return __builtin_convertvector(bytes, U16x8);
}

[[gnu::always_inline]] inline U16x8 Load(const std::uint64_t* p) {
    U16x8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

struct Lanes {
    U16x8 tint;
    std::uint16_t alpha;
};

Lanes MakeLanes(const Row& s) {
    const auto lane = [](std::uint32_t w) { return static_cast<std::uint16_t>(w); };
    Lanes l;
    l.tint = U16x8{lane(s.b), lane(s.g), lane(s.r), 256, lane(s.b), lane(s.g), lane(s.r), 256};
    l.alpha = lane(s.a);
    return l;
}

// Two texels blended over two frame pixels.
template <bool Light> [[gnu::always_inline]] inline U16x8 BlendTexels(U16x8 texel, U16x8 d, const Lanes& l) {
    const U16x8 full = {256, 256, 256, 256, 256, 256, 256, 256};
    // Byte order in a lane group is b, g, r, a.
    const U16x8 colourLanes = {0xFFFF, 0xFFFF, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0};
    const U16x8 alphaLanes = ~colourLanes & 255;
    const U16x8 sa = (SpreadAlpha(texel) * l.alpha) >> 8;
    const U16x8 w = sa + (sa >> 7);
    if constexpr (Light) {
        const U16x8 colour = ((texel * l.tint) >> 8) & colourLanes;
        const U16x8 out = ((colour * w) >> 8) + d;
        // Sums reach 510 at most: bit 8 marks the ones to saturate.
        return (out | ((out >> 8) * 255)) & 255;
    } else {
        // The alpha lane comes out as sa + da * (1 - sa).
        const U16x8 colour = (((texel * l.tint) >> 8) & colourLanes) | alphaLanes;
        return (colour * w + d * (full - w)) >> 8;
    }
}

[[gnu::always_inline]] inline void Store(std::uint32_t* dst, U16x8 v) {
    const U8x8 bytes = __builtin_convertvector(v, U8x8);
    std::memcpy(dst, &bytes, sizeof bytes);
}

// The four texels around a sample point: the top pair and the bottom pair, each in the low
// 64 bits. Inside the rectangle a pair is one load; at its edges the texels are clamped.
struct Quad {
    __m128i top, bottom;
    std::uint32_t fx, fy; // weights of the right column and the bottom row, 0..256
};

[[gnu::always_inline]] inline Quad Fetch(const Row& s, Fix u, Fix v) {
    const int xa = static_cast<int>(u >> 32), ya = static_cast<int>(v >> 32);
    Quad q;
    q.fx = Weight(static_cast<std::uint32_t>(u >> 24) & 255u);
    q.fy = Weight(static_cast<std::uint32_t>(v >> 24) & 255u);
    if (static_cast<unsigned>(xa) < static_cast<unsigned>(s.wm) &&
        static_cast<unsigned>(ya) < static_cast<unsigned>(s.hm)) {
        const std::uint32_t* const p = s.base + static_cast<std::ptrdiff_t>(ya) * s.pitch + xa;
        q.top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
        q.bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + s.pitch));
        return q;
    }
    const int x0 = std::clamp(xa, 0, s.wm), x1 = std::clamp(xa + 1, 0, s.wm);
    const std::uint32_t* const r0 = s.base + std::clamp(ya, 0, s.hm) * s.pitch;
    const std::uint32_t* const r1 = s.base + std::clamp(ya + 1, 0, s.hm) * s.pitch;
    const auto pair = [](std::uint32_t a, std::uint32_t b) {
        return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                                  _mm_cvtsi32_si128(static_cast<int>(b)));
    };
    q.top = pair(r0[x0], r0[x1]);
    q.bottom = pair(r1[x0], r1[x1]);
    return q;
}

// Two pixels' texels mixed from their quads: across first, then down, as Lerp does.
[[gnu::always_inline]] inline U16x8 Mix(const Quad& a, const Quad& b) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i weights = _mm_cvtsi64_si128(
        static_cast<long long>(a.fx | (b.fx << 16) | (static_cast<std::uint64_t>(a.fy) << 32) |
                               (static_cast<std::uint64_t>(b.fy) << 48)));
    const __m128i doubled = _mm_unpacklo_epi16(weights, weights);
    const U16x8 fx = std::bit_cast<U16x8>(_mm_unpacklo_epi32(doubled, doubled));
    const U16x8 fy = std::bit_cast<U16x8>(_mm_unpackhi_epi32(doubled, doubled));
    const __m128i top = _mm_unpacklo_epi64(a.top, b.top), bottom = _mm_unpacklo_epi64(a.bottom, b.bottom);
    // Left texels of both pixels, then right ones, in 16-bit lanes.
    const U16x8 tl = std::bit_cast<U16x8>(_mm_unpacklo_epi8(_mm_shuffle_epi32(top, 0x88), zero));
    const U16x8 tr = std::bit_cast<U16x8>(_mm_unpacklo_epi8(_mm_shuffle_epi32(top, 0xDD), zero));
    const U16x8 bl = std::bit_cast<U16x8>(_mm_unpacklo_epi8(_mm_shuffle_epi32(bottom, 0x88), zero));
    const U16x8 br = std::bit_cast<U16x8>(_mm_unpacklo_epi8(_mm_shuffle_epi32(bottom, 0xDD), zero));
    const U16x8 full = {256, 256, 256, 256, 256, 256, 256, 256};
    const U16x8 upper = (tl * (full - fx) + tr * fx) >> 8;
    const U16x8 lower = (bl * (full - fx) + br * fx) >> 8;
    return (upper * (full - fy) + lower * fy) >> 8;
}

// True when all eight texels of two quads are clear.
[[gnu::always_inline]] inline bool Clear(const Quad& a, const Quad& b) {
    const __m128i any = _mm_or_si128(_mm_or_si128(a.top, a.bottom), _mm_or_si128(b.top, b.bottom));
    return (_mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) & 0x88) == 0x88;
}

template <bool Light>
void DrawSmoothRow(const Row& in, Fix u, Fix v, Fix du, Fix dv, std::uint32_t* dst, int n) {
    const Row s = in;
    const Lanes l = MakeLanes(s);
    u -= kHalf;
    v -= kHalf;
    int i = 0;
    for (; i + 2 <= n; i += 2, u += 2 * du, v += 2 * dv) {
        const Quad a = Fetch(s, u, v), b = Fetch(s, u + du, v + dv);
        // A pair over clear texels only leaves the frame as it is.
        if (Clear(a, b)) continue;
        Store(dst + i, BlendTexels<Light>(Mix(a, b), Widen(dst + i), l));
    }
    if (i < n) {
        // The odd last pixel goes through a pair of its own.
        const Quad a = Fetch(s, u, v);
        if (Clear(a, a)) return;
        std::uint32_t pair[2] = {dst[i], dst[i]};
        Store(pair, BlendTexels<Light>(Mix(a, a), Widen(pair), l));
        dst[i] = pair[0];
    }
}

// Upright and unscaled, nearest: a run of source texels straight over the row.
template <bool Light> void BlendSpan(const Row& s, const std::uint32_t* src, std::uint32_t* dst, int n) {
    const Lanes l = MakeLanes(s);
    int i = 0;
    for (; i + 2 <= n; i += 2) {
        if (((src[i] | src[i + 1]) >> 24) == 0) continue;
        Store(dst + i, BlendTexels<Light>(Widen(src + i), Widen(dst + i), l));
    }
    if (i < n && (src[i] >> 24) != 0) {
        const std::uint32_t texel[2] = {src[i], 0};
        std::uint32_t pair[2] = {dst[i], 0};
        Store(pair, BlendTexels<Light>(Widen(texel), Widen(pair), l));
        dst[i] = pair[0];
    }
}

using RowFn = void (*)(const Row&, Fix, Fix, Fix, Fix, std::uint32_t*, int);

template <Blend B> RowFn PickRow(bool filtered, bool tinted) {
    if (filtered) return tinted ? DrawRow<B, true, true> : DrawRow<B, true, false>;
    return tinted ? DrawRow<B, false, true> : DrawRow<B, false, false>;
}

RowFn PickRow(Blend blend, bool filtered, bool tinted) {
    if (filtered && blend == Blend::Alpha) return DrawSmoothRow<false>;
    if (filtered && blend == Blend::Light) return DrawSmoothRow<true>;
    switch (blend) {
    case Blend::Light:
        return PickRow<Blend::Light>(filtered, tinted);
    case Blend::Shade:
        return PickRow<Blend::Shade>(filtered, tinted);
    case Blend::Solid:
        return PickRow<Blend::Solid>(filtered, tinted);
    case Blend::Mask:
        return PickRow<Blend::Mask>(filtered, tinted);
    case Blend::Alpha:
    default:
        return PickRow<Blend::Alpha>(filtered, tinted);
    }
}

Row MakeRow(const SoftSprite& s) {
    const auto weight = [](int byte) { return Weight(static_cast<std::uint32_t>(std::clamp(byte, 0, 255))); };
    return {s.texels + s.srcY * s.texPitch + s.srcX,
            s.texPitch,
            s.srcW - 1,
            s.srcH - 1,
            weight(s.r),
            weight(s.g),
            weight(s.b),
            weight(s.alpha)};
}

} // namespace

void SoftSpan(const SoftSprite& s, int y, int& lo, int& hi) {
    const float uRow = s.u0 + static_cast<float>(y) * s.dudy;
    const float vRow = s.v0 + static_cast<float>(y) * s.dvdy;
    lo = s.x0;
    hi = s.x1;
    Narrow(uRow, s.dudx, static_cast<float>(s.srcW), lo, hi);
    Narrow(vRow, s.dvdx, static_cast<float>(s.srcH), lo, hi);
}

void DrawSoftSprite(const SoftSprite& s, std::uint32_t* frame, int pitch, int fromY, int toY) {
    if (!s.texels || s.srcW <= 0 || s.srcH <= 0 || s.x1 <= s.x0 || s.y1 <= s.y0) return;
    const int y0 = std::max(s.y0, fromY), y1 = std::min(s.y1, toY);
    if (y1 <= y0) return;
    const Row row = MakeRow(s);
    const bool tinted = row.r != 256 || row.g != 256 || row.b != 256;
    // Upright and unscaled: each row is one run of source texels, and a smoothed picture on
    // whole pixels samples them as they are.
    const bool upright = s.dudx == 1 && s.dvdx == 0 && s.dudy == 0 && s.dvdy == 1;
    const bool onTexels = !s.filtered || (s.u0 - std::floor(s.u0) == 0.5f && s.v0 - std::floor(s.v0) == 0.5f);
    const bool span = upright && onTexels && (s.blend == Blend::Alpha || s.blend == Blend::Light);
    const RowFn draw = PickRow(s.blend, s.filtered, tinted);
    const Fix du = ToFix(s.dudx), dv = ToFix(s.dvdx);
    for (int y = y0; y < y1; ++y) {
        int lo = 0, hi = 0;
        SoftSpan(s, y, lo, hi);
        if (hi <= lo) continue;
        std::uint32_t* const out = frame + static_cast<std::ptrdiff_t>(y) * pitch + lo;
        const float uAt = s.u0 + static_cast<float>(y) * s.dudy + static_cast<float>(lo) * s.dudx;
        const float vAt = s.v0 + static_cast<float>(y) * s.dvdy + static_cast<float>(lo) * s.dvdx;
        if (span) {
            const int tx = static_cast<int>(std::floor(uAt)), ty = static_cast<int>(std::floor(vAt));
            if (tx >= 0 && ty >= 0 && ty <= row.hm && tx + (hi - lo) - 1 <= row.wm) {
                const std::uint32_t* const src = row.base + static_cast<std::ptrdiff_t>(ty) * row.pitch + tx;
                if (s.blend == Blend::Light) {
                    BlendSpan<true>(row, src, out, hi - lo);
                } else {
                    BlendSpan<false>(row, src, out, hi - lo);
                }
                continue;
            }
        }
        draw(row, ToFix(uAt), ToFix(vAt), du, dv, out, hi - lo);
    }
}

namespace {

// x * y / 255 rounded down, exact for bytes.
[[gnu::always_inline]] inline std::uint32_t Mul255(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t t = x * y;
    return (t + 1 + (t >> 8)) >> 8;
}

} // namespace

void FillSoft(const SoftFill& f, std::uint32_t* frame, int pitch, int fromY, int toY) {
    const int y0 = std::max(f.y0, fromY), y1 = std::min(f.y1, toY);
    if (y1 <= y0 || f.x1 <= f.x0) return;
    const auto byte = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    const std::uint32_t a = byte(f.alpha);
    std::uint32_t r = byte(f.r), g = byte(f.g), b = byte(f.b);
    const int n = f.x1 - f.x0;
    if (f.blend == Blend::Solid || f.blend == Blend::Mask) {
        const std::uint32_t colour = (a << 24) | (r << 16) | (g << 8) | b;
        for (int y = y0; y < y1; ++y)
            std::fill_n(frame + static_cast<std::ptrdiff_t>(y) * pitch + f.x0, n, colour);
        return;
    }
    // As SDL fills: the colour weighed by its alpha first for the alpha and light blends.
    if (f.blend != Blend::Shade) {
        r = Mul255(r, a);
        g = Mul255(g, a);
        b = Mul255(b, a);
    }
    const std::uint32_t inv = 255 - a;
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* const row = frame + static_cast<std::ptrdiff_t>(y) * pitch + f.x0;
        for (int i = 0; i < n; ++i) {
            const std::uint32_t d = row[i];
            const std::uint32_t da = d >> 24, dr = (d >> 16) & 255u, dg = (d >> 8) & 255u, db = d & 255u;
            std::uint32_t oa = da, or_ = dr, og = dg, ob = db;
            if (f.blend == Blend::Light) {
                or_ = std::min(dr + r, 255u);
                og = std::min(dg + g, 255u);
                ob = std::min(db + b, 255u);
            } else if (f.blend == Blend::Shade) {
                or_ = Mul255(dr, r);
                og = Mul255(dg, g);
                ob = Mul255(db, b);
            } else {
                or_ = Mul255(dr, inv) + r;
                og = Mul255(dg, inv) + g;
                ob = Mul255(db, inv) + b;
                oa = Mul255(da, inv) + a;
            }
            row[i] = (oa << 24) | (or_ << 16) | (og << 8) | ob;
        }
    }
}

void StretchFrame(const std::uint32_t* src, int srcW, int srcH, int srcPitch, std::uint32_t* dst, int dstW,
                  int dstH, int dstPitch, float kx, float ky, int fromY, int toY) {
    if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0 || kx <= 0 || ky <= 0) return;
    const int y0 = std::max(0, fromY), y1 = std::min(dstH, toY);
    if (y1 <= y0) return;
    std::vector<int> cols(static_cast<std::size_t>(dstW) * 2);
    std::vector<std::uint32_t> weights(static_cast<std::size_t>(dstW)); // the right column's, 0..256
    for (int x = 0; x < dstW; ++x) {
        const float at = std::max(0.0f, (static_cast<float>(x) + 0.5f) / kx - 0.5f);
        const int x0 = std::min(static_cast<int>(at), srcW - 1);
        cols[static_cast<std::size_t>(x) * 2] = x0;
        cols[static_cast<std::size_t>(x) * 2 + 1] = std::min(x0 + 1, srcW - 1);
        weights[static_cast<std::size_t>(x)] =
            Weight(static_cast<std::uint32_t>((at - static_cast<float>(x0)) * 256) & 255u);
    }
    for (int y = y0; y < y1; ++y) {
        const float at = std::max(0.0f, (static_cast<float>(y) + 0.5f) / ky - 0.5f);
        const int sy = std::min(static_cast<int>(at), srcH - 1);
        const std::uint32_t fy =
            Weight(static_cast<std::uint32_t>((at - static_cast<float>(sy)) * 256) & 255u);
        const std::uint32_t* const r0 = src + static_cast<std::ptrdiff_t>(sy) * srcPitch;
        const std::uint32_t* const r1 =
            src + static_cast<std::ptrdiff_t>(std::min(sy + 1, srcH - 1)) * srcPitch;
        std::uint32_t* const out = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
        for (int x = 0; x < dstW; ++x) {
            const int a = cols[static_cast<std::size_t>(x) * 2],
                      b = cols[static_cast<std::size_t>(x) * 2 + 1];
            const std::uint32_t fx = weights[static_cast<std::size_t>(x)];
            out[x] = Lerp(Lerp(r0[a], r0[b], fx), Lerp(r1[a], r1[b], fx), fy) | 0xFF000000u;
        }
    }
}

} // namespace plat::sdl
