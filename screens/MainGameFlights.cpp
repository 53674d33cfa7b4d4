// The board's build-up at a level's start and its tear-down at the end: one flying cell per
// board cell, holes included, in the order and timing of each animation.
#include "screens/MainGame.h"

#include "match3/M3FlyObjects.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "platform/Random.h"

#include <vector>

namespace {

struct Cell {
    TM3Tile* t;
    int x, y; // drawing position, truncated
};

Cell At(const TM3Level& level, int r, int c) {
    TM3Tile* const t = level.GetTileByPosition(r, c);
    return {t, static_cast<int>(t->ActDrawX), static_cast<int>(t->actDrawY)};
}

// Columns from the left, each from the top row down (or up).
std::vector<Cell> ByColumns(const TM3Level& level, bool bottomUp) {
    std::vector<Cell> cells;
    for (int c = 0; c < level.cols; ++c)
        for (int i = 0; i < level.rows; ++i)
            cells.push_back(At(level, bottomUp ? level.rows - 1 - i : i, c));
    return cells;
}

// Rows from the first down (or from the last up), each from the left.
std::vector<Cell> ByRows(const TM3Level& level, bool bottomUp) {
    std::vector<Cell> cells;
    for (int i = 0; i < level.rows; ++i)
        for (int c = 0; c < level.cols; ++c)
            cells.push_back(At(level, bottomUp ? level.rows - 1 - i : i, c));
    return cells;
}

// The control points at 0.33 and 0.66 of the straight way.
int Third(int a, int b, float f) {
    return static_cast<int>(static_cast<float>(a) + static_cast<float>(b - a) * f);
}

// A build-up flight: fades and grows in, moving at an even pace.
void BuildUp(const Cell& cell, int x1, int y1, int mx1, int my1, int mx2, int my2, int delay, int flyTime) {
    const auto o = CreateM3FlyingTile(*cell.t, x1, y1, cell.x, cell.y, mx1, my1, mx2, my2, delay, flyTime, 0,
                                      1, 0, 0, 0, 1);
    o->isSin = 0;
}

void BuildUpStraight(const Cell& cell, int x1, int y1, int delay, int flyTime) {
    BuildUp(cell, x1, y1, Third(x1, cell.x, 0.33f), Third(y1, cell.y, 0.33f), Third(x1, cell.x, 0.66f),
            Third(y1, cell.y, 0.66f), delay, flyTime);
}

// A tear-down flight: fades and turns away, and stays listed once there, hiding its cell.
void TearDown(const Cell& cell, int x2, int y2, int mx1, int my1, int mx2, int my2, int delay) {
    const auto o = CreateM3FlyingTile(*cell.t, cell.x, cell.y, x2, y2, mx1, my1, mx2, my2, delay, 2000, 1, 0,
                                      0, -90, 1, 1);
    o->DontDestroy = 1;
}

} // namespace

void TMainGame::Begin_One() {
    int delay = 0;
    for (const Cell& cell : ByColumns(*Level, false)) {
        const int x1 = 1500, y1 = plat::RandomInt(0, 768);
        const float fx1 = plat::RandomReal(0.1f, 0.4f), fy1 = plat::RandomReal(0.1f, 0.4f);
        const float fx2 = plat::RandomReal(0.6f, 0.9f), fy2 = plat::RandomReal(0.6f, 0.9f);
        BuildUp(cell, x1, y1, Third(x1, cell.x, fx1), Third(y1, cell.y, fy1), Third(x1, cell.x, fx2),
                Third(y1, cell.y, fy2), delay, 1000);
        delay += 15;
    }
}

void TMainGame::Begin_Two() {
    int delay = 0;
    for (const Cell& cell : ByRows(*Level, true)) {
        BuildUpStraight(cell, cell.x, cell.y - 768, delay, 750);
        delay += 10;
    }
}

void TMainGame::Begin_Three() {
    for (int i = 0; i < Level->rows; ++i)
        for (int c = 0; c < Level->cols; ++c) {
            const Cell cell = At(*Level, Level->rows - 1 - i, c);
            BuildUpStraight(cell, cell.x, cell.y - 768, 250 * i + plat::RandomInt(0, 250), 750);
        }
}

void TMainGame::Begin_Four() {
    for (int i = 0; i < Level->rows; ++i)
        for (int c = 0; c < Level->cols; ++c) {
            const Cell cell = At(*Level, Level->rows - 1 - i, c);
            const int side = i % 2 == 0 ? 1366 : -1366;
            BuildUpStraight(cell, cell.x + side, cell.y, 75 * i, 1500);
        }
}

void TMainGame::Begin_Five() {
    for (int c = 0; c < Level->cols; ++c)
        for (int i = 0; i < Level->rows; ++i) {
            const Cell cell = At(*Level, Level->rows - 1 - i, c);
            const int side = c % 2 == 0 ? 768 : -768;
            BuildUpStraight(cell, cell.x, cell.y + side, 75 * c, 1500);
        }
}

void TMainGame::Win_One() {
    int delay = 1100;
    for (const Cell& cell : ByRows(*Level, false)) {
        TearDown(cell, cell.x - 1366, cell.y - 512, cell.x, cell.y - 512, cell.x - 1366, cell.y, delay);
        delay += 10;
    }
}

void TMainGame::Win_Two() {
    // One side for the whole board, so it leaves as one sheet.
    const int side = plat::RandomInt(0, 1) == 1 ? 1366 : -1366;
    int delay = 1100;
    for (const Cell& cell : ByRows(*Level, true)) {
        const int e = cell.x + side;
        TearDown(cell, e, cell.y + 512, cell.x, cell.y + 512, e, cell.y, delay);
        delay += 10;
    }
}

void TMainGame::Win_Three() {
    int delay = 1100;
    for (const Cell& cell : ByRows(*Level, true)) {
        const int d = plat::RandomInt(-128, 128);
        TearDown(cell, cell.x + d, cell.y + 768, cell.x, cell.y, cell.x, cell.y + 768, delay);
        delay += 10;
    }
}

void TMainGame::FallingTearDown() {
    int delay = 100;
    for (const Cell& cell : ByRows(*Level, true)) {
        const int d = plat::RandomInt(-128, 128);
        TearDown(cell, cell.x + d, cell.y + 768, cell.x + d, cell.y, cell.x + d, cell.y + 768, delay);
        delay += 1;
    }
}
