// The engine's queries over the board, the board power-up and the board's drawing.
#include "match3/M3Character.h"
#include "match3/M3Chip.h"
#include "match3/M3Drop.h"
#include "match3/M3Finders.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Random.h"
#include "match3/M3Tile.h"
#include "platform/Draw.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::vector<TM3Tile*> M3TileQueryList;

// Changing the speed also throws away the drops collected so far: the list is replaced with a
// default-built one, so UpdateDrops in the next draw starts from that.
void TM3Game::SetSpeedScroll(float v) {
    speedScroll = v;
    dropsList = TM3DropList();
}

void TM3Game::FreeLevel() {
    // The query list holds raw pointers into the level's cells, so it is emptied before Free, or
    // it would be left pointing at cells that are gone.
    M3TileQueryList.clear();
    if (level) level->Free();
}

// Turns the swapped cell's chip into a power-up and starts a fantom from each other matched cell
// that holds a chip. The cells come by value because the list is cut down here while the caller's
// own stays whole.
void TM3Game::CreateBoardPowerUp(TM3Tile& swapped, std::vector<TM3Tile*> cells) {
    // The kind follows the count with the swapped cell still in it.
    const int n = static_cast<int>(cells.size());
    // Six cells give 102, seven give 103 and any other count, eight included, gives 101. Counted
    // after the erase below, a match of six would read as five and get 101.
    const int id = n == 6 ? 102 : n == 7 ? 103 : 101;
    cells.erase(std::remove(cells.begin(), cells.end(), &swapped), cells.end());
    // Recounted before the loop, which hands this cell's draw position to every fantom.
    swapped.CountDrawPosition();
    if (swapped.chip) swapped.chip->ChangeInto(GetChipDataById(id));
    for (TM3Tile* const t : cells) {
        if (!t->chip) continue;
        t->chip->CountDrawPosition();
        CreateFantom(t->chip, t->chip->actDrawX, t->chip->actDrawY, swapped.ActDrawX, swapped.actDrawY,
                     0.02f);
    }
}

// The chips stay owned by their cells, so the raw pointers hold only while the cells keep them.
std::vector<TM3Chip*> TM3Game::CreateFreeChipsList() const {
    std::vector<TM3Chip*> out;
    if (!level) return out;
    for (const auto& t : level->tile)
        if (t->chip && t->chip->isFree()) out.push_back(t->chip.get());
    return out;
}

// Draws a 1-based place among the available kinds and walks to it, passing over null entries
// without counting them. With four kinds and a draw of 3 the third one's id returns. 0 means no
// level, no kinds, or a place beyond the last non-null entry.
int TM3Game::GetRandomChipId() const {
    if (!level || level->availableChips.empty()) return 0;
    const int n = M3RandomInt(M3Pick::CreatorKind, 1, static_cast<int>(level->availableChips.size()));
    int seen = 0;
    for (const TM3ChipData* cd : level->availableChips)
        if (cd && ++seen == n) return cd->id;
    return 0;
}

// Picks up to n different cells whose chip is not blocked by an obstacle. n of 0 takes all of
// them, in random order, and an n above the number of candidates does the same.
std::vector<TM3Tile*> TM3Game::GetRandomChipsList(int n) const {
    std::vector<TM3Tile*> candidates;
    std::vector<TM3Tile*> out;
    if (!level) return out;
    for (const auto& t : level->tile)
        if (t->chip && !t->isObstaclesBlocking()) candidates.push_back(t.get());
    while (!candidates.empty() && (n == 0 || static_cast<int>(out.size()) < n)) {
        const int at = plat::RandomInt(0, static_cast<int>(candidates.size()) - 1);
        out.push_back(candidates[static_cast<std::size_t>(at)]);
        // A picked cell leaves the candidates, so it can't come up twice and the loop is sure to
        // end.
        candidates.erase(candidates.begin() + at);
    }
    return out;
}

std::vector<TM3Tile*> TM3Game::GetMatchedTiles(TM3Tile& cell) {
    // Matches around a cell exist only in mode 0; the chain mode (1) and the group mode (2) get an
    // empty list.
    if (MatchType != 0) return {};
    return SwapMatchFinder::FindMatches(this, &cell);
}

TM3Tile* TM3Game::GetTileByVector(const TM3Tile& cell, int dr, int dc) const {
    return GetTileRC(cell.r + dr, cell.c + dc);
}

TM3Chip* TM3Game::GetChipFromTile(const TM3Tile* cell) const {
    return cell ? cell->chip.get() : nullptr;
}

TM3Tile* TM3Game::GetTileRC(int r, int c) const {
    return level ? level->GetTileByPosition(r, c) : nullptr;
}

// Collects a plus shape, ring by ring from the centre: n of 2 gives at most 9 cells. The centre
// goes in even without a chip, the arms only take cells with one, and a gap does not stop an arm.
// The result is the shared M3TileQueryList, which the next cross, box or type query overwrites, so
// copy it if it must last.
const std::vector<TM3Tile*>& TM3Game::GetCrossTiles(int r, int c, int n) {
    M3TileQueryList.clear();
    if (TM3Tile* const centre = GetTileRC(r, c)) M3TileQueryList.push_back(centre);
    for (int d = 1; d <= n; ++d) {
        const int around[4][2] = {{r + d, c}, {r, c + d}, {r - d, c}, {r, c - d}}; // down, right, up, left
        for (const auto& p : around)
            if (isTileWithChip(p[0], p[1])) M3TileQueryList.push_back(GetTileRC(p[0], p[1]));
    }
    return M3TileQueryList;
}

// Collects the square of side 2n + 1 row by row, so n of 1 gives at most 9 cells. Unlike the
// cross, the centre too is left out when it has no chip. It fills the same shared list.
const std::vector<TM3Tile*>& TM3Game::GetBoxTiles(int r, int c, int n) {
    M3TileQueryList.clear();
    for (int row = r - n; row <= r + n; ++row)
        for (int col = c - n; col <= c + n; ++col)
            if (isTileWithChip(row, col)) M3TileQueryList.push_back(GetTileRC(row, col));
    return M3TileQueryList;
}

// Kinds are compared by address here, while isChipMatch compares ids, so pass the very TM3ChipData
// the chips point to. Cells under a blocking obstacle count only when withObstacles is not 0. It
// fills the shared list too.
const std::vector<TM3Tile*>& TM3Game::GetAllChipsOfType(const TM3ChipData* kind, int withObstacles) {
    M3TileQueryList.clear();
    if (!level) return M3TileQueryList;
    for (const auto& t : level->tile)
        if (t->chip && t->chip->cd == kind && (withObstacles || !t->isObstaclesBlocking()))
            M3TileQueryList.push_back(t.get());
    return M3TileQueryList;
}

std::vector<TM3Chip*> TM3Game::GetAllFreeChips() const {
    // A cell free to move a chip into holds none, so nothing passes both tests.
    std::vector<TM3Chip*> out;
    if (!level) return out;
    for (const auto& t : level->tile)
        if (t->isFreeToMoveChip() && t->chip) out.push_back(t->chip.get());
    return out;
}

int TM3Game::CountAllChips() const {
    int n = 0;
    if (level)
        for (const auto& t : level->tile)
            if (t->chip) ++n;
    return n;
}

// Returns a direction, not a length. The longer axis decides, and it must move by more than its
// minimum: with MinMoveX at 20, a move of 30 across and 10 down is M3DIR_RIGHT, while 20 across is
// M3DIR_NONE. An exact diagonal fails both comparisons and also gives M3DIR_NONE.
int TM3Game::CountDistance(float x1, float y1, float x2, float y2) const {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    if (std::fabs(dy) < std::fabs(dx)) {
        if (dx < -MinMoveX) return M3DIR_LEFT;
        if (dx > MinMoveX) return M3DIR_RIGHT;
        return M3DIR_NONE;
    }
    if (std::fabs(dx) < std::fabs(dy)) {
        if (dy < -MinMoveY) return M3DIR_UP;
        if (dy > MinMoveY) return M3DIR_DOWN;
    }
    return M3DIR_NONE;
}

int TM3Game::isPositionProper(int r, int c) const {
    return level && r >= 0 && c >= 0 && r < level->rows && c < level->cols;
}

int TM3Game::isTileWithChip(int r, int c) const {
    const TM3Tile* const t = GetTileRC(r, c);
    return t && t->chip;
}

int TM3Game::isTileObstacled(const TM3Tile& cell) const {
    return cell.isObstaclesBlocking();
}

int TM3Game::isTileObstacledByPosition(int r, int c) const {
    // Outside the grid nothing stands in the way.
    const TM3Tile* const t = GetTileRC(r, c);
    return t && t->isObstaclesBlocking();
}

int TM3Game::isTileFreeToMove(int r, int c) const {
    const TM3Tile* const t = GetTileRC(r, c);
    return t && t->isFreeToMoveChip();
}

int TM3Game::isTileFreeForFall(int r, int c) const {
    const TM3Tile* const t = GetTileRC(r, c);
    return t && t->isFreeToChipFall();
}

// A missing cell counts as unavailable, the reverse of isTileObstacledByPosition, where it counts
// as clear.
int TM3Game::isTileUnavailable(int r, int c) const {
    const TM3Tile* const t = GetTileRC(r, c);
    return !t || !t->HasFloor() || t->locked;
}

int TM3Game::isTileExisting(int r, int c) const {
    const TM3Tile* const t = GetTileRC(r, c);
    return t && !t->isAvailableForPick();
}

// Only cells sharing a side pass; a diagonal cell and the cell itself do not.
int TM3Game::isTileANeighbor(const TM3Tile& a, const TM3Tile& b) const {
    return (a.r == b.r && std::abs(a.c - b.c) == 1) || (a.c == b.c && std::abs(a.r - b.r) == 1);
}

// Destroys the whole match around the cell and returns 1, or returns 0 and touches nothing. The
// matched cells are held in a local list, so Destroy can't change the list being walked.
int TM3Game::isChipMatchedAfterFall(TM3Tile& cell) {
    if (MatchType != 0) return 0;
    const std::vector<TM3Tile*> matched = GetMatchedTiles(cell);
    if (matched.empty()) return 0;
    for (TM3Tile* const t : matched)
        if (t->chip) t->chip->Destroy(0, 0);
    return 1;
}

int TM3Game::isChipBeforeLastInChain(const TM3Chip* chip) const {
    // The size test comes first because size() is unsigned: with one chip, size() - 2 would wrap
    // to a huge index.
    return chainList.size() >= 2 && chainList[chainList.size() - 2] == chip;
}

int TM3Game::isChipMatch(const TM3Chip* a, const TM3Chip* b) const {
    return a && b && a->cd && b->cd && a->cd->id == b->cd->id;
}

// Returns the first cell holding a chip with this id, not a plain yes or no. Cells with a flying
// tile are passed over, as in _drawChips.
TM3Tile* TM3Game::isChipOnBoard(int id) const {
    if (!level) return nullptr;
    for (const auto& t : level->tile)
        if (t->chip && t->chip->cd && t->chip->cd->id == id && !t->myM3FlyingTile) return t.get();
    return nullptr;
}

// The order is the layering: each step paints over the ones before it, so obstacles cover chips
// and characters stand in front of everything. UpdateDrops runs from here as well, between the
// pairs and the characters.
void TM3Game::draw() {
    _drawTiles();
    _drawFrame();
    _drawChips();
    _drawChain();
    _drawGroup();
    _drawObstacles();
    _drawPairs();
    UpdateDrops(dropsList);
    _drawCharacters();
}

void TM3Game::_drawTiles() {
    if (level)
        for (const auto& t : level->tile)
            t->draw();
}

// A pass of its own after _drawTiles, so no neighbour's floor can paint over a frame.
void TM3Game::_drawFrame() {
    if (level)
        for (const auto& t : level->tile)
            if (!t->Frame.empty()) t->DrawFrame();
}

void TM3Game::_drawChips() {
    if (!level) return;
    for (const auto& t : level->tile)
        if (t->chip && !t->myM3FlyingTile) {
            // A chip drawn may not outlive its cell's hold while it draws.
            const std::shared_ptr<TM3Chip> chip = t->chip;
            chip->draw();
        }
}

void TM3Game::_drawChain() {
    if (MatchType != 1 || chainList.empty()) return;
    // -100000 marks that no chip has been drawn yet, so the first one gets no line: a chain of
    // three chips has two lines.
    lastCDrawX = lastCDrawY = -100000;
    for (TM3Chip* const chip : chainList) {
        chip->drawInChain();
        const int x = static_cast<int>(chip->actDrawX);
        const int y = static_cast<int>(chip->actDrawY);
        if (lastCDrawX != -100000) {
            // The pen is reset before the line to drop what drawInChain left in it, and again
            // after it so the magenta does not tint the next chip.
            plat::ResetPen();
            plat::Pen& pen = plat::CurrentPen();
            pen.r = 255;
            pen.g = 0;
            pen.b = 255;
            plat::DrawLine(static_cast<float>(lastCDrawX), static_cast<float>(lastCDrawY),
                           static_cast<float>(x), static_cast<float>(y));
            plat::ResetPen();
        }
        lastCDrawX = x;
        lastCDrawY = y;
    }
}

void TM3Game::_drawGroup() {
    if (MatchType != 2) return;
    for (TM3Chip* const chip : groupList)
        chip->drawInGroup();
}

void TM3Game::_drawPairs() {
    // Walks a copy, so a pair may leave pairsList while it draws; the characters below are walked
    // the same way.
    const TM3PairList walk = pairsList;
    for (const auto& pair : walk)
        pair->draw();
}

void TM3Game::_drawCharacters() {
    if (!level) return;
    const auto walk = level->characters;
    for (const auto& character : walk)
        if (character) character->draw();
}

void TM3Game::_drawObstacles() {
    // Clears whatever the chips, chain or group left in the pen before the obstacles are painted.
    plat::ResetPen();
    if (level)
        for (const auto& t : level->tile)
            if (!t->myM3FlyingTile) t->drawObstacles();
}
