// The frame step: cells (with the creators' refill), chips and their falls, the swap pairs, the
// board characters and the one-frame events.
#include "match3/M3Character.h"
#include "match3/M3Chip.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Random.h"
#include "match3/M3SwapHint.h"
#include "match3/M3Tile.h"

#include <algorithm>

namespace {

bool HasLayers(const TM3Tile& t) {
    return t.td[0] || t.td[1];
}

// Nothing about the board can change on its own: no chip falling, landing, waiting to go,
// changing its kind or heating up, and no chip away on a shuffle flight.
bool ChipsAtRest(const TM3Level& level) {
    for (const auto& t : level.tile) {
        const TM3Chip* const chip = t->chip.get();
        if (chip && (!chip->isFree() || chip->myFlyOut || chip->Heat < chip->dHeat)) return false;
    }
    return true;
}

} // namespace

int TM3Game::update() {
    const int wasHappening = M3EVENT_SomethingIshappening;
    // A chip destroyed between frames leaves in this frame's chip pass, after the falls started.
    const bool restedBefore = !level || ChipsAtRest(*level);
    ResetEvents();
    _updateLocked();
    _updateTiles();
    _updateChips();
    _updateObstacles();
    _updatePairs();
    _updateCharacters();
    if (wasHappening && !M3EVENT_SomethingIshappening) EVENT_NothingHappeningStarts();
    // Two quiet frames in a row: destroyed chips leave in one frame and the chips above start
    // falling only in the next.
    const bool quiet =
        restedBefore && !M3EVENT_SomethingIshappening && pairsList.empty() && (!level || ChipsAtRest(*level));
    SettledFrames = quiet ? SettledFrames + 1 : 0;
    return 0;
}

void TM3Game::_updateLocked() {
    if (lockedChar && level)
        level->CenterAtPosition(lockedChar->CountAtLevelPosX(), lockedChar->CountAtLevelPosY());
}

void TM3Game::_updateTiles() {
    UnclearedTiles = 0;
    lastOverTile = overTile;
    overTile = nullptr;
    oTile = nullptr;
    if (!level) return;
    for (int r = level->rows - 1; r >= 0; --r) {
        for (int c = 0; c < level->cols; ++c) {
            TM3Tile* const t = level->GetTileByPosition(r, c);
            if (!t || !HasLayers(*t)) continue;
            t->update();
            if (t->td[0]) UnclearedTiles += t->td[0]->youngerId;
            if (t->isOver()) overTile = t;
            if (t->chip) {
                t->chip->dOadx = 0.0f;
                t->chip->dOady = 0.0f;
            }
        }
    }
    for (int r = 0; r < level->rows; ++r) {
        for (int c = 0; c < level->cols; ++c) {
            TM3Tile* const t = level->GetTileByPosition(r, c);
            if (t && t->chip) _updateTileFall(*t);
        }
    }
    if (overTile != lastOverTile) EVENT_ChangedOverTile();
    if (overTile && overTile->chip) oTile = overTile;
}

void TM3Game::_updateChips() {
    ChipsAreMoving = 0;
    if (!level) return;
    for (int r = level->rows - 1; r >= 0; --r) {
        for (int c = 0; c < level->cols; ++c) {
            TM3Tile* const t = level->GetTileByPosition(r, c);
            if (!t || !HasLayers(*t) || !t->chip) continue;
            // The chip may leave the board in its update, or fall on into a cell already passed.
            const std::shared_ptr<TM3Chip> chip = t->chip;
            if (chip->update() == 1) {
                chip->state = M3CHIP_IDLE;
                if (isChipAvailableToFall(*chip)) {
                    _updateTileFall(*t);
                } else if (!FallSideChip(*t) && !isChipMatchedAfterFall(*t)) {
                    chip->StopFall();
                }
            }
            // Asked of the chip itself: one that fell on into a cell below is still falling.
            if (chip->isMoving()) ChipsAreMoving = 1;
        }
    }
}

void TM3Game::_updatePairs() {
    if (pairsList.empty()) return;
    EVENT_SomethingIsHappening();
    // A pair may end itself, or another one whose chip it destroys.
    const TM3PairList walk = pairsList;
    for (const auto& pair : walk) {
        if (std::find(pairsList.begin(), pairsList.end(), pair) == pairsList.end()) continue;
        if (MainGame && MainGame->CurrHint()) MainGame->CurrHint()->Hide();
        pair->update();
    }
}

void TM3Game::_updateCharacters() {
    if (!level) return;
    const auto walk = level->characters;
    for (const auto& character : walk)
        if (character) character->update();
}

void TM3Game::_updateTileFall(TM3Tile& cell) {
    if (isTileObstacled(cell) || !cell.chip) return;
    if (isChipAvailableToFall(*cell.chip)) {
        FallChip(*cell.chip);
    } else {
        FallSideChip(cell);
    }
}

int TM3Game::isChipAvailableToMove(const TM3Chip& chip) const {
    return chip.isFree();
}

int TM3Game::isChipAvailableToFall(const TM3Chip& chip) const {
    const TM3Tile* const t = chip.myTile;
    return t && chip.isFree() && isTileFreeForFall(t->r + 1, t->c);
}

int TM3Game::isTileWithCharacter(int r, int c) const {
    const TM3Tile* const t = GetTileRC(r, c);
    return t && t->character;
}

int TM3Game::isChipInColumnFalling(int r, int c, int) const {
    for (int row = r; row >= 0; --row) {
        const TM3Tile* const t = GetTileRC(row, c);
        if (!t || !t->HasFloor() || t->locked) return 0;
        if (t->isObstaclesBlocking() || t->character) return 0;
        if (t->chip || t->isCreator) return 1;
    }
    return 0;
}

int TM3Game::isChipBlockedBySide(int r, int c) const {
    return !isTileUnavailable(r, c) && isTileWithChip(r, c);
}

int TM3Game::isChipDoingNothing(int r, int c) const {
    const TM3Tile* const t = GetTileRC(r, c);
    return t && t->chip && t->chip->isDoingNothing();
}

namespace {

// The side fall test toward s (-1 left, +1 right).
int SideFallAllowed(const TM3Game& g, const TM3Chip& chip, int s) {
    const TM3Tile* const t = chip.myTile;
    if (!t || !chip.isFree()) return 0;
    const int r = t->r;
    const int c = t->c;
    if (!g.isTileFreeForFall(r + 1, c + s)) return 0;
    if (g.isTileWithChip(r - 1, c)) {
        const bool above = g.isChipBlockedBySide(r - 1, c) && !g.isChipDoingNothing(r - 1, c);
        const bool below = g.isChipBlockedBySide(r + 1, c) && !g.isChipDoingNothing(r + 1, c);
        const bool beside = s < 0 ? g.isChipInColumnFalling(r + 1, c - 1, 0) && g.isTileExisting(r, c - 1)
                                  : g.isChipInColumnFalling(r, c + 1, 0) && g.isTileExisting(r, c + 1);
        if ((above && below) || beside) return 0;
    }
    // The target will be filled from above.
    if (g.isChipInColumnFalling(r + 1, c + s, 0)) return 0;
    return 1;
}

} // namespace

int TM3Game::isChipAvailableToFallLeft(const TM3Chip& chip) const {
    return SideFallAllowed(*this, chip, -1);
}

int TM3Game::isChipAvailableToFallRight(const TM3Chip& chip) const {
    return SideFallAllowed(*this, chip, 1);
}

void TM3Game::FallChip(TM3Chip& chip) {
    chip.Fall();
    EVENT_SomethingIsHappening();
}

void TM3Game::FallChipLeft(TM3Chip& chip) {
    chip.FallLeft();
    EVENT_SomethingIsHappening();
}

void TM3Game::FalLChipRight(TM3Chip& chip) {
    chip.FallRight();
    EVENT_SomethingIsHappening();
}

int TM3Game::FallSideChip(TM3Tile& cell) {
    if (!isSideFallAvailable) return 0;
    const int rightFirst = M3RandomInt(M3Pick::SideFallOrder, 0, 1);
    TM3Chip* const chip = cell.chip.get();
    if (!chip) return 0;
    for (const int side : {rightFirst ? 1 : -1, rightFirst ? -1 : 1}) {
        if (side < 0 && isChipAvailableToFallLeft(*chip)) {
            FallChipLeft(*chip);
            return 1;
        }
        if (side > 0 && isChipAvailableToFallRight(*chip)) {
            FalLChipRight(*chip);
            return 1;
        }
    }
    return 0;
}
