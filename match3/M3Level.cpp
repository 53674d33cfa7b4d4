/*
 * Builds a level from its group file and answers questions about its grid. CreateM3Level sets the
 * game before loading, because chip kinds are looked up through it and each cell receives a copy
 * of the pointer. Loading fills the data and the cells; Init then derives draw positions, border
 * codes and the route from them. Lookups by row and column go through GetTileByPosition, which
 * gives null off the grid, so neighbours of edge cells can be asked for without a check first.
 */
#include "match3/M3Level.h"

#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "App/formats/RCMFile.h"
#include "App/formats/TextHelpers.h"
#include "App/image/VirtualScreen.h"
#include "match3/M3Chip.h"
#include "match3/M3Data.h"
#include "match3/M3Game.h"
#include "match3/M3Log.h"

#include <cmath>

namespace {

// Larger grids than this are broken files; the screen holds far fewer cells.
constexpr int kMaxGridSide = 64;

// Keeps a side within 0 to kMaxGridSide: -3 gives 0 and so an empty grid, 70 gives 64 and a
// printed line.
int GridSide(int n, const char* what) {
    if (n < 0) return 0;
    if (n > kMaxGridSide) {
        M3PrintLine(std::string("M3: level ") + what + " " + IntToStr(n) + " cut to " +
                    IntToStr(kMaxGridSide));
        return kMaxGridSide;
    }
    return n;
}

} // namespace

void TM3Level::Load(std::string_view path) {
    LoadFrom(*LoadRCMFile(path), path);
}

void TM3Level::LoadFrom(const TRCMFile& file, std::string_view path) {
    // The order matters: the cells need rows and cols from the data, creators are marked on cells
    // already made, and coins are counted from the layers those cells read.
    _loadData(file);
    _loadTiles(file);
    _loadCreators(file);
    CountTotalCoins();
    if (static_cast<int>(availableChips.size()) < M3_LEVEL_MIN_CHIPS) {
        M3PrintLine("M3: level " + std::string(path) + " has " + IntToStr(availableChips.size()) +
                    " chip kinds, fewer than " + IntToStr(M3_LEVEL_MIN_CHIPS));
        // Empty entries give no chip, but every place the screen reads exists.
        availableChips.resize(M3_LEVEL_MIN_CHIPS, nullptr);
    }
}

void TM3Level::_loadData(const TRCMFile& file) {
    const std::string ids = file.getString("level::data::availableChips", 0);
    for (const std::string& id : SplitByCharToArray(ids, U' ')) {
        const int n = StrToInt(id);
        // An id of 0, or a level without a game, gives a null entry. It still counts towards the
        // minimum checked in LoadFrom, and readers of the list must test for it.
        availableChips.push_back(myM3Game && n != 0 ? myM3Game->GetChipDataById(n) : nullptr);
    }
    rows = GridSide(M3Int(file, "level::data::size", 0), "rows");
    cols = GridSide(M3Int(file, "level::data::size", 1), "columns");
    mx = file.getFloat("level::data::position", 0, 0);
    my = file.getFloat("level::data::position", 1, 0);
    MaxSeconds = M3Int(file, "level::data::time", 0);
    // A time of 0 is taken as not given, so a file cannot ask for a limit of zero.
    if (MaxSeconds == 0) MaxSeconds = M3_LEVEL_DEFAULT_SECONDS;
    Score = M3Int(file, "level::data::score", 0);
}

void TM3Level::InitTileArray() {
    tile.clear();
    tile.reserve(static_cast<std::size_t>(rows * cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            auto cell = std::make_unique<TM3Tile>();
            cell->r = r;
            cell->c = c;
            cell->myM3Level = this;
            cell->myM3Game = myM3Game;
            tile.push_back(std::move(cell));
        }
}

void TM3Level::_loadTiles(const TRCMFile& file) {
    InitTileArray();
    for (int r = 0; r < rows; ++r) {
        const std::string key = "level::tile::row" + IntToStr(r);
        for (int c = 0; c < cols; ++c) {
            const std::string text = file.getString(key, c);
            // Empty text leaves the cell as InitTileArray made it. The lookup cannot give null
            // here, since r and c stay inside the grid just built.
            if (!text.empty()) GetTileByPosition(r, c)->SetDataFromString(text);
        }
    }
}

void TM3Level::_loadCreators(const TRCMFile& file) {
    const int count = M3ListCount(file, "level::creators::i");
    // Creators are numbered from 1 in the file. One that lies off the grid is reported and
    // skipped, and the rest are still read.
    for (int n = 1; n <= count; ++n) {
        const std::string key = "level::creators::c" + IntToStr(n);
        const int r = M3Int(file, key, 0);
        const int c = M3Int(file, key, 1);
        if (TM3Tile* const cell = GetTileByPosition(r, c)) {
            cell->isCreator = 1;
        } else {
            M3PrintLine("M3: creator " + IntToStr(n) + " at " + IntToStr(r) + "," + IntToStr(c) +
                        " is off the grid");
        }
    }
}

void TM3Level::Init(int) {
    // InitPositions multiplies by the cell size that InitData copies from the game, so this call
    // comes first.
    InitData();
    InitPositions();
    InitFrame();
    InitTrace();
}

void TM3Level::Free() {
    myM3Game = nullptr;
    availableChips.clear();
    // Cells are released while they all still exist, then destroyed. rows and cols keep their
    // values, but GetTileByPosition then gives null because its index falls outside the empty
    // list.
    for (const auto& cell : tile)
        cell->Free();
    tile.clear();
}

void TM3Level::InitData() {
    if (!myM3Game) return;
    tileW = myM3Game->tileW;
    tileH = myM3Game->tileH;
}

void TM3Level::InitPositions() {
    for (const auto& cell : tile) {
        // Positions are relative to the level, without mx and my, so moving the level needs no
        // recalculation. With a width of 72, column 3 lies at 216.
        cell->drawX = tileW * static_cast<float>(cell->c);
        cell->drawY = tileH * static_cast<float>(cell->r);
        cell->tileW = tileW;
        cell->tileH = tileH;
        cell->tileWHalf = tileW * 0.5f;
        cell->tileHHalf = tileH * 0.5f;
    }
}

// Tests the eight neighbours of each floor cell and stores the border codes that apply. Every code
// needs at least one neighbour to be absent, so a cell surrounded by floor gets none.
void TM3Level::InitFrame() {
    for (const auto& cell : tile) {
        const int r = cell->r;
        const int c = cell->c;
        if (!isTileHere(r, c)) continue;
        const bool U = isTileHere(r - 1, c), D = isTileHere(r + 1, c);
        const bool L = isTileHere(r, c - 1), R = isTileHere(r, c + 1);
        const bool UL = isTileHere(r - 1, c - 1), UR = isTileHere(r - 1, c + 1);
        const bool DL = isTileHere(r + 1, c - 1), DR = isTileHere(r + 1, c + 1);
        // The place in this table is the code that gets stored, so entries must not be reordered.
        const bool codes[24] = {
            !UL && !U && L,  !UR && !R && U,  !DL && !D && L, !UL && !L && U,  !U && !UR && R,
            !R && !DR && D,  !DR && !D && R,  !L && !DL && D, UL && !U,        !U && !R && !UR,
            !D && !L,        !L && UL,        !U && UR,       !R && !DR && !D, !D && !DR && !R,
            !L && DL,        !UL && !U && !L, !R && UR,       !D && L,         !UL && !L && !U,
            !U && !R && !UR, !R && DR,        !D && DR,       !L && !D && !DL,
        };
        // Cleared first so that a second Init does not add the codes twice.
        cell->Frame.clear();
        for (int code = 0; code < 24; ++code)
            if (codes[code]) cell->Frame.push_back(code);
    }
}

// Walks from the start cell and numbers the route: 1 for the start, then 2, 3 and so on, with
// nextTile linking each cell to the following one. Without both a start and an end nothing is
// numbered.
void TM3Level::InitTrace() {
    TM3Tile* const start = GetRouteStartTile();
    TM3Tile* const end = GetRouteEndTile();
    if (!start || !end) return;
    start->traceN = 1;
    int n = 2;
    TM3Tile* current = start;
    static const int steps[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}}; // up, left, down, right
    for (;;) {
        TM3Tile* next = nullptr;
        for (const auto& step : steps) {
            TM3Tile* const t = GetTileByPosition(current->r + step[0], current->c + step[1]);
            // A cell already numbered is passed over, so the walk cannot turn back and must end.
            // Where several neighbours qualify, the first in the order of steps wins.
            if (t && t->traceN == 0 && t->trace != 0) {
                next = t;
                break;
            }
        }
        // At a dead end the walk stops without trying another branch; the cells passed keep their
        // numbers and links.
        if (!next) return;
        next->traceN = n;
        current->nextTile = next;
        if (next == end) return;
        ++n;
        current = next;
    }
}

void TM3Level::CountTotalCoins() {
    TotalCoins = 0;
    // Layer 0 carries one coin less than its id: id 1 adds nothing, id 3 adds two.
    for (const auto& cell : tile)
        if (cell->td[0]) TotalCoins += cell->td[0]->id - 1;
}

int TM3Level::isTileHere(int row, int col) const {
    const TM3Tile* const cell = GetTileByPosition(row, col);
    return cell && cell->HasFloor();
}

TM3Tile* TM3Level::GetTileByPosition(int row, int col) const {
    if (row < 0 || col < 0 || row >= rows || col >= cols) return nullptr;
    // Depends on the row-major order of InitTileArray: with 8 columns, row 2 column 3 is entry 19.
    const std::size_t at = static_cast<std::size_t>(row * cols + col);
    return at < tile.size() ? tile[at].get() : nullptr;
}

std::array<int, 9> TM3Level::GetAroundArray(int row, int col) const {
    std::array<int, 9> around{};
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            around[static_cast<std::size_t>((dr + 1) * 3 + dc + 1)] = isTileHere(row + dr, col + dc);
    return around;
}

int TM3Level::GetLevelWidth() const {
    return static_cast<int>(static_cast<float>(cols) * tileW);
}

int TM3Level::GetLevelHeight() const {
    return static_cast<int>(static_cast<float>(rows) * tileH);
}

TM3Tile* TM3Level::GetRouteStartTile() const {
    for (const auto& cell : tile)
        if (cell->trace == 2) return cell.get();
    return nullptr;
}

TM3Tile* TM3Level::GetRouteEndTile() const {
    for (const auto& cell : tile)
        if (cell->trace == 3) return cell.get();
    return nullptr;
}

std::string TM3Level::GetAvailablesString() const {
    std::string out;
    for (const TM3ChipData* cd : availableChips)
        if (cd) out += IntToStr(cd->id) + " ";
    return Trim(out);
}

void TM3Level::CenterLevelCenterAt(float x, float y) {
    // Half a cell is added back so that the cell positions spread evenly round x. With 8 columns
    // of 72 and x = 512, mx is 512 - 288 + 36 = 260; the columns then run from 260 to 764, whose
    // middle is 512.
    mx = x - static_cast<float>(GetLevelWidth()) * 0.5f + std::trunc(tileW * 0.5f);
    my = y - static_cast<float>(GetLevelHeight()) * 0.5f + std::trunc(tileH * 0.5f);
}

void TM3Level::CenterAtPosition(float x, float y) {
    mx = static_cast<float>(OpenedGraphics.GetScreenWidth() / 2) - x;
    my = static_cast<float>(OpenedGraphics.GetScreenHeight() / 2) - y;
}

void TM3Level::CenterMove(float dx, float dy) {
    mx += dx;
    my += dy;
}

std::unique_ptr<TM3Level> CreateM3Level(std::string_view path, TM3Game* game, int flag) {
    auto level = std::make_unique<TM3Level>();
    // The level and its cells keep this plain pointer and do not own the game, so the game has to
    // outlive their use of it.
    level->myM3Game = game;
    level->Load(path);
    level->Init(flag);
    return level;
}

std::string M3LevelPath(int stage, int level) {
    return GetBaseDir() + "data/levels/stage-" + IntToStr(stage) + "/Level-" + IntToStr(level) + ".txt";
}
