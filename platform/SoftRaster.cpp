#include "platform/SoftRaster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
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

int ToInt(float v) {
    return static_cast<int>(std::clamp(v, -1e7f, 1e7f));
}

// Narrows [lo, hi) to the X where 0 <= a + X * d < limit.
void Narrow(float a, float d, float limit, int& lo, int& hi) {
    if (std::fabs(d) < 1e-9f) {
        if (a < 0 || a >= limit) hi = lo;
        return;
    }
    const float t0 = -a / d, t1 = (limit - a) / d;
    if (d > 0) {
        lo = std::max(lo, ToInt(std::ceil(t0)));
        hi = std::min(hi, ToInt(std::ceil(t1)));
    } else {
        lo = std::max(lo, ToInt(std::floor(t1)) + 1);
        hi = std::min(hi, ToInt(std::floor(t0)) + 1);
    }
}

struct Row {
    const std::uint32_t* base; // the source rectangle's first pixel
    int pitch, wm, hm;         // last column and row
    std::uint32_t r, g, b, a;  // modulation weights, 0..256
};

// `SkipClear` for the blends where a clear pixel changes nothing.
template <bool Filtered, bool SkipClear>
[[gnu::always_inline]] inline std::uint32_t Sample(const Row& s, int u, int v) {
    if constexpr (Filtered) {
        // Texel centres sit at half pixels.
        u -= 32768;
        v -= 32768;
        const int xa = u >> 16, ya = v >> 16;
        const std::uint32_t fx = static_cast<std::uint32_t>(u >> 8) & 255u;
        const std::uint32_t fy = static_cast<std::uint32_t>(v >> 8) & 255u;
        const int x0 = std::clamp(xa, 0, s.wm), x1 = std::clamp(xa + 1, 0, s.wm);
        const std::uint32_t* const r0 = s.base + std::clamp(ya, 0, s.hm) * s.pitch;
        const std::uint32_t* const r1 = s.base + std::clamp(ya + 1, 0, s.hm) * s.pitch;
        const std::uint32_t p00 = r0[x0], p01 = r0[x1], p10 = r1[x0], p11 = r1[x1];
        // Around clear texels there is nothing to mix.
        if (SkipClear && ((p00 | p01 | p10 | p11) >> 24) == 0) return 0;
        return Lerp(Lerp(p00, p01, Weight(fx)), Lerp(p10, p11, Weight(fx)), Weight(fy));
    } else {
        return s.base[std::clamp(v >> 16, 0, s.hm) * s.pitch + std::clamp(u >> 16, 0, s.wm)];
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
void DrawRow(const Row& in, int u, int v, int du, int dv, std::uint32_t* dst, int n) {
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

// Smoothed pictures with the alpha and light blends (most sprites and every particle) go two
// passes a stretch at a time: gathering the four texels of each pixel, then mixing and blending
// them in 16-bit lanes, two pixels a vector.
typedef std::uint16_t U16x8 __attribute__((vector_size(16)));
typedef std::uint8_t U8x8 __attribute__((vector_size(8)));
typedef std::uint64_t U64x2 __attribute__((vector_size(16)));

// Each pixel's alpha lane copied into its four lanes.
inline U16x8 SpreadAlpha(U16x8 v) {
    U64x2 a = std::bit_cast<U64x2>(v) >> 48;
    a |= a << 16;
    a |= a << 32;
    return std::bit_cast<U16x8>(a);
}

constexpr int kChunk = 128;

struct Gathered {
    // One spare entry for an odd last pixel.
    std::uint32_t p00[kChunk + 1], p01[kChunk + 1], p10[kChunk + 1], p11[kChunk + 1];
    std::uint64_t fx[kChunk + 1], fy[kChunk + 1]; // each weight in all four lanes
};

inline U16x8 Widen(const std::uint32_t* p) {
    U8x8 bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    return __builtin_convertvector(bytes, U16x8);
}

inline U16x8 Load(const std::uint64_t* p) {
    U16x8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <bool Light>
void BlendGathered(const Gathered& g, std::uint32_t* dst, int n, U16x8 tint, std::uint16_t alpha,
                   int from = 0) {
    const U16x8 full = {256, 256, 256, 256, 256, 256, 256, 256};
    // Byte order in a lane group is b, g, r, a.
    const U16x8 colourLanes = {0xFFFF, 0xFFFF, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0};
    const U16x8 alphaLanes = ~colourLanes & 255;
    for (int i = 0; i < n; i += 2) {
        const int k = from + i;
        const U16x8 fx = Load(g.fx + k), fy = Load(g.fy + k);
        const U16x8 top = (Widen(g.p00 + k) * (full - fx) + Widen(g.p01 + k) * fx) >> 8;
        const U16x8 bottom = (Widen(g.p10 + k) * (full - fx) + Widen(g.p11 + k) * fx) >> 8;
        const U16x8 texel = (top * (full - fy) + bottom * fy) >> 8;
        const U16x8 sa = (SpreadAlpha(texel) * alpha) >> 8;
        const U16x8 w = sa + (sa >> 7);
        const U16x8 d = Widen(dst + i);
        U16x8 out;
        if constexpr (Light) {
            const U16x8 colour = ((texel * tint) >> 8) & colourLanes;
            out = ((colour * w) >> 8) + d;
            // Sums reach 510 at most: bit 8 marks the ones to saturate.
            out = (out | ((out >> 8) * 255)) & 255;
        } else {
            // The alpha lane comes out as sa + da * (1 - sa).
            const U16x8 colour = (((texel * tint) >> 8) & colourLanes) | alphaLanes;
            out = (colour * w + d * (full - w)) >> 8;
        }
        const U8x8 bytes = __builtin_convertvector(out, U8x8);
        std::memcpy(dst + i, &bytes, sizeof bytes);
    }
}

template <bool Light>
void DrawSmoothRow(const Row& in, int u, int v, int du, int dv, std::uint32_t* dst, int n) {
    const Row s = in;
    const U16x8 tint = {static_cast<std::uint16_t>(s.b), static_cast<std::uint16_t>(s.g),
                        static_cast<std::uint16_t>(s.r), 256,
                        static_cast<std::uint16_t>(s.b), static_cast<std::uint16_t>(s.g),
                        static_cast<std::uint16_t>(s.r), 256};
    Gathered g;
    u -= 32768;
    v -= 32768;
    for (int start = 0; start < n; start += kChunk) {
        const int count = std::min(kChunk, n - start);
        for (int i = 0; i < count; ++i, u += du, v += dv) {
            const int xa = u >> 16, ya = v >> 16;
            const int x0 = std::clamp(xa, 0, s.wm), x1 = std::clamp(xa + 1, 0, s.wm);
            const std::uint32_t* const r0 = s.base + std::clamp(ya, 0, s.hm) * s.pitch;
            const std::uint32_t* const r1 = s.base + std::clamp(ya + 1, 0, s.hm) * s.pitch;
            g.p00[i] = r0[x0];
            g.p01[i] = r0[x1];
            g.p10[i] = r1[x0];
            g.p11[i] = r1[x1];
            g.fx[i] = Weight(static_cast<std::uint32_t>(u >> 8) & 255u) * 0x0001000100010001ull;
            g.fy[i] = Weight(static_cast<std::uint32_t>(v >> 8) & 255u) * 0x0001000100010001ull;
        }
        const int even = count & ~1;
        BlendGathered<Light>(g, dst + start, even, tint, static_cast<std::uint16_t>(s.a));
        if (even != count) {
            // The odd last pixel goes through a pair of its own.
            g.p00[count] = g.p01[count] = g.p10[count] = g.p11[count] = 0;
            g.fx[count] = g.fy[count] = 0;
            std::uint32_t pair[2] = {dst[start + even], 0};
            BlendGathered<Light>(g, pair, 2, tint, static_cast<std::uint16_t>(s.a), even);
            dst[start + even] = pair[0];
        }
    }
}

using RowFn = void (*)(const Row&, int, int, int, int, std::uint32_t*, int);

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

} // namespace

void DrawSoftSprite(const SoftSprite& s, std::uint32_t* frame, int pitch) {
    if (!s.texels || s.srcW <= 0 || s.srcH <= 0 || s.x1 <= s.x0 || s.y1 <= s.y0) return;
    const auto fixed = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, -3e4f, 3e4f) * 65536));
    };
    const auto weight = [](int byte) { return Weight(static_cast<std::uint32_t>(std::clamp(byte, 0, 255))); };
    const Row row{s.texels + s.srcY * s.texPitch + s.srcX,
                  s.texPitch,
                  s.srcW - 1,
                  s.srcH - 1,
                  weight(s.r),
                  weight(s.g),
                  weight(s.b),
                  weight(s.alpha)};
    const bool tinted = row.r != 256 || row.g != 256 || row.b != 256;
    const RowFn draw = PickRow(s.blend, s.filtered, tinted);
    const int du = fixed(s.dudx), dv = fixed(s.dvdx);
    const float w = static_cast<float>(s.srcW), h = static_cast<float>(s.srcH);
    for (int y = s.y0; y < s.y1; ++y) {
        const float uRow = s.u0 + static_cast<float>(y) * s.dudy;
        const float vRow = s.v0 + static_cast<float>(y) * s.dvdy;
        int lo = s.x0, hi = s.x1;
        Narrow(uRow, s.dudx, w, lo, hi);
        Narrow(vRow, s.dvdx, h, lo, hi);
        if (hi <= lo) continue;
        const int u = fixed(uRow + static_cast<float>(lo) * s.dudx);
        const int v = fixed(vRow + static_cast<float>(lo) * s.dvdx);
        draw(row, u, v, du, dv, frame + static_cast<std::ptrdiff_t>(y) * pitch + lo, hi - lo);
    }
}

void StretchFrame(const std::uint32_t* src, int srcW, int srcH, int srcPitch, std::uint32_t* dst, int dstW,
                  int dstH, int dstPitch, float kx, float ky) {
    if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0 || kx <= 0 || ky <= 0) return;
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
    for (int y = 0; y < dstH; ++y) {
        const float at = std::max(0.0f, (static_cast<float>(y) + 0.5f) / ky - 0.5f);
        const int y0 = std::min(static_cast<int>(at), srcH - 1);
        const std::uint32_t fy =
            Weight(static_cast<std::uint32_t>((at - static_cast<float>(y0)) * 256) & 255u);
        const std::uint32_t* const r0 = src + static_cast<std::ptrdiff_t>(y0) * srcPitch;
        const std::uint32_t* const r1 =
            src + static_cast<std::ptrdiff_t>(std::min(y0 + 1, srcH - 1)) * srcPitch;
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
