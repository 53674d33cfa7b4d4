// The engine-kind readers and the level reader over arbitrary group-file text.
#include "App/formats/RCMFile.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

TM3Game& Engine() {
    // Built on the first input and shared by the later ones, which saves loading the same kinds
    // for each run.
    static TM3Game game = [] {
        TM3Game g;
        TRCMFile tiles;
        // The ids skip 3, so an id is not the same as a place in the list, and tile 2 names tile 1
        // as its younger form.
        tiles.LoadText(
            "tiles {\n\ti = 3\n\ttile1 {\n\t\tid = 1\n\t}\n\ttile2 {\n\t\tid = 2\n\t\tYoungerTile = 1\n"
            "\t}\n\ttile3 {\n\t\tid = 4\n\t}\n}\n");
        g.LoadM3TilesFrom(tiles);
        TRCMFile chips;
        chips.LoadText(
            "chips {\n\ti = 2\n\tchip1 {\n\t\tid = 1\n\t\tgfx = \"a.png\"\n\t}\n\tchip2 {\n\t\tid = 2\n"
            "\t\tgfx = \"b.png\"\n\t}\n}\n");
        g.LoadM3ChipsFrom(chips);
        TRCMFile obstacles;
        // The first obstacle names id 3, the second one, as its lower obstacle.
        obstacles.LoadText(
            "obstacles {\n\ti = 2\n\tobst1 {\n\t\tid = 1\n\t\tLowerObstacle = 3\n\t}\n\tobst2 {\n"
            "\t\tid = 3\n\t\ttype = 2\n\t}\n}\n");
        g.LoadM3ObstaclesFrom(obstacles);
        g.SetTileSizes(56, 56);
        return g;
    }();
    return game;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    TRCMFile file;
    file.LoadText(std::string(reinterpret_cast<const char*>(data), size));

    // The input's own kinds go into a separate engine, so they do not disturb the fixed one the
    // level uses.
    TM3Game kinds;
    kinds.LoadM3SettingsFrom(file);
    kinds.LoadM3TilesFrom(file);
    kinds.LoadM3ChipsFrom(file);
    kinds.LoadM3ObstaclesFrom(file);
    for (const auto& cd : kinds.chipsList)
        for (const TM3AnimData& anim : cd->anims)
            for (const int frame : anim.frame)
                cd->GetGFX(frame);

    TM3Level level;
    // Set before loading, so that the level has the fixed kinds at hand while it reads the input.
    level.myM3Game = &Engine();
    level.LoadFrom(file, "fuzz");
    level.Init(0);
    level.GetAvailablesString();
    level.CenterLevelCenterAt(512, 410);
    return 0;
}
