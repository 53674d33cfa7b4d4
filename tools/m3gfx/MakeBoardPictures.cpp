// Makes the board's pictures: gems, cells, covers, obstacles, the border, the hint arrow, the
// chip light, the coin, the shield bomb, the debris and the bolt segments. The same program always
// writes the same bytes.
//   qv_make_board_pictures <game folder>
#include "tools/m3gfx/Pictures.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv_make_board_pictures <game folder>\n");
        return 2;
    }
    const std::string gfx = std::string(argv[1]) + "/gfx";
    const std::string match3 = gfx + "/Match3";
    const std::string effects = gfx + "/Effects";
    const std::string mainGame = gfx + "/gui/mainGame";
    const bool ok =
        m3gfx::MakeChips(match3 + "/Chips") && m3gfx::MakeTiles(match3 + "/Tiles") &&
        m3gfx::MakeObstacles(match3 + "/Obstacles") && m3gfx::MakeBorder(match3 + "/BoardBorder.png") &&
        m3gfx::MakeShardTiles(effects + "/Board") && m3gfx::MakeDebris(effects + "/Board") &&
        m3gfx::MakeCoin(effects + "/cash.png") && m3gfx::MakeShieldPower(effects + "/shieldpower.png") &&
        m3gfx::MakeChipLight(mainGame + "/ChipLight.png") &&
        m3gfx::MakeHintArrow(mainGame + "/HintArrow.png") &&
        m3gfx::MakeLightningLines(effects + "/Lightning");
    if (!ok) {
        std::fprintf(stderr, "qv_make_board_pictures: cannot write under %s\n", gfx.c_str());
        return 1;
    }
    return 0;
}
