#pragma once
// The software renderer's frame: sprites and fills are queued in the order drawn and rasterised
// together, in bands of rows shared by a few worker threads. Each band runs the whole queue in
// order, so the pixels are the same for any number of threads.
#include "platform/SoftRaster.h"

#include <functional>

namespace plat::sdl {

void QueueSprite(const SoftSprite& sprite);
void QueueFill(const SoftFill& fill);
// A fill of the whole frame: whatever is queued before it is dropped unseen.
void QueueClear(int r, int g, int b);
// Rasterises the queue into the frame. Needed before the frame is read, shown, or drawn into
// another way. A frame queued just as the last one was leaves the pixels as they are.
void FlushFrame();
// True when the last flush found the frame unchanged since the one before.
bool FrameUnchanged();
// Forgets the queue and what was drawn before: the frame is new or its pixels were lost.
void ResetQueue();
// Forgets only what was drawn before: the frame or the window was drawn on another way.
void ForgetShownFrame();
// Both renderers' next frame is drawn and shown whole even when unchanged (benchmarks).
void DrawNextFrameWhole();

// Changes whenever the queue is rasterised: a picture queued in the current epoch must not
// change or go before the next flush.
unsigned QueueEpoch();
// Counts every picture made, changed or freed, so an unchanged queue means unchanged pixels.
void NotePictureChange();
unsigned PictureChanges();

// Runs work(from, to) over bands of [0, rows) on the worker threads; returns when all are done.
void ForBands(int rows, const std::function<void(int, int)>& work);

// Worker threads besides the caller's: -1 chooses by the processor count (QV_RENDER_THREADS
// overrides it), 0 draws on the calling thread only.
void SetRasterThreads(int threads);
int RasterThreads();

} // namespace plat::sdl
