#include "match3/M3Finders.h"

#include "match3/M3Chip.h"
#include "match3/M3Game.h"
#include "match3/M3Tile.h"

#include <deque>

namespace {

// Walks stop this many cells from the centre on each side.
constexpr int kMaxWalk = 10;

// A cell that continues the centre's line: a chip of its kind, whatever the chip is doing, and
// nothing on the cell that forbids matching.
TM3Tile* ProperTile(const TM3Game& game, int r, int c, const TM3Chip* centre) {
    TM3Tile* const t = game.GetTileRC(r, c);
    if (!t || !t->chip || !game.isChipMatch(t->chip.get(), centre) || t->isNonMatchObstacled())
        return nullptr;
    return t;
}

void Walk(const TM3Game& game, const TM3Tile& cell, int dr, int dc, std::vector<TM3Tile*>& into) {
    const TM3Chip* const centre = cell.chip.get();
    for (int i = 1; i <= kMaxWalk; ++i) {
        TM3Tile* const t = ProperTile(game, cell.r + dr * i, cell.c + dc * i, centre);
        if (!t) return;
        into.push_back(t);
    }
}

} // namespace

std::vector<TM3Tile*> SwapMatchFinder::FindMatches(TM3Game* game, TM3Tile* cell) {
    if (!game || !cell || !cell->chip) return {};
    std::vector<TM3Tile*> vertical;
    std::vector<TM3Tile*> horizontal;
    Walk(*game, *cell, -1, 0, vertical);
    Walk(*game, *cell, 1, 0, vertical);
    Walk(*game, *cell, 0, -1, horizontal);
    Walk(*game, *cell, 0, 1, horizontal);
    // A line needs the centre and at least two more.
    if (vertical.size() < 2) vertical.clear();
    if (horizontal.size() < 2) horizontal.clear();
    std::vector<TM3Tile*> out{cell};
    out.insert(out.end(), vertical.begin(), vertical.end());
    out.insert(out.end(), horizontal.begin(), horizontal.end());
    if (out.size() < 3) return {};
    return out;
}

std::vector<TM3Chip*> GroupMatchFinder::FindMatches(TM3Game* game, TM3Tile* cell) {
    if (!game || !cell || !cell->chip || !cell->chip->isDoingNothing()) return {};
    TM3Chip* const centre = cell->chip.get();
    std::vector<TM3Chip*> out{centre};
    std::deque<TM3Chip*> queue;
    // Marks stay on the cells until their next update.
    const auto add = [&](const TM3Tile& from) {
        static const int around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}; // up, down, left, right
        for (const auto& d : around) {
            TM3Tile* const t = game->GetTileRC(from.r + d[0], from.c + d[1]);
            if (!t || t->FinderInt || !t->chip || !t->chip->isDoingNothing() || t->isNonMatchObstacled())
                continue;
            t->FinderInt = 1;
            queue.push_back(t->chip.get());
        }
    };
    cell->FinderInt = 1;
    add(*cell);
    while (!queue.empty()) {
        TM3Chip* const chip = queue.front();
        queue.pop_front();
        // A chip of another kind stays marked but is not crossed.
        if (!game->isChipMatch(chip, centre) || !chip->myTile) continue;
        out.push_back(chip);
        add(*chip->myTile);
    }
    if (out.size() < 3) return {};
    return out;
}
