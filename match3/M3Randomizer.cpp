/*
 * Builds two kinds of random grid, both through static state that the next call overwrites. The
 * chip randomizer parses the ids, then fills the grid row by row, drawing again for a cell while
 * its id would complete a line of three. The shape randomizer starts with an empty grid, lets four
 * random walks stamp cells into it, and marks the creators last, since that test looks at the
 * finished shape.
 */
#include "match3/M3Randomizer.h"

#include "App/base/Convert.h"
#include "App/formats/TextHelpers.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <algorithm>

// Each cell searches for a fitting id this long at most.
constexpr int kCellBudgetMs = 1000;

TM3IntGrid M3ChipRandomizer::grid_;
int M3ChipRandomizer::rows_ = 0;
int M3ChipRandomizer::cols_ = 0;
std::vector<std::string> M3ChipRandomizer::ids_;

TM3IntGrid M3ChipRandomizer::RandomizeArray(int rows, int cols, std::string_view ids) {
    rows_ = std::max(0, rows);
    cols_ = std::max(0, cols);
    // Old values must go: a leftover id to the right or below would count as a neighbour in the
    // line tests.
    grid_.assign(static_cast<std::size_t>(rows_), std::vector<int>(static_cast<std::size_t>(cols_), 0));
    ids_.clear();
    for (const std::string& id : SplitByCharToArray(ids, U' '))
        if (!id.empty()) ids_.push_back(id);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            PutRandomChip(r, c);
    return grid_;
}

// When the budget runs out, the last id drawn is kept even if it makes a line. With the single id
// 3 on a 1 x 3 grid, the third cell keeps trying for about a second and then takes 3. With no ids
// the draw is 0, which matches nothing and is accepted at once.
void M3ChipRandomizer::PutRandomChip(int r, int c) {
    const int start = plat::Millis();
    int id = GetRandomChip();
    while (!ChipNoMatch(id, r, c) && plat::Millis() - start <= kCellBudgetMs)
        id = GetRandomChip();
    grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = id;
}

int M3ChipRandomizer::GetRandomChip() {
    if (ids_.empty()) return 0;
    const int n = plat::RandomInt(1, static_cast<int>(ids_.size()));
    return StrToInt(ids_[static_cast<std::size_t>(n - 1)]);
}

int M3ChipRandomizer::ChipNoMatch(int id, int r, int c) {
    return !MatchVertical(id, r, c) && !MatchHorizontal(id, r, c);
}

// The three pairs cover the cell as the middle, the top and the bottom of a line. While
// RandomizeArray fills downwards, only the pair above can match, as the cells below still hold 0.
int M3ChipRandomizer::MatchVertical(int id, int r, int c) {
    return (TileMatch(id, r - 1, c) && TileMatch(id, r + 1, c)) ||
           (TileMatch(id, r + 1, c) && TileMatch(id, r + 2, c)) ||
           (TileMatch(id, r - 1, c) && TileMatch(id, r - 2, c));
}

int M3ChipRandomizer::MatchHorizontal(int id, int r, int c) {
    return (TileMatch(id, r, c - 1) && TileMatch(id, r, c + 1)) ||
           (TileMatch(id, r, c + 1) && TileMatch(id, r, c + 2)) ||
           (TileMatch(id, r, c - 1) && TileMatch(id, r, c - 2));
}

int M3ChipRandomizer::TileMatch(int id, int r, int c) {
    // Cells not filled yet hold 0, which is no kind.
    if (id == 0 || r < 0 || c < 0 || r >= rows_ || c >= cols_) return 0;
    return grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == id;
}

TM3IntGrid RandomizeChipsArray(int rows, int cols, std::string_view ids) {
    return M3ChipRandomizer::RandomizeArray(rows, cols, ids);
}

int M3Randomizer::minHeight = 0;
int M3Randomizer::maxHeight = 0;
int M3Randomizer::rowsCount = 0;
int M3Randomizer::colsCount = 0;
int M3Randomizer::actR = 0;
int M3Randomizer::actC = 0;

TRandGrid M3Randomizer::CreateM3Random_EmptyArray(int rows, int cols) {
    return TRandGrid(static_cast<std::size_t>(std::max(0, rows)),
                     std::vector<TRandTile>(static_cast<std::size_t>(std::max(0, cols))));
}

TRandGrid M3Randomizer::CreateM3Random_Level(int rows, int cols) {
    // CreateM3Random_Verticals draws its first run length between these two; for 9 rows the lower
    // one falls between 3 and 9.
    minHeight = plat::RandomInt(rows / 3, rows);
    maxHeight = rows;
    rowsCount = rows;
    colsCount = cols;
    TRandGrid grid = CreateM3Random_EmptyArray(rows, cols);
    if (rows <= 0 || cols <= 0) return grid;
    const int starts[4][2] = {
        {plat::RandomInt(rows - 2, rows - 1), plat::RandomInt(0, cols - 1)}, // bottom
        {plat::RandomInt(0, 1), plat::RandomInt(0, cols - 1)},               // top
        {plat::RandomInt(0, rows - 1), plat::RandomInt(cols - 2, cols - 1)}, // right
        {plat::RandomInt(0, rows - 1), plat::RandomInt(0, 1)},               // left
    };
    for (const auto& s : starts) {
        // On a board of one row the bottom start can come out as -1 and the top start as 1, so the
        // start is pulled into the grid.
        int r = std::clamp(s[0], 0, rows - 1);
        int c = std::clamp(s[1], 0, cols - 1);
        // The walk's length grows with the board: 9 rows and 8 columns give 34 steps from each
        // start.
        for (int m = 0; m < 2 * (rows + cols); ++m)
            AddMove(grid, r, c);
    }
    CreateM3Random_Creators(grid);
    return grid;
}

void M3Randomizer::AddMove(TRandGrid& grid, int& r, int& c) {
    static const int dirs[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    const auto& d = dirs[plat::RandomInt(0, 7)];
    AddMoveDir(grid, r, c, d[0], d[1]);
}

// Moves r and c for the caller, so the next step goes on from here. A step off the board is held
// at the edge, and the 3 x 3 block around the new place is filled, cut off at the borders: in a
// corner that is four cells.
void M3Randomizer::AddMoveDir(TRandGrid& grid, int& r, int& c, int dr, int dc) {
    const int rows = static_cast<int>(grid.size());
    const int cols = rows ? static_cast<int>(grid[0].size()) : 0;
    if (rows == 0 || cols == 0) return;
    r = std::clamp(r + dr, 0, rows - 1);
    c = std::clamp(c + dc, 0, cols - 1);
    for (int y = r - 1; y <= r + 1; ++y)
        for (int x = c - 1; x <= c + 1; ++x)
            if (y >= 0 && x >= 0 && y < rows && x < cols)
                grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)].id = 1;
    actR = r;
    actC = c;
}

// Places above the board or beyond its sides count as empty, which lets a cell in an edge column
// pass the creator test. The negative check must come before the casts to an unsigned index.
bool M3Randomizer::TileIsEmpty(const TRandGrid& grid, int r, int c) {
    if (r < 0 || c < 0) return true;
    if (r >= static_cast<int>(grid.size())) return false;
    if (c >= static_cast<int>(grid[static_cast<std::size_t>(r)].size())) return true;
    return grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].id == 0;
}

// A cell becomes a creator in the top row, or when the three places above it, diagonals included,
// are empty. At row 2, column 0, a filled cell at row 1, column 1 is enough to prevent it.
void M3Randomizer::CreateM3Random_Creators(TRandGrid& grid) {
    for (int r = 0; r < static_cast<int>(grid.size()); ++r)
        for (int c = 0; c < static_cast<int>(grid[static_cast<std::size_t>(r)].size()); ++c) {
            TRandTile& t = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (!t.id) continue;
            if (r == 0 || (TileIsEmpty(grid, r - 1, c - 1) && TileIsEmpty(grid, r - 1, c) &&
                           TileIsEmpty(grid, r - 1, c + 1)))
                t.creator = 1;
        }
}

// Fills one vertical run in each column, starting at row b and n cells long, cut off at the
// bottom. It needs minHeight and maxHeight set beforehand.
void M3Randomizer::CreateM3Random_Verticals(TRandGrid& grid) {
    const int rows = static_cast<int>(grid.size());
    if (rows < 2) return;
    int n = plat::RandomInt(minHeight, maxHeight);
    int b = plat::RandomInt(0, rows - 2);
    for (int c = 0; c < static_cast<int>(grid[0].size()); ++c) {
        for (int r = b; r < b + n; ++r)
            if (r >= 0 && r < rows) grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].id = 1;
        // Length and start each move by one between columns, independently: n 5 and b 3 on 9 rows
        // fill rows 3 to 7, and the next column has n 4 or 6 and b 2 or 4. The limits keep the
        // start on the board.
        n = std::min(std::max(n + (plat::RandomInt(0, 1) ? 1 : -1), 2), rows - 1);
        b = std::min(std::max(b + (plat::RandomInt(0, 1) ? 1 : -1), 0), rows - 2);
    }
}

TRandGrid CreateRandomLevel(int rows, int cols) {
    return M3Randomizer::CreateM3Random_Level(rows, cols);
}
