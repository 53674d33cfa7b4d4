// The main game's side of the power-ups: which button a destroyed chip flies to, the charge it
// brings, the click, the three target modes and the three power-ups that act at once.
#include "screens/MainGame.h"

#include "App/image/Mouse.h"
#include "App/sound/SoundCues.h"
#include "effects/EffectRecipes.h"
#include "match3/M3Chip.h"
#include "match3/M3FlyObjects.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Lightning.h"
#include "match3/M3Randomizer.h"
#include "match3/M3Tile.h"
#include "platform/Random.h"
#include "screens/PowerUpObj.h"
#include "screens/Profile.h"

#include <vector>

namespace {
// The values index both PowerUp and the profile's CurrPowerUp, so their order must match the
// buttons. A target mode is the index plus one: hammer 0 is mode 1, potion 1 is mode 2, book 5 is
// mode 6.
enum : int { PU_HAMMER = 0, PU_POTION = 1, PU_AMULET = 2, PU_SHIELD = 3, PU_CRYSTAL = 4, PU_BOOK = 5 };
constexpr int kAmuletBolts = 12, kShieldBombs = 5;

void SpendCharge(int index) {
    if (CurrProfile) CurrProfile->CurrPowerUp[static_cast<std::size_t>(index)] = 0;
}
} // namespace

std::optional<TM3CollectTarget> TMainGame::isChipToBeCollected(const TM3ChipData& kind) {
    // In a boss fight no chip is collected. Otherwise the first button that wants this very kind,
    // compared by address, gives its id and the point to fly to; a locked, ready or full button is
    // passed over.
    if (Boss) return std::nullopt;
    for (const auto& button : PowerUp)
        if (button->Chip == &kind && button->isAvailable() && !button->isActivated && !button->isFull())
            return TM3CollectTarget{
                button->Id, {static_cast<float>(button->GetPwrX()), static_cast<float>(button->GetPwrY())}};
    return std::nullopt;
}

void TMainGame::AddPowerUpCollect(int buttonId) {
    HideHint();
    if (buttonId < 0 || buttonId >= static_cast<int>(PowerUp.size()) || !CurrProfile) return;
    TPowerUpObj& button = *PowerUp[static_cast<std::size_t>(buttonId)];
    // Chips still in flight when the button filled are wasted.
    if (button.isFull()) return;
    int& charge = CurrProfile->CurrPowerUp[static_cast<std::size_t>(buttonId)];
    // With a need of 10 and a charge of 9, this chip brings 10 and makes the button ready.
    ++charge;
    if (charge >= PowerUpNeed(buttonId)) {
        button.Activate();
        SfxPowerUpCharged();
    }
}

void TMainGame::ReversePowerUpNow(int pwrId) {
    // Only the button's state comes back. The charge needs no refund, because a target mode spends
    // it only when a target is hit.
    if (pwrId >= 0 && pwrId < static_cast<int>(PowerUp.size()))
        PowerUp[static_cast<std::size_t>(pwrId)]->ActivateBack();
}

void TMainGame::UsePowerUp(int index) {
    if (index < 0 || index >= static_cast<int>(PowerUp.size())) return;
    // A finished level spends nothing, and a locked power-up never fires.
    if (State != MG_NORMAL || !CurrProfile || !CurrProfile->isPowerUpAvailable(index)) return;
    // The charge is not tested here; the caller must offer only a button that is ready.
    PowerUp[static_cast<std::size_t>(index)]->Deactivate();
    switch (index) {
    case PU_HAMMER:
        // The three target modes leave the charge alone until a cell is clicked, so giving the
        // mode up costs nothing. The other power-ups spend it at once.
        SetMode(1);
        break;
    case PU_POTION:
        SetMode(2);
        break;
    case PU_BOOK:
        SetMode(6);
        break;
    case PU_AMULET:
        SpendCharge(index);
        UseAmulet();
        break;
    case PU_SHIELD:
        SpendCharge(index);
        UseShield();
        break;
    // Only the crystal is left, since the range check has ruled out other indexes.
    default:
        SpendCharge(index);
        UseCrystal();
        break;
    }
}

void TMainGame::UseAmulet() {
    const TPowerUpObj& button = *PowerUp[PU_AMULET];
    for (TM3Tile* const t : GameObj->GetRandomChipsList(kAmuletBolts))
        Bolts.push_back(CreateChipBolt(static_cast<float>(button.GetPwrX()),
                                       static_cast<float>(button.GetPwrY()), t->ActDrawX, t->actDrawY, 0.2f,
                                       255, 255, 0, 1000, t->chip));
    SfxAmuleth();
}

void TMainGame::UseShield() {
    const TPowerUpObj& button = *PowerUp[PU_SHIELD];
    int k = 0;
    // The bombs are staggered by k: five of them get 150, 300, 450, 600 and 750.
    for (TM3Tile* const t : GameObj->GetRandomChipsList(kShieldBombs)) {
        ++k;
        CreateFlyBomb(*t, button.GetPwrX(), button.GetPwrY(), k * 150, 1500);
    }
    SfxShield();
}

void TMainGame::UseCrystal() {
    // The grid has an entry for each board position, but a cell with an obstacle or without a chip
    // is skipped and its entry goes unused.
    const TM3IntGrid grid = RandomizeChipsArray(Level->rows, Level->cols, Level->GetAvailablesString());
    for (int r = 0; r < Level->rows; ++r)
        for (int c = 0; c < Level->cols; ++c) {
            TM3Tile* const t = Level->GetTileByPosition(r, c);
            if (!t || !t->obstacles.empty() || !t->chip) continue;
            const auto& row = grid[static_cast<std::size_t>(r)];
            TM3ChipData* const kind = GameObj->GetChipDataById(row[static_cast<std::size_t>(c)]);
            t->chip->FlyOutAndFlyIn(kind, plat::RandomInt(0, 1000));
        }
    // Mode 5 lasts until Update_MODE_Shuffle finds no flight left.
    SetMode(5);
    SfxCristal();
}

void TMainGame::ReverseMode() {
    // Mode 0 gives -1 and returns before Cursor is indexed. Mode is read again below and not
    // changed here, so a caller must reset it after this call, not before.
    const int index = Mode == 6 ? PU_BOOK : Mode - 1;
    if (index < 0 || index >= static_cast<int>(PowerUp.size())) return;
    const TPowerUpObj& button = *PowerUp[static_cast<std::size_t>(index)];
    CreateFlyModeReverser(Cursor[static_cast<std::size_t>(Mode - 1)], Mouse.GetX(), Mouse.GetY(),
                          button.GetPwrX(), button.GetPwrY(), index, 1500);
}

void TMainGame::Update_MODE_Hammer() {
    TM3Tile* const target = GameObj->oTile;
    if (!target || !target->chip) return;
    // The hover mark is renewed on each update over a chip; the rest waits for the click.
    target->chip->UpdateSpecialOver_Hammer();
    if (!Mouse.leftPressed) return;
    target->MatchWithDestroy();
    SetMode(0);
    SpendCharge(PU_HAMMER);
    SfxHammer();
}

void TMainGame::Update_MODE_Potion() {
    TM3Tile* const target = GameObj->oTile;
    // Unlike the hammer, the potion needs only a cell under the mouse: an empty centre still
    // works, and cells without a chip are passed over.
    if (!target) return;
    // The query list is shared: take the cells before anything else asks again.
    const std::vector<TM3Tile*> cells = GameObj->GetCrossTiles(target->r, target->c, 1);
    for (TM3Tile* const t : cells)
        if (t->chip) t->chip->UpdateSpecialOver_Potion();
    if (!Mouse.leftPressed) return;
    for (TM3Tile* const t : cells)
        if (t->chip) t->MatchWithDestroy();
    SetMode(0);
    SpendCharge(PU_POTION);
    PowerUp[PU_POTION]->Deactivate();
    EffectSmallBlast(target->ActDrawX, target->actDrawY, 64, 0, 500, 10, 0, 255, 0, 0.5f, MainPack.get());
    SfxPotion();
}

void TMainGame::Update_MODE_Shuffle() {
    // Any flight still listed, whoever started it, keeps the mode going.
    if (FlyObjectsList.empty()) SetMode(0);
}

void TMainGame::Update_MODE_DeletePicked() {
    TM3Tile* const target = GameObj->oTile;
    if (!target || !target->chip) return;
    // The list is taken once per update, before anything is destroyed, so the chips marked are the
    // ones the click removes.
    const std::vector<TM3Tile*> cells = GameObj->GetAllChipsOfType(target->chip->cd, 0);
    for (TM3Tile* const t : cells)
        if (t->chip) t->chip->UpdateSpecialOver_Book();
    if (!Mouse.leftPressed) return;
    for (TM3Tile* const t : cells)
        if (t->chip) t->chip->DestroyByFall();
    SetMode(0);
    SpendCharge(PU_BOOK);
    PowerUp[PU_BOOK]->Deactivate();
    SfxDeletePicked();
}
