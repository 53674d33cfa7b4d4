/*
 * Carries one swap from the first slide to its end, one step of the current state for each update.
 * START and BACK share the same slide; CHECK does its work in a single step: it puts the chips
 * into each other's cells, searches the board from both, then fires a power-up, settles the
 * matches or turns the slide round. The chips array keeps its order throughout, so chips[0] is the
 * one that began in tile[0], and both switch methods rely on that. Every path except the reversal
 * ends in destroy.
 */
#include "match3/M3Pair.h"

#include "App/base/Degrees.h"
#include "App/base/FrameTime.h"
#include "App/sound/SoundCues.h"
#include "match3/M3Chip.h"
#include "match3/M3Data.h"
#include "match3/M3Game.h"
#include "match3/M3Host.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "platform/Draw.h"

#include <algorithm>
#include <cmath>

namespace {

bool Holds(const std::vector<TM3Tile*>& cells, const TM3Tile* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// A power-up chip that a swap moved onto the cell, ready to fire.
bool HoldsPowerUp(const TM3Tile* cell) {
    const TM3Chip* const chip = cell ? cell->chip.get() : nullptr;
    return chip && !chip->isDestroyed() && chip->cd && chip->cd->id > M3_POWER_UP_CHIP_ID;
}

// One frame of a slide; true once the chips have rested one whole frame on their targets.
bool Slide(TM3Pair& pair) {
    // per runs from 0 to 1 at 0.05 for each unit of FrameDelta, about 20 frames when FrameDelta is
    // 1. The cap at exactly 1 makes the equality test below dependable.
    pair.per = std::min(1.0f, pair.per + 0.05f * FrameDelta);
    bool rested = false;
    if (pair.per == 1.0f) {
        // bylo is read before it is set, so the frame that reaches the target returns false and
        // the next one returns true. The chips are thus drawn once at rest before the state
        // changes.
        rested = pair.bylo != 0;
        pair.bylo = 1;
    }
    // A quarter sine wave starts fast and slows into the target: per 0.5 already gives p of about
    // 0.71.
    pair.p = std::sin(90.0f * pair.per * kDegToRad);
    for (std::size_t i = 0; i < 2; ++i) {
        pair.actDim[i].x = pair.dim[i].x + (pair.dDim[i].x - pair.dim[i].x) * pair.p;
        pair.actDim[i].y = pair.dim[i].y + (pair.dDim[i].y - pair.dim[i].y) * pair.p;
    }
    return rested;
}

} // namespace

std::shared_ptr<TM3Pair> CreatePair(TM3Tile& a, TM3Tile& b) {
    auto pair = std::make_shared<TM3Pair>();
    pair->chips = {a.chip, b.chip};
    pair->myM3Game = a.myM3Game;
    pair->myM3Level = a.myM3Level;
    pair->tile = {&a, &b};
    for (const auto& chip : pair->chips)
        if (chip) chip->_pair = pair.get();
    pair->dim = {plat::Vec2{a.drawX, a.drawY}, plat::Vec2{b.drawX, b.drawY}};
    // Each chip's target is the other chip's start.
    pair->dDim = {pair->dim[1], pair->dim[0]};
    pair->actDim = pair->dim;
    return pair;
}

void TM3Pair::update() {
    // The step may take the pair off the engine's list, its last holder.
    const std::shared_ptr<TM3Pair> keep = shared_from_this();
    switch (state) {
    case M3PAIR_START:
        _update_START();
        break;
    case M3PAIR_CHECK:
        _update_CHECK();
        break;
    case M3PAIR_BACK:
        _update_BACK();
        break;
    default:
        break;
    }
}

void TM3Pair::_update_START() {
    if (Slide(*this)) state = M3PAIR_CHECK;
}

void TM3Pair::_update_BACK() {
    if (Slide(*this)) destroy();
}

void TM3Pair::_update_CHECK() {
    // The finder reads the cells, so the chips must change places before the two searches.
    SwitchChips();
    TM3Game* const game = myM3Game;
    TM3Tile* const a = tile[0];
    TM3Tile* const b = tile[1];
    if (!game || !a || !b) {
        destroy();
        return;
    }
    const std::vector<TM3Tile*> q = game->GetMatchedTiles(*a);
    std::vector<TM3Tile*> s = game->GetMatchedTiles(*b);

    for (TM3Tile* const cell : {a, b}) {
        if (!HoldsPowerUp(cell)) continue;
        // The other chip stays where the swap put it.
        const std::shared_ptr<TM3Chip> powerUp = cell->chip;
        // A power-up wins over a line: both match lists are dropped. With power-ups in both cells
        // only the one in a fires.
        powerUp->DestroyAsPowerUp();
        destroy();
        return;
    }
    if (q.empty() && s.empty()) {
        Reverse();
        return;
    }
    SfxPairMatch();

    std::vector<TM3Tile*> d;
    // A line of 5 to 8 becomes a power-up on the swapped cell; any other line is destroyed.
    const auto settle = [&](TM3Tile& swapped, std::vector<TM3Tile*> cells, bool swappedFree) {
        // The list is a copy, so emptied cells can be dropped here while q stays whole for the
        // filter below. Only cells that still hold a chip count towards the 5 to 8.
        cells.erase(std::remove_if(cells.begin(), cells.end(), [](const TM3Tile* t) { return !t->chip; }),
                    cells.end());
        const std::size_t n = cells.size();
        if (n >= 5 && n <= 8 && swappedFree && swapped.chip) {
            MatchAtChips(cells);
            TM3Game* const host = MainGame ? MainGame->Game() : nullptr;
            if (host) host->CreateBoardPowerUp(swapped, cells);
            SfxBoardPowerUp();
            return;
        }
        for (TM3Tile* const t : cells)
            if (!Holds(d, t)) d.push_back(t);
    };
    settle(*a, q, true);
    // Both lists were taken before anything moved: a cell the first match used (a same-kind swap
    // over one line) is not matched twice, and a swapped cell already used makes no second power-up.
    s.erase(std::remove_if(s.begin(), s.end(), [&](const TM3Tile* t) { return Holds(q, t); }), s.end());
    // With one line of five through both cells, q takes all five and s ends up empty, so this call
    // adds nothing.
    settle(*b, s, !Holds(q, b));
    // Destruction waits until both lists are settled, so the second one is still counted with its
    // chips in place.
    for (TM3Tile* const t : d)
        if (t->chip) t->chip->Destroy(0, 0);
    destroy();
}

void TM3Pair::SwitchChips() {
    if (tile[0]) tile[0]->SetChip(chips[1]);
    if (tile[1]) tile[1]->SetChip(chips[0]);
}

void TM3Pair::SwitchChipsBack() {
    if (tile[0]) tile[0]->SetChip(chips[0]);
    if (tile[1]) tile[1]->SetChip(chips[1]);
}

void TM3Pair::SwitchDims() {
    for (std::size_t i = 0; i < 2; ++i)
        std::swap(dim[i], dDim[i]);
}

void TM3Pair::MatchAtChips(const std::vector<TM3Tile*>& cells) {
    for (TM3Tile* const t : cells)
        t->MatchAtMe();
}

void TM3Pair::Reverse() {
    SfxPairReverse();
    SwitchChipsBack();
    // The chips now stand on their old targets, so those become the starts, and per and bylo begin
    // again at 0 for a full slide back.
    SwitchDims();
    state = M3PAIR_BACK;
    kolejnosc = 1;
    per = 0.0f;
    bylo = 0;
}

void TM3Pair::destroy() {
    const std::shared_ptr<TM3Pair> keep = shared_from_this();
    if (myM3Game) {
        TM3PairList& list = myM3Game->pairsList;
        list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    }
    // A chip may have been claimed by another pair since, so its link is cleared only if it still
    // points here.
    for (const auto& chip : chips)
        if (chip && chip->_pair == this) chip->_pair = nullptr;
}

void TM3Pair::draw() {
    plat::ResetPen();
    const float mx = myM3Level ? myM3Level->mx : 0.0f;
    const float my = myM3Level ? myM3Level->my : 0.0f;
    const std::size_t first = kolejnosc == 0 ? 0 : 1;
    for (const std::size_t i : {first, 1 - first}) {
        const TM3Chip* const chip = chips[i].get();
        if (chip && chip->cd) chip->cd->Draw(std::trunc(mx + actDim[i].x), std::trunc(my + actDim[i].y), 0);
    }
}
