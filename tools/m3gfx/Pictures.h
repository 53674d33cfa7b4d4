#pragma once
// The picture groups of the board; each writes its files under the folder given and says
// whether all were written.
#include "tools/m3gfx/Canvas.h"

#include <string>

namespace m3gfx {

// "chip<id>-<1..4>.png", "chip<id>-shadow-<1..4>.png" for ids 1-18, and the power-ups.
bool MakeChips(const std::string& folder);
// Gem `id` (1-18) as a small icon of size x size, with its shadow.
Picture ChipIcon(int id, int size);
// The floors of three ages, the ice and moss covers.
bool MakeTiles(const std::string& folder);
// The pictures the crashed floors of ages 2 and 3 break into.
bool MakeShardTiles(const std::string& folder);
// Chains, the double chain and the chest.
bool MakeObstacles(const std::string& folder);
// The chest's three pieces and the four chain links that fly off.
bool MakeDebris(const std::string& folder);
// The 24 frames of the board border, side by side.
bool MakeBorder(const std::string& path);
bool MakeChipLight(const std::string& path);
bool MakeHintArrow(const std::string& path);
bool MakeCoin(const std::string& path);
// The shield power-up's flying bomb.
bool MakeShieldPower(const std::string& path);
// "line0.png" the bolt segment's cap, "line1.png" and "line2.png" its 1 px wide body.
bool MakeLightningLines(const std::string& folder);

} // namespace m3gfx
