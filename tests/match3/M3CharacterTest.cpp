// Board characters: walking the level's route on the system clock, what stops a step, meeting
// another character, a character without a kind, the kind files, stats and the drawing.
#include "match3/M3Character.h"
#include "App/base/Paths.h"
#include "platform/Draw.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "tests/match3/M3BoardFixture.h"
#include "tests/match3/M3DrawWindow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using m3test::Board;
using m3test::BoardText;
using m3test::Rows;

// An arbitrary id shared by the kinds and the characters put on the board. Any number works as
// long as both sides agree, because a character finds its kind by this id.
constexpr int kKind = 7;
// Milliseconds one step takes. It is much longer than a frame, so a step spreads over several
// updates and the tests can look at it halfway.
constexpr int kStepMs = 200;

// A kind standing in one picture a direction and walking in three.
std::unique_ptr<TM3CharacterData> Kind(int id, int moveTime) {
    // Picture numbers run through one shared list: the four standing ones are 0 to 3, then come
    // three walking ones a direction. Direction 2 walks in 10, 11, 12 and direction 3 ends at 15,
    // which is why gfx gets 16 entries. Those entries stay null, so a test that draws has to fill
    // them first.
    auto cd = std::make_unique<TM3CharacterData>();
    cd->id = id;
    cd->moveTime = moveTime;
    TM3CharAnim stand;
    stand.id = 1;
    stand.name = "STAND";
    stand.frames = 1;
    TM3CharAnim walk;
    walk.id = 2;
    walk.name = "WALK";
    walk.frames = 3;
    for (int d = 0; d < 4; ++d) {
        stand.frame[static_cast<std::size_t>(d)] = {d};
        walk.frame[static_cast<std::size_t>(d)] = {4 + 3 * d, 5 + 3 * d, 6 + 3 * d};
    }
    cd->charAnims = {stand, walk};
    cd->gfx.resize(16);
    return cd;
}

// A character of that kind standing on (r, c), in the level's list.
std::shared_ptr<TM3Character> Put(Board& b, int dataId, int r, int c, bool player) {
    // The kind must already be in charsList, or the character is made without one. The id is the
    // list's size plus one, so the first character put on a board is number 1. Cell and character
    // are linked by hand in both directions, since a step reads myTile and moves the tile's plain
    // pointer along. The shared pointer in the level's list keeps the character alive behind that
    // plain pointer.
    std::shared_ptr<TM3Character> ch =
        CreateCharacter(&b.game(), dataId, static_cast<int>(b.level->characters.size()) + 1);
    ch->isPlayer = player;
    ch->r = r;
    ch->c = c;
    ch->myTile = b.at(r, c);
    b.at(r, c)->SetCharacter(ch.get(), 0);
    b.level->characters.push_back(ch);
    return ch;
}

// A route along one row: start, n - 2 cells, end, each holding the chip kind given (0 none).
std::string RouteRow(const std::vector<std::string>& cells) {
    // The last number of a cell marks the route: 2 the start, 1 a cell on the way, 3 the end. "1 2
    // 0 1" is therefore floor 1, chip 2, no obstacle, on the way.
    return BoardText(Rows({cells}), 1, static_cast<int>(cells.size()));
}

// The game clock held still: steps must go on regardless.
void HoldGameClock() {
    // Called after each Tick, so that every update in the loop sees AppMilliSecs() at 10000. A
    // step timed on the game clock would then never come to its end.
    PauseAppClock();
    AppClockSum = 10000;
}

TEST(M3Character, PlayerStepsAlongTheRouteOncePerStepTimeOnTheSystemClock) {
    // Chips 2, 3 and 4 lie on the three cells ahead of the player, one for each step, so both the
    // steps and the cleared chips can be counted.
    Board b(RouteRow({"1 0 0 2", "1 2 0 1", "1 3 0 1", "1 4 0 3"}));
    b.game().charsList.push_back(Kind(kKind, kStepMs));
    const std::shared_ptr<TM3Character> pl = Put(b, kKind, 0, 0, true);
    // Gives the character its standing picture and its first direction before any update has run.
    b.game().Init_Characters();
    ASSERT_NE(pl->actAnim, nullptr);
    EXPECT_EQ(pl->actAnim->name, "STAND");
    EXPECT_EQ(pl->actDir, M3CHAR_RIGHT); // toward the next cell
    EXPECT_EQ(pl->c, 0);

    std::vector<int> starts;
    // Three steps of 200 ms need a little over half a second. The rest of the 120 frames shows
    // that nothing more happens once the end is reached.
    for (int frame = 0; frame < 120; ++frame) {
        b.Tick();
        HoldGameClock();
        const int col = pl->c;
        pl->update();
        // The column changes when a step begins, not when the slide ends, so these are start
        // times.
        if (pl->c != col) starts.push_back(plat::Millis());
        EXPECT_EQ(AppMilliSecs(), 10000);
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0], 10016); // the first frame
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // The step ends in the first frame past its time, the next starts in the frame after.
        EXPECT_GE(starts[i] - starts[i - 1], kStepMs);
        // The slack is two frames of about 17 ms: one for the frame in which the step runs over
        // its time, one for the wait until the next step begins. With 200 ms a step the gap may
        // thus be 200 to 234 ms.
        EXPECT_LE(starts[i] - starts[i - 1], kStepMs + 34);
    }
    // Past the end cell there is no further step, so the character must come to rest with no slide
    // offset left over.
    EXPECT_EQ(pl->state, M3CHAR_STAND);
    EXPECT_EQ(pl->isMoving, 0);
    EXPECT_EQ(pl->adx, 0.0f);
    EXPECT_EQ(pl->myTile, b.at(0, 3));
    // Each step has to hand the tile's pointer on. A cell left behind that still pointed at the
    // player would look occupied to whoever comes next.
    EXPECT_EQ(b.at(0, 3)->character, pl.get());
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(b.at(0, c)->character, nullptr) << c;
    // The chips on its way fell off the board.
    EXPECT_EQ(b.game().dropsList.size(), 3u);
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(b.chip(0, c), nullptr);
}

// The cells (1,1) and (2,2) are off the route, so from each cell there is one way on besides the
// way back. The ring uses all four directions, and up and right twice in a row.
TEST(M3Character, StepsSlideFromTheOldCellToTheNewOneInEachDirection) {
    // A ring from (2,1): left, up, up, right, right, down.
    Board b(BoardText(
        Rows({{"1 0 0 1", "1 0 0 1", "1 0 0 1"}, {"1 0 0 1", "1", "1 0 0 3"}, {"1 0 0 1", "1 0 0 2", "1"}}),
        3, 3));
    b.game().charsList.push_back(Kind(kKind, kStepMs));
    const std::shared_ptr<TM3Character> pl = Put(b, kKind, 2, 1, true);
    std::vector<int> dirs;
    // The tile the current slide comes from. The character itself already points at the tile it is
    // going to, so the test has to remember the old one.
    const TM3Tile* from = pl->myTile;
    for (int frame = 0; frame < 200; ++frame) {
        b.Tick();
        // Read before the update, because the update that starts a step swaps myTile at once.
        const TM3Tile* const before = pl->myTile;
        pl->update();
        if (pl->myTile != before) {
            from = before;
            dirs.push_back(pl->actDir);
        }
        // Between two steps, and after the last one, there is no slide to measure. While walking,
        // the state holds the direction itself, which is what the next check relies on.
        if (pl->state == M3CHAR_STAND) continue;
        ASSERT_EQ(pl->state, pl->actDir);
        ASSERT_EQ(pl->isMoving, 1);
        const TM3Tile* const to = pl->myTile;
        const float p = pl->movePer;
        // The drawn place is a straight blend of the two cells' places by movePer. With cells 56
        // apart, a step to the right at 0.25 is drawn 14 right of the old cell.
        ASSERT_NEAR(pl->CountAtLevelPosX(), from->drawX + (to->drawX - from->drawX) * p, 1e-3f);
        ASSERT_NEAR(pl->CountAtLevelPosY(), from->drawY + (to->drawY - from->drawY) * p, 1e-3f);
        ASSERT_EQ(pl->actAnim->name, "WALK");
        // The walk has three pictures, so the share of the step is scaled by 2 and cut down: below
        // 0.5 gives picture 0, from 0.5 on picture 1, and the third needs the full 1.
        ASSERT_EQ(pl->actFrame, static_cast<int>(p * 2));
    }
    EXPECT_EQ(dirs,
              (std::vector<int>{M3CHAR_LEFT, M3CHAR_UP, M3CHAR_UP, M3CHAR_RIGHT, M3CHAR_RIGHT, M3CHAR_DOWN}));
    EXPECT_EQ(pl->myTile, b.at(1, 2));
}

TEST(M3Character, PlayerStopsBeforeAnObstacleOrACover) {
    // Both strings block the third cell: the first has an obstacle in its third number, the second
    // a cover after the bar. The cell is still marked as route, so it is the blocking thing that
    // stops the player.
    for (const char* blocked : {"1 0 1 1", "1|4 0 0 1"}) {
        SCOPED_TRACE(blocked);
        Board b(RouteRow({"1 0 0 2", "1 0 0 1", blocked, "1 0 0 3"}));
        b.game().charsList.push_back(Kind(kKind, kStepMs));
        const std::shared_ptr<TM3Character> pl = Put(b, kKind, 0, 0, true);
        // Sixty frames are about a second, time for five steps where the whole route needs three.
        // A player still at column 1 has been stopped, not merely delayed.
        for (int frame = 0; frame < 60; ++frame) {
            b.Tick();
            pl->update();
        }
        EXPECT_EQ(pl->c, 1);
        EXPECT_EQ(pl->state, M3CHAR_STAND);
        // The refused step must not have claimed the cell, or the tile would point at a character
        // standing elsewhere.
        EXPECT_EQ(b.at(0, 2)->character, nullptr);
    }
}

// The route and the kind would do for a player, who starts in the first frame. Thirty frames cover
// more than two step times, so the missing player flag is what keeps this one at the start. Its
// standing animation comes from update() alone, since Init_Characters is not called here.
TEST(M3Character, OnlyThePlayerWalks) {
    Board b(RouteRow({"1 0 0 2", "1 0 0 1", "1 0 0 3"}));
    b.game().charsList.push_back(Kind(kKind, kStepMs));
    const std::shared_ptr<TM3Character> npc = Put(b, kKind, 0, 0, false);
    for (int frame = 0; frame < 30; ++frame) {
        b.Tick();
        npc->update();
    }
    EXPECT_EQ(npc->c, 0);
    EXPECT_EQ(npc->actAnim->name, "STAND");
}

// The event keeps a pointer to the character that was met. That matters because the step goes on
// and the tile, which holds one character, then points at the player instead.
TEST(M3Character, MeetingAnotherRaisesTheEncounterAndStillSteps) {
    Board b(RouteRow({"1 0 0 2", "1 0 0 1", "1 0 0 3"}));
    b.game().charsList.push_back(Kind(kKind, kStepMs));
    const std::shared_ptr<TM3Character> pl = Put(b, kKind, 0, 0, true);
    const std::shared_ptr<TM3Character> npc = Put(b, kKind, 0, 1, false);
    // Capturing begins after both characters are placed, so the text compared is what this one
    // frame prints.
    qvtest::CaptureStdout out;
    b.Tick();
    pl->update();
    EXPECT_EQ(out.finish(), "CHARCTER\n");
    EXPECT_EQ(b.game().M3EVENT_EnemyEncounter, npc.get());
    EXPECT_EQ(pl->c, 1);
    EXPECT_EQ(b.at(0, 1)->character, pl.get());
}

TEST(M3Character, MissingKindShowsNoCharAndTheCharacterStandsStill) {
    Board b(RouteRow({"1 0 0 2", "1 2 0 1", "1 0 0 3"}));
    std::vector<std::string> boxes;
    // The sink catches the message boxes as text. It writes into the local list by reference, so
    // it has to be taken out again before that list goes away.
    plat::SetMessageBoxSinkForTests([&](std::string_view text) { boxes.emplace_back(text); });
    b.game().charsList.push_back(Kind(kKind, kStepMs));
    // A known kind raises no box, and the character points at the entry in charsList instead of
    // holding its own. This character is not added to the level's list, so the next one put there
    // is still number 1.
    const std::shared_ptr<TM3Character> known = CreateCharacter(&b.game(), kKind, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(known->cd, b.game().charsList[0].get());
    const std::shared_ptr<TM3Character> pl = Put(b, 42, 0, 0, true);
    plat::SetMessageBoxSinkForTests({});
    EXPECT_EQ(boxes, (std::vector<std::string>{"NO CHAR: 42"}));
    EXPECT_EQ(pl->cd, nullptr);
    // Ten updates and draws, then a direct move, an animation change and an init, may print the
    // notice a single time between them. Each of these paths has to cope with a null kind by
    // itself.
    qvtest::CaptureStdout out;
    for (int frame = 0; frame < 10; ++frame) {
        b.Tick();
        pl->update();
        pl->draw();
    }
    pl->Move(M3CHAR_RIGHT);
    pl->SetAnim("WALK");
    b.game().Init_Characters();
    EXPECT_EQ(out.finish(), "M3: character 1 has no character data; it stands still\n");
    EXPECT_EQ(pl->c, 0);
    EXPECT_EQ(pl->myTile, b.at(0, 0));
    EXPECT_EQ(pl->actAnim, nullptr);
    // The chip on the next cell is still there, so no step was even begun.
    EXPECT_NE(b.chip(0, 1), nullptr);
}

// A step time of 0 leaves nothing to divide the elapsed time by, so the step has to be complete
// inside the update that starts it: movePer is 1, the offset is gone and the character stands on
// the next cell.
TEST(M3Character, ZeroStepTimeEndsTheStepAtOnce) {
    Board b(RouteRow({"1 0 0 2", "1 0 0 1", "1 0 0 3"}));
    b.game().charsList.push_back(Kind(kKind, 0));
    const std::shared_ptr<TM3Character> pl = Put(b, kKind, 0, 0, true);
    b.Tick();
    pl->update();
    EXPECT_EQ(pl->c, 1);
    EXPECT_EQ(pl->movePer, 1.0f);
    EXPECT_EQ(pl->adx, 0.0f);
    EXPECT_EQ(pl->state, M3CHAR_STAND);
}

TEST(M3Character, StatsStayWithinTheirBounds) {
    TM3Character ch;
    // Starts with 5 of 10 points. A hit of 7 would give -2 and is held at 0; healing 4 gives 4,
    // and healing 100 more stops at the maximum of 10.
    ch.SetData(5, 10, {3, 2, 0, 4});
    ch.Hit(7);
    EXPECT_EQ(ch.hp, 0);
    ch.Heal(4);
    EXPECT_EQ(ch.hp, 4);
    ch.Heal(100);
    EXPECT_EQ(ch.hp, 10);
    EXPECT_FLOAT_EQ(ch.GetHpPer(), 1.0f);
    // Has to come before the mana calls, as it sets the maximum they are held to: twice 45 would
    // be 90 and stays at 60.
    ch.CountStats();
    EXPECT_EQ(ch.maxMana, 60);
    EXPECT_EQ(ch.ActMoves, 2);
    EXPECT_EQ(ch.CountAtackPower(), 3);
    ch.RiseMana(45);
    ch.RiseMana(45);
    EXPECT_EQ(ch.mana, 60);
    EXPECT_FLOAT_EQ(ch.GetManaPer(), 1.0f);
    // A short list replaces the leading values and leaves the others, so 0 and 4 survive. In a
    // list that is too long the fifth value is dropped.
    ch.SetC({9, 8});
    EXPECT_EQ(ch.cechy, (std::array<int, 4>{9, 8, 0, 4}));
    ch.SetC({1, 2, 3, 4, 5});
    EXPECT_EQ(ch.cechy, (std::array<int, 4>{1, 2, 3, 4}));
    SetCharacterHp(ch, 3);
    SetCharacterMaxHp(ch, 0);
    EXPECT_EQ(ch.hp, 3);
    EXPECT_EQ(ch.GetHpPer(), 0.0f); // no maximum, no share of it
}

// BDIR is a global that the loaders put in place of [BDIR] in file texts. Each test points it at
// its own temporary folder and gives the old value back, so tests that run later are not affected.
class M3CharacterFiles : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = BDIR;
        // The slash belongs to the value, because paths are built by plain joining: BDIR +
        // "hero/w1a.png".
        BDIR = dir.path() + "/";
    }
    void TearDown() override { BDIR = saved_; }
    qvtest::TempDir dir;
    std::string saved_;
};

// Two animations: "walk" of two frames a direction, "Stand" of one.
std::string CharacterFile(int id) {
    // Animations and directions count from 1 in the file, frames from 0. standardAnim = 2
    // therefore means "Stand", and handle1 belongs to the second picture of its direction, the one
    // picture here with a handle of its own.
    std::string text = "character {\n\tid = " + std::to_string(id) +
                       "\n\tMoveTime = 250\n\tstandardAnim = 2\n\tcharPath = \"[BDIR]hero/\"\n"
                       "\tcharEnd = \".png\"\n\tanims = 2\n";
    text += "\tanim1 {\n\t\tframes = 2\n\t\tname = \"walk\"\n";
    for (int j = 1; j <= 4; ++j)
        text += "\t\tdir" + std::to_string(j) + " {\n\t\t\tframe0 = \"w" + std::to_string(j) +
                "a\"\n\t\t\tframe1 = \"w" + std::to_string(j) + "b\"\n" +
                (j == 1 ? "\t\t\thandle1 = 3, 4\n" : "") + "\t\t}\n";
    text += "\t}\n\tanim2 {\n\t\tframes = 1\n\t\tname = \"Stand\"\n";
    for (int j = 1; j <= 4; ++j)
        text += "\t\tdir" + std::to_string(j) + " {\n\t\t\tframe0 = \"s" + std::to_string(j) + "\"\n\t\t}\n";
    return text + "\t}\n}\n";
}

// Numbers go through animation, direction and frame in file order. The walk takes 4 x 2 pictures,
// 0 to 7, so its last direction has 6 and 7; standing takes 8 to 11, so its third direction has
// 10. Names are kept in capitals and found whatever the case asked for.
TEST_F(M3CharacterFiles, KindFileNumbersItsPicturesInReadingOrder) {
    qvtest::CaptureStdout out;
    const std::unique_ptr<TM3CharacterData> cd =
        LoadCharacterData(dir.write("hero.txt", CharacterFile(9)), nullptr, 0, 0);
    out.finish();
    EXPECT_EQ(cd->id, 9);
    EXPECT_EQ(cd->moveTime, 250);
    ASSERT_EQ(cd->charAnims.size(), 2u);
    ASSERT_NE(cd->GetStandardAnim(), nullptr);
    EXPECT_EQ(cd->GetStandardAnim()->name, "STAND");
    const TM3CharAnim* const walk = cd->GetAnim("Walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->frames, 2);
    EXPECT_EQ(walk->frame[0], (std::vector<int>{0, 1}));
    EXPECT_EQ(walk->frame[3], (std::vector<int>{6, 7}));
    EXPECT_EQ(cd->charAnims[1].frame[2], (std::vector<int>{10}));
    ASSERT_EQ(cd->gfxFiles.size(), 12u);
    EXPECT_EQ(cd->gfxFiles[0].path, BDIR + "hero/w1a.png");
    EXPECT_EQ(cd->gfxFiles[7].path, BDIR + "hero/w4b.png");
    EXPECT_EQ(cd->gfxFiles[11].path, BDIR + "hero/s4.png");
    // A picture without a handle in the file is centred; giving one switches that off and keeps
    // the two numbers.
    EXPECT_TRUE(cd->gfxFiles[0].centred);
    EXPECT_FALSE(cd->gfxFiles[1].centred);
    EXPECT_EQ(cd->gfxFiles[1].hx, 3.0f);
    EXPECT_EQ(cd->gfxFiles[1].hy, 4.0f);
    // Nothing read yet: the pictures wait for their first draw.
    ASSERT_EQ(cd->gfx.size(), 12u);
    for (const ImgRef& img : cd->gfx) {
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->image, nullptr);
    }
    // Freeing empties the entries but keeps their number, so the picture numbers held by the
    // animations stay valid for a later load.
    cd->FreeGFX();
    EXPECT_EQ(cd->gfx.size(), 12u);
    EXPECT_EQ(cd->gfx[0], nullptr);
    cd->LoadGFX();
    EXPECT_NE(cd->gfx[0], nullptr);
}

TEST_F(M3CharacterFiles, PicturesLoadedAtOnceTakeTheirHandles) {
    // Ten by twenty, 200 pixels, with unequal sides so that a centred handle of (5, 10) cannot be
    // confused with swapped axes.
    plat::Pixmap p;
    p.width = 10;
    p.height = 20;
    p.argb.assign(200, 0xFFFFFFFFu);
    // Puts a file into hero/ so that the folder exists before the pictures are saved there.
    dir.write("hero/.keep", "");
    ASSERT_TRUE(plat::SavePixmapPng(dir.path() + "/hero/w1a.png", p));
    ASSERT_TRUE(plat::SavePixmapPng(dir.path() + "/hero/w1b.png", p));
    qvtest::CaptureStdout out;
    // The 1 asks for the pictures at once. Two of the twelve exist; the others must leave an entry
    // without an image and a printed line, not end the load.
    const std::unique_ptr<TM3CharacterData> cd =
        LoadCharacterData(dir.write("hero.txt", CharacterFile(9)), nullptr, 1, 0);
    const std::string printed = out.finish();
    ASSERT_NE(cd->gfx[0]->image, nullptr);
    EXPECT_EQ(plat::Handle(*cd->gfx[0]->image).x, 5.0f);
    EXPECT_EQ(plat::Handle(*cd->gfx[0]->image).y, 10.0f);
    ASSERT_NE(cd->gfx[1]->image, nullptr);
    EXPECT_EQ(plat::Handle(*cd->gfx[1]->image).x, 3.0f);
    EXPECT_EQ(plat::Handle(*cd->gfx[1]->image).y, 4.0f);
    EXPECT_EQ(cd->gfx[2]->image, nullptr);
    EXPECT_NE(printed.find("NO IMAGE: " + BDIR + "hero/w2a.png"), std::string::npos);
}

TEST_F(M3CharacterFiles, EngineReadsItsListOfKinds) {
    dir.write("hero.txt", CharacterFile(9));
    dir.write("rogue.txt", CharacterFile(11));
    // The list gives the count first and then numbered entries. Kinds keep that order in
    // charsList, while GetCharacterData searches by the id inside each kind's own file, so 11 is
    // found at index 1 and an unknown id gives null.
    const std::string list =
        dir.write("characters.txt",
                  "characters {\n\ti = 2\n\tchar1 = \"[BDIR]hero.txt\"\n\tchar2 = \"[BDIR]rogue.txt\"\n}\n");
    TM3Game game;
    qvtest::CaptureStdout out;
    game.LoadM3Characters(list, 0, 0);
    out.finish();
    ASSERT_EQ(game.charsList.size(), 2u);
    ASSERT_NE(game.GetCharacterData(11), nullptr);
    EXPECT_EQ(game.GetCharacterData(11), game.charsList[1].get());
    EXPECT_EQ(game.GetCharacterData(11)->myM3Game, &game);
    EXPECT_EQ(game.GetCharacterData(9), game.charsList[0].get());
    EXPECT_EQ(game.GetCharacterData(3), nullptr);
}

TEST(M3CharacterDraw, DrawsThePictureOfItsDirectionWhereItStands) {
    ASSERT_NO_FATAL_FAILURE(m3test::OpenDrawWindow(640, 480));
    {
        // The inner block ends the board and its images before Shutdown takes the window away.
        Board b(RouteRow({"1 0 0 2", "1 0 0 3"}));
        std::unique_ptr<TM3CharacterData> cd = Kind(kKind, kStepMs);
        const std::uint32_t colours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};
        // One plain colour for each direction, put over the standing pictures 0 to 3, so that a
        // single pixel tells which picture was drawn.
        for (int d = 0; d < 4; ++d) {
            const std::vector<std::uint32_t> pixels(100, colours[d]);
            auto img = std::make_shared<TImg>();
            img->image = plat::CreateImage(pixels.data(), 10, 10);
            img->w = img->h = 10;
            MidHandleImg(*img);
            cd->gfx[static_cast<std::size_t>(d)] = img;
        }
        b.game().charsList.push_back(std::move(cd));
        const std::shared_ptr<TM3Character> ch = Put(b, kKind, 0, 1, false);
        // Column 1 lies 56 right of the level's origin, so the character's point is (156, 100). A
        // centred 10 x 10 picture covers the pixel (152, 96), four left and four up.
        b.level->mx = 100;
        b.level->my = 100;
        ch->draw(); // no animation yet: nothing
        EXPECT_EQ(plat::ReadFrame().at(152, 96) & 0xFFFFFFu, 0u);
        for (int d = 0; d < 4; ++d) {
            // This character is no player, so update() keeps it on its cell and the direction set
            // here stays. The update is needed because it chooses the animation that draw() shows.
            ch->actDir = d;
            ch->update();
            plat::Clear(0, 0, 0);
            ch->draw();
            // Up and left of the point: the direction's number is written right and down of it.
            EXPECT_EQ(plat::ReadFrame().at(152, 96) & 0xFFFFFFu, colours[d] & 0xFFFFFFu) << d;
        }
        EXPECT_FALSE(ch->CountDrawPosition());
        // Moves the point to 56 - 500 = -444, well left of the window; the result turns true for a
        // character out of view.
        b.level->mx = -500;
        EXPECT_TRUE(ch->CountDrawPosition());
    }
    plat::Shutdown();
}

} // namespace
