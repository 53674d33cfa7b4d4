// Commands on the board as a whole: moving the level, clearing pairs and picks, destroying lists
// of chips, the three power-up blasts, the light-ups and the one-frame events.
#include "App/base/Degrees.h"
#include "App/sound/SoundCues.h"
#include "effects/EffectRecipes.h"
#include "match3/M3Chip.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Lightning.h"
#include "match3/M3Tile.h"
#include "platform/Random.h"

#include <cmath>
#include <cstdlib>

namespace {

// Null while there is no main game, so the blasts below pass a null package on instead of reading
// through MainGame.
TParticlePackage* Package() {
    return MainGame ? MainGame->MainPackage() : nullptr;
}

// The firing chip's cell steps its layers at once; the other cells step as their chips go.
void BlastStart(TM3Tile& cell, void (*cue)()) {
    cue();
    // A cell without a chip still plays its cue, but its layers are not stepped here.
    if (cell.chip) cell.MatchAtMe();
}

} // namespace

void TM3Game::MoveLevel(float dx, float dy) {
    if (level) level->CenterMove(dx, dy);
}

void TM3Game::MoveLevelCenterToPosition(int x, int y) {
    if (level) level->CenterLevelCenterAt(static_cast<float>(x), static_cast<float>(y));
}

void TM3Game::CenterLevelAtTile(int r, int c) {
    if (TM3Tile* const t = isPositionProper(r, c) ? GetTileRC(r, c) : nullptr) level->CenterAtTile(*t);
}

void TM3Game::CenterLockAtCharacter(TM3Character* character) {
    lockedChar = character;
    _updateLocked();
    Init_Characters();
}

void TM3Game::ClearPairs() {
    // The walk is over a copy, so a pair may drop out of pairsList inside destroy() without
    // upsetting the loop; the clear at the end removes whatever is left.
    const TM3PairList walk = pairsList;
    for (const auto& pair : walk)
        pair->destroy();
    pairsList.clear();
}

void TM3Game::ClearDebugInfo() {
    if (level)
        for (const auto& t : level->tile)
            t->ClearDebugInfo();
}

void TM3Game::ClearTempData() {
    oTile = nullptr;
    pTile = nullptr;
}

// Reads each cell's chip when its turn comes, so a cell emptied by an earlier Destroy in the same
// loop is passed over, as are null entries.
void TM3Game::MatchTilesList(const std::vector<TM3Tile*>& cells) {
    for (TM3Tile* const t : cells)
        if (t && t->chip) t->chip->Destroy(0, 0);
}

void TM3Game::MatchChipsList(const std::vector<TM3Chip*>& chips) {
    // Destroying may change the list the caller passed.
    const std::vector<TM3Chip*> walk = chips;
    // The copy holds plain pointers: it guards against changes to the list, while the chips
    // themselves have to stay alive until the loop ends.
    for (TM3Chip* const chip : walk)
        if (chip) chip->Destroy(0, 0);
}

void TM3Game::Calculate() {
    if (level)
        for (const auto& t : level->tile)
            t->CountDrawPosition();
}

void TM3Game::Bomb(TM3Tile& cell) {
    BlastStart(cell, SfxBomb);
    const int r = cell.r;
    const int c = cell.c;
    // Looks the chip up again for every hit, because the start of the blast or an earlier hit may
    // have emptied the cell; places without a chip are skipped.
    const auto hit = [&](int row, int col, int delay) {
        if (isChipExisting(row, col)) GetTileRC(row, col)->chip->Destroy(delay, 2);
    };
    // A diamond of radius 3 with the square of radius 1 filled, in three waves.
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            hit(r + dr, c + dc, 100);
    // Each pass hits one cell on each of the four sides, 12 in all. With the 9 of the square and
    // the 4 tips below, the blast covers 25 cells, each hit once.
    for (int d = -1; d <= 1; ++d) {
        hit(r - 2, c + d, 200);
        hit(r + 2, c + d, 200);
        hit(r + d, c - 2, 200);
        hit(r + d, c + 2, 200);
    }
    hit(r - 3, c, 300);
    hit(r + 3, c, 300);
    hit(r, c - 3, 300);
    hit(r, c + 3, 300);
    EffectBombBlast(std::trunc(cell.ActDrawX), std::trunc(cell.actDrawY), 1.0f, 0, 750, 10.0f, 255, 150, 50,
                    1.0f, Package());
}

// Hits the four direct neighbours, all with the same delay. The centre is not in the table, so its
// own chip gets no Destroy from this loop, only what BlastStart does.
void TM3Game::Cross(TM3Tile& cell) {
    BlastStart(cell, SfxCross);
    static const int around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}; // up, down, left, right
    for (const auto& d : around)
        if (isChipExisting(cell.r + d[0], cell.c + d[1]))
            GetTileRC(cell.r + d[0], cell.c + d[1])->chip->Destroy(200, 2);
    EffectSmallBlast(std::trunc(cell.ActDrawX), std::trunc(cell.actDrawY), 0.25f, 0, 700, 10.0f, 255, 150, 50,
                     0.75f, Package());
}

void TM3Game::Lightning(TM3Tile& cell) {
    BlastStart(cell, SfxLightning);
    const int r = cell.r;
    const int c = cell.c;
    // Holes do not stop the search: the row burns from its first chip to its last.
    int left = c;
    // Keeps the furthest chip found: with c = 5 and chips in columns 1 and 4, left passes through
    // 4 and ends at 1. With no chip on this side it stays at c.
    for (int k = c; k >= 0; --k)
        if (isChipExisting(r, k)) left = k;
    int right = c;
    for (int k = c; level && k < level->cols; ++k)
        if (isChipExisting(r, k)) right = k;
    // Two bolts start from the firing cell, one to each end; an end equal to c gives a bolt that
    // stops where it starts. The colours are drawn before the check, so the random sequence
    // advances equally with or without a main game.
    for (const int end : {left, right}) {
        const TM3Tile* const to = GetTileRC(r, end);
        const int green = plat::RandomInt(200, 255);
        const int blue = plat::RandomInt(200, 255);
        if (MainGame && to)
            MainGame->Lightnings().push_back(CreateChipBolt(cell.ActDrawX, cell.actDrawY, to->ActDrawX,
                                                            to->actDrawY, 0.3f, 0, green, blue, 750,
                                                            nullptr));
    }
    // The delay grows by 50 per column away from the firing cell: with c = 3, column 3 gets 0 and
    // column 0 gets 150.
    for (int k = left; k <= right; ++k)
        if (isChipExisting(r, k)) GetTileRC(r, k)->chip->Destroy(std::abs(k - c) * 50, 6);
}

void TM3Game::LightUpTiles(int duration) {
    if (!level) return;
    for (const auto& t : level->tile)
        if (t->td[0] && t->td[0]->id > 1) t->LightUp(0, duration);
}

void TM3Game::LightUpBoard() {
    if (!level) return;
    // A wave from the top left corner.
    for (const auto& t : level->tile)
        if (t->td[0]) t->LightUp((t->r + t->c) * 50, 500);
}

// Pushes the chips around the cell straight away from it, weaker with distance; a negative force
// pulls them in. The offsets are overwritten, not added to.
void TM3Game::MoveChipsCentricFromTile(TM3Tile& cell, float force, float radius) {
    if (radius == 0.0f || force == 0.0f || !cell.chip) return;
    // The box may reach past the board, since places without a chip are skipped below. Row 4 with
    // radius 2 gives rows 2 to 6.
    const int r0 = static_cast<int>(static_cast<float>(cell.r) - radius);
    const int r1 = static_cast<int>(static_cast<float>(cell.r) + radius);
    const int c0 = static_cast<int>(static_cast<float>(cell.c) - radius);
    const int c1 = static_cast<int>(static_cast<float>(cell.c) + radius);
    for (int row = r0; row <= r1; ++row) {
        for (int col = c0; col <= c1; ++col) {
            // Dropping the corners rounds the box: radius 1 leaves just the four direct
            // neighbours. The centre has to be left out too, as its distance of 0 would be a
            // divisor.
            const bool corner = (row == r0 || row == r1) && (col == c0 || col == c1);
            if (corner || (row == cell.r && col == cell.c) || !isChipExisting(row, col)) continue;
            const float di = static_cast<float>(row - cell.r);
            const float dj = static_cast<float>(col - cell.c);
            const float angle = std::atan2(di, dj) / kDegToRad;
            const float distance = std::sqrt(di * di + dj * dj);
            TM3Chip& chip = *GetTileRC(row, col)->chip;
            // With force 6, a chip two columns to the right has angle 0 and distance 2, so it gets
            // dOadx 3 and dOady 0.
            chip.dOadx = std::cos(angle * kDegToRad) * force / distance;
            chip.dOady = std::sin(angle * kDegToRad) * force / distance;
        }
    }
}

// Tries a swap and takes it back, returning what would match at the second cell. The first cell is
// not searched; a caller who needs both ends calls again with the positions exchanged.
std::vector<TM3Tile*> TM3Game::SwapChipsTemp(int r1, int c1, int r2, int c2) {
    if (!isChipExisting(r1, c1) || !isChipExisting(r2, c2)) return {};
    TM3Tile& a = *GetTileRC(r1, c1);
    TM3Tile& b = *GetTileRC(r2, c2);
    // These two references keep the chips alive while SetChip replaces them in their cells.
    const std::shared_ptr<TM3Chip> first = a.chip;
    const std::shared_ptr<TM3Chip> second = b.chip;
    a.SetChip(second);
    b.SetChip(first);
    std::vector<TM3Tile*> matched = GetMatchedTiles(b);
    // Both chips go back before returning, so the listed cells hold their old chips again.
    a.SetChip(first);
    b.SetChip(second);
    return matched;
}

void TM3Game::ResetEvents() {
    M3EVENT_ChangedOverTile = 0;
    M3EVENT_SomethingIshappening = 0;
    M3EVENT_NothingHappeningStarts = 0;
    M3EVENT_ObstacleRemove = 0;
    M3EVENT_EnemyEncounter = nullptr;
    M3EVENT_SwapPerformed = 0;
}
