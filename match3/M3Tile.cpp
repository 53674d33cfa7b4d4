#include "match3/M3Tile.h"

#include "App/Convert.h"
#include "App/TextHelpers.h"
#include "match3/M3Chip.h"
#include "match3/M3Data.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Log.h"

TM3Tile* TM3Tile::GetTileNeighbor(int dr, int dc) const {
    return myM3Level ? myM3Level->GetTileByPosition(r + dr, c + dc) : nullptr;
}

void TM3Tile::CountDrawPosition() {
    if (!myM3Level) return;
    ActDrawX = myM3Level->mx + drawX;
    actDrawY = myM3Level->my + drawY;
}

int TM3Tile::isNonMatchObstacled() const {
    for (const TM3Obstacle* ob : obstacles)
        if (ob->isNonMatch) return 1;
    return 0;
}

int TM3Tile::isChestObstacleTop() const {
    return !obstacles.empty() && obstacles.back()->Typ == 2;
}

int TM3Tile::isFreeToChipFall() const {
    // Board characters are not placed by the data readers.
    return !chip && !locked && HasFloor();
}

int TM3Tile::isFreeToMoveChip() const {
    return isFreeToChipFall() && obstacles.empty();
}

int TM3Tile::isAvailableForPick() const {
    return obstacles.empty() && !locked && HasFloor();
}

void TM3Tile::SetTileData(TM3TileData* kind, int layer) {
    if (layer >= 0 && layer < static_cast<int>(td.size())) td[static_cast<std::size_t>(layer)] = kind;
}

void TM3Tile::SetTilesData(std::string_view text) {
    const TStringList ids = SplitByCharToArray(text, U'|');
    if (ids.size() > td.size())
        M3PrintLine("M3: cell " + IntToStr(r) + "," + IntToStr(c) + " has " + IntToStr(ids.size()) +
                    " layers; only floor and cover are kept");
    for (std::size_t i = 0; i < ids.size() && i < td.size(); ++i) {
        const int id = StrToInt(ids[i]);
        td[i] = id != 0 && myM3Game ? myM3Game->GetTileDataById(id) : nullptr;
    }
}

void TM3Tile::SetChip(std::shared_ptr<TM3Chip> newChip) {
    chip = std::move(newChip);
    if (chip) {
        chip->myTile = this;
        chip->myM3Level = myM3Level;
    }
}

void TM3Tile::SetObstaclesFromString(std::string_view text) {
    std::vector<TM3Obstacle*> stack;
    for (const std::string& piece : SplitByCharToArray(text, U'|')) {
        const int id = StrToInt(Trim(piece));
        if (id == 0) continue;
        TM3Obstacle* const ob = myM3Game ? myM3Game->GetObstacleById(id) : nullptr;
        // An unknown kind would leave a hole in the stack that every stack reader trips over.
        if (!ob) {
            M3PrintLine("M3: cell " + IntToStr(r) + "," + IntToStr(c) + " names unknown obstacle " +
                        IntToStr(id));
            continue;
        }
        stack.push_back(ob);
    }
    if (!stack.empty()) obstacles = std::move(stack);
}

void TM3Tile::SetDataFromString(std::string_view text) {
    const TStringList f = SplitByCharToArray(text, U' ');
    if (f.size() > 0) SetTilesData(f[0]);
    if (f.size() > 1 && myM3Game) {
        const int id = StrToInt(f[1]);
        if (id != 0) SetChip(myM3Game->CreateChipById(id));
    }
    if (f.size() > 2) SetObstaclesFromString(f[2]);
    if (f.size() > 3) SetTrace(StrToInt(f[3]));
    if (f.size() > 4) SetLocked(StrToInt(f[4]));
}
