/*
 * Holds what one board cell does: it loads its floor, cover, obstacles and chip from level text,
 * answers the questions that falls, swaps and walking ask, takes match hits, and updates and draws
 * itself. A hit reaches the cell through MatchWithDestroy or MatchAtMe and is spent on the
 * outermost thing left, obstacle before cover and cover before floor. Hit tests and effects use a
 * cached screen position, which CountDrawPosition must refresh after the level scrolls; draw does
 * so on each call. Floor, cover and obstacle kinds are plain pointers that the cell swaps but
 * never deletes, while the chip is shared.
 */
#include "match3/M3Tile.h"

#include "App/base/Convert.h"
#include "App/base/FrameTime.h"
#include "App/formats/TextHelpers.h"
#include "App/image/Mouse.h"
#include "App/sound/SoundCues.h"
#include "effects/EffectRecipes.h"
#include "match3/M3BoardEffects.h"
#include "match3/M3Chip.h"
#include "match3/M3Data.h"
#include "match3/M3Drop.h"
#include "match3/M3FlyObjects.h"
#include "match3/M3Game.h"
#include "match3/M3Host.h"
#include "match3/M3Images.h"
#include "match3/M3Level.h"
#include "match3/M3Log.h"
#include "platform/Draw.h"

#include <algorithm>
#include <cmath>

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

// Obstacles are not looked at here; isFreeToMoveChip adds that condition.
int TM3Tile::isFreeToChipFall() const {
    return !chip && !character && !locked && HasFloor();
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

// Id 0 clears its layer, and a layer the text does not reach keeps its old kind: "5|0" sets floor
// 5 and no cover, while "5" leaves the cover alone.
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

// Both back pointers are set here because the fall tests start from the chip's myTile. Null
// empties the cell.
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
    // A text with no usable id, such as "0", leaves the present stack in place instead of clearing
    // it.
    if (!stack.empty()) obstacles = std::move(stack);
}

// Missing trailing fields leave their members untouched. For example, "5|7 12 0 3 1" gives floor
// 5, cover 7, chip 12, no obstacle, trace 3 and locked 1.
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

int TM3Tile::isChipOfType(const TM3ChipData* kind) const {
    return chip && chip->cd == kind;
}

int TM3Tile::isChipMoving() const {
    return chip && !chip->isFree();
}

// An empty cell passes too, since having no chip counts as not moving.
int TM3Tile::isFreeToSwapChip() const {
    return !isChipMoving() && obstacles.empty();
}

// The edges are inclusive, so where two cells touch, the mouse can be over both; the board's tile
// pass then keeps the last one it visits.
int TM3Tile::isOver() const {
    return Mouse.x >= ActDrawX - tileWHalf && Mouse.x <= ActDrawX + tileWHalf &&
           Mouse.y >= actDrawY - tileHHalf && Mouse.y <= actDrawY + tileHHalf;
}

// Returns 0 for open, 1 for an obstacle or cover, 2 for a character. Obstacles are tested first,
// so a character beneath one still gives 1.
int TM3Tile::isBlockedForWalk() const {
    if (!obstacles.empty()) return 1;
    if (!character) return td[1] ? 1 : 0;
    M3PrintLine("CHARCTER");
    return 2;
}

void TM3Tile::DropChip() {
    if (!chip) return;
    // Drops draw in screen units: start where the chip is seen.
    CountDrawPosition();
    // The move empties the cell before the drop is made, and the local pointer keeps the chip
    // alive meanwhile.
    const std::shared_ptr<TM3Chip> dropped = std::move(chip);
    dropped->myTile = nullptr;
    CreateDrop(dropped, ActDrawX, actDrawY, myM3Game, myM3Game ? &myM3Game->dropsList : nullptr);
}

// The chip leaves in either case, even when newCharacter is null, and its myTile is cleared so
// that other holders of the chip do not find this cell through it.
void TM3Tile::SetCharacter(TM3Character* newCharacter, int keepChip) {
    character = newCharacter;
    ozn = 1;
    if (keepChip) {
        DropChip();
    } else if (chip) {
        chip->myTile = nullptr;
        chip.reset();
    }
}

void TM3Tile::RemoveObstacle_Effect() {
    if (obstacles.empty()) return;
    // Chosen by id, whereas isChestObstacleTop and the removal event go by Typ.
    switch (obstacles.back()->id) {
    case 1:
        CreateChainPieces(ActDrawX, actDrawY);
        SfxChainBreak();
        break;
    case 2:
        CreateChainPiecesMirrored(ActDrawX, actDrawY);
        SfxChainBreak();
        break;
    case 3:
        CreateChestPieces(ActDrawX, actDrawY);
        SfxChestBreak();
        break;
    default:
        break;
    }
}

void TM3Tile::RemoveObstacle() {
    if (obstacles.empty()) return;
    // Must run before the stack changes, because it reads the top obstacle to choose the pieces
    // and sound.
    RemoveObstacle_Effect();
    TM3Obstacle* const top = obstacles.back();
    // A lower stage replaces the top in place, so the stack keeps its depth: an obstacle with one
    // lower stage needs two calls to go, and each call raises the event.
    if (top->LowerObstacle) {
        obstacles.back() = top->LowerObstacle;
    } else {
        obstacles.pop_back();
    }
    if (myM3Game) myM3Game->EVENT_ObstacleRemove(top->Typ);
}

void TM3Tile::PrintState() const {
    std::string line = "TILE: " + IntToStr(isFreeToChipFall()) + "  - ";
    if (!chip) {
        line += "CHIP: NO CHIP!";
    } else {
        line += std::string("CHIP: ") + M3ChipStateName(chip->state) + "  ADY: " + FloatToStr(chip->ady) +
                "  CHIP ID: " + IntToStr(chip->cd ? chip->cd->id : 0);
    }
    M3PrintLine(line);
}

void TM3Tile::CheckMatchHere() {
    if (!obstacles.empty() || !myM3Game) return;
    const std::vector<TM3Tile*> matched = myM3Game->GetMatchedTiles(*this);
    if (!matched.empty()) myM3Game->MatchTilesList(matched);
}

void TM3Tile::MatchChestNeighbors() {
    static const int around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}}; // up, down, left, right
    for (const auto& d : around) {
        TM3Tile* const t = GetTileNeighbor(d[0], d[1]);
        if (!t || !t->isChestObstacleTop()) continue;
        t->RemoveObstacle();
        t->CheckMatchHere();
    }
}

// Steps a layer to its younger kind, with debris and cash. The last kind has none: it vanishes
// silently when removeWhenLast is set and otherwise stays. MatchAtMe passes 0 for the floor, so a
// match never takes away HasFloor.
void TM3Tile::MatchTileData(int layer, int removeWhenLast) {
    if (layer < 0 || layer > 1) return;
    TM3TileData*& kind = td[static_cast<std::size_t>(layer)];
    if (!kind) return;
    if (kind->younger) {
        CreateCrashedTile(*kind, ActDrawX, actDrawY);
        CreateFlyingCash(static_cast<int>(ActDrawX), static_cast<int>(actDrawY));
        kind = kind->younger;
    } else if (removeWhenLast) {
        kind = nullptr;
    }
}

void TM3Tile::MatchAtMe() {
    MatchChestNeighbors();
    if (td[1]) {
        MatchTileData(1, 1);
    } else if (td[0]) {
        MatchTileData(0, 0);
    }
}

// An obstacle absorbs the whole hit: the chip, the layers and neighbouring chests are untouched
// until the stack is empty.
void TM3Tile::MatchWithDestroy() {
    if (!obstacles.empty()) {
        RemoveObstacle();
        return;
    }
    if (chip) chip->Destroy(0, 0);
    MatchAtMe();
}

void TM3Tile::FireSmallBombHere() {
    if (!myM3Game) return;
    // The query list is shared: take the cells before anything else can ask again.
    const std::vector<TM3Tile*> cross = myM3Game->GetCrossTiles(r, c, 1);
    for (TM3Tile* const t : cross) {
        if (!t->chip) continue;
        // The centre chip is not destroyed here; it only gets its power set, and the blast shows
        // only if that chip exists.
        if (t == this) {
            t->chip->MyPower = 1;
            EffectSmallBlast(ActDrawX, actDrawY, 64, 0, 750, 20, 255, 255, 0, 0.25f,
                             MainGame ? MainGame->MainPackage() : nullptr);
        } else {
            t->chip->Destroy(500, 0);
        }
    }
}

void TM3Tile::LightUp(int delay, int duration) {
    LightStartTime = AppMilliSecs() + delay;
    LightTime = duration;
}

// While a flying tile shows the cell, its light stands still and a creator makes no chips.
void TM3Tile::update() {
    if (myM3FlyingTile) return;
    _updateLightUp();
    FinderInt = 0;
    if (isCreator) _updateCreators();
}

void TM3Tile::_updateCreators() {
    if (chip || !myM3Game) return;
    SetChip(myM3Game->CreateChipById(myM3Game->GetRandomChipId()));
    // If no chip could be made, the cell stays empty and the next update tries again.
    if (!chip) return;
    chip->alpha = 0.0f;
    // The chip starts one cell height up and fully transparent, already in the fall state, so it
    // drops in from above.
    chip->ady = -myM3Game->tileH;
    chip->state = M3CHIP_FALL;
    SfxChipFall();
}

void TM3Tile::_updateLightUp() {
    const float step = 0.05f * FrameDelta;
    if (Light < dLight) {
        // Clamping makes Light land exactly on its target, which the equality test below relies on
        // to end the cycle.
        Light = std::min(dLight, Light + step);
    } else if (Light > dLight) {
        Light = std::max(dLight, Light - step);
        if (Light == dLight) LightStartTime = 0;
    }
    if (LightStartTime == 0) return;
    const int now = AppMilliSecs();
    if (now >= LightStartTime) dLight = 1.0f;
    // Must follow the test above, since after the window both hold. LightUp(200, 300) at time 1000
    // aims for full light from 1200 and for dark after 1500.
    if (now > LightStartTime + LightTime) dLight = 0.0f;
}

void TM3Tile::draw() {
    if (myM3FlyingTile) return;
    CountDrawPosition();
    plat::ResetPen();
    const float x = std::trunc(ActDrawX);
    const float y = std::trunc(actDrawY);
    if (td[0]) {
        td[0]->gfx.Draw(x, y);
        td[0]->gfx.Draw(x, y);
        if (Light != 0.0f) {
            plat::Pen& pen = plat::CurrentPen();
            pen.alpha = Light * 0.35f;
            pen.blend = plat::Blend::Light;
            td[0]->gfx.Draw(x, y);
            td[0]->gfx.Draw(x, y);
            // The cover is drawn with the same pen, so the glow settings must be undone first.
            pen.alpha = 1.0f;
            pen.blend = plat::Blend::Alpha;
        }
    }
    if (td[1]) td[1]->gfx.Draw(x, y);
}

void TM3Tile::DrawFrame() {
    if (Frame.empty() || !BoardBorderImage) return;
    plat::ResetPen();
    plat::CurrentPen().alpha = MainGame ? MainGame->FrameA() : 1.0f;
    const int frames = plat::ImageFrames(*BoardBorderImage);
    // Codes beyond the frames in the border image are skipped.
    for (const int code : Frame)
        if (code < frames) plat::DrawImage(*BoardBorderImage, ActDrawX + 1.0f, actDrawY, code);
}

void TM3Tile::drawObstacles() {
    drawObstaclesAt(ActDrawX, actDrawY);
}

void TM3Tile::drawObstaclesAt(float x, float y) {
    for (const TM3Obstacle* ob : obstacles)
        ob->gfx.Draw(x, y);
}

void TM3Tile::Free() {
    // Flights still aimed at the cell would reach it after it is gone.
    ForgetFlyObjectsOf(*this);
    td = {};
    myM3Level = nullptr;
    myM3Game = nullptr;
    character = nullptr;
    obstacles.clear();
    // Other holders may keep the chip alive, so it is told to let go before this reference is
    // dropped.
    if (chip) chip->Free();
    chip.reset();
    nextTile = nullptr;
}
