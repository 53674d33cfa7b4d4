#pragma once
// A swap in progress: two chips slide into each other's cells, the board is checked at both
// cells, and the chips are either matched or slid back.
#include "platform/Window.h"

#include <array>
#include <memory>
#include <vector>

class TM3Chip;
class TM3Game;
class TM3Level;
class TM3Tile;

enum : int { M3PAIR_START = 0, M3PAIR_CHECK = 1, M3PAIR_BACK = 2 };

class TM3Pair : public std::enable_shared_from_this<TM3Pair> {
public:
    void update();
    void draw();
    void _update_START();
    void _update_CHECK();
    void _update_BACK();
    void SwitchChips();
    void SwitchChipsBack();
    void SwitchDims();
    void MatchAtChips(const std::vector<TM3Tile*>& cells);
    void Reverse();
    // Leaves the engine's list and lets go of both chips.
    void destroy();

    TM3Game* myM3Game = nullptr;
    TM3Level* myM3Level = nullptr;
    int state = M3PAIR_START;
    int kolejnosc = 0; // 0 draws chip 0 first, 1 chip 1 first
    float per = 0.0f;
    float p = 0.0f;
    int bylo = 0;
    std::array<std::shared_ptr<TM3Chip>, 2> chips;
    std::array<TM3Tile*, 2> tile{};
    std::array<plat::Vec2, 2> dim{};
    std::array<plat::Vec2, 2> dDim{};
    std::array<plat::Vec2, 2> actDim{};
};

using TM3PairList = std::vector<std::shared_ptr<TM3Pair>>;

// A pair for cells a (first) and b, both holding chips; the caller appends it to the engine's list.
std::shared_ptr<TM3Pair> CreatePair(TM3Tile& a, TM3Tile& b);
