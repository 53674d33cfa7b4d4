// Looks at one vector figure or one raster animation in a 1366x768 window (not part of the game):
//   qv_view_figure <figure folder or its Vectors.avo> [--at X Y] [--scale S] [--speed K] [--anim N]
//                  [--debug]
//   qv_view_figure <Anim_Name.txt> [--seq ID] [--at X Y]
// Either form takes --shot FILE [--frames N] to draw N frames and save the last as a PNG, no
// window needed. Paths are read as given; run from the build folder to use Game/.
// Figure keys: Space pauses, Left/Right scrub the position, Up/Down pick the animation, D shows
// the node squares, bones and quads, E, A and F toggle EYES, ANGRY and EFFECT, L cycles the lips.
// Animation keys: Space pauses, Left/Right pick the sequence, M adds a mirrored copy. Esc quits.
#include "App/anim/RasterAnim.h"
#include "App/anim/VectorObj.h"
#include "App/base/Convert.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// ParseOptions fills one of these, and each view keeps its own copy. A change made after a view is
// built does not reach it, which is why main adjusts y before building the RasterView.
struct Options {
    std::string path;
    float x = 512, y = 560;
    bool placed = false;
    float scale = 1;
    // At 0.001 a pass from 0 to 1 takes 1000 frame units, about 16.7 seconds.
    float speed = 0.001f; // position units per 1/60 s, as the giant and the characters run
    int anim = 0;
    int sequence = 1;
    std::string shot;
    int frames = 1;
    bool debug = false;
};

// Each option consumes its own values, so a negative number such as "--at -100 400" is never taken
// for an option. An option missing its value fails its own test, cannot be a path because of the
// leading dashes, and so ends in the same false as an unknown option or a second path.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--at" && i + 2 < argc) {
            o.x = StrToFloat(argv[++i]);
            o.y = StrToFloat(argv[++i]);
            o.placed = true;
        } else if (a == "--scale" && more) {
            o.scale = StrToFloat(argv[++i]);
        } else if (a == "--speed" && more) {
            o.speed = StrToFloat(argv[++i]);
        } else if (a == "--anim" && more) {
            o.anim = StrToInt(argv[++i]);
        } else if (a == "--seq" && more) {
            o.sequence = StrToInt(argv[++i]);
        } else if (a == "--shot" && more) {
            o.shot = argv[++i];
        } else if (a == "--frames" && more) {
            o.frames = StrToInt(argv[++i]);
        } else if (a == "--debug") {
            o.debug = true;
        } else if (o.path.empty() && a.rfind("--", 0) != 0) {
            o.path = a;
        } else {
            return false;
        }
    }
    return !o.path.empty();
}

// The pen is shared by all drawing, so its colour goes back to full white here; otherwise the grey
// would carry over into whatever is drawn next.
void Text(const std::string& text, float x, float y) {
    plat::Pen& pen = plat::CurrentPen();
    pen.r = pen.g = pen.b = 230;
    plat::DrawText(text, x, y);
    pen.r = pen.g = pen.b = 255;
}

// Marks the anchor point with arms of 8 units each way. Red is already 255 on leaving, so only
// green and blue need restoring.
void Cross(float x, float y) {
    plat::CurrentPen().r = 255;
    plat::CurrentPen().g = 220;
    plat::CurrentPen().b = 0;
    plat::DrawLine(x - 8, y, x + 8, y);
    plat::DrawLine(x, y - 8, x, y + 8);
    plat::CurrentPen().g = plat::CurrentPen().b = 255;
}

// The 1366-unit area with the 1024-unit design area drawn as a lighter panel.
void Backdrop() {
    plat::Clear(30, 34, 44);
    plat::Pen& pen = plat::CurrentPen();
    pen.r = 46, pen.g = 52, pen.b = 66;
    plat::FillRect(0, 0, 1024, 768);
    pen.r = pen.g = pen.b = 255;
}

// Run calls Keys, Step and Draw in that order each frame: Keys changes the phase or the animation,
// Step turns them into a pose on the shared figure, and Draw shows that pose.
class FigureView {
public:
    FigureView(AVObjRef figure, const Options& o) : obj(std::move(figure)), opt(o), debug(o.debug) {
        // These nodes start hidden, which for the lips matches lips = 0. A figure may lack any of
        // them, so each lookup is tested for null. The parameter has been moved from by now, hence
        // obj and not figure.
        for (const char* name : {"ANGRY", "EFFECT", "LIPSA", "LIPSE", "LIPSU"})
            if (TAppVector* node = obj->GetVector(name)) node->isImageDisabled = 1;
    }

    void Keys() {
        if (plat::KeyHits(plat::VkSpace)) paused = !paused;
        if (plat::KeyHits(plat::VkRight)) phase = std::fmod(phase + 0.02f, 1.0f);
        // Adding 0.98 and wrapping is a step back of 0.02: 0.01 becomes 0.99. Subtracting would
        // give a negative phase, because fmod keeps the sign of its first argument.
        if (plat::KeyHits(plat::VkLeft)) phase = std::fmod(phase + 0.98f, 1.0f);
        if (plat::KeyHits(plat::VkUp)) ++opt.anim;
        if (plat::KeyHits(plat::VkDown) && opt.anim > 0) --opt.anim;
        if (plat::KeyHits('D')) debug = !debug;
        if (plat::KeyHits('E')) Toggle("EYES");
        if (plat::KeyHits('A')) Toggle("ANGRY");
        if (plat::KeyHits('F')) Toggle("EFFECT");
        if (plat::KeyHits('L')) {
            // The states run 0 to 3 and back to 0: no lips, LIPSA, LIPSE, LIPSU. Node k shows only
            // when lips is k + 1, so at most one of the three is visible.
            lips = (lips + 1) % 4;
            const char* names[] = {"LIPSA", "LIPSE", "LIPSU"};
            for (int k = 0; k < 3; ++k)
                if (TAppVector* node = obj->GetVector(names[k])) node->isImageDisabled = lips != k + 1;
        }
    }

    // The game's users run animation 0 at sin(180 degrees x phase), the phase wrapping past 1.
    void Step(float frameDelta) {
        // Pausing stops only the phase. The pose is still set below on each frame, so scrubbing
        // and changing the animation show while paused.
        if (!paused) phase += opt.speed * frameDelta;
        if (phase > 1) phase = 0;
        // Half a sine wave plays the animation forward and back in one pass: phase 0.25 gives
        // 0.707, 0.5 gives 1, and 1 gives 0 again.
        p = std::sin(3.14159265f * phase);
        SetAVObjAnimInd(*obj, opt.anim, p);
    }

    void Draw() {
        // The scale covers the figure alone and is back at 1 before the cross and captions are
        // drawn.
        plat::CurrentPen().scale = {opt.scale, opt.scale};
        if (debug) {
            DrawAVObjAt(*obj, opt.x, opt.y);
            // Drawn after the figure so that the debug marks lie on top of it.
            DrawAVObjDebugAt(*obj, opt.x, opt.y);
        } else {
            DrawAVObjAt(*obj, opt.x, opt.y);
        }
        plat::CurrentPen().scale = {1, 1};
        Cross(opt.x, opt.y);
        char line[256];
        // snprintf cuts the caption to the buffer, so a long path loses the end of the line and
        // does not overrun it.
        std::snprintf(line, sizeof line, "%s   animation %d of %zu   p %.3f%s   nodes %zu   images %zu",
                      opt.path.c_str(), opt.anim, obj->anims.size(), static_cast<double>(p),
                      paused ? " (paused)" : "", obj->AllVectors.size(), obj->gfx.size());
        Text(line, -160, 8);
        Text("Space pause  Left/Right scrub  Up/Down animation  D debug  E eyes  A angry  F effect  L lips",
             -160, 740);
    }

private:
    void Toggle(const char* name) {
        if (TAppVector* node = obj->GetVector(name)) node->isImageDisabled = !node->isImageDisabled;
    }

    AVObjRef obj;
    Options opt;
    float phase = 0, p = 0;
    bool paused = false, debug;
    int lips = 0;
};

// current picks the sequence, entry the place within it, and shown counts the milliseconds already
// spent on that entry. Step moves the last two, and Draw turns entry into a picture frame.
class RasterView {
public:
    // With no matching id, current stays at 0, the first sequence. If several share the id, the
    // last one wins.
    RasterView(RasterAnimRef a, const Options& o) : anim(std::move(a)), opt(o) {
        for (std::size_t k = 0; k < anim->Anims.size(); ++k)
            if (anim->Anims[k]->id == opt.sequence) current = static_cast<int>(k);
    }

    void Keys() {
        const int count = static_cast<int>(anim->Anims.size());
        if (plat::KeyHits(plat::VkSpace)) paused = !paused;
        // The count test comes first because a remainder by 0 is undefined when there are no
        // sequences.
        if (count && plat::KeyHits(plat::VkRight)) Pick((current + 1) % count);
        // Adding count before taking the remainder keeps it from going negative: from 0 of 3 this
        // gives 2.
        if (count && plat::KeyHits(plat::VkLeft)) Pick((current + count - 1) % count);
        if (plat::KeyHits('M')) mirrored = !mirrored;
    }

    // Each entry shows for its own time on the clock, the sequence looping.
    void Step(int elapsedMs) {
        if (paused || anim->Anims.empty()) return;
        const TRasterAnimData& seq = *anim->Anims[current];
        // Time left over carries into the next entry. With entries of 100 ms and a step of 250 ms
        // from zero, the loop advances two entries and leaves 50 ms.
        shown += elapsedMs;
        while (!seq.Frames.empty() && shown >= seq.TimeAt(entry)) {
            // At least 1 ms is taken off each time, so a sequence whose entries all have time 0
            // cannot hold the loop forever.
            shown -= std::max(1, seq.TimeAt(entry));
            entry = (entry + 1) % static_cast<int>(seq.Frames.size());
        }
    }

    void Draw() {
        // An animation without sequences still shows its frame 0.
        const TRasterAnimData* seq = anim->Anims.empty() ? nullptr : anim->Anims[current].get();
        const int frame = seq ? seq->FrameAt(entry) : 0;
        const float w = anim->FrameWidth(frame), h = anim->FrameHeight(frame);
        const float hx = anim->FrameHandleX(frame), hy = anim->FrameHandleY(frame);
        plat::Pen& pen = plat::CurrentPen();
        pen.r = 90, pen.g = 100, pen.b = 120;
        // The four thin bars outline the frame's box. Its top-left is the anchor minus the handle:
        // at x 512 with a handle of 20 and a width of 64, the sides stand at 492 and 556.
        plat::FillRect(opt.x - hx, opt.y - hy, w, 1);
        plat::FillRect(opt.x - hx, opt.y - hy + h, w, 1);
        plat::FillRect(opt.x - hx, opt.y - hy, 1, h);
        plat::FillRect(opt.x - hx + w, opt.y - hy, 1, h);
        pen.r = pen.g = pen.b = 255;
        anim->Draw(opt.x, opt.y, frame);
        Cross(opt.x, opt.y);
        if (mirrored) {
            // A negative x scale flips the copy about its own anchor, 300 units to the right. The
            // scale is reset before the cross is drawn.
            pen.scale = {-1, 1};
            anim->Draw(opt.x + 300, opt.y, frame);
            pen.scale = {1, 1};
            Cross(opt.x + 300, opt.y);
        }
        char line[256];
        std::snprintf(line, sizeof line, "%s   %s id %d   sequence %d \"%s\"   entry %d: frame %d, %d ms",
                      opt.path.c_str(), anim->Name.c_str(), anim->id, seq ? seq->id : 0,
                      seq ? seq->name.c_str() : "", entry, frame, seq ? seq->TimeAt(entry) : 0);
        Text(line, -160, 8);
        Text("Space pause  Left/Right sequence  M mirrored copy  Esc quit", -160, 740);
    }

private:
    // Entry and time start over because the old entry could lie past the end of a shorter
    // sequence.
    void Pick(int k) {
        current = k;
        entry = 0;
        shown = 0;
    }

    RasterAnimRef anim;
    Options opt;
    int current = 0, entry = 0, shown = 0;
    bool paused = false, mirrored = false;
};

// Without a shot file the loop ends only on close or Esc. With one it stops after o.frames frames,
// and it returns 1 only when the PNG cannot be written.
template <class View> int Run(View& view, const Options& o) {
    int last = plat::Millis();
    for (int frame = 0; o.shot.empty() || frame < o.frames; ++frame) {
        plat::PumpEvents();
        if (plat::CloseRequested() || plat::KeyHits(plat::VkEscape)) break;
        const int now = plat::Millis();
        // A shot uses a fixed 16 ms per frame (1000 / 60 in whole numbers), so the saved picture
        // does not depend on how fast the machine draws.
        const int elapsed = o.shot.empty() ? now - last : 1000 / 60;
        last = now;
        view.Keys();
        // The figure wants frame units, where 16 ms is 0.96, and the raster animation wants whole
        // milliseconds. Only the branch that fits View is compiled for it.
        if constexpr (std::is_same_v<View, FigureView>) {
            view.Step(static_cast<float>(elapsed) / (1000.0f / 60.0f));
        } else {
            view.Step(elapsed);
        }
        Backdrop();
        view.Draw();
        if (!o.shot.empty() && frame + 1 == o.frames) {
            // The frame is read back before Present, while it is still the one just drawn.
            if (!plat::SavePixmapPng(o.shot, plat::ReadFrame())) {
                std::fprintf(stderr, "cannot write %s\n", o.shot.c_str());
                return 1;
            }
        }
        plat::Present();
    }
    return 0;
}

} // namespace

// Exit code 2 means bad arguments, 1 means no video, no figure or no PNG, and 0 means success.
int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: qv_view_figure <figure folder | Vectors.avo | Anim_Name.txt> [--at X Y] "
                     "[--scale S] [--speed K] [--anim N] [--debug] [--seq ID] [--shot FILE [--frames N]]\n");
        return 2;
    }
    plat::StartOptions start;
    if (!o.shot.empty()) {
        // A video driver already named in the environment is respected; otherwise SDL's offscreen
        // driver stands in for a real window.
        start.video = std::getenv("SDL_VIDEODRIVER") ? "" : "offscreen";
        start.renderer = "software";
        start.pace = false;
    }
    if (!plat::Start(start) || !plat::OpenWindow(1366, 768, false)) {
        std::fprintf(stderr, "no video\n");
        return 1;
    }
    plat::SetFittedView({1024, 768}, 2);
    plat::SetTitle("Quorvane II figure viewer");
    int code = 0;
    // Paths shorter than four characters are taken whole, since the unsigned subtraction would
    // otherwise wrap. Lower-casing lets ".TXT" match too.
    if (LowerCase(o.path.substr(o.path.size() >= 4 ? o.path.size() - 4 : 0)) == ".txt") {
        if (!o.placed) o.y = 500;
        RasterView view(LoadRasterAnim(o.path), o);
        code = Run(view, o);
    } else {
        // This reference outlives the view's loop, so the figure can be freed once drawing is
        // over.
        const AVObjRef obj = LoadAVObj(o.path);
        if (!obj) {
            std::fprintf(stderr, "%s is no figure folder\n", o.path.c_str());
            return 1;
        }
        FigureView view(obj, o);
        code = Run(view, o);
        obj->Free();
    }
    plat::Shutdown();
    return code;
}
