/*
 * Keeps a small but complete engine description as text and loads it into a real TM3Game when an
 * Engine is constructed, in the order settings, tiles, chips, obstacles. The folder, the game and
 * the loaders' output stay together in that object. Tests compare against these ids, counts and
 * numbers literally, so a change here has to be carried into them.
 */
#pragma once
// Small engine files written to a temporary folder, and the engine loaded from them.
#include "match3/M3Game.h"
#include "tests/support/TestSupport.h"

#include <memory>
#include <string>

namespace m3test {

// size and MinMove carry two values each, x before y.
inline const char* const kSettings = "settings {\n"
                                     "\tsize = 56, 56\n"
                                     "\tChipShadowAlpha = 0.35\n"
                                     "\tChipShadowAdx = 3\n"
                                     "\tChipShadowAdy = 4\n"
                                     "\tisSideFallAvailable = 1\n"
                                     "\tisSlowFallAvailable = 0\n"
                                     "\tspeedChip = 7\n"
                                     "\tspeedFallChip = 7.5\n"
                                     "\tspeedFallAcc = 0.4\n"
                                     "\tspeedLandAcc = 0.5\n"
                                     "\tmatchType = 2\n"
                                     "\tMinMove = 10, 12\n"
                                     "}\n";

// The younger links run from tile 3 to 2 to 1, where 0 stands for none; tile 4 is outside the
// chain. The count i has to cover all groups, since groups beyond it are not read.
inline const char* const kTiles =
    "tiles {\n\ti = 4\n"
    "\ttile1 {\n\t\tid = 1\n\t\tgfx = \"[BDIR]gfx/f1.png\"\n\t\tYoungerTile = 0\n"
    "\t\tOlderTile = 2\n\t\thandle = 0, 0\n\t}\n"
    "\ttile2 {\n\t\tid = 2\n\t\tgfx = \"[BDIR]gfx/f2.png\"\n\t\tYoungerTile = 1\n\t}\n"
    "\ttile3 {\n\t\tid = 3\n\t\tgfx = \"[BDIR]gfx/f3.png\"\n\t\tYoungerTile = 2\n\t}\n"
    "\ttile4 {\n\t\tid = 4\n\t\tgfx = \"[BDIR]gfx/ice.png\"\n\t}\n"
    "}\n";

// Kinds 1-5 and 101-103 static, kind 6 animated over three frames.
inline std::string ChipsText() {
    // Nine groups: five static kinds, one animated and three with ids above 100.
    std::string text = "chips {\n\ti = 9\n";
    for (int n = 1; n <= 5; ++n)
        text += "\tchip" + std::to_string(n) + " {\n\t\tid = " + std::to_string(n) +
                "\n\t\tgfx = \"[BDIR]gfx/c" + std::to_string(n) + ".png\"\n\t}\n";
    // Frame numbers count from 1 in the file, and frame and framesTime each list as many values as
    // frames states, here 4.
    text += "\tchip6 {\n\t\tid = 6\n\t\tanims {\n\t\t\ti = 1\n\t\t\tstandardAnim = 1\n"
            "\t\t\tanim1 {\n\t\t\t\tid = 1\n\t\t\t\tframes = 4\n\t\t\t\tframe = 1, 2, 3, 2\n"
            "\t\t\t\tframesTime = 120, 120, 120, 120\n\t\t\t}\n"
            "\t\t\tallFrames {\n\t\t\t\ti = 3\n\t\t\t\thaveGFXShadows = 0\n"
            "\t\t\t\tFrame1 = \"[BDIR]gfx/c6a.png\"\n\t\t\t\tFrame2 = \"[BDIR]gfx/c6b.png\"\n"
            "\t\t\t\tFrame3 = \"[BDIR]gfx/c6c.png\"\n\t\t\t}\n\t\t}\n\t}\n";
    // Groups are numbered on as chip7 to chip9 while the ids are 101 to 103, so position and id
    // differ on purpose for these kinds.
    const char* const power[] = {"101", "102", "103"};
    for (int n = 0; n < 3; ++n)
        text += "\tchip" + std::to_string(7 + n) + " {\n\t\tid = " + power[n] + "\n\t\tgfx = \"[BDIR]gfx/p" +
                power[n] + ".png\"\n\t}\n";
    return text + "}\n";
}

// Obstacle 1 writes its zero links out and the others leave them away. Types 1 and 2 both occur,
// and only obstacle 3 has isNonMatch set.
inline const char* const kObstacles =
    "obstacles {\n\ti = 3\n"
    "\tobst1 {\n\t\tid = 1\n\t\tgfx = \"[BDIR]gfx/chain.png\"\n"
    "\t\tLowerObstacle = 0\n\t\tHigherObstacle = 0\n\t\ttype = 1\n"
    "\t\tisNonMatch = 0\n\t}\n"
    "\tobst2 {\n\t\tid = 2\n\t\tgfx = \"[BDIR]gfx/chain2.png\"\n\t\ttype = 1\n\t}\n"
    "\tobst3 {\n\t\tid = 3\n\t\tgfx = \"[BDIR]gfx/chest.png\"\n\t\ttype = 2\n"
    "\t\tisNonMatch = 1\n\t}\n"
    "}\n";

// The engine of the files above.
struct Engine {
    // Declared before the game, so the folder with the files outlives it.
    qvtest::TempDir dir;
    std::unique_ptr<TM3Game> game = std::make_unique<TM3Game>();
    std::string printed;

    Engine() {
        // One capture spans all four loads, so printed holds their joint output in loading order.
        qvtest::CaptureStdout out;
        game->LoadM3Settings(dir.write("settings.txt", kSettings));
        game->LoadM3Tiles(dir.write("tiles.txt", kTiles), 0, 1);
        game->LoadM3Chips(dir.write("chips.txt", ChipsText()), 0, 1);
        game->LoadM3Obstacles(dir.write("obstacles.txt", kObstacles), 0, 1);
        printed = out.finish();
    }
};

} // namespace m3test
