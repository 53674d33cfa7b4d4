// Runs of sprites from one texture with one blend, sent to a GPU renderer as one geometry call.
#include "platform/SdlContext.h"

#include <cmath>
#include <vector>

namespace plat {

namespace sdl {

namespace {

// Sprites waiting for one SDL_RenderGeometry call. One texture, blend and scale mode serve the
// whole call, so they are kept once and not per sprite. `texture` is null while nothing waits.
struct Batch {
    int depth = 0;
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Made on first use and never freed, so a call during the destruction of static objects still
// finds it.
Batch& B() {
    static Batch& batch = *new Batch;
    return batch;
}

} // namespace

void FlushSpriteBatch() {
    Batch& b = B();
    if (b.vertices.empty()) return;
    const Context& c = Ctx();
    if (c.renderer) {
        // The pen's colour rides on the vertices.
        SDL_SetTextureColorMod(b.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(b.texture, 255);
        SDL_SetTextureBlendMode(b.texture, b.blend);
        SDL_SetTextureScaleMode(b.texture, b.scale);
        SDL_RenderGeometry(c.renderer, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                           b.indices.data(), static_cast<int>(b.indices.size()));
    }
    // Done without a renderer too: the waiting sprites are then dropped. clear() keeps the memory
    // for the next run.
    b.vertices.clear();
    b.indices.clear();
    b.texture = nullptr;
}

// False means nothing was added and the batch stands as it was.
bool BatchSprite(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode scale, const SDL_Rect& src,
                 int texW, int texH, const SDL_FRect& dst, double degrees, SDL_FPoint center, int flip,
                 SDL_Color colour) {
    Batch& b = B();
    if (!texture || texW <= 0 || texH <= 0) return false;
    if (texture != b.texture || blend != b.blend || scale != b.scale) {
        // Must come before the new state is stored, as the flush draws with the old one.
        FlushSpriteBatch();
        b.texture = texture;
        b.blend = blend;
        b.scale = scale;
    }
    // The rectangle about its centre of turning, mirrored inside itself, as SDL's own copies.
    float minx = -center.x, maxx = dst.w - center.x, miny = -center.y, maxy = dst.h - center.y;
    // Swapping the x ends while u stays put mirrors the picture in place: width 10 and centre 3
    // give -3..7, flipped 7..-3.
    if (flip & SDL_FLIP_HORIZONTAL) {
        minx = dst.w - center.x;
        maxx = -center.x;
    }
    if (flip & SDL_FLIP_VERTICAL) {
        miny = dst.h - center.y;
        maxy = -center.y;
    }
    // With y pointing down a positive angle turns clockwise: at 90 degrees the offset (1, 0)
    // becomes (0, 1).
    const double turn = degrees * 3.14159265358979323846 / 180.0;
    const float cs = static_cast<float>(std::cos(turn)), sn = static_cast<float>(std::sin(turn));
    const float tx = dst.x + center.x, ty = dst.y + center.y;
    const float u0 = static_cast<float>(src.x) / texW, u1 = static_cast<float>(src.x + src.w) / texW;
    const float v0 = static_cast<float>(src.y) / texH, v1 = static_cast<float>(src.y + src.h) / texH;
    const auto corner = [&](float x, float y, float u, float v) {
        return SDL_Vertex{{tx + x * cs - y * sn, ty + x * sn + y * cs}, colour, {u, v}};
    };
    // Indices count from the start of the batch: the second sprite has `first` 4 and adds 4, 5, 7,
    // 5, 6, 7.
    const int first = static_cast<int>(b.vertices.size());
    b.vertices.push_back(corner(minx, miny, u0, v0));
    b.vertices.push_back(corner(maxx, miny, u1, v0));
    b.vertices.push_back(corner(maxx, maxy, u1, v1));
    b.vertices.push_back(corner(minx, maxy, u0, v1));
    // Split along the diagonal SDL's own quads use.
    for (const int i : {0, 1, 3, 1, 2, 3})
        b.indices.push_back(first + i);
    return true;
}

bool SpriteBatchOpen() {
    return B().depth > 0;
}

} // namespace sdl

void BeginSpriteBatch() {
    ++sdl::B().depth;
}

void EndSpriteBatch() {
    sdl::Batch& b = sdl::B();
    // Batches nest: the outermost End sends the sprites, and an End without a Begin does nothing.
    if (b.depth > 0 && --b.depth == 0) sdl::FlushSpriteBatch();
}

} // namespace plat
