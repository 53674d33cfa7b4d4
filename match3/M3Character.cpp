/*
 * Loads character kinds from their files and runs the characters that walk the level's route. Each
 * kind keeps one flat list of pictures, and its animations hold indices into that list by
 * direction and frame. In an update the character gets an animation if it has none, a player
 * standing still may start a step, and a running step is then turned into a frame and a drawing
 * offset. A step hands the character to the next cell at once; the offset starts one cell back and
 * shrinks to zero, so it appears to walk there.
 */
#include "match3/M3Character.h"

#include "App/base/Convert.h"
#include "App/formats/RCMFile.h"
#include "App/formats/TextHelpers.h"
#include "App/image/VirtualScreen.h"
#include "match3/M3Data.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Log.h"
#include "match3/M3Tile.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/System.h"

#include <algorithm>

// ---- kinds

void TM3CharacterData::LoadGFX() {
    // The old references are dropped and gfx gets one place per entry of gfxFiles. A picture that
    // can't be loaded leaves null in its place, so the indices in the frame tables stay right and
    // draw skips the gap.
    gfx.assign(gfxFiles.size(), nullptr);
    for (std::size_t i = 0; i < gfxFiles.size(); ++i) {
        const TM3CharGfxFile& file = gfxFiles[i];
        ImgRef img = LoadImg(file.path, "", plat::ImageDefault, registerIt != 0, loadNow == 0);
        if (!img) continue;
        // Kept on the reference, so a picture loaded later still gets it.
        if (file.centred) {
            MidHandleImg(*img);
        } else {
            SetImgHandle(*img, file.hx, file.hy);
        }
        gfx[i] = std::move(img);
    }
}

void TM3CharacterData::FreeGFX() {
    std::fill(gfx.begin(), gfx.end(), nullptr);
}

const TM3CharAnim* TM3CharacterData::GetAnim(std::string_view name) const {
    const std::string wanted = UpperCase(name);
    // Equal names resolve to the first animation in the list. The result points into charAnims, so
    // that vector must not grow or be cleared while a character holds the pointer in actAnim.
    for (const TM3CharAnim& anim : charAnims)
        if (anim.name == wanted) return &anim;
    return nullptr;
}

const TM3CharAnim* TM3CharacterData::GetStandardAnim() const {
    if (standardAnim < 0 || static_cast<std::size_t>(standardAnim) >= charAnims.size()) return nullptr;
    return &charAnims[static_cast<std::size_t>(standardAnim)];
}

std::unique_ptr<TM3CharacterData> LoadCharacterData(std::string_view path, TM3Game* game, int loadNow,
                                                    int registerIt) {
    const std::unique_ptr<TRCMFile> file = LoadRCMFile(path);
    auto cd = std::make_unique<TM3CharacterData>();
    cd->myM3Game = game;
    cd->loadNow = loadNow;
    cd->registerIt = registerIt;
    cd->id = M3Int(*file, "character::id", 0);
    cd->moveTime = M3Int(*file, "character::MoveTime", 0);
    // The file counts animations from 1, charAnims from 0. An entry of 0 becomes -1, for which
    // GetStandardAnim returns null.
    cd->standardAnim = M3Int(*file, "character::standardAnim", 0) - 1;
    const std::string folder = ReplaceBaseDir(file->getString("character::charPath", 0));
    const std::string ending = file->getString("character::charEnd", 0);
    const int anims = M3ListCount(*file, "character::anims");
    for (int i = 1; i <= anims; ++i) {
        const std::string p = "character::anim" + IntToStr(i);
        TM3CharAnim anim;
        anim.id = i;
        anim.name = UpperCase(file->getString(p + "::name", 0));
        anim.frames = M3ListCount(*file, p + "::frames");
        // Pictures are numbered in reading order: direction by direction, frame by frame.
        for (int j = 1; j <= 4; ++j) {
            const std::string d = p + "::dir" + IntToStr(j);
            for (int k = 0; k < anim.frames; ++k) {
                TM3CharGfxFile picture;
                picture.path = folder + file->getString(d + "::frame" + IntToStr(k), 0) + ending;
                const std::string handle = d + "::handle" + IntToStr(k);
                // Without a handle entry the picture stays centred; a handle written as 0, 0 still
                // counts as one and puts the handle at that point.
                if (!file->getString(handle, 0).empty()) {
                    picture.centred = false;
                    picture.hx = file->getFloat(handle, 0, 0);
                    picture.hy = file->getFloat(handle, 1, 0);
                }
                // The index is the list's size before the push, so this line has to come first.
                // File directions 1 to 4 become 0 to 3, the values of M3CHAR_UP to M3CHAR_RIGHT.
                // If the first animation has 3 frames, its direction 2, frame 0 gets index 3.
                anim.frame[static_cast<std::size_t>(j - 1)].push_back(static_cast<int>(cd->gfxFiles.size()));
                cd->gfxFiles.push_back(std::move(picture));
            }
        }
        cd->charAnims.push_back(std::move(anim));
    }
    cd->LoadGFX();
    return cd;
}

void TM3Game::LoadM3Characters(std::string_view path, int loadNow, int registerForLater) {
    const std::unique_ptr<TRCMFile> file = LoadRCMFile(path);
    const int count = M3ListCount(*file, "characters::i");
    for (int n = 1; n <= count; ++n)
        charsList.push_back(
            LoadCharacterData(ReplaceBaseDir(file->getString("characters::char" + IntToStr(n), 0)), this,
                              loadNow, registerForLater));
}

TM3CharacterData* TM3Game::GetCharacterData(int id) const {
    // The list keeps ownership; callers get a plain pointer that is good only as long as the entry
    // stays. With repeated ids the first one loaded wins.
    for (const auto& cd : charsList)
        if (cd->id == id) return cd.get();
    return nullptr;
}

void TM3Game::Init_Characters() {
    if (!level) return;
    // Gives characters their standard animation and first facing before any update has run.
    for (const auto& ch : level->characters)
        if (ch) ch->_updateAnim();
}

std::shared_ptr<TM3Character> CreateCharacter(TM3Game* game, int dataId, int id) {
    auto ch = std::make_shared<TM3Character>();
    ch->id = id;
    ch->myM3Game = game;
    ch->myM3Level = game ? game->level : nullptr;
    ch->cd = game ? game->GetCharacterData(dataId) : nullptr;
    // The character is returned even without a kind; update and draw both check cd and do nothing
    // more with it.
    if (!ch->cd) plat::MessageBox("NO CHAR: " + IntToStr(dataId));
    return ch;
}

void SetCharacterHp(TM3Character& character, int n) {
    character.SetHp(n);
}

void SetCharacterMaxHp(TM3Character& character, int n) {
    character.SetMaxHP(n);
}

// ---- characters

void TM3Character::update() {
    // A character made without a kind has no animations or step time to read.
    if (!cd) {
        if (!warnedNoData)
            M3PrintLine("M3: character " + IntToStr(id) + " has no character data; it stands still");
        warnedNoData = 1;
        return;
    }
    // The order matters: a step begun in _updateMove already has the new cell as myTile, and
    // _updateState sets its offset in the same update. Otherwise the character could be drawn for
    // a moment at the far end of the step.
    _updateAnim();
    _updateMove();
    _updateState();
}

void TM3Character::_updateAnim() {
    if (actAnim || !cd) return;
    actAnim = cd->GetStandardAnim();
    CountDirection();
}

void TM3Character::_updateMove() {
    if (!isPlayer) return;
    isMoving = 0;
    // A new step begins only from standing, so a running step can't be replaced halfway. At the
    // end of the route nextTile is null and the player stays where it is.
    if (state != M3CHAR_STAND || !myTile || !myTile->nextTile) return;
    TM3Tile* const next = myTile->nextTile;
    const int blocked = next->isBlockedForWalk();
    if (blocked == 1) return;
    // A result of 2 reports the encounter and then lets the step go ahead. The event comes before
    // Move because Move replaces next->character with this one.
    if (blocked == 2 && myM3Game) myM3Game->EVENT_EnemyEncounter(next->character);
    CountDirection();
    Move(actDir);
}

void TM3Character::_updateState() {
    if (state < M3CHAR_UP || state > M3CHAR_RIGHT || !cd) return;
    isMoving = 1;
    // Steps run on the system clock, so they go on while the game clock stands still.
    const int left = moveTime - plat::Millis();
    // The share of the step already done: with 400 ms a step and 100 ms left it is 0.75. A kind
    // with no step time finishes at once.
    movePer = cd->moveTime > 0 && left > 0
                  ? 1.0f - static_cast<float>(left) / static_cast<float>(cd->moveTime)
                  : 1.0f;
    movePer = std::min(movePer, 1.0f);
    // The last frame is reached only at the end of the step: 5 frames at 0.75 give frame 3. An
    // animation with no frames gives -1 here, which draw rejects.
    if (actAnim) actFrame = static_cast<int>(movePer * static_cast<float>(actAnim->frames - 1));
    const float w = myM3Game ? myM3Game->tileW : 0.0f;
    const float h = myM3Game ? myM3Game->tileH : 0.0f;
    // Offsets are measured from the new cell. Going down at 0.75 with cells 64 high gives 48 - 64
    // = -16, so the character is still 16 above its goal; at 1 the offset is 0 in every direction.
    adx = ady = 0.0f;
    switch (state) {
    case M3CHAR_UP:
        ady = h - h * movePer;
        break;
    case M3CHAR_DOWN:
        ady = h * movePer - h;
        break;
    case M3CHAR_LEFT:
        adx = w - w * movePer;
        break;
    default:
        adx = w * movePer - w;
        break;
    }
    if (movePer >= 1.0f) state = M3CHAR_STAND;
}

void TM3Character::Move(int direction) {
    if (!cd || !myTile || !myTile->nextTile) return;
    // Kept in a local because myTile changes below. r and c change here too, so CountDirection has
    // to run before Move while they still name the old cell.
    TM3Tile* const next = myTile->nextTile;
    state = direction;
    // cd->moveTime is a duration, whereas the character's own moveTime is the moment the step
    // ends.
    moveTime = plat::Millis() + cd->moveTime;
    myTile->SetCharacter(nullptr, 0);
    next->SetCharacter(this, 1);
    myTile = next;
    r = next->r;
    c = next->c;
    SetAnim("WALK");
    movePer = 0.0f;
}

void TM3Character::draw() {
    if (!actAnim || !cd) return;
    CountDrawPosition();
    plat::ResetPen();
    plat::Pen& pen = plat::CurrentPen();
    pen.scale = {scale, scale};
    pen.alpha = alpha;
    if (actDir >= 0 && actDir < 4) {
        const std::vector<int>& frames = actAnim->frame[static_cast<std::size_t>(actDir)];
        if (actFrame >= 0 && static_cast<std::size_t>(actFrame) < frames.size()) {
            const int at = frames[static_cast<std::size_t>(actFrame)];
            if (at >= 0 && static_cast<std::size_t>(at) < cd->gfx.size() &&
                cd->gfx[static_cast<std::size_t>(at)])
                DrawImg(*cd->gfx[static_cast<std::size_t>(at)], actDrawX, actDrawY);
        }
    }
    plat::DrawText(IntToStr(actDir), actDrawX, actDrawY);
    plat::ResetPen();
}

void TM3Character::Hit(int n) {
    hp = std::max(0, hp - n);
}

void TM3Character::Heal(int n) {
    // Hit points already above the maximum, which SetHp allows, are left alone. Otherwise healing
    // stops at the maximum: 8 of 10 healed by 5 gives 10.
    if (hp < maxHp) hp = std::min(maxHp, hp + n);
}

void TM3Character::RiseMana(int n) {
    if (mana < maxMana) mana = std::min(maxMana, mana + n);
}

void TM3Character::SetData(int newHp, int newMaxHp, const std::array<int, 4>& stats) {
    hp = newHp;
    maxHp = newMaxHp;
    cechy = stats;
}

void TM3Character::SetC(const std::vector<int>& stats) {
    // Copies at most four values; a shorter list leaves the remaining stats as they were.
    std::copy_n(stats.begin(), std::min(stats.size(), cechy.size()), cechy.begin());
}

void TM3Character::SetAnim(std::string_view name) {
    if (!cd) return;
    actAnim = cd->GetAnim(name);
    actFrame = 0;
}

void TM3Character::CountStats() {
    // The fourth stat sets the mana limit, so 4 gives 60. This must be called again after SetData
    // or SetC, which change the stats without updating maxMana or ActMoves.
    maxMana = cechy[3] * 15;
    ResetMoves();
}

float TM3Character::GetHpPer() const {
    return maxHp != 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f;
}

float TM3Character::GetManaPer() const {
    return maxMana != 0 ? static_cast<float>(mana) / static_cast<float>(maxMana) : 0.0f;
}

float TM3Character::CountAtLevelPosX() const {
    return myTile ? myTile->drawX + adx : adx;
}

float TM3Character::CountAtLevelPosY() const {
    return myTile ? myTile->drawY + ady : ady;
}

bool TM3Character::CountDrawPosition() {
    // The character's own level comes first, then the game's current one; with neither, the
    // position is counted from the screen's corner.
    const TM3Level* const level = myM3Level ? myM3Level : myM3Game ? myM3Game->level : nullptr;
    actDrawX = (level ? level->mx : 0.0f) + CountAtLevelPosX();
    actDrawY = (level ? level->my : 0.0f) + CountAtLevelPosY();
    // Only the drawing point is tested, so a picture can still show partly on screen when this is
    // true.
    return actDrawX < 0 || actDrawY < 0 || actDrawX > static_cast<float>(OpenedGraphics.GetScreenWidth()) ||
           actDrawY > static_cast<float>(OpenedGraphics.GetScreenHeight());
}

void TM3Character::CountDirection() {
    if (!myTile || !myTile->nextTile) return;
    const TM3Tile& next = *myTile->nextTile;
    // Rows are compared before columns, so a next cell that differs in both gives up or down. With
    // equal coordinates the old direction stays.
    if (next.r > r) {
        actDir = M3CHAR_DOWN;
    } else if (next.r < r) {
        actDir = M3CHAR_UP;
    } else if (next.c > c) {
        actDir = M3CHAR_RIGHT;
    } else if (next.c < c) {
        actDir = M3CHAR_LEFT;
    }
}
