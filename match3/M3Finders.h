#pragma once
// Which cells match at a cell: straight lines through it (swap mode) or a connected group of
// one kind (group mode).
#include <vector>

class TM3Chip;
class TM3Game;
class TM3Tile;

class SwapMatchFinder {
public:
    // The centre first, then the vertical and the horizontal run; empty for no line of 3.
    static std::vector<TM3Tile*> FindMatches(TM3Game* game, TM3Tile* cell);
};

class GroupMatchFinder {
public:
    // The centre's chip first; empty when fewer than 3 connected idle chips of its kind.
    static std::vector<TM3Chip*> FindMatches(TM3Game* game, TM3Tile* cell);
};
