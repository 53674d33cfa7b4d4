// The no-moves test and the swap hint: which neighbouring swaps would line up three of a kind.
#include "match3/M3Chip.h"
#include "match3/M3Data.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Random.h"
#include "match3/M3SwapHint.h"
#include "match3/M3Tile.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// The kind id of the chip on the cell; 0 for none.
int KindOn(const TM3Tile* cell) {
    return cell && cell->chip && cell->chip->cd ? cell->chip->cd->id : 0;
}

// Cells beyond `cell` in one direction holding its chip's kind without a gap, counted up to
// `enough`: no line needs more.
int RunFrom(const TM3Game& game, const TM3Tile& cell, int dr, int dc, int enough) {
    const int kind = KindOn(&cell);
    if (kind == 0) return 0;
    int n = 0;
    while (n < enough && KindOn(game.GetTileRC(cell.r + dr * (n + 1), cell.c + dc * (n + 1))) == kind)
        ++n;
    return n;
}

// Would the two cells' chips, exchanged, make a line? The chips swap cells only for the look:
// nothing else about them changes.
bool SwapWouldMatch(const TM3Game& game, TM3Tile& a, TM3Tile& b) {
    std::swap(a.chip, b.chip);
    const bool match = game.CheckIfSwapPossible(a) || game.CheckIfSwapPossible(b);
    std::swap(a.chip, b.chip);
    return match;
}

struct Candidate {
    TM3Tile* first;
    TM3Tile* second;
};

// Every matching swap of a cell with its right, then its lower neighbour, rows from the top and
// each row from the left. Only the first cell is asked to be free; `stop` ends at the first.
template <class FirstOk>
std::vector<Candidate> MatchingSwaps(const TM3Game& game, FirstOk firstOk, bool stop) {
    std::vector<Candidate> out;
    const TM3Level* const level = game.level;
    if (!level) return out;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            TM3Tile* const cell = level->GetTileByPosition(r, c);
            if (!cell || !cell->chip || !firstOk(*cell)) continue;
            TM3Tile* const right = c + 1 < level->cols ? level->GetTileByPosition(r, c + 1) : nullptr;
            if (right && right->chip && SwapWouldMatch(game, *cell, *right)) {
                out.push_back({cell, right});
                if (stop) return out;
            }
            TM3Tile* const below = r + 1 < level->rows ? level->GetTileByPosition(r + 1, c) : nullptr;
            if (below && below->chip && SwapWouldMatch(game, *cell, *below)) {
                out.push_back({cell, below});
                if (stop) return out;
            }
        }
    return out;
}

} // namespace

bool TM3Game::CheckIfSwapPossible(const TM3Tile& cell) const {
    if (KindOn(&cell) == 0) return false;
    if (RunFrom(*this, cell, 0, -1, 2) + RunFrom(*this, cell, 0, 1, 2) >= 2) return true;
    return RunFrom(*this, cell, -1, 0, 2) + RunFrom(*this, cell, 1, 0, 2) >= 2;
}

bool TM3Game::CheckIfSwapPossible_LEFT(const TM3Tile& cell) const {
    return RunFrom(*this, cell, 0, -1, 2) == 2;
}

bool TM3Game::CheckIfSwapPossible_RIGHT(const TM3Tile& cell) const {
    return RunFrom(*this, cell, 0, 1, 2) == 2;
}

bool TM3Game::CheckIfSwapPossible_UP(const TM3Tile& cell) const {
    return RunFrom(*this, cell, -1, 0, 2) == 2;
}

bool TM3Game::CheckIfSwapPossible_DOWN(const TM3Tile& cell) const {
    return RunFrom(*this, cell, 1, 0, 2) == 2;
}

bool TM3Game::isAnyMoveAvailable_SWAP() {
    const auto noObstacle = [](const TM3Tile& t) { return t.obstacles.empty(); };
    return !MatchingSwaps(*this, noObstacle, true).empty();
}

std::unique_ptr<TSwapHint> TM3Game::GetSwapHint() {
    const auto pickable = [](const TM3Tile& t) { return !t.isObstaclesBlocking() && t.isAvailableForPick(); };
    const std::vector<Candidate> candidates = MatchingSwaps(*this, pickable, false);
    if (candidates.empty()) return nullptr;
    const int n = M3RandomInt(M3Pick::HintCandidate, 1, static_cast<int>(candidates.size()));
    const Candidate& pick = candidates[static_cast<std::size_t>(n - 1)];
    auto hint = std::make_unique<TSwapHint>();
    hint->Set(pick.first->chip, pick.second->chip);
    return hint;
}
