// The shipped engine files and the hundred levels, read with the game's own readers, checked
// against the rules that make them a playable game.
#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "App/config/RegVars.h"
#include "App/config/Tunables.h"
#include "App/formats/RCMFile.h"
#include "App/formats/TextHelpers.h"
#include "match3/M3Chip.h"
#include "match3/M3Data.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "platform/Files.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <unistd.h>

namespace {

using qvtest::CaptureStdout;

// Levels per stage, indexed by stage number minus one; together they make 100. The last level of a
// stage is its boss level, so stage 1 has thirteen ordinary levels and a boss at number 14.
constexpr int kStageLevels[5] = {14, 20, 21, 22, 23};
// Ordinary chip kinds have the ids 1 to 18. The kinds 101 to 103 also exist in the engine files,
// but no level may list them.
constexpr int kOrdinaryKinds = 18;
// What the screen holds around the board: centred at (512, 410), or (512, 240) above a boss.
constexpr int kMaxCols = 10;
constexpr int kMaxRows = 9;
// Boss levels get two rows fewer, since their board is centred higher on the screen.
constexpr int kMaxBossRows = 7;

// The engine is loaded once for the whole suite and shared by the tests, which only read it. What
// the loaders printed on the way is kept beside it, as it can be caught only while they run.
class Lint : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The game reads "Game/" beside the program.
        ASSERT_EQ(chdir(QV_BINARY_DIR), 0);
        // The fight's chip kind as the shipped tunables set it.
        RegisterTunables();
        // The tunables must be registered before their values are loaded, and both come before the
        // levels are checked, because CheckLevel compares a boss level's chips with FightChipId.
        LoadGlobalVars();
        CaptureStdout out;
        // The suite owns the engine through a plain static pointer from here on; TearDownTestSuite
        // deletes it.
        game = CreateM3GameFromData().release();
        printed = out.finish();
    }
    static void TearDownTestSuite() {
        delete game;
        game = nullptr;
    }
    static TM3Game* game;
    static std::string printed;
};
TM3Game* Lint::game = nullptr;
std::string Lint::printed;

std::string EngineFile(const char* name) {
    return GetBaseDir() + name;
}

// The four engine files first, then the hundred levels in stage order, 104 paths in all.
std::vector<std::string> AllDataFiles() {
    std::vector<std::string> files = {EngineFile(M3_SETTINGS_FILE), EngineFile(M3_TILES_FILE),
                                      EngineFile(M3_CHIPS_FILE), EngineFile(M3_OBSTACLES_FILE)};
    for (int s = 1; s <= 5; ++s)
        for (int l = 1; l <= kStageLevels[s - 1]; ++l)
            files.push_back(M3LevelPath(s, l));
    return files;
}

// Tabs for depth, "name {", "}", or "name = v, v" with numbers or quoted strings.
TEST_F(Lint, FilesAreInTheStrictForm) {
    static const std::regex open(R"(\t*[A-Za-z][A-Za-z0-9]* \{)");
    static const std::regex close(R"(\t*\})");
    // A value is a whole or decimal number with an optional minus, or a quoted string without
    // quotes, braces, equals signs or asterisks inside. So -12 and 0.5 pass, while .5, +1 and 1.
    // do not.
    static const std::regex value(R"((-?[0-9]+(\.[0-9]+)?|"[^"{}=*]*"))");
    static const std::regex entry(R"(\t*[A-Za-z][A-Za-z0-9]* = (.*))");
    for (const std::string& path : AllDataFiles()) {
        SCOPED_TRACE(path);
        const std::string text = qvtest::ReadAll(plat::ResolvePath(path));
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        EXPECT_EQ(text.find('\r'), std::string::npos);
        int depth = 0;
        int lineNo = 0;
        for (const std::string& line : SplitLines(text)) {
            ++lineNo;
            std::smatch m;
            // The index of the first character that is not a tab equals the number of leading
            // tabs.
            const std::size_t tabs = line.find_first_not_of('\t');
            if (std::regex_match(line, open)) {
                // An opening line is compared before the depth rises and a closing one after it
                // falls, so a block's name and its brace stand at the same depth. With "a {" at no
                // tabs, its entries need one tab and its "}" none.
                EXPECT_EQ(static_cast<int>(tabs), depth) << lineNo;
                ++depth;
            } else if (std::regex_match(line, close)) {
                --depth;
                EXPECT_EQ(static_cast<int>(tabs), depth) << lineNo;
            } else if (std::regex_match(line, m, entry)) {
                EXPECT_EQ(static_cast<int>(tabs), depth) << lineNo;
                const std::string values = m[1];
                std::size_t from = 0;
                // Walks the values split at comma and blank. For "1, 25" the comma is at 1, giving
                // "1", and the search goes on from 3, giving "25". With no comma left, substr cuts
                // the oversized length to the end of the text. A quoted string must not hold a
                // comma followed by a blank, as it would be split there and neither half would
                // match.
                for (;;) {
                    const std::size_t comma = values.find(", ", from);
                    const std::string v = values.substr(from, comma - from);
                    EXPECT_TRUE(std::regex_match(v, value)) << lineNo << ": " << line;
                    if (comma == std::string::npos) break;
                    from = comma + 2;
                }
            } else {
                // Whatever fits none of the three forms fails here, blank lines and comments
                // included.
                ADD_FAILURE() << lineNo << ": " << line;
            }
        }
        EXPECT_EQ(depth, 0);
    }
}

TEST_F(Lint, EngineFilesLoadQuietly) {
    // Each animated chip kind reports its frame count, and nothing else is said.
    std::string expected;
    // One line for each of the 18 ordinary kinds, so this also fixes their animation at four
    // frames.
    for (int n = 0; n < kOrdinaryKinds; ++n)
        expected += "Len: 4\n";
    EXPECT_EQ(printed, expected);
}

TEST_F(Lint, Settings) {
    EXPECT_GT(game->tileW, 0.0f);
    EXPECT_EQ(game->tileW, game->tileH);
    EXPECT_GT(game->speedFallChip, 0.0f);
    EXPECT_GT(game->speedLandAcc, 0.0f);
    EXPECT_EQ(game->MatchType, 0);
    EXPECT_GT(game->MinMoveX, 0.0f);
    EXPECT_GT(game->MinMoveY, 0.0f);
    // The held-column test in CheckLevel rests on this: it accepts a cell under a held chip if a
    // chip can slide in from diagonally above.
    EXPECT_EQ(game->isSideFallAvailable, 1);
}

void ExpectPicture(const TM3ImgRef& ref, const std::string& what) {
    // rfind with start position 0 can match only at the very beginning, which makes this a prefix
    // test.
    EXPECT_EQ(ref.path.rfind(GetBaseDir() + "gfx/Match3/", 0), 0u) << what << ": " << ref.path;
    // The length is tested first because size() is unsigned: with fewer than four characters the
    // subtraction would wrap round and substr would throw.
    EXPECT_EQ(ref.path.size() > 4 ? ref.path.substr(ref.path.size() - 4) : "", ".png") << what;
    EXPECT_TRUE(ref.part.empty()) << what;
}

TEST_F(Lint, ChipKinds) {
    std::set<int> ids;
    for (const auto& cd : game->chipsList) {
        SCOPED_TRACE("chip " + IntToStr(cd->id));
        // insert reports false for an id already in the set, so a kind defined twice fails here.
        EXPECT_TRUE(ids.insert(cd->id).second);
        ASSERT_FALSE(cd->gfx.empty());
        for (const TM3ImgRef& ref : cd->gfx) {
            ExpectPicture(ref, "frame");
            EXPECT_EQ(ref.flags, M3_IMG_FILTERED_MIPMAPPED);
        }
        // Kinds above 100 need pictures only; the animation and shadow rules below are for the
        // ordinary ones.
        if (cd->id > 100) continue;
        const TM3AnimData* const standard = cd->GetAnim(cd->standardAnim);
        ASSERT_NE(standard, nullptr);
        ASSERT_FALSE(standard->frame.empty());
        for (std::size_t k = 0; k < standard->frame.size(); ++k) {
            // The numbers in frame are indices into gfx, so four pictures allow 0 to 3. A frame
            // time of zero or less is refused as well.
            EXPECT_GE(standard->frame[k], 0);
            EXPECT_LT(standard->frame[k], static_cast<int>(cd->gfx.size()));
            EXPECT_GT(standard->frameTime[k], 0);
        }
        // Shadows are matched to pictures by index, so both lists must be of one length.
        ASSERT_EQ(cd->gfxShadow.size(), cd->gfx.size());
        for (const TM3ImgRef& ref : cd->gfxShadow)
            ExpectPicture(ref, "shadow");
    }
    std::set<int> wanted = {101, 102, 103};
    for (int id = 1; id <= kOrdinaryKinds; ++id)
        wanted.insert(id);
    // Comparing whole sets catches a missing kind as well as an extra one.
    EXPECT_EQ(ids, wanted);
}

TEST_F(Lint, TileAndObstacleKinds) {
    const TM3TileData* const f1 = game->GetTileDataById(1);
    const TM3TileData* const f2 = game->GetTileDataById(2);
    const TM3TileData* const f3 = game->GetTileDataById(3);
    ASSERT_TRUE(f1 && f2 && f3);
    // Coins are counted as floor id - 1 and released one per younger step: the chain must agree.
    EXPECT_EQ(f1->younger, nullptr);
    // Floor 3 leads to 2 and 2 to 1, so floor 3 takes two steps, the same as its id less one.
    // CheckLevel counts work by that formula too.
    EXPECT_EQ(f2->younger, f1);
    EXPECT_EQ(f3->younger, f2);
    std::set<int> ids;
    for (const auto& td : game->tilesList) {
        EXPECT_TRUE(ids.insert(td->id).second) << td->id;
        ExpectPicture(td->gfx, "tile");
        // Ids from 4 up are covers, which have no younger step: one clearing removes them.
        if (td->id >= 4) {
            EXPECT_EQ(td->youngerId, 0) << "cover " << td->id;
        }
        // A younger id that is given must have been resolved to a tile kind by the loader.
        if (td->youngerId) {
            EXPECT_NE(td->younger, nullptr) << td->id;
        }
    }
    EXPECT_GE(ids.size(), 4u);

    ASSERT_EQ(game->obstaclesList.size(), 3u);
    for (int id = 1; id <= 3; ++id) {
        const TM3Obstacle* const ob = game->GetObstacleById(id);
        ASSERT_NE(ob, nullptr) << id;
        ExpectPicture(ob->gfx, "obstacle");
        // The links to the lower and higher obstacle are needed only where an id is given; 0
        // stands for the end of the chain.
        if (ob->LowerId) {
            EXPECT_NE(ob->LowerObstacle, nullptr);
        }
        if (ob->HigherId) {
            EXPECT_NE(ob->HigherObstacle, nullptr);
        }
        // Debris follows the id: 1 and 2 break as chains, 3 as a chest.
        EXPECT_EQ(ob->Typ == 2, id == 3) << id;
    }
}

// The pictures come from the picture tool; once its folder is there, every one named must be.
TEST_F(Lint, NamedPicturesExistOnceMade) {
    // Skipped, not failed, until the folder exists, so the other rules can be checked without the
    // pictures.
    if (plat::GetFileType(GetBaseDir() + "gfx/Match3") != plat::FileFolder)
        GTEST_SKIP() << "no " << GetBaseDir() << "gfx/Match3 yet";
    std::vector<std::string> paths;
    for (const auto& td : game->tilesList)
        paths.push_back(td->gfx.path);
    for (const auto& ob : game->obstaclesList)
        paths.push_back(ob->gfx.path);
    for (const auto& cd : game->chipsList) {
        for (const TM3ImgRef& ref : cd->gfx)
            paths.push_back(ref.path);
        for (const TM3ImgRef& ref : cd->gfxShadow)
            paths.push_back(ref.path);
    }
    for (const std::string& path : paths)
        EXPECT_TRUE(plat::FileExists(path)) << path;
}

// --- levels

bool Movable(const TM3Level& lv, int r, int c) {
    const TM3Tile* const t = lv.GetTileByPosition(r, c);
    // A null tile counts as not movable. The swap search depends on that, since it asks for cells
    // one row or column past the board.
    return t && t->HasFloor() && t->chip && t->obstacles.empty() && !t->locked;
}

// The chip's kind, or 0 where there is no tile, floor, chip or kind. Ordinary ids start at 1, so 0
// never equals a real chip and ends a line.
int KindAt(const TM3Level& lv, int r, int c) {
    const TM3Tile* const t = lv.GetTileByPosition(r, c);
    return t && t->HasFloor() && t->chip && t->chip->cd ? t->chip->cd->id : 0;
}

// Tells whether the cell lies in a row or column of three or more equal chips. Kinds in swapped
// override the board's, so a move can be tried without changing the level.
bool LineThrough(const TM3Level& lv, const std::map<std::pair<int, int>, int>& swapped, int r, int c) {
    const auto kind = [&](int rr, int cc) {
        const auto it = swapped.find({rr, cc});
        return it != swapped.end() ? it->second : KindAt(lv, rr, cc);
    };
    const int k = kind(r, c);
    // Needed for more than speed: the counting loops below stop at the edge only because the kind
    // there is 0, and with k at 0 they would run on for ever.
    if (k == 0) return false;
    for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
        // Counts the cell itself, then equal neighbours outward on both sides. In a row of 5 5 7
        // 5, putting a 5 in place of the 7 gives 1 + 2 + 1 = 4 through that cell.
        int n = 1;
        for (int s = -1; s <= 1; s += 2)
            for (int i = 1; kind(r + dr * s * i, c + dc * s * i) == k; ++i)
                ++n;
        if (n >= 3) return true;
    }
    return false;
}

// Tries the three runs of three that contain the cell. For column 4 they are columns 2 to 4, 3 to
// 5 and 4 to 6. Only the presence of tiles counts, not what lies on them.
bool OnThreeInALine(const TM3Level& lv, int r, int c) {
    for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}})
        for (int start = -2; start <= 0; ++start) {
            bool all = true;
            for (int k = 0; k < 3; ++k)
                all = all && lv.isTileHere(r + dr * (start + k), c + dc * (start + k));
            if (all) return true;
        }
    return false;
}

struct LevelInfo {
    double pressure = 0; // units of work per second of the limit
};

// Reads one level twice, as the built board and as its raw tree: the raw text shows ids that the
// built board may no longer hold. As it returns a value, gtest's ASSERT macros can't be used in
// it; the checks go on after a failure, and pointers and sizes are therefore guarded by hand.
LevelInfo CheckLevel(const TM3Game& game, int stage, int levelNo) {
    LevelInfo info;
    const std::string path = M3LevelPath(stage, levelNo);
    const bool boss = levelNo == kStageLevels[stage - 1];
    CaptureStdout out;
    const auto lv = CreateM3Level(path, const_cast<TM3Game*>(&game), 0);
    const auto raw = LoadRCMFile(path);
    EXPECT_EQ(out.finish(), "");

    // Chip kinds.
    std::set<int> kinds;
    for (const TM3ChipData* cd : lv->availableChips) {
        EXPECT_NE(cd, nullptr);
        if (!cd) continue;
        // The kinds gathered here are used again below: a chip placed on a cell must be one the
        // level lists.
        EXPECT_TRUE(kinds.insert(cd->id).second) << "twice: " << cd->id;
        EXPECT_GE(cd->id, 1);
        EXPECT_LE(cd->id, kOrdinaryKinds);
    }
    EXPECT_GE(kinds.size(), 6u);
    if (boss) {
        EXPECT_TRUE(kinds.count(FightChipId)) << "no chip of the fight's kind " << FightChipId;
    }

    // Size and time.
    EXPECT_GT(lv->rows, 2);
    EXPECT_GT(lv->cols, 2);
    EXPECT_LE(lv->cols, kMaxCols);
    EXPECT_LE(lv->rows, boss ? kMaxBossRows : kMaxRows);
    // The default of 0 makes a missing time fail as well.
    EXPECT_GE(M3Int(*raw, "level::data::time", 0), 60);

    // Every id a cell names resolves.
    for (int r = 0; r < lv->rows; ++r)
        for (int c = 0; c < lv->cols; ++c) {
            // A cell is up to three fields split by blanks: tile ids joined by "|", a chip id, and
            // obstacle ids joined by "|". So "2|4 7 1" has tiles 2 and 4, chip 7 and obstacle 1;
            // "0" alone is a hole.
            const std::string text = raw->getString("level::tile::row" + IntToStr(r), c);
            EXPECT_FALSE(text.empty()) << r << "," << c;
            const TStringList f = SplitByCharToArray(text, U' ');
            EXPECT_LE(f.size(), 3u) << text; // no route, no locks
            if (f.empty() || f[0] == "0") continue;
            for (const std::string& id : SplitByCharToArray(f[0], U'|'))
                EXPECT_NE(game.GetTileDataById(StrToInt(id)), nullptr) << text;
            // Reported and skipped, as the next lines read the second field.
            if (f.size() < 2) {
                ADD_FAILURE() << "no chip: " << text;
                continue;
            }
            EXPECT_TRUE(kinds.count(StrToInt(f[1]))) << text;
            if (f.size() > 2) {
                for (const std::string& id : SplitByCharToArray(f[2], U'|'))
                    EXPECT_NE(game.GetObstacleById(StrToInt(id)), nullptr) << text;
            }
        }

    // Creators on the board, never under an obstacle.
    const int creatorCount = M3Int(*raw, "level::creators::i", 0);
    EXPECT_GT(creatorCount, 0);
    int creators = 0;
    for (const auto& t : lv->tile)
        if (t->isCreator) {
            ++creators;
            EXPECT_TRUE(t->HasFloor()) << t->r << "," << t->c;
            EXPECT_TRUE(t->obstacles.empty()) << t->r << "," << t->c;
        }
    // Counted on the built board and compared with the number in the file, so two entries for one
    // cell show up as one too few.
    EXPECT_EQ(creators, creatorCount);

    int cells = 0;
    int work = 0;
    const TM3Tile* first = nullptr;
    for (const auto& t : lv->tile) {
        if (!t->HasFloor()) continue;
        ++cells;
        if (!first) first = t.get();
        const int r = t->r;
        const int c = t->c;
        SCOPED_TRACE(IntToStr(r) + "," + IntToStr(c));
        EXPECT_NE(t->chip, nullptr);
        EXPECT_EQ(t->locked, 0);
        EXPECT_EQ(t->trace, 0);
        // Straight falls from a creator reach every cell.
        int up = r;
        // Climbs until a creator or a gap ends the run. From row 5 with a hole at row 2 it stops
        // at row 3, and the cell fails unless a creator stands there.
        while (!lv->GetTileByPosition(up, c)->isCreator && lv->isTileHere(up - 1, c))
            --up;
        EXPECT_TRUE(lv->GetTileByPosition(up, c)->isCreator);
        // A chip held by an obstacle above passes nothing down until it is freed: then a side
        // fall from a free cell diagonally above must reach this cell.
        bool heldAbove = false;
        // Looks only between this cell and the creator found; the cell's own obstacle doesn't
        // matter, since it blocks what is below it.
        for (int rr = r - 1; rr >= up; --rr)
            heldAbove = heldAbove || !lv->GetTileByPosition(rr, c)->obstacles.empty();
        if (heldAbove) {
            const auto feeds = [&](int dc) {
                const TM3Tile* const side = lv->GetTileByPosition(r - 1, c + dc);
                return side && side->HasFloor() && side->obstacles.empty();
            };
            EXPECT_TRUE(feeds(-1) || feeds(1)) << "held column";
        }
        // Whatever must be cleared lies where a line can form.
        const bool needsMatch = t->td[0]->youngerId != 0 || t->td[1] || !t->obstacles.empty();
        if (needsMatch) {
            EXPECT_TRUE(OnThreeInALine(*lv, r, c));
        }
        // A chest opens by a match beside it, which a chest's own chip never makes.
        if (t->isChestObstacleTop()) {
            bool opener = false;
            for (const auto& [dr, dc] :
                 {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const TM3Tile* const n = lv->GetTileByPosition(r + dr, c + dc);
                opener = opener || (n && n->HasFloor() && !n->isNonMatchObstacled());
            }
            EXPECT_TRUE(opener) << "chest without a neighbour that can match";
        }
        // No ready-made line.
        EXPECT_FALSE(LineThrough(*lv, {}, r, c));
        // One unit for each floor step, one for a cover and one for each obstacle from the last in
        // the list down its lower links. Floor 3 with a cover and an obstacle that has one lower
        // stage gives 2 + 1 + 2 = 5.
        work += t->td[0]->id - 1 + (t->td[1] ? 1 : 0);
        for (const TM3Obstacle* ob = t->obstacles.empty() ? nullptr : t->obstacles.back(); ob;
             ob = ob->LowerObstacle)
            ++work;
    }
    EXPECT_GE(cells, 30);
    // Only ordinary levels must hold coins; a boss level may have none.
    if (!boss) {
        EXPECT_GT(lv->TotalCoins, 0);
    }

    // One piece: every board cell reachable from the first through side neighbours.
    std::set<const TM3Tile*> seen;
    std::vector<const TM3Tile*> todo;
    if (first) {
        seen.insert(first);
        todo.push_back(first);
    }
    while (!todo.empty()) {
        const TM3Tile* const t = todo.back();
        todo.pop_back();
        for (const auto& [dr, dc] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
            if (lv->isTileHere(t->r + dr, t->c + dc)) {
                const TM3Tile* const n = lv->GetTileByPosition(t->r + dr, t->c + dc);
                // Only tiles seen for the first time are queued, which ends the walk. A second
                // island would leave seen smaller than cells.
                if (seen.insert(n).second) todo.push_back(n);
            }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), cells);

    // At least one swap makes a line.
    int moves = 0;
    for (int r = 0; r < lv->rows; ++r)
        for (int c = 0; c < lv->cols; ++c)
            for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                // Looking only right and down tries each neighbouring pair once.
                if (!Movable(*lv, r, c) || !Movable(*lv, r + dr, c + dc)) continue;
                const std::map<std::pair<int, int>, int> swapped = {{{r, c}, KindAt(*lv, r + dr, c + dc)},
                                                                    {{r + dr, c + dc}, KindAt(*lv, r, c)}};
                // Both ends are tested, because the swap may complete a line at either one. No
                // ready-made line exists by the check above, so a hit is owed to the swap.
                if (LineThrough(*lv, swapped, r, c) || LineThrough(*lv, swapped, r + dr, c + dc)) ++moves;
            }
    EXPECT_GE(moves, 1);

    // The cast keeps the fraction: 120 units in 300 seconds give 0.4, where whole numbers would
    // give 0.
    info.pressure = static_cast<double>(work) / lv->MaxSeconds;
    return info;
}

TEST_F(Lint, Levels) {
    std::set<int> usedKinds;
    double lastStageMean = 0;
    for (int s = 1; s <= 5; ++s) {
        const int count = kStageLevels[s - 1];
        // With no file just past the last number and none at 0, a level added without raising
        // kStageLevels is noticed.
        EXPECT_FALSE(plat::FileExists(M3LevelPath(s, count + 1))) << s;
        EXPECT_FALSE(plat::FileExists(M3LevelPath(s, 0))) << s;
        std::vector<double> pressure;
        for (int l = 1; l <= count; ++l) {
            SCOPED_TRACE(M3LevelPath(s, l));
            ASSERT_TRUE(plat::FileExists(M3LevelPath(s, l)));
            const LevelInfo info = CheckLevel(*game, s, l);
            // The boss level is checked like the rest but left out of the difficulty curve.
            if (l < count) pressure.push_back(info.pressure);
            // Catches whatever the second load prints; CheckLevel has already tested that loading
            // is silent.
            CaptureStdout out;
            const auto lv = CreateM3Level(M3LevelPath(s, l), game, 0);
            out.finish();
            for (const TM3ChipData* cd : lv->availableChips)
                if (cd) usedKinds.insert(cd->id);
        }
        // Harder toward the end of each stage, and each stage harder than the one before.
        const std::size_t third = pressure.size() / 3;
        // Stage 1 has 13 ordinary levels, so a third is 4: levels 1 to 4 are compared with 10 to
        // 13. The five in the middle count only toward the stage's mean.
        double firstThird = 0, lastThird = 0, mean = 0;
        for (std::size_t i = 0; i < third; ++i) {
            firstThird += pressure[i] / third;
            lastThird += pressure[pressure.size() - 1 - i] / third;
        }
        for (const double p : pressure)
            mean += p / pressure.size();
        EXPECT_GT(lastThird, firstThird) << "stage " << s;
        EXPECT_GT(mean, lastStageMean) << "stage " << s;
        lastStageMean = mean;
    }
    // CheckLevel limits listed kinds to 1 to 18, so a count of 18 means that each one is used in
    // some level.
    EXPECT_EQ(usedKinds.size(), static_cast<std::size_t>(kOrdinaryKinds));
}

} // namespace
