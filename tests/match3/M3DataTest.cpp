/*
 * Feeds short engine descriptions to the loaders of TM3Game and checks the lists, links and
 * messages that come out. The table test sends each row through one helper, which writes the text
 * to a temporary folder, loads it into a fresh game and returns game, folder and captured output
 * together for the row's check. The other tests read the shared fixture's files, name files that
 * do not exist, or ask for counts far above the limit. Expected values and messages are written
 * out literally, so a change to a loader's defaults or wording has to be matched here.
 */
#include "App/base/Paths.h"
#include "match3/M3Game.h"
#include "match3/M3Tile.h"
#include "tests/match3/M3Fixture.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using m3test::Engine;
using qvtest::CaptureStdout;
using qvtest::TempDir;

// What a row's check gets to see. The folder is the first member, so it is created before the game
// and destroyed after it.
struct Loaded {
    TempDir dir;
    TM3Game game;
    std::string printed;
};

// One engine file of the given kind read into a fresh engine.
std::unique_ptr<Loaded> LoadKinds(const char* which, const std::string& text) {
    auto loaded = std::make_unique<Loaded>();
    const std::string path = loaded->dir.write("f.txt", text);
    // Capturing starts once the file is written and stops before the return, so printed holds the
    // loader's own output and nothing else.
    CaptureStdout out;
    const std::string kind = which;
    // The kind has to be one of these four words; any other text matches no branch and leaves the
    // game empty without a message.
    if (kind == "tiles") loaded->game.LoadM3Tiles(path, 0, 1);
    if (kind == "chips") loaded->game.LoadM3Chips(path, 0, 1);
    if (kind == "obstacles") loaded->game.LoadM3Obstacles(path, 0, 1);
    if (kind == "settings") loaded->game.LoadM3Settings(path);
    loaded->printed = out.finish();
    return loaded;
}

// One row of the table: name labels a failure, file is the kind word LoadKinds compares (not a
// path), text is the file's content, and check holds the expectations.
struct KindCase {
    const char* name;
    const char* file;
    std::string text;
    std::function<void(const Loaded&)> check;
};

TEST(M3Data, KindLoaderCases) {
    const KindCase cases[] = {
        {"handle x 0 centres, y ignored", "tiles",
         "tiles {\ni = 2\ntile1 {\nid = 1\nhandle = 0, 20\n}\n"
         "tile2 {\nid = 2\nhandle = 5, 7\n}\n}\n",
         [](const Loaded& l) {
             // A failed ASSERT leaves only this lambda, which protects the indexing below; the
             // loop then goes on with the next row.
             ASSERT_EQ(l.game.tilesList.size(), 2u);
             EXPECT_TRUE(l.game.tilesList[0]->gfx.centred);
             // The file gives 20 here, but an x of 0 selects centring and the y beside it is
             // dropped. The second tile's x of 5 keeps both numbers.
             EXPECT_EQ(l.game.tilesList[0]->gfx.handleY, 0.0f);
             EXPECT_FALSE(l.game.tilesList[1]->gfx.centred);
             EXPECT_EQ(l.game.tilesList[1]->gfx.handleX, 5.0f);
             EXPECT_EQ(l.game.tilesList[1]->gfx.handleY, 7.0f);
         }},
        {"younger chain resolved, unknown id none", "tiles",
         "tiles {\ni = 4\ntile1 {\nid = 1\n}\ntile2 {\nid = 2\nYoungerTile = 1\n}\n"
         "tile3 {\nid = 3\nYoungerTile = 2\nOlderTile = 9\n}\ntile4 {\nid = 4\nYoungerTile = 7\n}\n}\n",
         [](const Loaded& l) {
             const TM3Game& g = l.game;
             EXPECT_EQ(g.GetTileDataById(3)->younger, g.GetTileDataById(2));
             EXPECT_EQ(g.GetTileDataById(2)->younger, g.GetTileDataById(1));
             EXPECT_EQ(g.GetTileDataById(1)->younger, nullptr);
             // OlderTile is 9 and the file has no tile 9, so the link stays null instead of
             // failing the load.
             EXPECT_EQ(g.GetTileDataById(3)->older, nullptr);
             // The id read from the file is kept even when it leads nowhere; only the pointer made
             // from it is null.
             EXPECT_EQ(g.GetTileDataById(4)->youngerId, 7);
             EXPECT_EQ(g.GetTileDataById(4)->younger, nullptr);
         }},
        {"numbered by group, duplicate id: first wins", "tiles",
         "tiles {\ni = 2\ntile1 {\nid = 5\ngfx = \"a.png\"\n}\ntile2 {\nid = 5\ngfx = \"b.png\"\n}\n"
         "tile3 {\nid = 6\n}\n}\n",
         [](const Loaded& l) {
             // The count is 2, so the group tile3 is not read and id 6 stays unknown. Both groups
             // with id 5 remain in the list, and the lookup returns the earlier one.
             ASSERT_EQ(l.game.tilesList.size(), 2u);
             EXPECT_EQ(l.game.GetTileDataById(5)->gfx.path, "a.png");
             EXPECT_EQ(l.game.GetTileDataById(6), nullptr);
         }},
        {"no count reads nothing", "tiles", "tiles {\ntile1 {\nid = 1\n}\n}\n",
         [](const Loaded& l) { EXPECT_TRUE(l.game.tilesList.empty()); }},
        {"base folder replaced, atlas part split, tile flags default", "tiles",
         "tiles {\ni = 1\ntile1 {\nid = 1\ngfx = \"[BDIR]gfx/atlas.png|FLOOR\"\n}\n}\n",
         [](const Loaded& l) {
             const TM3ImgRef& ref = l.game.tilesList[0]->gfx;
             // [BDIR] gives way to the current BDIR, and the text after the bar moves to part, so
             // path ends at .png.
             EXPECT_EQ(ref.path, BDIR + "gfx/atlas.png");
             EXPECT_EQ(ref.part, "FLOOR");
             // Tiles and obstacles get -1 when the file gives no flags, while a chip's picture
             // gets 6, as the next row shows.
             EXPECT_EQ(ref.flags, -1);
         }},
        {"gfx wins over anims", "chips",
         "chips {\ni = 1\nchip1 {\nid = 4\nrgb = 1, 2, 3\nres = 7\nresQuantity = 8\ngfx = \"[BDIR]c.png\"\n"
         "anims {\ni = 1\nallFrames {\ni = 2\nFrame1 = \"x.png\"\nFrame2 = \"y.png\"\n}\n}\n}\n}\n",
         [](const Loaded& l) {
             const TM3ChipData& cd = *l.game.chipsList[0];
             ASSERT_EQ(cd.gfx.size(), 1u);
             EXPECT_EQ(cd.gfx[0].path, BDIR + "c.png");
             EXPECT_EQ(cd.gfx[0].flags, 6);
             EXPECT_TRUE(cd.gfx[0].centred);
             EXPECT_TRUE(cd.anims.empty());
             EXPECT_EQ(cd.standardAnim, 1);
             // Packs three colours into one comparison: 1 * 100 + 2 * 10 + 3 = 123, which would
             // also differ if two channels were swapped.
             EXPECT_EQ(cd.r * 100 + cd.g * 10 + cd.b, 123);
             EXPECT_EQ(cd.resIndex, 7);
             EXPECT_EQ(cd.resValue, 8);
             // The kind points back at the game that loaded it. This holds after the return
             // because Loaded lives on the heap and only its unique_ptr moves.
             EXPECT_EQ(cd.myM3Game, &l.game);
             EXPECT_EQ(l.printed, "");
         }},
        {"animated: 1-based frames, frame times, no shadows", "chips", m3test::ChipsText(),
         [](const Loaded& l) {
             const TM3ChipData& cd = *l.game.GetChipDataById(6);
             ASSERT_EQ(cd.gfx.size(), 3u);
             EXPECT_EQ(cd.gfx[2].path, BDIR + "gfx/c6c.png");
             ASSERT_EQ(cd.anims.size(), 1u);
             // The file lists frames 1, 2, 3, 2. Stored frames index gfx from 0, so each is one
             // less.
             EXPECT_EQ(cd.anims[0].frame, (std::vector<int>{0, 1, 2, 1}));
             EXPECT_EQ(cd.anims[0].frameTime, (std::vector<int>{120, 120, 120, 120}));
             EXPECT_EQ(cd.standardAnim, 1);
             EXPECT_TRUE(cd.gfxShadow.empty());
             // The file sets haveGFXShadows to 0, so there are no shadow pictures and the kind
             // falls back to a software shadow.
             EXPECT_TRUE(cd.SoftwareShadow());
             EXPECT_EQ(l.printed, "Len: 3\n");
             EXPECT_EQ(l.game.chipsList.size(), 9u);
             // Kinds are found by id, not by position: id 103 belongs to the ninth group.
             EXPECT_NE(l.game.GetChipDataById(103), nullptr);
         }},
        {"more shadow pictures than frames stop at the frames", "chips",
         "chips {\ni = 1\nchip1 {\nid = 1\nanims {\ni = 1\nstandardAnim = 1\nanim1 {\nid = 1\nFrames = 1\n"
         "frame = 1\nframesTime = 50\n}\nallFrames {\ni = 2\nhaveGFXShadows = 1\nFrame1 = \"a.png\"\n"
         "Frame2 = \"b.png\"\n}\nallShadowFrames {\ni = 3\nFrame1 = \"sa.png\"\nFrame2 = \"sb.png\"\n"
         "Frame3 = \"sc.png\"\n}\n}\n}\n}\n",
         [](const Loaded& l) {
             const TM3ChipData& cd = *l.game.chipsList[0];
             // Three shadow pictures stand against two frames; sc.png is dropped and the message
             // checked below is printed.
             ASSERT_EQ(cd.gfxShadow.size(), 2u);
             EXPECT_EQ(cd.gfxShadow[1].path, "sb.png");
             EXPECT_FALSE(cd.SoftwareShadow());
             EXPECT_EQ(cd.anims[0].frame, (std::vector<int>{0})); // "Frames" is the same entry
             EXPECT_NE(l.printed.find("3 shadow frames for 2 frames"), std::string::npos) << l.printed;
         }},
        {"fewer shadow pictures leave empty places", "chips",
         "chips {\ni = 1\nchip1 {\nid = 1\nanims {\ni = 1\nallFrames {\ni = 2\nhaveGFXShadows = 1\n"
         "Frame1 = \"a.png\"\nFrame2 = \"b.png\"\n}\nallShadowFrames {\ni = 1\nFrame1 = "
         "\"sa.png\"\n}\n}\n}\n}\n",
         [](const Loaded& l) {
             const TM3ChipData& cd = *l.game.chipsList[0];
             // One shadow picture is listed for two frames. The list still has the length of gfx,
             // so one frame index fits both, and users have to test the place for emptiness.
             ASSERT_EQ(cd.gfxShadow.size(), 2u);
             EXPECT_TRUE(cd.gfxShadow[1].empty());
             EXPECT_EQ(cd.standardAnim, 0); // the entry is missing: the loader reads 0
         }},
        {"animation frames outside the pictures are clamped", "chips",
         "chips {\ni = 1\nchip1 {\nid = 9\nanims {\ni = 1\nanim1 {\nid = 1\nframes = 3\nframe = 0, 2, 7\n"
         "framesTime = 10, 10, 10\n}\nallFrames {\ni = 2\nFrame1 = \"a.png\"\nFrame2 = "
         "\"b.png\"\n}\n}\n}\n}\n",
         [](const Loaded& l) {
             const TM3ChipData& cd = *l.game.chipsList[0];
             // Two pictures allow the indexes 0 and 1. The file's 0 becomes -1 and is raised to 0,
             // its 2 becomes 1 and fits, and its 7 becomes 6 and is lowered to 1.
             EXPECT_EQ(cd.anims[0].frame, (std::vector<int>{0, 1, 1}));
             // The messages quote the number as written in the file, 0 and 7, not the shifted
             // index.
             EXPECT_NE(l.printed.find("chip 9 animation 1 frame 0"), std::string::npos) << l.printed;
             EXPECT_NE(l.printed.find("chip 9 animation 1 frame 7"), std::string::npos) << l.printed;
             // GetGFX clamps its index as well: 5 gives the last picture and -1 the first.
             EXPECT_EQ(cd.GetGFX(5)->path, "b.png");
             EXPECT_EQ(cd.GetGFX(-1)->path, "a.png");
             EXPECT_EQ(cd.GetAnim(1), &cd.anims[0]);
             // An animation number is not clamped like a picture index: 1 finds the first entry,
             // and 2, which the chip lacks, gives null.
             EXPECT_EQ(cd.GetAnim(2), nullptr);
         }},
        {"a kind without pictures", "chips", "chips {\ni = 1\nchip1 {\nid = 12\nrgb = 9, 9, 9\n}\n}\n",
         [](const Loaded& l) {
             const TM3ChipData& cd = *l.game.chipsList[0];
             EXPECT_EQ(cd.id, 12);
             EXPECT_TRUE(cd.gfx.empty());
             // With no pictures there is nothing to clamp to, so callers have to expect null from
             // GetGFX.
             EXPECT_EQ(cd.GetGFX(0), nullptr);
         }},
        {"obstacle forms and types", "obstacles",
         "obstacles {\ni = 3\nobst1 {\nid = 1\ngfx = \"[BDIR]o.png\"\nHigherObstacle = 2\n}\n"
         "obst2 {\nid = 2\nLowerObstacle = 1\ntype = 1\n}\nobst3 {\nid = 3\ntype = 2\nisNonMatch = 1\n"
         "LowerObstacle = 8\n}\n}\n",
         [](const Loaded& l) {
             const TM3Game& g = l.game;
             // Obstacle 1 names obstacle 2, which stands later in the file, so links must not
             // depend on the order of the groups.
             EXPECT_EQ(g.GetObstacleById(1)->HigherObstacle, g.GetObstacleById(2));
             EXPECT_EQ(g.GetObstacleById(2)->LowerObstacle, g.GetObstacleById(1));
             // The id 8 belongs to no obstacle, so the link is null.
             EXPECT_EQ(g.GetObstacleById(3)->LowerObstacle, nullptr);
             EXPECT_EQ(g.GetObstacleById(3)->Typ, 2);
             EXPECT_EQ(g.GetObstacleById(3)->isNonMatch, 1);
             EXPECT_EQ(g.GetObstacleById(1)->gfx.path, BDIR + "o.png");
             EXPECT_EQ(g.GetObstacleById(1)->gfx.flags, -1);
             EXPECT_TRUE(g.GetObstacleById(1)->gfx.centred);
         }},
        {"upper-case match type key, truncated numbers", "settings",
         "SETTINGS {\nMATCHTYPE = 1.9\nsize = 48.7, -3.5\n}\n",
         [](const Loaded& l) {
             // Numbers are cut toward zero: 1.9 gives 1, 48.7 gives 48 and -3.5 gives -3, where
             // rounding down would give -4.
             EXPECT_EQ(l.game.MatchType, 1);
             EXPECT_EQ(l.game.tileW, 48.0f);
             EXPECT_EQ(l.game.tileH, -3.0f);
             EXPECT_EQ(l.game.speedFallChip, 0.0f);
         }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The loaded game is a temporary that lives until this statement ends, so a check may
        // refer into it but must not keep such references.
        c.check(*LoadKinds(c.file, c.text));
    }
}

// Reads back each entry of the fixture's settings text, so a number changed there has to be
// changed here too.
TEST(M3Data, SettingsFile) {
    const Engine e;
    const TM3Game& g = *e.game;
    EXPECT_EQ(g.tileW, 56.0f);
    EXPECT_EQ(g.tileH, 56.0f);
    // 0.35 has no exact float form, hence the tolerant comparison; whole numbers and halves such
    // as 7.5 can be compared exactly.
    EXPECT_FLOAT_EQ(g.ChipShadowAlpha, 0.35f);
    EXPECT_EQ(g.ChipShadowAdX, 3.0f);
    EXPECT_EQ(g.ChipShadowAdY, 4.0f);
    EXPECT_EQ(g.isSideFallAvailable, 1);
    EXPECT_EQ(g.isSlowFallAvailable, 0);
    EXPECT_EQ(g.speedChip, 7.0f);
    EXPECT_EQ(g.speedFallChip, 7.5f);
    EXPECT_FLOAT_EQ(g.speedFallAcc, 0.4f);
    EXPECT_FLOAT_EQ(g.speedLandAcc, 0.5f);
    EXPECT_EQ(g.MatchType, 2);
    EXPECT_EQ(g.MinMoveX, 10.0f);
    EXPECT_EQ(g.MinMoveY, 12.0f);
    // This line comes from the animated kind 6 with its three frames. The settings, tile and
    // obstacle loads add no output.
    EXPECT_EQ(e.printed, "Len: 3\n");
}

TEST(M3Data, MatchTypeSetterDropsThePickedCell) {
    TM3Game game;
    TM3Tile picked;
    game.pTile = &picked;
    // pTile is a plain pointer to a tile the game does not own. The setter has to null it, or a
    // pick begun under the former match type would carry over into the next one.
    game.SetMatchType(0);
    EXPECT_EQ(game.pTile, nullptr);
}

TEST(M3Data, MissingFilesLeaveEmptyKindsAndZeroSettings) {
    TM3Game game;
    CaptureStdout out;
    // A loader reports an absent file and returns normally, so the later calls still run and the
    // messages appear in call order.
    game.LoadM3Settings("no/such/settings.txt");
    game.LoadM3Tiles("no/such/tiles.txt", 0, 1);
    game.LoadM3Chips("no/such/chips.txt", 0, 1);
    game.LoadM3Obstacles("no/such/obstacles.txt", 0, 1);
    const std::string printed = out.finish();
    EXPECT_EQ(printed, "Napotkano problem : Nie znaleziono pliku : no/such/settings.txt\n"
                       "Napotkano problem : Nie znaleziono pliku : no/such/tiles.txt\n"
                       "Napotkano problem : Nie znaleziono pliku : no/such/chips.txt\n"
                       "Napotkano problem : Nie znaleziono pliku : no/such/obstacles.txt\n");
    EXPECT_TRUE(game.tilesList.empty());
    EXPECT_TRUE(game.chipsList.empty());
    EXPECT_TRUE(game.obstaclesList.empty());
    EXPECT_EQ(game.tileW, 0.0f);
    EXPECT_EQ(game.speedFallChip, 0.0f);
    EXPECT_EQ(game.GetChipDataById(1), nullptr);
    // With no kinds loaded, the lookup gives null and creating a chip gives null too, rather than
    // a chip without a kind.
    EXPECT_EQ(game.CreateChipById(1), nullptr);
}

TEST(M3Data, HugeCountsAreCut) {
    const auto l =
        LoadKinds("chips", "chips {\ni = 1\nchip1 {\nid = 1\nanims {\ni = 1\nanim1 {\nid = 1\n"
                           "frames = 1e9\n}\nallFrames {\ni = 1\nFrame1 = \"a.png\"\n}\n}\n}\n}\n");
    // A billion frames are asked for and the list stops at 4096 entries, although the file gives
    // no frame numbers at all.
    EXPECT_EQ(l->game.chipsList[0]->anims[0].frame.size(), 4096u);
    EXPECT_NE(l->printed.find("read 4096"), std::string::npos);

    // 3e9 does not fit an int, so the count is first held at 2147483647 and then cut to 4096. The
    // message shows the held value, and the list is filled to the limit even without any tile
    // groups.
    const auto tiles = LoadKinds("tiles", "tiles {\ni = 3e9\n}\n");
    EXPECT_EQ(tiles->game.tilesList.size(), 4096u);
    EXPECT_EQ(tiles->printed, "M3: tiles::i = 2147483647, read 4096\n");
}

} // namespace
