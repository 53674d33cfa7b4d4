// The shipped figures and unit animations, read back with the game's own readers: the names,
// indexes, sequences and frame conditions their users ask for, and where they land on screen.
#include "App/anim/RasterAnim.h"
#include "App/anim/VectorObj.h"
#include "App/base/Convert.h"
#include "App/formats/BlockFile.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Selects the placement rules in FiguresLandWhereTheirUsersDrawThem; the other tests treat the
// three kinds alike.
enum class Use { Giant, Monster, Character };

// One row for each figure under test. The folder part of the path also locates the Gfxs.avo and
// Vectors.avo files that the first test reads as raw blocks.
struct Figure {
    const char* path; // as the game spells it
    Use use;
    // Read for Monster rows alone: the giant is placed at scale 1, and characters at 1 and, for
    // the first, also at 0.75.
    float scale;
    // Written in upper case, because the count in the lookup test compares these strings with the
    // upper-cased node names. A lower-case entry here would match no node.
    std::vector<std::string> nodes; // looked up by name
};

const std::vector<std::string> kFace = {"EYES", "LIPSA", "LIPSE", "LIPSU"};

// The order of the Character rows matters. The placement test numbers them 1, 2, 3 and so on as it
// walks this table and uses that number as the id in CharsPositions.txt, so AngeliqueChar is 1 and
// Leonidas is 9. A row inserted between them would shift all later characters onto another one's
// positions.
const std::vector<Figure> kFigures = {
    {"Game/gfx/backgrounds/Giants/Giant/Vectors.avo", Use::Giant, 1, {}},
    {"Game/gfx/Characters/CollosusChar/Vectors.avo", Use::Monster, 0.5f, {"ANGRY", "EFFECT"}},
    {"Game/gfx/Characters/GriffinAndAresChar/Vectors.avo", Use::Monster, 0.7f, {"ANGRY"}},
    {"Game/gfx/Characters/GriffinChar/Vectors.avo", Use::Monster, 0.7f, {"ANGRY"}},
    {"Game/gfx/Characters/KrakenChar/Vectors.avo", Use::Monster, 0.7f, {"ANGRY"}},
    {"Game/gfx/Characters/KronosChar/Vectors.avo", Use::Monster, 0.7f, {"ANGRY"}},
    {"Game/Gfx/Characters/AngeliqueChar/Vectors.avo", Use::Character, 1, kFace},
    {"Game/Gfx/Characters/AngeloChar/Vectors.avo", Use::Character, 1, kFace},
    {"Game/Gfx/Characters/AresChar/Vectors.avo", Use::Character, 1, kFace},
    {"Game/Gfx/Characters/AtenaChar/Vectors.avo", Use::Character, 1, kFace},
    {"Game/Gfx/Characters/GeneralChar/Vectors.avo", Use::Character, 1, kFace},
    {"Game/Gfx/Characters/KingChar/Vectors.avo", Use::Character, 1, kFace},
    {"Game/Gfx/Characters/PersiaChar/Vectors.avo", Use::Character, 1, kFace},
    {"Game/Gfx/Characters/ZeusChar/Vectors.avo", Use::Character, 1, kFace},
    {"Game/Gfx/Characters/Leonidas/Vectors.avo", Use::Character, 1, kFace},
};

// The units loader's order.
const std::vector<std::string> kAnimations = {
    "Undead",      "Archer",      "Athena",         "Catapult",      "Citizen_Boy",   "Citizen_Girl",
    "Citizen_Kid", "Citizen_Man", "Citizen_Oldman", "Citizen_Woman", "Dragon",        "Golem",
    "Griffin",     "Horsman",     "Kronos",         "Minotaur",      "PersianArcher", "PersianSpearman",
    "Ship",        "Swordman",    "Goat",           "Sheep",         "Man",           "Woman"};

// Decides which sequence ids an animation must have, where its handle may sit and whether its
// sequences may be mirrored.
enum class Role { Enemy, Flier, Fighter, Citizen, Walker };

// Names not listed here fall through to Enemy, so a new animation gets the full set of sequences 1
// to 4 demanded of it until it is given a role.
Role RoleOf(const std::string& name) {
    if (name == "Dragon" || name == "Griffin" || name == "Ship") return Role::Flier;
    if (name == "Archer" || name == "Swordman" || name == "Athena" || name == "Golem") return Role::Fighter;
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test: "Citizen_Boy" passes, "MyCitizen_" does not.
    if (name.rfind("Citizen_", 0) == 0) return Role::Citizen;
    if (name == "Goat" || name == "Sheep" || name == "Man" || name == "Woman") return Role::Walker;
    return Role::Enemy;
}

// Starts inside out, so the first corner replaces all four values. If no picture is shown it stays
// that way: a check like y0 >= 436 then passes on 1e9, while x0 <= 512 + sway - 128 fails and
// reveals the empty figure.
struct Extent {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

// Every shown picture's quad with the root at (x, y), the pen at `scale`, animation 0 at p.
Extent Place(TAppVectorObj& obj, const float x, const float y, const float scale, const float p) {
    // The pen is shared by the whole program, so it is reset before use, to drop what an earlier
    // draw left, and again before returning. The scale, the pose and the root are all set before
    // Calculate, because the quads are read straight after it.
    plat::ResetPen();
    plat::CurrentPen().scale = {scale, scale};
    obj.SetCurrAnimInd(0, p);
    obj.DrawX = x;
    obj.DrawY = y;
    obj.Calculate(1);
    Extent e;
    for (const TAppVector* node : obj.AllVectors) {
        // Nodes that merely carry others have no picture and hence no width. Counting their quads
        // would stretch the extent with points that are not visible.
        if (node->GetWidth() <= 0 || !node->rect) continue;
        // All four corners are taken because a turned quad can have its leftmost or topmost point
        // at any of them.
        for (int k = 0; k < 4; ++k) {
            e.x0 = std::min(e.x0, static_cast<float>(node->rect->polyX[k]));
            e.x1 = std::max(e.x1, static_cast<float>(node->rect->polyX[k]));
            e.y0 = std::min(e.y0, static_cast<float>(node->rect->polyY[k]));
            e.y1 = std::max(e.y1, static_cast<float>(node->rect->polyY[k]));
        }
    }
    plat::ResetPen();
    return e;
}

// Each "STATE" block under a "VECTOR" block and its children.
void CollectStates(const BlockPtr& vector, std::vector<BlockPtr>& out) {
    // A vector's own states are added before those of its children, depth first. A block lacking
    // "States" or "SubVectors" adds nothing for that part, and the walk goes on.
    if (const BlockPtr states = FindBlockPath(vector, "States"))
        for (const BlockPtr& s : GetSubBlocks(states, "STATE"))
            out.push_back(s);
    if (const BlockPtr subs = FindBlockPath(vector, "SubVectors"))
        for (const BlockPtr& v : GetSubBlocks(subs, "VECTOR"))
            CollectStates(v, out);
}

// Keeps the final slash, so a file name can be appended directly: "a/b/Vectors.avo" gives "a/b/".
// Without a slash, rfind returns npos, npos + 1 wraps to 0 and the result is empty.
std::string Folder(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

// The x values are screen positions, already shifted by ReadPositions. The member y is an offset
// from the bottom edge at 768, whereas the two talk y values are plain screen heights.
struct CharPlace {
    int leftX = 0, rightX = 0, y = 0, talkLeftX = 0, talkRightX = 0, talkLeftY = 0, talkRightY = 0;
};

// Returns the places keyed by character id. A missing entry reads as 0, so a missing x turns into
// -171 and a missing id into 0, which the range check in the positions test rejects.
std::map<int, CharPlace> ReadPositions() {
    std::map<int, CharPlace> out;
    const BlockPtr root = LoadBlockFile("Game/Data/CharsPositions.txt");
    for (const BlockPtr& b : GetSubBlocks(root, "Char")) {
        const int id = GetPathInt(b, "id", 0);
        // Tested before the assignment below, which would overwrite the earlier entry and hide the
        // duplicate from the size check.
        EXPECT_EQ(out.count(id), 0u) << "character " << id << " twice";
        // The file's x values count from the wide area's left edge.
        out[id] = {GetPathInt(b, "CharLeftX", 0) - 171,
                   GetPathInt(b, "CharRightX", 0) - 171,
                   GetPathInt(b, "CharY", 0),
                   GetPathInt(b, "TalkLeftX", 0) - 171,
                   GetPathInt(b, "TalkRightX", 0) - 171,
                   GetPathInt(b, "TalkLeftY", 0),
                   GetPathInt(b, "TalkRightY", 0)};
    }
    return out;
}

// Moves the process to the folder that contains the game folder, because the paths under test
// start with "Game/", and opens a small software window for loading pictures.
class FigureDataLint : public testing::Test {
protected:
    void SetUp() override {
        // The working directory belongs to the whole process. It is remembered before the change
        // so that TearDown can put it back for the tests that follow.
        saved = fs::current_path();
        fs::current_path(fs::path(QV_GAME_DIR).parent_path());
        ASSERT_NO_FATAL_FAILURE(qvtest::OpenTestWindow("dummy", "software", 64, 64));
    }
    void TearDown() override {
        plat::Shutdown();
        fs::current_path(saved);
    }
    fs::path saved;
};

// Checks the files twice over: as raw blocks, to see what is written, and as the loaded object, to
// see whether poses, keys and pictures fit together.
TEST_F(FigureDataLint, EveryFigureLoadsWithOnePoseCountAndSoundKeys) {
    for (const Figure& f : kFigures) {
        SCOPED_TRACE(f.path);
        const AVObjRef obj = LoadAVObj(f.path);
        ASSERT_TRUE(obj);
        // The picture table: as many names as it says, every picture there.
        const BlockPtr gfx = LoadBlockFile(Folder(f.path) + "Gfxs.avo");
        EXPECT_EQ(GetPathInt(gfx, "GFX::gfxs", 0), static_cast<int>(obj->gfx.size()));
        for (const AVOImageRef& img : obj->gfx)
            EXPECT_TRUE(img->Width > 0 && img->Height > 0) << img->_edName;
        // Every pose writes all six entries: a missing one reads 0 (scale 0, alpha 0, image 0).
        std::vector<BlockPtr> states;
        // The text is read a second time as blocks because the loaded states cannot tell an entry
        // that is missing from one written as 0.
        CollectStates(FindBlockPath(LoadBlockFile(Folder(f.path) + "Vectors.avo"), "VECTOR"), states);
        for (const BlockPtr& s : states)
            for (const char* entry : {"name", "DistAngle", "Transform", "RGB", "n", "Handle"})
                EXPECT_TRUE(FindBlockPath(s, entry)) << entry;

        // Taken from the root and used as the pose count for the whole figure. At least one pose
        // must exist, since States[0] is read for each node below.
        const std::size_t poses = obj->States.size();
        ASSERT_GE(poses, 1u);
        ASSERT_EQ(obj->animsTab.size(), 1u) << "one animation: every extra one is bound to every node";
        const TAppVectorAnim& anim = *obj->animsTab[0];
        ASSERT_GE(anim.States.size(), 1u);
        // The keys have to span the whole range from 0 to 1 and rise strictly. Positions 0, 0.5,
        // 0.5, 1 fail at key 2, as two keys at one spot leave a span of no length between them.
        EXPECT_EQ(anim.States.front()->per, 0.0f);
        EXPECT_EQ(anim.States.back()->per, 1.0f);
        for (std::size_t k = 1; k < anim.States.size(); ++k)
            EXPECT_LT(anim.States[k - 1]->per, anim.States[k]->per) << "key " << k;
        for (const int index : anim.StatesInd)
            EXPECT_LT(index, static_cast<int>(poses));

        for (const TAppVector* node : obj->AllVectors) {
            SCOPED_TRACE(node->name);
            // One StatesInd list serves all nodes, so a node with fewer states than the root would
            // be indexed past its end. This stops the test before the subscripts below could do
            // that.
            ASSERT_EQ(node->States.size(), poses);
            const TAppVectorState& first = *node->States[0];
            for (const VectorStateRef& s : node->States) {
                EXPECT_GT(s->Alpha, 0);
                EXPECT_GT(s->ScaleX, 0);
                EXPECT_GT(s->ScaleY, 0);
                // -1 means that the node has no picture. With five pictures the accepted values
                // are -1 to 4.
                EXPECT_TRUE(s->n >= -1 && s->n < static_cast<int>(obj->gfx.size())) << s->n;
                // Handles blend, so one pivot for every pose; images come from pose 0 alone.
                EXPECT_EQ(s->hx, first.hx);
                EXPECT_EQ(s->hy, first.hy);
                EXPECT_EQ(s->n, first.n);
            }
            // Angles blend as plain numbers: neighbouring keys stay on one side of the wrap.
            for (std::size_t k = 1; k < anim.StatesInd.size(); ++k) {
                // Neighbours are taken in the animation's key order, through StatesInd, not in the
                // order in which the poses are stored, because blending runs from key to key.
                const TAppVectorState& a = *node->States[anim.StatesInd[k - 1]];
                const TAppVectorState& b = *node->States[anim.StatesInd[k]];
                // Going from 350 to 10 is a difference of 340 and would swing the long way round.
                // Written as 350 and 370 the same turn is 20 and passes.
                EXPECT_LT(std::abs(a.Angle - b.Angle), 180.0f);
                EXPECT_LT(std::abs(a.Rotation - b.Rotation), 180.0f);
            }
        }
    }
}

// The nodes named in the table are found by name and shown or hidden on their own, so each must be
// unique, childless and drawn over the node it hangs from.
TEST_F(FigureDataLint, LookedUpNodesAreSingleLeavesAboveTheirFace) {
    for (const Figure& f : kFigures) {
        SCOPED_TRACE(f.path);
        const AVObjRef obj = LoadAVObj(f.path);
        ASSERT_TRUE(obj);
        for (const std::string& name : f.nodes) {
            SCOPED_TRACE(name);
            // Counted by hand because GetVector returns a single node and so cannot show that a
            // second one has the same name.
            const auto count = std::count_if(obj->AllVectors.begin(), obj->AllVectors.end(),
                                             [&](const TAppVector* v) { return UpperCase(v->name) == name; });
            EXPECT_EQ(count, 1);
            TAppVector* const node = obj->GetVector(LowerCase(name));
            ASSERT_NE(node, nullptr);
            // Hiding a node's image leaves its children: an overlay with children would leave them.
            EXPECT_TRUE(node->vectors.empty());
            // EFFECT is let off: it may hang anywhere, on any layer, and may have no picture in
            // pose 0. The other names need a parent, a higher layer than that parent and a picture
            // from the start.
            if (name != "EFFECT") {
                ASSERT_NE(node->Hook, nullptr);
                EXPECT_GT(node->Layer, node->Hook->Layer);
                EXPECT_GE(node->States[0]->n, 0);
            }
        }
    }
}

// Places each figure at the spots and scales used on screen and compares its extent with the 768
// high screen and the wide area from x -171 to 1195, which is 1366 across.
TEST_F(FigureDataLint, FiguresLandWhereTheirUsersDrawThem) {
    const std::map<int, CharPlace> places = ReadPositions();
    // Raised before use, so the first Character row gets 1. This matches the ids in the positions
    // file, which start at 1 as well.
    int character = 0;
    for (const Figure& f : kFigures) {
        SCOPED_TRACE(f.path);
        const AVObjRef obj = LoadAVObj(f.path);
        ASSERT_TRUE(obj);
        if (f.use == Use::Character) ++character;
        // The extent is measured at the start, the end and the three quarter points, since
        // swinging parts reach furthest in different poses.
        for (const float p : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            SCOPED_TRACE(p);
            switch (f.use) {
            case Use::Giant: {
                // Behind the stage 1 front layer, reaching into the visible area.
                const Extent e = Place(*obj, 1005, 354, 1, p);
                EXPECT_LT(e.x0, 1195);
                EXPECT_LT(e.y0, 768);
                break;
            }
            case Use::Monster:
                // Over the board's foot (y 436) never, and inside the wide area while it sways.
                for (const float sway : {-64.0f, 0.0f, 64.0f}) {
                    // The root moves between x 448 and 576. The extent is measured anew for each
                    // sway, as both the fixed edges and the limits relative to the root must hold
                    // there.
                    const Extent e = Place(*obj, 512 + sway, 668, f.scale, p);
                    EXPECT_GE(e.y0, 436) << "sway " << sway;
                    EXPECT_GE(e.x0, -171) << "sway " << sway;
                    EXPECT_LE(e.x1, 1195) << "sway " << sway;
                    // Wide enough for the attack chips that aim within 64 of the root.
                    EXPECT_LE(e.x0, 512 + sway - 128);
                    // At sway -64 the root is at 448, so the figure must cover at least 320 to
                    // 576; at sway 0 it must cover 384 to 640.
                    EXPECT_GE(e.x1, 512 + sway + 128);
                }
                break;
            case Use::Character: {
                // Fatal, because places.at below throws for an id that is not in the map.
                ASSERT_EQ(places.count(character), 1u) << "no positions for character " << character;
                const CharPlace& c = places.at(character);
                // The level summary: at (0, 300), three quarters, down to the bottom edge.
                if (character == 1) {
                    // With the root at y 300, the lowest corner has to be at least 468 pixels
                    // further down, or a gap would show under the figure.
                    EXPECT_GE(Place(*obj, 0, 300, 0.75f, p).y1, 768);
                }
                // Dialogs: on the bottom edge on either side, the head inside the screen.
                for (const int x : {c.leftX, c.rightX}) {
                    // The offset c.y is negative, so a value of -100 puts the root at 668. The
                    // lowest corner must still reach 768, which keeps a bust from floating above
                    // the edge.
                    const Extent e = Place(*obj, static_cast<float>(x), 768.0f + c.y, 1, p);
                    EXPECT_GE(e.y1, 768) << "x " << x;
                    EXPECT_GE(e.y0, 0) << "x " << x;
                    EXPECT_GE(e.x0, -171) << "x " << x;
                    EXPECT_LE(e.x1, 1195) << "x " << x;
                }
                break;
            }
            }
        }
    }
}

TEST_F(FigureDataLint, ThePositionsFilePlacesEveryCharacterInsideTheWideArea) {
    const std::map<int, CharPlace> places = ReadPositions();
    // The map holds each id once. Nine entries together with the range check below mean that the
    // ids are exactly 1 to 9, one for each Character row of the table.
    ASSERT_EQ(places.size(), 9u);
    for (const auto& [id, c] : places) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(id >= 1 && id <= 9);
        // These are shifted values: 0 in the file has become -171 and 1366 has become 1195, the
        // two ends of the wide area.
        for (const int x : {c.leftX, c.rightX, c.talkLeftX, c.talkRightX})
            EXPECT_TRUE(x >= -171 && x <= 1195) << x;
        for (const int y : {c.talkLeftY, c.talkRightY})
            EXPECT_TRUE(y >= 0 && y < 768) << y;
        EXPECT_LT(c.y, 0) << "a bust stands up from the bottom edge";
        EXPECT_LT(c.leftX, c.rightX);
    }
}

// How often `first` is followed by `second` over one loop of the sequence, its last-to-first
// seam included, as a lane that keeps its previous frame sees it.
int PairsPerLoop(const TRasterAnimData& seq, const int first, const int second) {
    // For the pair (4, 5), the sequence 5, 6, 4 counts 1, because the modulo joins the last entry
    // to the first. An empty sequence gives 0: the loop body does not run, so there is no division
    // by zero.
    int pairs = 0;
    const std::size_t n = seq.Frames.size();
    for (std::size_t i = 0; i < n; ++i)
        if (seq.Frames[i] == first && seq.Frames[(i + 1) % n] == second) ++pairs;
    return pairs;
}

// Loads the animations in the loader's order and checks names, ids, frame sizes, handles and
// sequences against the role of each.
TEST_F(FigureDataLint, EveryUnitAnimationHasItsSequencesAndFrames) {
    // The list is global and may hold entries from an earlier test. Clearing it lets the size
    // comparison at the end show that each load registered one animation.
    RasterAnims.clear();
    std::set<std::string> names;
    std::set<int> ids;
    for (const std::string& suffix : kAnimations) {
        SCOPED_TRACE(suffix);
        const RasterAnimRef a = LoadRasterAnim("Game/gfx/animations/Anim_" + suffix + ".txt");
        ASSERT_TRUE(a);
        EXPECT_EQ(a->Name, UpperCase(suffix));
        // Lookups by name or id return the first registered match, so a duplicate would make the
        // later animation unreachable that way.
        EXPECT_TRUE(names.insert(a->Name).second);
        EXPECT_TRUE(ids.insert(a->id).second) << a->id;
        // Comparing the two conditions tests both directions: the golem must have id 500 and no
        // other animation may have it.
        EXPECT_EQ(a->id == 500, suffix == "Golem") << "only the golem punches";
        EXPECT_EQ(a->SpecialData, 0);
        ASSERT_FALSE(a->Frames.empty());
        // One picture size and one handle, centred, at the feet but for fliers and the ship.
        const float w = a->FrameWidth(0), h = a->FrameHeight(0);
        EXPECT_GT(w, 0);
        for (int i = 0; i < static_cast<int>(a->Frames.size()); ++i) {
            EXPECT_EQ(a->FrameWidth(i), w) << "frame " << i;
            EXPECT_EQ(a->FrameHeight(i), h) << "frame " << i;
            // The loader cuts handles to whole numbers, so half of an odd width is rounded down: a
            // picture 65 wide needs handle 32, not 32.5.
            EXPECT_EQ(a->FrameHandleX(i), std::floor(w / 2)) << "frame " << i;
            EXPECT_EQ(a->FrameHandleY(i), a->FrameHandleY(0)) << "frame " << i;
        }
        const Role role = RoleOf(suffix);
        // A flier's handle must lie strictly inside the picture's height. For the rest it sits in
        // the lowest 15 percent or below: a picture 128 high needs at least 108.8. One handle
        // height for all frames, checked above, keeps a unit from bobbing as it plays.
        if (role == Role::Flier)
            EXPECT_TRUE(a->FrameHandleY(0) > 0 && a->FrameHandleY(0) < h);
        else
            EXPECT_GE(a->FrameHandleY(0), h * 0.85f);
        for (const RasterAnimDataRef& seq : a->Anims) {
            SCOPED_TRACE(seq->id);
            EXPECT_FALSE(seq->Frames.empty());
            for (std::size_t i = 0; i < seq->Frames.size(); ++i) {
                // The loader keeps a bad frame number as written and such a frame simply draws
                // nothing, so a typing error in the data would otherwise go unnoticed.
                EXPECT_TRUE(seq->Frames[i] >= 0 && seq->Frames[i] < static_cast<int>(a->Frames.size()));
                // A step of 0 is what the loader stores when neither the entry nor AnimTime gives
                // a time.
                EXPECT_GT(seq->TimeStep[i], 0);
            }
        }
        // These are the least each role needs; further sequences are allowed. Fighters need 2 and
        // 4, citizens just 1, and the remaining roles 1 to 4.
        std::vector<int> wanted;
        switch (role) {
        case Role::Enemy:
        case Role::Flier:
        case Role::Walker:
            wanted = {1, 2, 3, 4};
            break;
        case Role::Fighter:
            wanted = {2, 4};
            break;
        case Role::Citizen:
            wanted = {1};
            break;
        }
        // Fatal, because the walker checks below use the returned sequences without testing them
        // for null.
        for (const int id : wanted)
            ASSERT_TRUE(a->GetAnimById(id)) << "sequence " << id;
        if (role == Role::Walker) {
            // Out and its rest face one way, back and its rest the other.
            for (const int id : {1, 3})
                EXPECT_GT(a->GetAnimById(id)->ScaleX, 0) << id;
            for (const int id : {2, 4})
                EXPECT_LT(a->GetAnimById(id)->ScaleX, 0) << id;
            // A Scale entry with a single value leaves ScaleY at 0, which would flatten the
            // animal. Mirrored sequences therefore have to write both values, such as -1, 1.
            for (const int id : {1, 2, 3, 4})
                EXPECT_EQ(a->GetAnimById(id)->ScaleY, 1) << id;
        } else {
            for (const RasterAnimDataRef& seq : a->Anims)
                EXPECT_TRUE(seq->ScaleX == 1 && seq->ScaleY == 1) << "lanes mirror, the files do not";
        }
    }
    EXPECT_EQ(RasterAnims.size(), kAnimations.size());
}

TEST_F(FigureDataLint, UnitFramesHoldTheCuesTheirUsersWaitFor) {
    RasterAnims.clear();
    for (const std::string& suffix : kAnimations)
        ASSERT_TRUE(LoadRasterAnim("Game/gfx/animations/Anim_" + suffix + ".txt"));
    // Returns a copy, or an empty sequence if the animation or the id is missing. It uses EXPECT
    // because a fatal assertion cannot be used in a function that returns a value; callers that
    // index the frames first assert that there are enough of them.
    auto seq = [](const char* name, const int id) {
        const RasterAnimRef a = FindRasterAnimByName(name);
        EXPECT_TRUE(a) << name;
        const RasterAnimDataRef s = a ? a->GetAnimById(id) : nullptr;
        EXPECT_TRUE(s) << name << " " << id;
        return s ? *s : TRasterAnimData();
    };
    // The lane's cues: (animation, first index, second index), once per attack loop, and never
    // formed across the idle-to-attack change.
    struct Cue {
        const char* name;
        int first, second;
    };
    for (const Cue& c : {Cue{"PersianSpearman", 4, 5}, Cue{"Catapult", 3, 4}, Cue{"Minotaur", 20, 21}}) {
        SCOPED_TRACE(c.name);
        const TRasterAnimData attack = seq(c.name, 2), idle = seq(c.name, 4);
        ASSERT_FALSE(attack.Frames.empty());
        ASSERT_FALSE(idle.Frames.empty());
        // Zero would mean that the attack does not fire, and two that it fires twice in a loop.
        // The pair may also lie across the seam, with its first index at the end and its second at
        // the start.
        EXPECT_EQ(PairsPerLoop(attack, c.first, c.second), 1);
        EXPECT_FALSE(idle.Frames.front() == c.first && attack.Frames.front() == c.second);
        EXPECT_NE(idle.Frames.front(), c.first) << "an idle starting on the cue fires at once";
    }
    // The Minotaur's pause starts as its attack ends on 20, 21.
    const TRasterAnimData bull = seq("Minotaur", 2);
    // Also keeps size() - 2 below from wrapping around, since the size is unsigned.
    ASSERT_GE(bull.Frames.size(), 2u);
    EXPECT_EQ(bull.Frames[bull.Frames.size() - 2], 20);
    EXPECT_EQ(bull.Frames.back(), 21);
    // Frame index 21 exists only if there are at least 22 frames.
    EXPECT_GE(FindRasterAnimByName("Minotaur")->Frames.size(), 22u);
    // The golem punches as entry 10 follows index 9.
    const TRasterAnimData punch = seq("Golem", 2);
    // Entry 10 is the eleventh, so a shorter sequence would loop without reaching it.
    ASSERT_GE(punch.Frames.size(), 11u);
    EXPECT_EQ(punch.Frames[9], 9);
    EXPECT_EQ(FindRasterAnimByName("Golem")->id, 500);
    // Fireballs leave the fliers' mouths: painted pixels there in every attack frame.
    struct Mouth {
        // An offset in picture pixels from the frame's handle to the mouth; negative values lead
        // left and up.
        const char* name;
        int dx, dy;
    };
    for (const Mouth& m : {Mouth{"Dragon", -27, -45}, Mouth{"Griffin", -27, -25}}) {
        SCOPED_TRACE(m.name);
        const RasterAnimRef a = FindRasterAnimByName(m.name);
        // The loop binds to a member of the temporary copy that seq returns, and that keeps the
        // copy alive until the loop ends.
        for (const int frame : seq(m.name, 2).Frames) {
            plat::Pixmap px;
            // Picture files carry the frame index in at least two digits: frame 7 of the dragon is
            // Dragon_07.png and frame 12 is Dragon_12.png.
            const std::string path = "Game/gfx/animations/" + std::string(m.name) + "/" + m.name + "_" +
                                     (frame < 10 ? "0" : "") + IntToStr(frame) + ".png";
            ASSERT_TRUE(plat::LoadPixmap(path, px)) << path;
            const int x = static_cast<int>(a->FrameHandleX(frame)) + m.dx;
            const int y = static_cast<int>(a->FrameHandleY(frame)) + m.dy;
            int opaque = 0;
            // Looks at a 9 x 9 square round the mouth and counts the pixels more than half opaque,
            // alpha being the top byte. The bounds test comes first because the square may hang
            // over the picture's edge.
            for (int j = y - 4; j <= y + 4; ++j)
                for (int i = x - 4; i <= x + 4; ++i)
                    if (i >= 0 && j >= 0 && i < px.width && j < px.height && (px.at(i, j) >> 24) > 128)
                        ++opaque;
            EXPECT_GT(opaque, 0) << "frame " << frame;
        }
    }
}

// Each of the three files is required. The loader ends the program when one is absent, so the load
// runs in a child process and this one survives to try the next file.
TEST_F(FigureDataLint, AShippedFigureWithoutOneOfItsFilesEndsTheProgram) {
    // In this style the child starts the test program afresh rather than continuing from a bare
    // fork, which matters once a window library may have started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* file : {"Gfxs.avo", "Vectors.avo", "Anims.avo"}) {
        SCOPED_TRACE(file);
        const qvtest::TempDir dir;
        // Works on a copy in a new temporary folder for each round, so the shipped files stay
        // untouched and just one file is missing at a time.
        fs::copy("Game/gfx/Characters/KronosChar", dir / "KronosChar", fs::copy_options::recursive);
        fs::remove(dir / (std::string("KronosChar/") + file));
        EXPECT_EXIT(LoadAVObj(dir / "KronosChar/Vectors.avo"), testing::ExitedWithCode(255),
                    "Error reading from stream");
    }
}

// Runs the tool as a separate process, so it needs neither the window nor the working directory of
// the fixture.
TEST(FigureTool, WritesTheSameBytesOnEveryRun) {
    const qvtest::TempDir one, two;
    const std::string tool = std::string(QV_BINARY_DIR) + "/tools/qv_make_figures";
    ASSERT_EQ(std::system((tool + " " + one.path()).c_str()), 0);
    ASSERT_EQ(std::system((tool + " " + two.path()).c_str()), 0);
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(one.path())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        // The path relative to the first folder names the counterpart in the second, so subfolders
        // are compared as well.
        const std::string rel = fs::relative(entry.path(), one.path()).string();
        EXPECT_EQ(qvtest::ReadAll(entry.path().string()), qvtest::ReadAll(two / rel)) << rel;
    }
    // Guards against an empty result: had the tool written nothing, the loop above would compare
    // nothing and the test would pass.
    EXPECT_GT(files, 500u);
}

} // namespace
