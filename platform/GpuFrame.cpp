// GPU renderers: the frame's draws are recorded in order and sent to SDL at present (or when
// something needs them drawn sooner). A frame recorded just as the one shown is not drawn or
// presented again, so an idle screen costs next to nothing.
#include "platform/SdlContext.h"
#include "platform/SoftFrame.h"

#include <vector>

namespace plat::sdl {

namespace {

// The defaulted comparison decides whether a frame repeats the last one, so anything that changes
// how an op looks has to be a field here. Unused fields keep their defaults and compare equal. A
// surface is compared by address, not by its pixels; SendForPresent checks the PictureChanges
// count besides.
struct GpuOp {
    enum Kind : int { Copy, Fill, Line, ClearAll } kind = Copy;
    Surface* surface = nullptr;
    bool mask = false, batched = false;
    int blend = 0, scale = 0, flip = 0;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    float x = 0, y = 0, w = 0, h = 0, angle = 0, cx = 0, cy = 0; // a line runs (x, y) to (w, h)
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const GpuOp&) const = default;
};

// State shared by the functions below. ops[0, issued) have been sent and the rest wait, so
// `issued` must go back to 0 whenever `ops` is emptied after sending.
struct GpuFrame {
    std::vector<GpuOp> ops, shown; // this frame's, and the last one presented
    std::size_t issued = 0;        // ops of this frame already sent to SDL
    unsigned shownChanges = 0;
    bool shownValid = false;
    unsigned epoch = 1; // bumped whenever nothing recorded is left unsent
};

GpuFrame& F() {
    static GpuFrame& frame = *new GpuFrame;
    return frame;
}

void Send(const GpuOp& op) {
    const Context& c = Ctx();
    switch (op.kind) {
    case GpuOp::ClearAll:
        // Sprites still waiting in the batch came earlier, so they must go out before any direct
        // SDL draw or the order on screen would change.
        FlushSpriteBatch();
        SDL_SetRenderDrawColor(c.renderer, op.r, op.g, op.b, 255);
        SDL_RenderClear(c.renderer);
        return;
    case GpuOp::Fill:
    case GpuOp::Line: {
        FlushSpriteBatch();
        SDL_SetRenderDrawBlendMode(c.renderer, static_cast<SDL_BlendMode>(op.blend));
        SDL_SetRenderDrawColor(c.renderer, op.r, op.g, op.b, op.a);
        if (op.kind == GpuOp::Line) {
            SDL_RenderDrawLineF(c.renderer, op.x, op.y, op.w, op.h);
        } else {
            const SDL_FRect rect{op.x, op.y, op.w, op.h};
            SDL_RenderFillRectF(c.renderer, &rect);
        }
        return;
    }
    case GpuOp::Copy:
        break;
    }
    SDL_Texture* const texture = op.surface->Texture(op.mask);
    if (!texture) return;
    const SDL_Rect src{op.sx, op.sy, op.sw, op.sh};
    const SDL_FRect dst{op.x, op.y, op.w, op.h};
    const SDL_FPoint center{op.cx, op.cy};
    const auto blend = static_cast<SDL_BlendMode>(op.blend);
    const auto scale = static_cast<SDL_ScaleMode>(op.scale);
    // A copy the batch does not take falls through to a direct draw, after a flush that puts the
    // waiting sprites beneath it.
    if (op.batched &&
        BatchSprite(texture, blend, scale, src, op.surface->Pixels().width, op.surface->Pixels().height, dst,
                    op.angle, center, op.flip, {op.r, op.g, op.b, op.a}))
        return;
    FlushSpriteBatch();
    SDL_SetTextureColorMod(texture, op.r, op.g, op.b);
    SDL_SetTextureAlphaMod(texture, op.a);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, scale);
    SDL_RenderCopyExF(c.renderer, texture, &src, &dst, op.angle, &center,
                      static_cast<SDL_RendererFlip>(op.flip));
}

void Record(const GpuOp& op) {
    F().ops.push_back(op);
}

} // namespace

void RecordCopy(Surface& surface, bool mask, SDL_BlendMode blend, SDL_ScaleMode scale, const SDL_Rect& src,
                const SDL_FRect& dst, float angle, SDL_FPoint center, int flip, SDL_Color colour) {
    GpuOp op;
    op.kind = GpuOp::Copy;
    op.surface = &surface;
    op.mask = mask;
    // Noted now because the op is sent later, when the batch may no longer be open.
    op.batched = SpriteBatchOpen();
    op.blend = blend;
    op.scale = scale;
    op.flip = flip;
    op.sx = src.x;
    op.sy = src.y;
    op.sw = src.w;
    op.sh = src.h;
    op.x = dst.x;
    op.y = dst.y;
    op.w = dst.w;
    op.h = dst.h;
    op.angle = angle;
    op.cx = center.x;
    op.cy = center.y;
    op.r = colour.r;
    op.g = colour.g;
    op.b = colour.b;
    op.a = colour.a;
    // A mark equal to RecordEpoch() means an op using this surface may still be unsent; once the
    // epoch moves on, the mark is out of date.
    surface.MarkRecorded(F().epoch);
    Record(op);
}

// For a line, `rect` carries the end point in w and h, not a size.
void RecordFill(const SDL_FRect& rect, SDL_BlendMode blend, SDL_Color colour, bool line) {
    GpuOp op;
    op.kind = line ? GpuOp::Line : GpuOp::Fill;
    op.blend = blend;
    op.x = rect.x;
    op.y = rect.y;
    op.w = rect.w;
    op.h = rect.h;
    op.r = colour.r;
    op.g = colour.g;
    op.b = colour.b;
    op.a = colour.a;
    Record(op);
}

void RecordClear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    GpuFrame& f = F();
    // Nothing recorded before a clear shows; what was sent already stays sent.
    if (f.issued == 0) f.ops.clear();
    GpuOp op;
    op.kind = GpuOp::ClearAll;
    op.r = r;
    op.g = g;
    op.b = b;
    Record(op);
}

// Sends what is waiting and carries on from `issued`, so it can run several times in one frame.
// Without a renderer, or with Ctx().frame set, the ops are counted as sent but not drawn.
void SendRecorded() {
    GpuFrame& f = F();
    if (Ctx().renderer && !Ctx().frame) {
        for (; f.issued < f.ops.size(); ++f.issued)
            Send(f.ops[f.issued]);
    } else {
        f.issued = f.ops.size();
    }
    FlushSpriteBatch();
    ++f.epoch;
}

unsigned RecordEpoch() {
    return F().epoch;
}

// Returns false when the frame matches the one shown and nothing needs presenting. A frame partly
// sent already (issued above 0) does not qualify, as its draws have reached the renderer.
bool SendForPresent() {
    GpuFrame& f = F();
    const unsigned changes = PictureChanges();
    const bool same = f.shownValid && f.issued == 0 && f.shownChanges == changes && f.ops == f.shown;
    if (same) {
        f.ops.clear();
        ++f.epoch;
        return false;
    }
    SendRecorded();
    // Only a frame that begins with a clear is fully described by its ops; without one the result
    // also depends on what was there before. This has to be read before the swap empties `ops` of
    // this frame.
    f.shownValid = !f.ops.empty() && f.ops.front().kind == GpuOp::ClearAll;
    f.shown.swap(f.ops);
    f.shownChanges = changes;
    f.ops.clear();
    f.issued = 0;
    return true;
}

void ForgetRecordedFrame() {
    F().shownValid = false;
}

// Clears the shown list too, so no surface pointer from either frame is kept.
void DropRecorded() {
    GpuFrame& f = F();
    f.ops.clear();
    f.shown.clear();
    f.issued = 0;
    f.shownValid = false;
    ++f.epoch;
}

} // namespace plat::sdl
