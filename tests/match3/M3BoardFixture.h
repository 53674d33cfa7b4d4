#pragma once
// A board on a fake clock with a recording host: the engine files of M3Fixture, a level made
// from row texts, and frames as the main game screen runs them (update, input, the draw pass's
// positions) at 1000/60 ms of clock per frame unit.
#include "App/base/FrameTime.h"
#include "App/image/Mouse.h"
#include "match3/M3BoardEffects.h"
#include "match3/M3Chip.h"
#include "match3/M3Data.h"
#include "match3/M3Drop.h"
#include "match3/M3FlyKinds.h"
#include "match3/M3Game.h"
#include "match3/M3Host.h"
#include "match3/M3Level.h"
#include "match3/M3Lightning.h"
#include "match3/M3Tile.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "tests/match3/BoardDriver.h"
#include "tests/match3/M3Fixture.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace m3test {

struct Score {
    int x, y, points;
};

class FakeMonster : public TM3Monster {
public:
    plat::Vec2 GetRandHitDim() override { return {800, 300}; }
    void Hit(int n) override { hits += n; }
    void InflictDamage() override { ++damage; }
    int hits = 0;
    int damage = 0;
};

class TestHost : public TM3Host {
public:
    void AddScore(int x, int y, int points) override { scores.push_back({x, y, points}); }
    void AddCash(int coins) override { cash += coins; }
    TM3Game* Game() override { return game; }
    std::optional<TM3CollectTarget> isChipToBeCollected(const TM3ChipData& kind) override {
        if (collectKind == kind.id) return TM3CollectTarget{collectButton, {900, 100}};
        return std::nullopt;
    }
    TM3Monster* Monster() override { return monster; }
    TM3DropList& DropsList() override { return drops; }
    TParticlePackage* MainPackage() override { return package; }
    TParticlePackage* SecondPackage() override { return nullptr; }
    void AddPowerUpCollect(int buttonId) override { collected.push_back(buttonId); }
    void ReversePowerUpNow(int pwrId) override { reversed.push_back(pwrId); }
    float FrameA() const override { return 1.0f; }
    TSwapHint* CurrHint() override { return hint; }
    TM3BoltList& Lightnings() override { return bolts; }
    TM3BoltList& LightningsAtEnd() override { return boltsAtEnd; }

    std::vector<Score> scores;
    int cash = 0;
    std::vector<int> collected;
    std::vector<int> reversed;
    int collectKind = 0;
    int collectButton = 3;
    TM3Monster* monster = nullptr;
    FakeMonster fakeMonster;
    TM3Game* game = nullptr;
    TSwapHint* hint = nullptr;
    TParticlePackage* package = nullptr;
    TM3DropList drops;
    TM3BoltList bolts;
    TM3BoltList boltsAtEnd;
};

// The debris of one kind in BoardEffectsList, in the order it was made.
template <class T> std::vector<T*> Effects() {
    std::vector<T*> out;
    for (const auto& e : BoardEffectsList)
        if (T* const t = dynamic_cast<T*>(e.get())) out.push_back(t);
    return out;
}

// Cells as (row, column) pairs, in order.
using RC = std::vector<std::pair<int, int>>;
inline RC Cells(const std::vector<TM3Tile*>& list) {
    RC out;
    for (const TM3Tile* t : list)
        out.emplace_back(t->r, t->c);
    return out;
}

// A level of the given rows with the kinds 1-6.
inline std::string BoardText(const std::string& rows, int r, int c, const std::string& extra = "",
                             const std::string& chips = "1 2 3 4 5 6") {
    return "level {\ndata {\navailableChips = \"" + chips + "\"\nsize = " + std::to_string(r) + ", " +
           std::to_string(c) + "\ntime = 100\n}\ntile {\n" + rows + "}\n" + extra + "}\n";
}

// Row texts from cell descriptions: {"2 1", "2 2"} -> row0 = "2 1", "2 2".
inline std::string Rows(const std::vector<std::vector<std::string>>& cells) {
    std::string out;
    for (std::size_t r = 0; r < cells.size(); ++r) {
        out += "row" + std::to_string(r) + " = ";
        for (std::size_t c = 0; c < cells[r].size(); ++c)
            out += (c ? ", \"" : "\"") + cells[r][c] + "\"";
        out += "\n";
    }
    return out;
}

class Board {
public:
    explicit Board(const std::string& levelText, float frameDelta = 1.0f) {
        plat::SetClockForTests([this] { return wall_; });
        PauseAppClock();
        AppClockSum = 10000;
        AppMilliSecs();
        FrameDelta = frameDelta;
        plat::SeedRandom(7);
        MainGame = &host;
        host.game = engine.game.get();
        ClearBoardLists();
        game().MatchType = 0;
        Mouse.clear();
        const std::string path = engine.dir.write("level.txt", levelText);
        qvtest::CaptureStdout out;
        level = CreateM3Level(path, engine.game.get(), 0);
        printed = out.finish();
        game().SetLevel(level.get());
        game().Calculate();
    }
    ~Board() {
        // Flights point into the level and the engine's kinds: they go first.
        ClearFlyObjects();
        game().SetLevel(nullptr);
        BoardEffectsList.clear();
        FantomsList.clear();
        host.drops.clear();
        MainGame = nullptr;
        Mouse.clear();
        FrameDelta = 1.0f;
        plat::SetClockForTests({});
        PauseAppClock();
    }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    TM3Game& game() { return *engine.game; }
    TM3Tile* at(int r, int c) { return level->GetTileByPosition(r, c); }
    TM3Chip* chip(int r, int c) { return at(r, c) ? at(r, c)->chip.get() : nullptr; }
    int chipId(int r, int c) {
        TM3Chip* const ch = chip(r, c);
        return ch && ch->cd ? ch->cd->id : 0;
    }
    int floorId(int r, int c) { return at(r, c)->td[0] ? at(r, c)->td[0]->id : 0; }
    int coverId(int r, int c) { return at(r, c)->td[1] ? at(r, c)->td[1]->id : 0; }

    // The flights in FlyObjectsList by name: "coin", "collect<kind>", "attack<kind>", "shuffle",
    // "bomb", "tile", "other".
    std::vector<std::string> FlightNames() const {
        std::vector<std::string> out;
        for (const auto& o : FlyObjectsList) {
            if (dynamic_cast<const TFlyingCash*>(o.get())) {
                out.push_back("coin");
            } else if (const auto* f = dynamic_cast<const TFlyCollectChip*>(o.get())) {
                out.push_back("collect" + std::to_string(f->Chip ? f->Chip->id : 0));
            } else if (const auto* a = dynamic_cast<const TFlyAttackChip*>(o.get())) {
                out.push_back("attack" + std::to_string(a->Chip ? a->Chip->id : 0));
            } else if (dynamic_cast<const TFlyOutAndFlyInChip*>(o.get())) {
                out.push_back("shuffle");
            } else if (dynamic_cast<const TFlyBomb*>(o.get())) {
                out.push_back("bomb");
            } else if (dynamic_cast<const TM3FlyingTile*>(o.get())) {
                out.push_back("tile");
            } else {
                out.push_back("other");
            }
        }
        return out;
    }
    int Flights(const std::string& what) const {
        const std::vector<std::string> names = FlightNames();
        return static_cast<int>(std::count(names.begin(), names.end(), what));
    }

    // Moves both clocks by one frame of 1000/60 ms.
    void Tick() { Step(1.0f); }
    void Advance(int ms) { wall_ += ms; }

    // One frame of the main game screen's normal state: the clock moves by FrameDelta frames,
    // then the update, the input, the positions the draw pass would take and the flights it
    // moves (coins pay, shuffled chips land). A press lasts one frame; a held button stays held.
    void Frame() {
        Step(FrameDelta);
        game().update();
        game().CONTROL_INTERFACE();
        DrawPositions();
        DrawFlyObjects();
        Mouse.leftPressed = 0;
        ++frames;
    }
    // Frames until the board has come to rest; the number run, or -1 when still moving after cap.
    int Settle(int cap = 2000) {
        for (int n = 1; n <= cap; ++n) {
            Frame();
            if (game().isBoardSettled()) return n;
        }
        return -1;
    }
    // Where the draw pass puts cells and the chips it draws.
    void DrawPositions() {
        game().Calculate();
        for (const auto& t : level->tile) {
            TM3Chip* const ch = t->chip.get();
            if (ch && !ch->myFlyOut && !ch->myFantom && !ch->_pair && ch->cd) ch->CountDrawPosition();
        }
    }
    // The mouse over the centre of cell (r, c), moved by (dx, dy).
    void Point(int r, int c, float dx = 0, float dy = 0) {
        Mouse.x = at(r, c)->ActDrawX + dx;
        Mouse.y = at(r, c)->actDrawY + dy;
    }
    // The left button goes down over cell (r, c) in the next frame and stays down.
    void Press(int r, int c) {
        Point(r, c);
        Mouse.leftPressed = 1;
        Mouse.leftHolded = 1;
    }
    void Release() { Mouse.leftHolded = 0; }
    // The kind ids of a row, 0 for an empty cell.
    std::vector<int> RowIds(int r) {
        std::vector<int> ids;
        for (int c = 0; c < level->cols; ++c)
            ids.push_back(chipId(r, c));
        return ids;
    }
    int Now() { return AppMilliSecs(); }

    Engine engine;
    TestHost host;
    std::unique_ptr<TM3Level> level;
    std::string printed;
    int frames = 0;

private:
    // Both clocks on by that many frame units of 1000/60 ms; the part of a millisecond carries over.
    void Step(float units) {
        acc_ += 1000.0 * units / 60.0;
        const int whole = static_cast<int>(acc_);
        acc_ -= whole;
        wall_ += whole;
    }

    int wall_ = 10000;
    double acc_ = 0;
};

} // namespace m3test
