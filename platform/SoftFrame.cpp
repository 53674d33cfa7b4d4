#include "platform/SoftFrame.h"

#include "platform/SdlContext.h"
#include "platform/WorkerPool.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace plat::sdl {

namespace {

struct Op {
    bool fill = false;
    SoftSprite sprite;
    SoftFill rect;

    bool operator==(const Op&) const = default;
};

struct Queue {
    std::vector<Op> ops, shown; // this frame's, and the last one rasterised
    unsigned epoch = 1;
    unsigned changes = 0, shownChanges = 0;
    bool shownValid = false;
    bool unchanged = false;
    int threads = -1;
    std::unique_ptr<WorkerPool> pool;
};

// Never destroyed: pictures freed at exit still ask it.
Queue& Q() {
    static Queue& queue = *new Queue;
    return queue;
}

int DefaultThreads() {
    if (const char* env = std::getenv("QV_RENDER_THREADS")) return std::clamp(std::atoi(env), 0, 32);
    // A few threads pay; more only fight the rest of the machine for memory bandwidth.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, 7);
}

WorkerPool& Pool() {
    Queue& q = Q();
    const int want = q.threads < 0 ? DefaultThreads() : q.threads;
    if (!q.pool || q.pool->Threads() != want) {
        q.pool.reset();
        q.pool = std::make_unique<WorkerPool>(want);
    }
    return *q.pool;
}

} // namespace

void ForBands(int rows, const std::function<void(int, int)>& work) {
    if (rows <= 0) return;
    WorkerPool& pool = Pool();
    // Bands small enough that the threads share the work evenly, large enough that walking
    // the queue once per band stays cheap.
    const int parts = pool.Threads() == 0 ? 1 : (pool.Threads() + 1) * 4;
    const int bandH = std::max(8, (rows + parts - 1) / parts);
    const int bands = (rows + bandH - 1) / bandH;
    pool.Run(bands, [&](int band) {
        const int from = band * bandH;
        work(from, std::min(rows, from + bandH));
    });
}

namespace {

void Rasterise(const std::vector<Op>& ops, std::uint32_t* pixels, int pitch, int height) {
    ForBands(height, [&](int from, int to) {
        for (const Op& op : ops) {
            if (op.fill) {
                FillSoft(op.rect, pixels, pitch, from, to);
            } else {
                DrawSoftSprite(op.sprite, pixels, pitch, from, to);
            }
        }
    });
}

} // namespace

void QueueSprite(const SoftSprite& sprite) {
    Op op;
    op.sprite = sprite;
    Q().ops.push_back(op);
}

void QueueFill(const SoftFill& fill) {
    Op op;
    op.fill = true;
    op.rect = fill;
    Q().ops.push_back(op);
}

void QueueClear(int r, int g, int b) {
    const Context& c = Ctx();
    if (!c.frame) return;
    Q().ops.clear();
    QueueFill({0, 0, c.frame->w, c.frame->h, Blend::Solid, r, g, b, 255});
}

void FlushFrame() {
    Queue& q = Q();
    const Context& c = Ctx();
    if (!c.frame || !c.renderer) {
        q.ops.clear();
        ++q.epoch;
        return;
    }
    // Whatever SDL still holds (lines) was drawn before anything queued now.
    SDL_RenderFlush(c.renderer);
    q.unchanged = q.shownValid && q.changes == q.shownChanges && q.ops == q.shown;
    if (!q.unchanged && !q.ops.empty()) {
        Rasterise(q.ops, static_cast<std::uint32_t*>(c.frame->pixels), c.frame->pitch / 4, c.frame->h);
    }
    // Only a frame that starts with a clear can be compared with the next one.
    q.shownValid = !q.ops.empty() && q.ops.front().fill && q.ops.front().rect.x0 == 0 &&
                   q.ops.front().rect.y0 == 0 && q.ops.front().rect.x1 == c.frame->w &&
                   q.ops.front().rect.y1 == c.frame->h && q.ops.front().rect.blend == Blend::Solid;
    if (q.shownValid) {
        q.shown.swap(q.ops);
        q.shownChanges = q.changes;
    }
    q.ops.clear();
    ++q.epoch;
}

bool FrameUnchanged() {
    return Q().unchanged;
}

void ResetQueue() {
    Queue& q = Q();
    q.ops.clear();
    q.shown.clear();
    q.shownValid = false;
    q.unchanged = false;
    ++q.epoch;
}

void ForgetShownFrame() {
    Q().shownValid = false;
    Q().unchanged = false;
}

void DrawNextFrameWhole() {
    ForgetShownFrame();
    ForgetRecordedFrame();
}

unsigned QueueEpoch() {
    return Q().epoch;
}

void NotePictureChange() {
    ++Q().changes;
}

unsigned PictureChanges() {
    return Q().changes;
}

void SetRasterThreads(int threads) {
    Q().threads = threads < 0 ? -1 : std::min(threads, 32);
    // The next frame is drawn afresh, so the new count really draws it.
    ForgetShownFrame();
}

int RasterThreads() {
    return Pool().Threads();
}

} // namespace plat::sdl
