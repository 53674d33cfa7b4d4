#pragma once
// Randomizers over plain grids: chip kinds with no line of three, for the board reshuffle, and a
// random board shape with creators. Also the chip type reserved for board power-ups.
#include "match3/M3Chip.h"

#include <string>
#include <string_view>
#include <vector>

using TM3IntGrid = std::vector<std::vector<int>>; // [row][col]

class M3ChipRandomizer {
public:
    // A rows x cols grid of ids from the blank-separated text, no three equal ids in a line
    // unless no id fits within the time budget of a cell.
    static TM3IntGrid RandomizeArray(int rows, int cols, std::string_view ids);
    static void PutRandomChip(int r, int c);
    static int GetRandomChip();
    static int ChipNoMatch(int id, int r, int c);
    static int MatchVertical(int id, int r, int c);
    static int MatchHorizontal(int id, int r, int c);
    static int TileMatch(int id, int r, int c);

private:
    static TM3IntGrid grid_;
    static int rows_;
    static int cols_;
    static std::vector<std::string> ids_;
};

TM3IntGrid RandomizeChipsArray(int rows, int cols, std::string_view ids);

class TRandTile {
public:
    int id = 0; // 1: a board cell
    int creator = 0;
    std::string toString() const { return id ? "#" : "_"; }
};

using TRandGrid = std::vector<std::vector<TRandTile>>; // [row][col]

class M3Randomizer {
public:
    static TRandGrid CreateM3Random_Level(int rows, int cols);
    static TRandGrid CreateM3Random_EmptyArray(int rows, int cols);
    static void AddMove(TRandGrid& grid, int& r, int& c);
    static void AddMoveDir(TRandGrid& grid, int& r, int& c, int dr, int dc);
    static void CreateM3Random_Creators(TRandGrid& grid);
    static void CreateM3Random_Verticals(TRandGrid& grid);
    static bool TileIsEmpty(const TRandGrid& grid, int r, int c);

    static int minHeight;
    static int maxHeight;
    static int rowsCount;
    static int colsCount;
    static int actR;
    static int actC;
};

TRandGrid CreateRandomLevel(int rows, int cols);

// Reserved for board power-up chips; those are ordinary chips with a kind id above 100.
class TPowerUpChip : public TM3Chip {};
