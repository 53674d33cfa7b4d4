/*
 * Moves falling drops and inward-turning phantoms frame by frame and checks their path, when they
 * leave their list and what becomes of their chip. Each test builds a one-row Board, makes the
 * objects from its chips and calls UpdateDrops or UpdateFantoms by hand. Drops land in the list a
 * test passes in, or in the game's or host's list when a cell or a destroyed chip makes them,
 * whereas phantoms share the global FantomsList.
 */
#include "App/image/VirtualScreen.h"
#include "match3/M3Character.h"
#include "tests/match3/M3BoardFixture.h"

#include <gtest/gtest.h>

namespace {

using m3test::Board;
using m3test::BoardText;
using m3test::Rows;

// One row of two cells, each holding a chip, at (0, 0) and (0, 1), so tests can also use a pair.
std::string OneChip() {
    return BoardText(Rows({{"1 2", "1 3"}}), 1, 2);
}

TEST(M3Drop, FallsBouncesAtHalfSpeedAndFadesAfterASlowBounce) {
    // The frame length factor: at 2 a drop gains 0.4 of speed a frame instead of 0.2, and the same
    // bounce rules must hold.
    for (const float fd : {1.0f, 2.0f}) {
        SCOPED_TRACE(fd);
        Board b(OneChip(), fd);
        OpenedGraphics.WindowHeight = 768;
        TM3DropList list;
        CreateDrop(b.at(0, 0)->chip, 300, -300, &b.game(), &list);
        ASSERT_EQ(list.size(), 1u); // a fresh drop lives through its first update
        // This second owner keeps the drop readable after the list has let it go.
        const std::shared_ptr<TM3Drop> drop = list[0];
        drop->ax = 1;
        float top = 0;
        std::vector<float> incoming;
        bool fadedBeforeSlowBounce = false;
        // The limit keeps a drop that stays for ever from hanging the test; the check for an empty
        // list then fails instead.
        for (int frame = 0; frame < 3000 && !list.empty(); ++frame) {
            const float before = drop->speed;
            UpdateDrops(list);
            top = std::max(top, drop->speed);
            if (before > 0 && drop->speed < 0) {
                // A change from falling to rising marks a bounce. The frame's gain, capped at 18,
                // comes before the halving: from 10 at factor 1 the drop hits with 10.2 and leaves
                // with -5.1.
                const float in = std::min(before + 0.2f * fd, 18.0f);
                EXPECT_FLOAT_EQ(drop->speed, -in * 0.5f);
                EXPECT_EQ(drop->isRotating, 1);
                incoming.push_back(in);
            }
            // dAlpha at 0 means the fade has begun, which is allowed only once a bounce came in
            // slower than 4.
            if (drop->dAlpha == 0.0f && (incoming.empty() || incoming.back() >= 4.0f))
                fadedBeforeSlowBounce = true;
        }
        EXPECT_TRUE(list.empty());
        EXPECT_FALSE(fadedBeforeSlowBounce);
        EXPECT_EQ(top, 18.0f); // the fall from -300 to past 768 reaches the cap
        ASSERT_GE(incoming.size(), 2u);
        EXPECT_LT(incoming.back(), 4.0f);
        EXPECT_EQ(drop->obj->cd, nullptr); // the drop freed its chip
    }
}

TEST(M3Drop, DropOfAChipWithoutKindIsGoneAtCreation) {
    Board b(OneChip());
    TM3DropList list;
    std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
    chip->cd = nullptr;
    CreateDrop(chip, 0, 0, &b.game(), &list);
    EXPECT_TRUE(list.empty());
    CreateDrop(nullptr, 0, 0, &b.game(), &list);
    EXPECT_TRUE(list.empty());
}

TEST(M3Drop, DropsLeavingTogetherAllLeave) {
    Board b(OneChip());
    TM3DropList list;
    CreateDrop(b.at(0, 0)->chip, 0, 0, &b.game(), &list);
    CreateDrop(b.at(0, 1)->chip, 0, 0, &b.game(), &list);
    ASSERT_EQ(list.size(), 2u);
    // Both drops start fading in the same frame, so two entries leave during one walk and neither
    // removal may skip the other.
    for (const auto& d : list)
        d->dAlpha = 0;
    for (int frame = 0; frame < 30; ++frame)
        UpdateDrops(list);
    EXPECT_TRUE(list.empty());
}

TEST(M3Drop, DropsOutliveTheirLevel) {
    Board b(OneChip());
    std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
    chip->Destroy(0, 0);
    chip->update();
    ASSERT_EQ(b.host.drops.size(), 1u);
    EXPECT_EQ(chip->myTile, nullptr);
    // The level is freed, detached from the game and then deleted; the updates that follow must
    // reach neither it nor its cells.
    b.game().FreeLevel();
    b.game().SetLevel(nullptr);
    b.level.reset();
    for (int frame = 0; frame < 5; ++frame)
        UpdateDrops(b.host.drops);
    EXPECT_EQ(b.host.drops.size(), 1u);
}

TEST(M3Drop, CharacterOnACellDropsOrClearsItsChip) {
    Board b(OneChip());
    TM3Character character;
    // With 1 the chip falls off as a drop, with 0 it is just removed. Both cells end up empty, but
    // dropsList holds one entry.
    b.at(0, 0)->SetCharacter(&character, 1);
    b.at(0, 1)->SetCharacter(&character, 0);
    EXPECT_EQ(b.chip(0, 0), nullptr);
    EXPECT_EQ(b.chip(0, 1), nullptr);
    EXPECT_EQ(b.at(0, 0)->ozn, 1);
    EXPECT_EQ(b.game().dropsList.size(), 1u);
    EXPECT_EQ(b.at(0, 0)->isBlockedForWalk(), 2);
    EXPECT_FALSE(b.at(0, 0)->isFreeToChipFall());
}

TEST(M3Drop, CellDropStartsWhereTheChipIsSeen) {
    Board b(OneChip());
    b.level->mx = 200;
    b.level->my = 50;
    b.at(0, 1)->DropChip();
    EXPECT_EQ(b.chip(0, 1), nullptr);
    ASSERT_EQ(b.game().dropsList.size(), 1u);
    EXPECT_NEAR(b.game().dropsList[0]->y, 50.0f - 1.0f, 1e-4f); // after its first update
    // Column 1 starts at 200 + 56 = 256. The tolerance admits a first sideways move of 0.5 to 2
    // units in either direction.
    EXPECT_NEAR(std::abs(b.game().dropsList[0]->x - 256.0f), 1.25f, 0.75f);
}

TEST(M3Phantom, OneTurnInwardThenGone) {
    for (const float fd : {1.0f, 2.0f}) {
        SCOPED_TRACE(fd);
        Board b(OneChip(), fd);
        std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
        CreateFantom(chip, 200, 100, 100, 100, 0.02f);
        EXPECT_EQ(b.chip(0, 0), nullptr); // left its cell
        ASSERT_EQ(FantomsList.size(), 1u);
        const std::shared_ptr<TM3ChipFantom> f = FantomsList[0];
        // The start (200, 100) lies 100 to the right of the centre (100, 100), hence distance 100
        // and angle 0.
        EXPECT_FLOAT_EQ(f->Dist, 100.0f);
        EXPECT_FLOAT_EQ(f->Angle, 0.0f);
        int draws = 0;
        while (!FantomsList.empty() && draws < 100) {
            UpdateFantoms();
            ++draws;
            // 25 steps of 0.02 are half the turn: the phantom is opposite its start at half the
            // distance, so x is 100 - 50 = 50.
            if (draws == 25) {
                EXPECT_NEAR(f->per, 0.5f, 1e-5f);
                EXPECT_NEAR(f->x, 50.0f, 1e-3f);
                EXPECT_NEAR(f->y, 100.0f, 1e-3f);
            }
        }
        // 1 / 0.02 makes 50 steps and the phantom goes one draw later; the upper bound leaves room
        // for float rounding.
        EXPECT_GE(draws, 51); // phantoms keep the frame count whatever the frame length
        EXPECT_LE(draws, 52);
        EXPECT_EQ(f->c, nullptr);
        EXPECT_EQ(chip->cd, nullptr);
        EXPECT_EQ(chip->myFantom, nullptr);
    }
}

TEST(M3Phantom, PhantomsEndingTogetherAllEnd) {
    Board b(OneChip());
    CreateFantom(b.at(0, 0)->chip, 10, 10, 0, 0, 0.5f);
    CreateFantom(b.at(0, 1)->chip, 20, 10, 0, 0, 0.5f);
    for (int n = 0; n < 3; ++n)
        UpdateFantoms();
    EXPECT_TRUE(FantomsList.empty());
}

} // namespace
