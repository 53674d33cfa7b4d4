// The power-up buttons through the real main game: charging from the chips a move destroys, each
// power-up fired by a pushed click on its button with its effect on a scripted board and its
// charge in the profile, the give-back, and the town upgrades that unlock them.
#include "App/config/Tunables.h"
#include "match3/M3Chip.h"
#include "match3/M3FlyKinds.h"
#include "screens/PowerUpObj.h"
#include "screens/TownStandIn.h"

#include "tests/screens/MainGameWorld.h"
#include "tests/support/CueRecorder.h"

#include <cmath>

namespace {

using mgtest::LevelText;

// Uncleared floors without a line of three; swapping (0, 1) with (1, 1) lines up three 1s.
const std::vector<std::vector<std::string>> kBoard = {
    {"2 1", "2 2", "2 1", "2 3"},
    {"2 3", "2 1", "2 4", "2 5"},
    {"2 4", "2 5", "2 6", "2 2"},
    {"2 5", "2 6", "2 2", "2 4"},
};
// Five chips in one row with one move.
const std::vector<std::vector<std::string>> kFiveChips = {{"2 1", "2 1", "2 2", "2 1", "2 3"}};

// The town objects that unlock power-ups. There are five for six buttons because the hammer needs
// none; 4 unlocks the potion.
constexpr int kUpgrades[] = {4, 8, 10, 12, 14};

// Plays scripted boards in the real main game with every need set to 10, and checks buttons,
// flights and the charges kept in the profile. The buttons are, from index 0, hammer, potion,
// amulet, shield, crystal and book. Hammer, potion and book wait for a chip in a Mode one above
// their index, and the crystal holds Mode 5 while its chips fly; amulet and shield act at once and
// leave Mode at 0. Town and charges have to be set before the level is entered, since preparing it
// decides which buttons are ready.
class PowerUps : public mgtest::World {
protected:
    void SetUp() override {
        World::SetUp();
        // The needs are globals shared by all tests, and some tests change them again, so the
        // originals are copied before the first write.
        std::copy(std::begin(PowerUpCollectNeed), std::end(PowerUpCollectNeed), savedNeed);
        for (int& need : PowerUpCollectNeed)
            need = 10;
    }
    void TearDown() override {
        std::copy(std::begin(savedNeed), std::end(savedNeed), PowerUpCollectNeed);
        World::TearDown();
    }

    static void BuildAll() {
        for (const int id : kUpgrades)
            CurrProfile->Town->AddObject(GetTownObject(id));
    }
    // A reference into the current profile, looked up at each call, so a test can both read and
    // set the stored charge.
    static int& Charge(int i) { return CurrProfile->CurrPowerUp[static_cast<std::size_t>(i)]; }
    TPowerUpObj& Button(int i) { return *mg().PowerUp[static_cast<std::size_t>(i)]; }

    // Every power-up built and charged, the board in play with its left panel at rest.
    void PlayCharged(const std::vector<std::vector<std::string>>& board, int level = 1) {
        // Upgrades and charges come before Play because the buttons are made ready while the level
        // is prepared.
        BuildAll();
        for (int i = 0; i < 6; ++i)
            Charge(i) = 10;
        WriteLevel(4, level, LevelText(board));
        Play(4, level, 0, 7, true);
        // Clicks aim at the buttons' positions, so the panel must have stopped. A failed assertion
        // here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(RunUntil([&] { return !mg().LeftPanel->isMovingIn; }));
    }

    // The window pixel of a design point.
    static std::pair<int, int> Px(float x, float y) {
        const plat::ViewSetup& view = plat::View();
        const plat::Vec2 out = plat::OutputPixels();
        // Shifts by the view's origin, then scales from design size to output size and drops the
        // fraction. With no shift, a resolution 1024 wide and an output 2048 wide, x 500 becomes
        // pixel 1000.
        return {static_cast<int>((view.origin.x + x) * out.x / view.resolution.x),
                static_cast<int>((view.origin.y + y) * out.y / view.resolution.y)};
    }
    void ClickButton(int i) { ClickAt(Button(i).x + 40, Button(i).y + 50); }
    // The pointer is moved first so that the press lands at the point, and press and release each
    // get a frame of their own.
    void RightClickAt(float x, float y) {
        const auto [px, py] = Px(x, y);
        qvtest::PushMotion(px, py);
        qvtest::PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, px, py);
        Frame();
        qvtest::PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, px, py);
        Frame();
    }
    // A destroyed chip can still sit on its tile for a while, so an empty tile and a destroyed
    // chip both count.
    static bool Gone(const TM3Tile* t) { return !t->chip || t->chip->isDestroyed(); }

    // Counts flights of type T or of a type derived from it.
    template <class T> static int CountFlights() {
        int n = 0;
        for (const auto& o : FlyObjectsList)
            if (dynamic_cast<const T*>(o.get())) ++n;
        return n;
    }

    int savedNeed[6] = {};
};

// A need of zero or less makes an unlocked button ready with a fill of 0. Otherwise the fill is
// charge over need, at most 1: 3 of 5 gives 0.6 and 7 of 5 gives 1.
TEST_F(PowerUps, PreparedButtonsFollowNeedChargeAndTown) {
    const struct {
        int need, charge;
        bool built, active;
        float fill;
    } cases[] = {
        {0, 0, true, true, 0},     {0, 0, false, false, 0}, {5, 5, true, true, 1},
        {5, 3, true, false, 0.6f}, {5, 7, true, true, 1},   {-2, 0, true, true, 0},
    };
    int level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.need << "/" << c.charge << (c.built ? " built" : " locked"));
        // A fresh town for each case, or an upgrade built for one would stay for the locked case
        // after it.
        CurrProfile->Town = CreateTown();
        if (c.built) CurrProfile->Town->AddObject(GetTownObject(4));
        PowerUpCollectNeed[1] = c.need;
        Charge(1) = c.charge;
        // The level number goes up first, so the six cases use levels 2 to 7 and each enters one
        // of its own.
        WriteLevel(4, ++level, LevelText(kBoard));
        EnterAtOnce(4, level);
        EXPECT_EQ(Button(1).isActivated != 0, c.active);
        // Dividing a charge of 0 by a need of 0 would give NaN, which this check names plainly.
        EXPECT_FALSE(std::isnan(Button(1).CurrP));
        EXPECT_NEAR(Button(1).CurrP, c.fill, 1e-6);
        // The stored charge is kept, whatever the need.
        EXPECT_EQ(Charge(1), c.charge);
        Frame(2);
    }
}

TEST_F(PowerUps, ALockedPowerUpNeitherFiresNorCharges) {
    // With nothing to collect, charge cannot be what holds a button back; only the lock can.
    for (int& need : PowerUpCollectNeed)
        need = 0;
    WriteLevel(4, 1, LevelText(kBoard));
    Play(4, 1, 0, 7, true);
    ASSERT_TRUE(RunUntil([&] { return !mg().LeftPanel->isMovingIn; }));
    // A new town has the hammer only.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Button(i).isActivated, i == 0 ? 1 : 0) << "button " << i;
    // The book would switch to Mode 6 if it fired.
    ClickButton(5);
    EXPECT_EQ(mg().Mode, 0);
    // Called directly, past the button, so the lock has to hold inside UsePowerUp as well.
    mg().UsePowerUp(2);
    EXPECT_TRUE(mg().Bolts.empty());
    // Kind 2 is the potion's, which no chip reaches while it is locked.
    EXPECT_FALSE(mg().isChipToBeCollected(*Button(1).Chip));
}

TEST_F(PowerUps, ALockedButtonShowsItsLockAndAChargingOneFillsFromTheBottom) {
    // The summed colour of a small patch of the last frame around a design point.
    const auto patch = [&](float x, float y) {
        const plat::Pixmap frame = plat::ReadFrame();
        const auto [px, py] = Px(x, y);
        int sum = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const std::uint32_t p = frame.at(px + dx, py + dy);
                sum += static_cast<int>((p >> 16) & 255) + static_cast<int>((p >> 8) & 255) +
                       static_cast<int>(p & 255);
            }
        return sum;
    };
    // Enters a level with the potion locked or built and the hammer at the given charge, then
    // measures three spots: the lock on the potion, the hammer's lower part and its upper part.
    const auto look = [&](bool built, int hammerCharge) {
        CurrProfile->Town = CreateTown();
        if (built) CurrProfile->Town->AddObject(GetTownObject(4));
        Charge(0) = hammerCharge;
        WriteLevel(4, built ? 2 : 3, LevelText(kBoard));
        Play(4, built ? 2 : 3, 0, 7, true);
        EXPECT_TRUE(RunUntil([&] { return !mg().LeftPanel->isMovingIn; }));
        // One more frame, so that the picture read back shows the panel at rest.
        Frame();
        const TPowerUpObj& potion = Button(1);
        const TPowerUpObj& hammer = Button(0);
        return std::array<int, 3>{patch(potion.x + 70, potion.y + 52), patch(hammer.x + 35, hammer.y + 90),
                                  patch(hammer.x + 35, hammer.y + 15)};
    };
    const std::array<int, 3> locked = look(false, 0);
    // 5 of the need of 10 fills half of the hammer.
    const std::array<int, 3> open = look(true, 5);
    EXPECT_GT(std::abs(locked[0] - open[0]), 500) << "the lock over the potion";
    // Half charged: the lower half of the hammer shows its normal picture, the upper not yet.
    EXPECT_GT(std::abs(locked[1] - open[1]), 500) << "the filled bottom";
    // Must match exactly: this spot lies above the half-full line, so the charge may not change it
    // at all.
    EXPECT_EQ(locked[2], open[2]) << "the empty top";
}

TEST_F(PowerUps, DestroyedChipsFlyToTheirButtonAndTheNeedChargesIt) {
    BuildAll();
    WriteLevel(4, 1, LevelText(kBoard));
    Play(4, 1, 0, 7, true);
    ASSERT_TRUE(RunUntil([&] { return !mg().LeftPanel->isMovingIn; }));
    ASSERT_EQ(Button(0).Chip->id, 1);
    // The swap's three 1s fly to the hammer's power point and charge it.
    Click(*cell(0, 1));
    Click(*cell(1, 1));
    // Stops at the first flight, because the targets can only be looked at while chips are in the
    // air.
    ASSERT_TRUE(RunUntil([&] { return CountFlights<TFlyCollectChip>() > 0; }, 200));
    for (const auto& o : FlyObjectsList)
        if (const auto* chip = dynamic_cast<const TFlyCollectChip*>(o.get())) {
            // With this level's kinds, chip id 1 belongs to button 0, id 2 to button 1 and so on.
            EXPECT_EQ(chip->Target.buttonId, chip->Chip->id - 1);
            if (chip->Target.buttonId == 0) {
                EXPECT_EQ(chip->Target.at.x, -101);
                EXPECT_EQ(chip->Target.at.y, 142);
            }
        }
    ASSERT_TRUE(RunUntil([&] { return FlyObjectsList.empty() && game().isBoardSettled(); }));
    const int got = Charge(0);
    // At least three, not exactly: chips that fall afterwards may line up and send more.
    EXPECT_GE(got, 3);
    EXPECT_EQ(Button(0).isActivated, 0);
    // Arrivals up to the need: the last one charges the button and starts its glow.
    for (int n = got; n < 9; ++n)
        mg().AddPowerUpCollect(0);
    EXPECT_EQ(Button(0).isActivated, 0);
    EXPECT_TRUE(mg().isChipToBeCollected(*Button(0).Chip));
    cues::Reset();
    mg().AddPowerUpCollect(0);
    EXPECT_EQ(Charge(0), 10);
    EXPECT_EQ(cues::Count("SfxPowerUpCharged"), 1);
    EXPECT_EQ(Button(0).isActivated, 1);
    // The glow starts at 0 and is on its way to 1.
    EXPECT_EQ(Button(0).ActivePer, 0);
    EXPECT_EQ(Button(0).dActivePer, 1);
    Frame(10);
    // The glow lasts 100 frame units.
    EXPECT_NEAR(Button(0).ActivePer, 0.01f * 10 * static_cast<float>(delta), 1e-4);
    // Full: no chip flies to it, and a late arrival is wasted.
    EXPECT_FALSE(mg().isChipToBeCollected(*Button(0).Chip));
    mg().AddPowerUpCollect(0);
    EXPECT_EQ(Charge(0), 10);
}

TEST_F(PowerUps, TwoButtonsOnOneKindFillTheLowerFirstAndABossTakesNone) {
    BuildAll();
    // The last argument gives the chip kind of each button in order, so buttons 0 and 1 both
    // collect kind 3.
    WriteLevel(4, 1, LevelText(kBoard, 100, "3 3 1 2 4 5"));
    Play(4, 1, 0, 7, true);
    const auto target = mg().isChipToBeCollected(*Button(1).Chip);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->buttonId, 0);
    // Once the lower button is full, chips of the shared kind go on to the next one.
    Charge(0) = 10;
    EXPECT_EQ(mg().isChipToBeCollected(*Button(1).Chip)->buttonId, 1);

    WriteLevel(1, 14, LevelText(kBoard));
    Play(1, 14, 0, 7, true);
    ASSERT_TRUE(mg().Monster());
    // Buttons 1 to 5 are unlocked and still empty, so only the boss can be the reason that they
    // take nothing.
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(mg().isChipToBeCollected(*Button(i).Chip)) << "button " << i;
}

TEST_F(PowerUps, UnknownKindsBindNoButtonAndTheKnownOnesStillCharge) {
    BuildAll();
    // Kinds 101 and 19 stand in the third and fourth places, which leaves buttons 2 and 3 without
    // a chip. Kinds 3 and 4 keep their places and so fly to buttons 4 and 5.
    WriteLevel(4, 1, LevelText(kBoard, 100, "1 2 101 19 3 4"));
    Play(4, 1, 0, 7, true);
    ASSERT_TRUE(RunUntil([&] { return !mg().LeftPanel->isMovingIn; }));
    // Kind id and the button its chips fly to.
    for (const auto& [id, button] : {std::pair{1, 0}, {2, 1}, {3, 4}, {4, 5}}) {
        const auto target = mg().isChipToBeCollected(*game().GetChipDataById(id));
        ASSERT_TRUE(target) << "kind " << id;
        EXPECT_EQ(target->buttonId, button) << "kind " << id;
    }
    // The unbound buttons show no chip on their disks, and the board plays and draws on.
    for (const int i : {2, 3}) {
        EXPECT_EQ(Button(i).Chip, nullptr);
        EXPECT_EQ(Button(i).ResIcon->obj, nullptr);
    }
    EXPECT_NE(Button(4).ResIcon->obj, nullptr);
    // A real move with two unbound buttons, so collecting and drawing both have to cope with their
    // null Chip.
    Click(*cell(0, 1));
    Click(*cell(1, 1));
    ASSERT_TRUE(RunUntil([&] { return FlyObjectsList.empty() && game().isBoardSettled(); }));
    EXPECT_GE(Charge(0), 3);
}

TEST_F(PowerUps, TheHammerIsGivenBackByARightClickAndSpentOnAChip) {
    PlayCharged(kBoard);
    ClickButton(0);
    ASSERT_EQ(mg().Mode, 1);
    EXPECT_EQ(Button(0).isActivated, 0);
    // Firing only picks the hammer up; the charge is spent when it hits a chip, which is why it
    // can be given back in full.
    EXPECT_EQ(Charge(0), 10);
    // Given back: the cursor flies to the button's power point and readies it on arrival.
    RightClickAt(500, 400);
    EXPECT_EQ(mg().Mode, 0);
    // Must hold before the list's last entry is read below.
    ASSERT_EQ(CountFlights<TFlyModeReverser>(), 1);
    const auto* back = dynamic_cast<const TFlyModeReverser*>(FlyObjectsList.back().get());
    EXPECT_EQ(back->PwrId, 0);
    EXPECT_EQ(back->FlyTime, 1500);
    // The cursor's corner is its handle: its centre lands on the power point.
    const plat::ImageRef cursor = mg().Cursor[0]->GetImage();
    // The flight's end is a corner, so half the picture is added to reach its centre: a cursor 64
    // wide would end at -133 to be centred on -101.
    EXPECT_EQ(back->x2 + static_cast<float>(plat::ImageWidth(*cursor)) / 2, -101);
    EXPECT_EQ(back->y2 + static_cast<float>(plat::ImageHeight(*cursor)) / 2, 142);
    // The button stays off while the cursor is on its way, or the hammer could be fired twice at
    // once.
    EXPECT_EQ(Button(0).isActivated, 0);
    ASSERT_TRUE(RunUntil([&] { return Button(0).isActivated != 0; }, 200));
    EXPECT_EQ(Charge(0), 10);
    // Equal from the start, unlike after charging, where ActivePer climbs from 0 towards 1.
    EXPECT_EQ(Button(0).ActivePer, Button(0).dActivePer);

    ClickButton(0);
    ASSERT_EQ(mg().Mode, 1);
    cues::Reset();
    Click(*cell(2, 2));
    EXPECT_EQ(mg().Mode, 0);
    EXPECT_EQ(Charge(0), 0);
    EXPECT_EQ(cues::Count("SfxHammer"), 1);
    EXPECT_TRUE(Gone(cell(2, 2)));
    // A direct neighbour survives, which sets the hammer apart from the potion.
    EXPECT_FALSE(Gone(cell(2, 1)));
    EXPECT_EQ(Button(0).isActivated, 0);
    // The next preparation saves the charges: the spent hammer's and the potion's kept one.
    EnterAtOnce(4, 1);
    EXPECT_NE(SavedProfile().find("PowerUps{\n\tPowerUp1 = 0\n\tPowerUp2 = 10\n"), std::string::npos)
        << SavedProfile();
    // The spent hammer stays off because its charge is 0 against a need of 10, while the unused
    // potion is ready again.
    EXPECT_EQ(Button(0).isActivated, 0);
    EXPECT_EQ(Button(1).isActivated, 1);
}

TEST_F(PowerUps, GivenBackOnItsOwnButtonAHeldPressDoesNotFireItAgain) {
    PlayCharged(kBoard);
    ClickButton(0);
    ASSERT_EQ(mg().Mode, 1);
    const auto [px, py] = Px(Button(0).x + 40, Button(0).y + 50);
    qvtest::PushMotion(px, py);
    // Only the press is sent. It gives the hammer back at once, and the button is ready in the
    // same frame.
    qvtest::PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, px, py);
    Frame();
    EXPECT_EQ(mg().Mode, 0);
    EXPECT_EQ(Button(0).isActivated, 1);
    // Keeps the mouse button down over the ready hammer for several frames; neither the hold nor
    // the release may count as a new click.
    Frame(6);
    qvtest::PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, px, py);
    Frame(2);
    EXPECT_EQ(mg().Mode, 0);
    EXPECT_EQ(Button(0).isActivated, 1);
    EXPECT_EQ(Charge(0), 10);
}

TEST_F(PowerUps, ThePotionTakesAChipAndItsFourNeighbours) {
    PlayCharged(kBoard);
    ClickButton(1);
    ASSERT_EQ(mg().Mode, 2);
    EXPECT_EQ(Charge(1), 10);
    cues::Reset();
    Click(*cell(1, 1));
    EXPECT_EQ(mg().Mode, 0);
    EXPECT_EQ(Charge(1), 0);
    EXPECT_EQ(cues::Count("SfxPotion"), 1);
    for (const auto& [r, c] : {std::pair{1, 1}, {0, 1}, {2, 1}, {1, 0}, {1, 2}})
        EXPECT_TRUE(Gone(cell(r, c))) << r << "," << c;
    // Two diagonal neighbours and two chips two steps away, which mark the edge of the cross.
    for (const auto& [r, c] : {std::pair{0, 0}, {2, 2}, {3, 1}, {1, 3}})
        EXPECT_FALSE(Gone(cell(r, c))) << r << "," << c;
}

TEST_F(PowerUps, TheBookTakesEveryChipOfThePickedKindWithoutScore) {
    PlayCharged(kBoard);
    ClickButton(5);
    ASSERT_EQ(mg().Mode, 6);
    const int score = mg().Level->Score;
    // Counted beforehand, because only the growth by three belongs to the book.
    const int drops = static_cast<int>(mg().Drops.size());
    // The press takes them; seen before the chips above fall into the holes.
    const auto [px, py] = Px(cell(1, 1)->ActDrawX, cell(1, 1)->actDrawY);
    qvtest::PushMotion(px, py);
    qvtest::PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, px, py);
    Frame();
    EXPECT_EQ(mg().Mode, 0);
    EXPECT_EQ(Charge(5), 0);
    EXPECT_EQ(cues::Count("SfxDeletePicked"), 1);
    // The picked chip is a 1, and these are the three places where the board has one.
    for (const auto& [r, c] : {std::pair{0, 0}, {0, 2}, {1, 1}})
        EXPECT_TRUE(Gone(cell(r, c))) << r << "," << c;
    for (const auto& [r, c] : {std::pair{0, 1}, {2, 2}, {3, 3}})
        EXPECT_FALSE(Gone(cell(r, c))) << r << "," << c;
    // They fall off the board as drops and score nothing.
    EXPECT_EQ(static_cast<int>(mg().Drops.size()), drops + 3);
    qvtest::PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, px, py);
    Frame();
    // Checked after the release too, so a score added one frame late would show.
    EXPECT_EQ(mg().Level->Score, score);
}

TEST_F(PowerUps, TheAmuletStrikesEveryChipOfASmallBoard) {
    PlayCharged(kFiveChips);
    cues::Reset();
    ClickButton(2);
    EXPECT_EQ(cues::Count("SfxAmuleth"), 1);
    EXPECT_EQ(Charge(2), 0);
    EXPECT_EQ(mg().Mode, 0);
    // One bolt for each of the five chips. The charge is already gone, as the amulet needs no chip
    // to be picked.
    EXPECT_EQ(mg().Bolts.size(), 5u);
    EXPECT_EQ(Button(2).isActivated, 0);
}

TEST_F(PowerUps, TheShieldSendsFiveBombsAndLocksTheButtonsMeanwhile) {
    PlayCharged(kBoard);
    cues::Reset();
    ClickButton(3);
    EXPECT_EQ(cues::Count("SfxShield"), 1);
    EXPECT_EQ(Charge(3), 0);
    std::vector<int> starts;
    for (const auto& o : FlyObjectsList)
        if (const auto* bomb = dynamic_cast<const TFlyBomb*>(o.get())) {
            starts.push_back(bomb->StartTime);
            // The bombs start from the button's own power point.
            EXPECT_EQ(bomb->x1, Button(3).GetPwrX());
            EXPECT_EQ(bomb->FlyTime, 1500);
        }
    ASSERT_EQ(starts.size(), 5u);
    // One bomb every 150 ms.
    for (std::size_t k = 1; k < starts.size(); ++k)
        EXPECT_EQ(starts[k] - starts[k - 1], 150);
    ASSERT_TRUE(IsFlyBombActive());
    // The hammer is charged and would enter Mode 1, but the click is ignored while bombs fly, and
    // the button stays ready for later.
    ClickButton(0);
    EXPECT_EQ(mg().Mode, 0);
    EXPECT_EQ(Button(0).isActivated, 1);
    ASSERT_TRUE(RunUntil([] { return !IsFlyBombActive(); }, 300));
}

TEST_F(PowerUps, TheCrystalShufflesEveryChipAndWaitsForTheFlights) {
    PlayCharged(kBoard);
    cues::Reset();
    ClickButton(4);
    EXPECT_EQ(cues::Count("SfxCristal"), 1);
    EXPECT_EQ(Charge(4), 0);
    EXPECT_EQ(mg().Mode, 5);
    // The board is four by four, so sixteen flights mean that each chip takes part.
    EXPECT_EQ(CountFlights<TFlyOutAndFlyInChip>(), 16);
    ASSERT_TRUE(RunUntil([&] { return mg().Mode == 0; }, 600));
    // Mode may go back to 0 only after the last chip has landed; otherwise a move could start on a
    // board still being filled.
    EXPECT_TRUE(FlyObjectsList.empty());
}

TEST_F(PowerUps, TheFunctionKeysChargeAButtonOnlyWithTheCheatsSwitch) {
    BuildAll();
    WriteLevel(4, 1, LevelText(kBoard));
    Play(4, 1, 0, 7, true);
    ASSERT_TRUE(RunUntil([&] { return !mg().LeftPanel->isMovingIn; }));
    // F3 belongs to button 2, the index being one below the key's number. Without the switch the
    // key does nothing.
    qvtest::PushPress(SDLK_F3, SDL_SCANCODE_F3);
    Frame();
    EXPECT_EQ(Button(2).isActivated, 0);
    CheatsOn = 1;
    qvtest::PushPress(SDLK_F3, SDL_SCANCODE_F3);
    Frame();
    // Switched off again at once, because CheatsOn is a global and should cover this key alone.
    CheatsOn = 0;
    EXPECT_EQ(Button(2).isActivated, 1);
    EXPECT_EQ(Button(2).dActivePer, 1);
    for (const int i : {0, 1, 3, 4, 5})
        EXPECT_EQ(Button(i).isActivated, 0) << "button " << i;
    ClickButton(2);
    // Twelve bolts for sixteen chips, so on this board the amulet does not strike every chip as it
    // does on the row of five.
    EXPECT_EQ(mg().Bolts.size(), 12u);
}

TEST_F(PowerUps, AFinishedLevelSpendsNoCharge) {
    const struct {
        const char* how;
        int key;
        int state;
    } cases[] = {{"won", SDLK_w, MG_WIN}, {"lost", SDLK_l, MG_LOSE}};
    int level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        PlayCharged(kBoard, ++level);
        CheatsOn = 1;
        // Letters run in the same order in SDL's key codes and scancodes, so the distance from A
        // carries over: W is 22 after A in both.
        qvtest::PushPress(c.key, static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c.key - SDLK_a)));
        Frame();
        ASSERT_EQ(mg().State, c.state);
        CheatsOn = 0;
        // The amulet is used because it fires on the click itself, so a click wrongly taken would
        // show at once in the charge and the bolts.
        ClickButton(2);
        EXPECT_EQ(Charge(2), 10);
        EXPECT_TRUE(mg().Bolts.empty());
    }
    // A stuck board, before and after its pause.
    PlayCharged(mgtest::kUnclearedStuck, ++level);
    // The two waits catch the stuck board in both of its states, since a click has to be refused
    // during the pause as well as after it.
    ASSERT_TRUE(RunUntil([&] { return mg().State == MG_NO_MORE_MOVES; }));
    ClickButton(2);
    EXPECT_EQ(Charge(2), 10);
    ASSERT_TRUE(RunUntil([&] { return mg().State == MG_NO_MORE_MOVES_LOSE; }));
    ClickButton(2);
    EXPECT_EQ(Charge(2), 10);
    EXPECT_TRUE(mg().Bolts.empty());
}

} // namespace
