// The mouse turned into moves, once a frame after the update: swaps, chains or groups by the
// engine's match type, and the developer keys.
#include "App/config/Switches.h"
#include "App/image/Mouse.h"
#include "App/sound/SoundCues.h"
#include "match3/M3Chip.h"
#include "match3/M3Data.h"
#include "match3/M3Finders.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3SwapHint.h"
#include "match3/M3Tile.h"
#include "platform/Input.h"

#include <algorithm>

namespace {

void HideHint() {
    if (TSwapHint* const hint = MainGame ? MainGame->CurrHint() : nullptr) hint->Hide();
}

int MouseX() {
    return static_cast<int>(Mouse.x);
}

int MouseY() {
    return static_cast<int>(Mouse.y);
}

bool Contains(const std::vector<TM3Chip*>& list, const TM3Chip* chip) {
    return std::find(list.begin(), list.end(), chip) != list.end();
}

} // namespace

// A match type other than 0, 1 or 2 gives the mouse no effect on the board.
void TM3Game::CONTROL_INTERFACE() {
    switch (MatchType) {
    case 0:
        _CONTROL_SWAP();
        break;
    case 1:
        _CONTROL_CHAIN();
        break;
    case 2:
        _CONTROL_GROUP();
        break;
    default:
        break;
    }
}

// The power-up check runs first because it may reset pTile and holded, which the branch below
// reads.
void TM3Game::_CONTROL_SWAP() {
    _CONTROL_SWAP_CheckPowerUp();
    if (pTile && holded == 1) {
        _CONTROL_SWAP_Holded();
    } else {
        _CONTROL_SWAP_NotHolded();
    }
}

void TM3Game::_CONTROL_SWAP_CheckPowerUp() {
    // A picked chip whose kind id is above M3_POWER_UP_CHIP_ID is set off here instead of waiting
    // for a swap partner.
    if (!pTile || !pTile->chip || !pTile->chip->cd || pTile->chip->cd->id <= M3_POWER_UP_CHIP_ID) return;
    // This copy keeps the chip alive through DestroyAsPowerUp even if the cell lets go of it
    // meanwhile.
    const std::shared_ptr<TM3Chip> chip = pTile->chip;
    chip->DestroyAsPowerUp();
    // _CONTROL_SWAP goes on to _CONTROL_SWAP_NotHolded in the same frame, and that reads
    // leftPressed; the clear comes before it.
    Mouse.clear();
    pTile = nullptr;
    holded = 0;
}

void TM3Game::_CONTROL_SWAP_NotHolded() {
    if (!oTile || !Mouse.leftPressed) return;
    HideHint();
    PickTile(oTile);
    // A press the pick refused still arms a drag of the cell picked before.
    hx = MouseX();
    // hx and hy stay fixed during the drag, so the direction is measured from the press and not
    // from the last frame.
    hy = MouseY();
    holded = 1;
}

void TM3Game::_CONTROL_SWAP_Holded() {
    HideHint();
    static const int step[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}}; // left, up, right, down
    // The result indexes step, so the rows of step must follow the order of the M3DIR values. Each
    // row is a row and column offset: {0, -1} is the cell to the left. A result outside the four
    // directions swaps nothing this frame.
    const int dir = CountDistance(static_cast<float>(hx), static_cast<float>(hy),
                                  static_cast<float>(MouseX()), static_cast<float>(MouseY()));
    if (dir >= M3DIR_LEFT && dir <= M3DIR_DOWN)
        SwapTiles(pTile, GetTileByVector(*pTile, step[dir][0], step[dir][1]));
    // The cell stays picked: a later click on a neighbour swaps.
    if (!Mouse.leftHolded) holded = 0;
}

// The first click picks a cell, a second one on a neighbour swaps the two, and one on a distant
// cell moves the pick there. Clicking the picked cell again changes nothing.
void TM3Game::PickTile(TM3Tile* cell) {
    if (!cell || !cell->chip || !cell->isAvailableForPick() || cell == pTile) return;
    if (pTile && isTileANeighbor(*pTile, *cell)) {
        SwapTiles(pTile, cell);
    } else {
        pTile = cell;
    }
}

void TM3Game::SwapTiles(TM3Tile* a, TM3Tile* b) {
    // Callers pass cells unchecked, so a missing cell or chip ends here, and the pick is kept.
    if (!a || !b || !a->chip || !b->chip) return;
    // The target of a drag need only be free to swap, not pickable.
    if (!a->isFreeToSwapChip() || !b->isFreeToSwapChip()) return;
    EVENT_SwapPerformed();
    pairsList.push_back(CreatePair(*a, *b));
    SfxSwapTiles();
    // Dropping the pick also ends a drag, since _CONTROL_SWAP needs pTile as well as holded to go
    // on with it.
    pTile = nullptr;
}

void TM3Game::_CONTROL_CHAIN() {
    if (holded == 1) {
        if (Mouse.leftHolded) {
            _CONTROL_CHAIN_Holded();
        } else {
            _CONTROL_CHAIN_Released();
        }
    } else {
        _CONTROL_CHAIN_NotHolded();
    }
}

void TM3Game::_CONTROL_CHAIN_NotHolded() {
    // The chain starts on a held button, not on a fresh press, so a button already down when the
    // cursor reaches a chip also starts one.
    if (!Mouse.leftHolded || !oTile || !oTile->chip) return;
    TM3Chip* const chip = oTile->chip.get();
    chainList = {chip};
    lastOChip = chip;
    chainCHip = chip;
    holded = 1;
}

void TM3Game::_CONTROL_CHAIN_Holded() {
    TM3Chip* const chip = oTile ? oTile->chip.get() : nullptr;
    // Each new chip is compared with the chip that began the chain, not with the one added last.
    if (!chip || !isChipMatch(chip, chainCHip)) return;
    if (Contains(chainList, chip)) {
        // Back onto the chip before the last steps the chain back.
        if (isChipBeforeLastInChain(chip)) chainList.pop_back();
    } else {
        chainList.push_back(chip);
    }
    lastOChip = chip;
}

void TM3Game::_CONTROL_CHAIN_Released() {
    // Three chips are the least that match; a shorter chain is dropped. The state is reset either
    // way, so the next hold starts afresh.
    if (chainList.size() > 2) MatchChipsList(chainList);
    chainList = {};
    lastOChip = nullptr;
    chainCHip = nullptr;
    holded = 0;
}

void TM3Game::_CONTROL_GROUP() {
    _CONTROL_GROUP_CheckMoves();
    if (M3EVENT_ChangedOverTile) {
        _CONTROL_GROUP_FindMathes();
    } else {
        _CONTROL_GROUP_Match();
    }
}

void TM3Game::_CONTROL_GROUP_CheckMoves() {
    const bool moving =
        std::any_of(groupList.begin(), groupList.end(), [](const TM3Chip* chip) { return chip->isMoving(); });
    if (moving) {
        // With the group empty and oTile null, the rest of _CONTROL_GROUP does nothing this frame:
        // the finder needs a cell and the match needs more than two chips.
        groupList.clear();
        oTile = nullptr;
    } else {
        _CONTROL_GROUP_FindMathes();
    }
}

void TM3Game::_CONTROL_GROUP_FindMathes() {
    // While the cursor stays on a chip of the present group the group is kept, which saves a
    // search every frame.
    if (!oTile || !oTile->chip || Contains(groupList, oTile->chip.get())) return;
    groupList = GroupMatchFinder::FindMatches(this, oTile);
}

void TM3Game::_CONTROL_GROUP_Match() {
    if (groupList.size() <= 2 || !Mouse.leftPressed) return;
    MatchChipsList(groupList);
    // The list holds plain pointers that do not keep chips alive, so it is emptied once its chips
    // have been matched.
    groupList.clear();
    oTile = nullptr;
}

void TM3Game::CHEATS() {
    if (!CheatsOn || !overTile || !overTile->chip) return;
    TM3Chip& chip = *overTile->chip;
    if (plat::KeyHits(78) && level && !level->availableChips.empty()) {
        const std::vector<TM3ChipData*>& kinds = level->availableChips;
        const auto at = std::find(kinds.begin(), kinds.end(), chip.cd);
        // A kind not in the list goes on as if it were the first.
        const std::size_t from = at == kinds.end() ? 0 : static_cast<std::size_t>(at - kinds.begin());
        // The index wraps: with 3 kinds, index 2 goes to (2 + 1) % 3 = 0. A null entry changes
        // nothing.
        if (TM3ChipData* const next = kinds[(from + 1) % kinds.size()]) chip.ChangeInto_NOW(next);
    }
    if (plat::KeyHits(49)) chip.ChangeInto(GetChipDataById(101));
    if (plat::KeyHits(50)) chip.ChangeInto(GetChipDataById(102));
    if (plat::KeyHits(51)) chip.ChangeInto(GetChipDataById(103));
}
