#pragma once
// Invariants of a board in play, checked from outside the engine: every chip where its cell
// says, in one place only, with a kind and a sane state; pairs that point back and end; the
// move test agreeing with a search of our own.
#include "App/base/FrameTime.h"
#include "match3/M3Chip.h"
#include "match3/M3Data.h"
#include "match3/M3Drop.h"
#include "match3/M3FlyKinds.h"
#include "match3/M3FlyObjects.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace m3test {

inline int KindAt(const TM3Level& level, int r, int c) {
    const TM3Tile* const t = level.GetTileByPosition(r, c);
    return t && t->chip && t->chip->cd ? t->chip->cd->id : 0;
}

// A line of three of one kind through (r, c) on a grid of kinds (0: no chip).
inline bool LineThrough(const std::vector<std::vector<int>>& kinds, int r, int c) {
    const int rows = static_cast<int>(kinds.size());
    const int cols = rows ? static_cast<int>(kinds[0].size()) : 0;
    const int k = kinds[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    if (k == 0) return false;
    const auto at = [&](int rr, int cc) {
        return rr >= 0 && cc >= 0 && rr < rows && cc < cols &&
               kinds[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)] == k;
    };
    for (const auto& d : {std::pair{0, 1}, std::pair{1, 0}}) {
        int run = 1;
        for (int i = 1; at(r + d.first * i, c + d.second * i); ++i)
            ++run;
        for (int i = 1; at(r - d.first * i, c - d.second * i); ++i)
            ++run;
        if (run >= 3) return true;
    }
    return false;
}

// Our own answer to "is any swap a move": a swap of a right or lower neighbour from a cell
// without obstacles, or a line already on the board.
inline bool AnyMoveBySearch(const TM3Level& level) {
    std::vector<std::vector<int>> kinds(static_cast<std::size_t>(level.rows),
                                        std::vector<int>(static_cast<std::size_t>(level.cols)));
    for (int r = 0; r < level.rows; ++r)
        for (int c = 0; c < level.cols; ++c)
            kinds[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = KindAt(level, r, c);
    for (int r = 0; r < level.rows; ++r)
        for (int c = 0; c < level.cols; ++c) {
            const TM3Tile* const t = level.GetTileByPosition(r, c);
            if (!t || !t->chip || !t->obstacles.empty()) continue;
            for (const auto& d : {std::pair{0, 1}, std::pair{1, 0}}) {
                const int r2 = r + d.first, c2 = c + d.second;
                if (KindAt(level, r2, c2) == 0 &&
                    !(level.GetTileByPosition(r2, c2) && level.GetTileByPosition(r2, c2)->chip))
                    continue;
                auto swapped = kinds;
                std::swap(swapped[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                          swapped[static_cast<std::size_t>(r2)][static_cast<std::size_t>(c2)]);
                if (LineThrough(swapped, r, c) || LineThrough(swapped, r2, c2)) return true;
            }
        }
    return false;
}

// Frame-to-frame checks of one board. Each failure names the frame.
class BoardChecker {
public:
    BoardChecker(TM3Game& engine, const TM3DropList& screenDrops, const int& cash)
        : engine_(engine), screenDrops_(screenDrops), cash_(cash), startAge_(LayerAge()) {}

    void Check(int frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const TM3Level& level = *engine_.level;
        std::set<const TM3Chip*> onBoard;
        for (const auto& t : level.tile) {
            if (!t->chip) continue;
            const TM3Chip* const chip = t->chip.get();
            ASSERT_EQ(chip->myTile, t.get()) << "chip's cell at " << t->r << "," << t->c;
            ASSERT_TRUE(onBoard.insert(chip).second) << "chip in two cells";
            ASSERT_NE(chip->cd, nullptr) << "chip without a kind at " << t->r << "," << t->c;
            ASSERT_GE(chip->state, 0);
            ASSERT_LE(chip->state, 6);
            ASSERT_LE(chip->ady, 0.0f);
            ASSERT_GE(chip->ady, -engine_.tileH - 0.01f);
            if (chip->state == M3CHIP_LAND && seenState_[chip] != M3CHIP_LAND) CheckLanded(*t);
        }
        for (const TM3DropList* list : {&screenDrops_, static_cast<const TM3DropList*>(&engine_.dropsList)})
            for (const auto& drop : *list)
                ASSERT_FALSE(drop->obj && onBoard.count(drop->obj.get()))
                    << "chip both on the board and dropping";
        for (const auto& fantom : FantomsList)
            ASSERT_FALSE(fantom->c && onBoard.count(fantom->c.get()))
                << "chip both on the board and a phantom";
        // A chip that left the board never comes back: it was destroyed, dropped or taken.
        for (const TM3Chip* chip : onBoard)
            ASSERT_FALSE(gone_.count(chip) && !gone_[chip].expired()) << "a chip came back to the board";
        for (const auto& [chip, weak] : last_)
            if (!onBoard.count(chip)) gone_[chip] = weak;
        last_.clear();
        seenState_.clear();
        seenKind_.clear();
        for (const auto& t : level.tile)
            if (t->chip) {
                last_[t->chip.get()] = t->chip;
                seenState_[t->chip.get()] = t->chip->state;
                seenKind_[t->chip.get()] = t->chip->cd;
            }
        for (auto it = gone_.begin(); it != gone_.end();)
            it = it->second.expired() ? gone_.erase(it) : std::next(it);

        for (const auto& pair : engine_.pairsList) {
            for (int i = 0; i < 2; ++i)
                ASSERT_EQ(pair->chips[static_cast<std::size_t>(i)]->_pair, pair.get())
                    << "pair chip lost its pair";
            // A new pair may take the place of one that ended.
            auto& born = pairBorn_[pair.get()];
            if (born.first.expired() || born.first.lock() != pair) born = {pair, frame};
            const int age = frame - born.second;
            ASSERT_LE(age * FrameDelta, 45.0f) << "a pair that never ends: state " << pair->state << " per "
                                               << pair->per << " frame delta " << FrameDelta;
        }
        // Every layer step pays one coin, in flight or arrived.
        int coins = cash_;
        for (const auto& fly : FlyObjectsList)
            coins += dynamic_cast<const TFlyingCash*>(fly.get()) != nullptr;
        ASSERT_EQ(coins, startAge_ - LayerAge()) << "coins and layer steps differ";
        ASSERT_LE(engine_.UnclearedTiles, lastUncleared_) << "a floor grew older";
        lastUncleared_ = engine_.UnclearedTiles;
        if (engine_.isBoardSettled() && engine_.pairsList.empty()) {
            ASSERT_EQ(engine_.isAnyMoveAvailable_SWAP(), AnyMoveBySearch(level)) << "the move test disagrees";
        }
    }

private:
    // The steps every layer of the board can still take to its youngest form.
    int LayerAge() const {
        int age = 0;
        for (const auto& t : engine_.level->tile)
            for (const TM3TileData* td : t->td)
                for (int n = 0; td && td->younger && n < 100; ++n, td = td->younger)
                    ++age;
        return age;
    }

    // A chip lands only where no line of resting chips runs through it. A kind that changed in
    // this frame (a shuffle flight landing after the board's step) was not there to be matched.
    void CheckLanded(const TM3Tile& cell) {
        const TM3Level& level = *engine_.level;
        std::vector<std::vector<int>> kinds(static_cast<std::size_t>(level.rows),
                                            std::vector<int>(static_cast<std::size_t>(level.cols)));
        for (const auto& t : level.tile) {
            const TM3Chip* const chip = t->chip.get();
            const bool resting = chip && (chip->state == M3CHIP_IDLE || chip->state == M3CHIP_LAND);
            const bool sameKind =
                chip == cell.chip.get() || (seenKind_.count(chip) && seenKind_[chip] == chip->cd);
            if (resting && chip->cd && sameKind && !t->isNonMatchObstacled())
                kinds[static_cast<std::size_t>(t->r)][static_cast<std::size_t>(t->c)] = chip->cd->id;
        }
        EXPECT_FALSE(LineThrough(kinds, cell.r, cell.c)) << "landed in a line at " << cell.r << "," << cell.c;
    }

    TM3Game& engine_;
    const TM3DropList& screenDrops_;
    const int& cash_;
    const int startAge_;
    std::map<const TM3Chip*, std::weak_ptr<TM3Chip>> last_;
    std::map<const TM3Chip*, std::weak_ptr<TM3Chip>> gone_;
    std::map<const TM3Chip*, int> seenState_;
    std::map<const TM3Chip*, const TM3ChipData*> seenKind_;
    std::map<const TM3Pair*, std::pair<std::weak_ptr<TM3Pair>, int>> pairBorn_;
    int lastUncleared_ = 1 << 30;
};

} // namespace m3test
