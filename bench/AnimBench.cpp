// The animation kit: loading 15 figures and 24 raster animations, drawing the largest figure one
// frame per renderer, and setting an animation position on it. Each runs on fixtures of the same
// shape, written once with the kit's own saver, and on the shipped figures when Game/ (or the
// folder QV_BENCH_GAME_DIR names) holds them.
#include "App/anim/RasterAnim.h"
#include "App/anim/VectorObj.h"
#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "App/image/Img.h"
#include "bench/BenchSupport.h"
#include "platform/Draw.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A soft disc of one colour, w x h.
plat::Pixmap Disc(int w, int h, std::uint32_t rgb) {
    // Alpha falls with the fourth power of the distance from the centre, as d is already squared:
    // 255 in the middle, 239 at half the radius (d = 0.25, 255 * 0.9375) and 0 from the edge
    // outward.
    plat::Pixmap p{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dx = (x - w * 0.5f) / (w * 0.5f), dy = (y - h * 0.5f) / (h * 0.5f);
            const float d = dx * dx + dy * dy;
            const std::uint32_t a = d < 1 ? static_cast<std::uint32_t>(255 * (1 - d * d)) : 0;
            p.argb[static_cast<std::size_t>(y) * w + x] = (a << 24) | rgb;
        }
    }
    return p;
}

// A figure of `limbs` chains of `joints` nodes under a body, each node with three poses and an
// image of its own, and animation 0 swinging every joint.
AVObjRef MakeFigure(int limbs, int joints, int imageSize) {
    const AVObjRef obj = NewAVObj();
    obj->name = "root";
    obj->States[0]->Name = "rest";
    // Two copies make three states, one for each of the three poses a node gets below; the
    // animation steps refer to States[0] to States[2].
    obj->CopyLastState();
    obj->CopyLastState();
    int image = 0;
    // Returns the index of the image just added, which the nodes use to look it up in gfx, so
    // images have to be added through this counter alone.
    const auto addImage = [&](int w, int h) {
        auto img = std::make_shared<TAVOImage>();
        img->_EdPixMap = Disc(w, h, 0x304050u + 0x1F0B05u * static_cast<std::uint32_t>(image));
        img->keptPixels = true;
        img->_edName = "part" + std::to_string(image) + ".png";
        img->Width = w;
        img->Height = h;
        obj->AddImage(img);
        return image++;
    };
    // The image must be in the figure before this runs, since the poses read its size from gfx[n].
    // The calls below ensure that by adding the image as an argument.
    const auto node = [&](const std::string& name, float dist, float angle, int n, float swing) {
        auto v = std::make_shared<TAppVector>();
        v->name = name;
        for (int k = 0; k < 3; ++k) {
            // Pose 1 has the plain angle and the others lie one swing to either side: angle 10
            // with swing 12 gives -2, 10 and 22.
            VectorStateRef pose = NewVectorState(dist, angle + swing * (k - 1), 1, 1, 0, 1, n);
            pose->hx = static_cast<float>(obj->gfx[n]->Width / 2);
            pose->hy = static_cast<float>(obj->gfx[n]->Height / 2);
            v->States.push_back(pose);
        }
        v->SetCurrStateInd(0);
        return v;
    };
    const VectorRef body = node("body", 0, 0, addImage(imageSize * 2, imageSize * 2), 4);
    obj->AddVector(body);
    for (int l = 0; l < limbs; ++l) {
        // A plain pointer that walks down the chain. v goes out of scope on each turn, so this
        // relies on the parent keeping the node that AddVector gave it.
        TAppVector* parent = body.get();
        for (int j = 0; j < joints; ++j) {
            // The first joint of each limb is spread evenly around the body, 45 degrees apart for
            // 8 limbs, at a distance of imageSize. Later joints use a fixed 10 degrees and 0.8 of
            // that distance.
            const VectorRef v =
                node("limb" + std::to_string(l) + "_" + std::to_string(j), j ? imageSize * 0.8f : imageSize,
                     j ? 10.0f : 360.0f * l / limbs, addImage(imageSize, imageSize / 2), 12);
            parent->AddVector(v);
            parent = v.get();
        }
    }
    const VectorAnimRef swing = NewVectorAnim("swing");
    // The order takes the joints from one extreme pose to the other and then to the middle one.
    for (const int k : {0, 2, 1})
        swing->AddStep(NewAnimStep(obj->States[k], k, k == 1 ? 0.5f : 0));
    obj->AddAnim(swing);
    return obj;
}

// Writes all input files into a temporary folder when constructed and deletes the folder when
// destroyed.
struct Fixtures {
    Fixtures() {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/qv_animbench_XXXXXX";
        dir = ::mkdtemp(name);
        // The largest boss first: 8 limbs of 6 joints, 50 nodes; then smaller figures.
        for (int f = 0; f < 15; ++f) {
            // The largest figure must stay at index 0, because BusiestFigure takes figures[0]
            // without comparing. The others have 4, 5 or 6 limbs of 3 joints in turn.
            const AVObjRef obj = f == 0 ? MakeFigure(8, 6, 96) : MakeFigure(4 + f % 3, 3, 64);
            const std::string folder = dir + "/fig" + std::to_string(f);
            SaveAVObj(*obj, folder);
            figures.push_back(folder + "/Vectors.avo");
        }
        // 24 animations of 16 frames, 64 x 96, with the four sequences of an enemy.
        for (int a = 0; a < 24; ++a) {
            const std::string base = dir + "/anim" + std::to_string(a);
            fs::create_directories(base);
            // The text is put together by hand here, unlike the figures, which go through
            // SaveAVObj. Ids start at 1.
            std::string text = "id = " + std::to_string(a + 1) + "\nName = \"A" + std::to_string(a) +
                               "\"\nSpecialData = 0\nFrames{\n\tHandle = 32, 96\n";
            for (int f = 0; f < 16; ++f) {
                const std::string frame = base + "/f" + std::to_string(f) + ".png";
                // Every frame gets its own colour. Even frame 15 adds just 45, 75 and 105 to the
                // three channels, so none carries into the next.
                plat::SavePixmapPng(frame,
                                    Disc(64, 96, 0x806040u + 0x030507u * static_cast<std::uint32_t>(f)));
                text += "\tFrame = \"" + frame + "\"\n";
            }
            text += "}\nAnims{\n";
            for (int s = 1; s <= 4; ++s)
                text += "\tAnim{\n\t\tid = " + std::to_string(s) +
                        "\n\t\tData = \"1 2 3 4 5 6 7 8|120 9 10\"\n"
                        "\t\tAnimTime = 80\n\t}\n";
            // The brace added here closes the Anims block opened before the loop.
            plat::WriteText(base + "/Anim_A.txt", text + "}\n");
            rasters.push_back(base + "/Anim_A.txt");
        }
    }
    ~Fixtures() {
        // With an error code remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string dir;
    std::vector<std::string> figures, rasters;
};

// Built on first use and kept until the program ends, so all fixture benchmarks share one set and
// a run of the shipped ones alone writes none. The callers ask for it before their timed loops.
const Fixtures& TheFixtures() {
    static const Fixtures fixtures;
    return fixtures;
}

// The game folder beside the binaries, or the one QV_BENCH_GAME_DIR names.
std::string GameDir() {
    const char* const other = std::getenv("QV_BENCH_GAME_DIR");
    // A variable that is set but empty counts as not set.
    return other && *other ? other : QV_GAME_DIR;
}

// Every figure folder and raster animation file the game folder ships.
void ShippedFiles(std::vector<std::string>& figures, std::vector<std::string>& rasters) {
    const fs::path game(GameDir());
    std::error_code ec;
    // Without the folder both lists stay as they are, and the callers skip the benchmark when they
    // find nothing.
    if (!fs::is_directory(game, ec)) return;
    for (const auto& entry : fs::recursive_directory_iterator(game, ec)) {
        const std::string file = entry.path().filename().string();
        // Figure names match in any letter case, while the raster prefix and extension must match
        // exactly: Anim_A.txt is taken, anim_a.txt is not.
        if (LowerCase(file) == "vectors.avo") figures.push_back(entry.path().string());
        if (file.rfind("Anim_", 0) == 0 && entry.path().extension() == ".txt")
            rasters.push_back(entry.path().string());
    }
}

// Times one load of all the given files per iteration. The window is opened and standard output
// silenced once, ahead of the loop, so neither is part of the measured time.
void LoadAll(benchmark::State& state, const std::vector<std::string>& figures,
             const std::vector<std::string>& rasters) {
    const SoftwareWindow window;
    if (!window.ok) {
        state.SkipWithError("no software renderer");
        return;
    }
    const QuietStdout quiet;
    for (auto _ : state) {
        std::vector<AVObjRef> loaded;
        for (const std::string& f : figures)
            loaded.push_back(LoadAVObj(f));
        for (const std::string& r : rasters)
            LoadRasterAnim(r);
        benchmark::DoNotOptimize(loaded.data());
        // The figures are freed and the global lists emptied with the clock stopped, so that each
        // iteration starts without the animations and textures of the one before.
        state.PauseTiming();
        for (const AVObjRef& obj : loaded)
            obj->Free();
        RasterAnims.clear();
        LoadedTextures.clear();
        state.ResumeTiming();
    }
    state.counters["figures"] = static_cast<double>(figures.size());
    state.counters["animations"] = static_cast<double>(rasters.size());
}

void BM_AnimLoadFixtures(benchmark::State& state) {
    LoadAll(state, TheFixtures().figures, TheFixtures().rasters);
}

void BM_AnimLoadShipped(benchmark::State& state) {
    std::vector<std::string> figures, rasters;
    ShippedFiles(figures, rasters);
    if (figures.empty() && rasters.empty()) {
        state.SkipWithError("Game/ ships no figures yet");
        return;
    }
    // BDIR is global, so the old value is put back after the run; otherwise the benchmarks that
    // follow would work with the game folder.
    const std::string savedBase = BDIR;
    BDIR = GameDir() + "/";
    LoadAll(state, figures, rasters);
    BDIR = savedBase;
}

// The shipped figure with the most nodes, or the largest fixture when none ships.
std::string BusiestFigure(bool shipped) {
    if (!shipped) return TheFixtures().figures[0];
    std::vector<std::string> figures, rasters;
    ShippedFiles(figures, rasters);
    const QuietStdout quiet;
    // Open just for the search; it closes on return, before the caller opens the window it
    // measures with.
    const SoftwareWindow window;
    std::string best;
    std::size_t most = 0;
    for (const std::string& f : figures) {
        const AVObjRef obj = LoadAVObj(f);
        // Strictly more, so the first of equally large figures wins and one without nodes is never
        // chosen.
        if (obj && obj->AllVectors.size() > most) {
            most = obj->AllVectors.size();
            best = f;
        }
        if (obj) obj->Free();
    }
    // Still empty when no shipped figure was chosen, which the callers test before loading.
    return best;
}

// The largest figure, at the monsters' scale, animation 0 running; one draw per iteration.
void DrawBoss(benchmark::State& state, const char* renderer, bool shipped) {
    // Runs before the window below is made, because the search for a shipped figure opens one of
    // its own.
    const std::string path = BusiestFigure(shipped);
    if (path.empty()) {
        state.SkipWithError("Game/ ships no figures yet");
        return;
    }
    const RendererWindow window(state, renderer);
    if (!window.ok) return;
    const AVObjRef obj = LoadAVObj(path);
    float phase = 0;
    int drawn = 0;
    for (auto _ : state) {
        // The position follows half a sine wave, from 0 up to 1 and back, over about 400
        // iterations, so successive draws use different poses.
        obj->SetCurrAnimInd(0, std::sin(3.14159265f * phase));
        plat::CurrentPen().scale = {0.7f, 0.7f};
        DrawAVObjAt(*obj, 512, 600);
        // The pen is shared, so its scale goes back to 1 after each draw.
        plat::CurrentPen().scale = {1, 1};
        phase = phase > 1 ? 0 : phase + 0.0025f;
        // The frame is shown now and then, outside the timing, so the queue does not grow.
        if (++drawn % 64 == 0) {
            state.PauseTiming();
            plat::Present();
            plat::Clear(20, 30, 40);
            state.ResumeTiming();
        }
    }
    state.counters["nodes"] = static_cast<double>(obj->AllVectors.size());
    // Freed while the window is still open, since the window is destroyed at the end of the
    // function.
    obj->Free();
}

void BM_AnimDrawBossSoftware(benchmark::State& state) {
    DrawBoss(state, "software", false);
}
void BM_AnimDrawBossOpenGL(benchmark::State& state) {
    DrawBoss(state, "opengl", false);
}
void BM_AnimDrawShippedBossSoftware(benchmark::State& state) {
    DrawBoss(state, "software", true);
}
void BM_AnimDrawShippedBossOpenGL(benchmark::State& state) {
    DrawBoss(state, "opengl", true);
}

// Animation 0 set at a new position and the tree computed, as every user does each frame.
void SetPosition(benchmark::State& state, bool shipped) {
    const std::string path = BusiestFigure(shipped);
    if (path.empty()) {
        state.SkipWithError("Game/ ships no figures yet");
        return;
    }
    // Nothing is drawn in this benchmark, but the figure is still loaded with a renderer open, as
    // in the other ones.
    const SoftwareWindow window;
    if (!window.ok) {
        state.SkipWithError("no software renderer");
        return;
    }
    const AVObjRef obj = LoadAVObj(path);
    float phase = 0;
    for (auto _ : state) {
        obj->SetCurrAnimInd(0, std::sin(3.14159265f * phase));
        obj->OnlyCount();
        phase = phase > 1 ? 0 : phase + 0.0025f;
        // Reading a result of the last node keeps the compiler from dropping the work. It needs at
        // least one node, which the choice in BusiestFigure guarantees for shipped figures and the
        // body node for fixtures.
        benchmark::DoNotOptimize(obj->AllVectors.back()->DrawX);
    }
    state.counters["nodes"] = static_cast<double>(obj->AllVectors.size());
    obj->Free();
}

void BM_AnimSetPosition(benchmark::State& state) {
    SetPosition(state, false);
}
void BM_AnimSetPositionShipped(benchmark::State& state) {
    SetPosition(state, true);
}

// Loading is reported in milliseconds, while a single draw or position change is reported in
// microseconds.
BENCHMARK(BM_AnimLoadFixtures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimLoadShipped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimDrawBossSoftware)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimDrawBossOpenGL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimSetPosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimDrawShippedBossSoftware)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimDrawShippedBossOpenGL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnimSetPositionShipped)->Unit(benchmark::kMicrosecond);

} // namespace
