#pragma once
// The main game screen's side of a board, as far as the board itself needs it: a host that
// records what the board reports, and the screen's frame in its order (the board step, the
// no-moves test, input, the win test, the hint timer, the cheat keys; then the board's drawing
// and the lists drawn around it). The soak, the scripted boards, the benchmarks and the
// playable test program all drive the board through it.
#include "App/base/FrameTime.h"
#include "App/image/Mouse.h"
#include "match3/M3BoardEffects.h"
#include "match3/M3Chip.h"
#include "match3/M3Drop.h"
#include "match3/M3FlyObjects.h"
#include "match3/M3Game.h"
#include "match3/M3Host.h"
#include "match3/M3Level.h"
#include "match3/M3Lightning.h"
#include "match3/M3SwapHint.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace m3test {

// The mouse as the coming frames see it, a step a frame; once the steps run out the button is up.
class MouseScript {
public:
    void Step(float x, float y, int pressed, int held) { steps_.push_back({x, y, pressed, held}); }
    // A press and a release on the cell's centre.
    void Click(const TM3Tile& t) {
        Step(t.ActDrawX, t.actDrawY, 1, 1);
        Step(t.ActDrawX, t.actDrawY, 0, 0);
    }
    bool empty() const { return steps_.empty(); }
    void Feed() {
        Mouse.leftPressed = 0;
        Mouse.leftHolded = 0;
        if (steps_.empty()) return;
        const Point s = steps_.front();
        steps_.pop_front();
        Mouse.x = s.x;
        Mouse.y = s.y;
        Mouse.leftPressed = s.pressed;
        Mouse.leftHolded = s.held;
    }

private:
    struct Point {
        float x, y;
        int pressed, held;
    };
    std::deque<Point> steps_;
};

class DriverHost : public TM3Host {
public:
    explicit DriverHost(TM3Game& engine) : engine_(engine) {}

    TM3Game* Game() override { return &engine_; }
    void AddScore(int, int, int points) override {
        score += points;
        ++scores;
    }
    void AddCash(int coins) override { cash += coins; }
    std::optional<TM3CollectTarget> isChipToBeCollected(const TM3ChipData&) override { return std::nullopt; }
    TM3Monster* Monster() override { return nullptr; }
    TM3DropList& DropsList() override { return drops; }
    TParticlePackage* MainPackage() override { return nullptr; }
    TParticlePackage* SecondPackage() override { return nullptr; }
    void AddPowerUpCollect(int) override {}
    void ReversePowerUpNow(int) override {}
    float FrameA() const override { return 1.0f; }
    TSwapHint* CurrHint() override { return hint.get(); }
    TM3BoltList& Lightnings() override { return bolts; }
    TM3BoltList& LightningsAtEnd() override { return boltsAtEnd; }

    // The screen's update step of a level being played.
    void Update() {
        engine_.update();
        // The board must be at rest: a board between a match and its falls has no move either.
        if (!frozen && engine_.isBoardSettled() && engine_.pairsList.empty() && engine_.dropsList.empty() &&
            !engine_.isAnyMoveAvailable_SWAP()) {
            ++noMoreMoves;
            frozen = true;
        }
        if (!frozen) engine_.CONTROL_INTERFACE();
        if (!won && engine_.isBoardSettled() && BoardEffectsList.empty() && engine_.UnclearedTiles == 0)
            won = true;
        const int now = AppMilliSecs();
        if (hintsOn && now > hintTime) {
            hintTime = now + 18000;
            hint = engine_.GetSwapHint();
        }
        engine_.CHEATS();
    }

    // The screen's drawing around the board. With drawing off only the positions are taken,
    // which the board's own drawing would take.
    void Draw(bool pictures) {
        if (pictures) {
            engine_.draw();
        } else {
            engine_.Calculate();
            UpdateDrops(engine_.dropsList);
        }
        if (hint && hint->Draw()) hint.reset();
        UpdateFantoms();
        DrawBolts(bolts);
        CountFlyObjects();
        DrawBoardEffects();
        UpdateDrops(drops);
        DrawFlyObjects();
        DrawBolts(boltsAtEnd);
    }

    void Frame(bool pictures = false) {
        Update();
        Draw(pictures);
    }

    int score = 0;
    int scores = 0;
    int cash = 0;
    int noMoreMoves = 0;
    int reshuffles = 0;
    bool frozen = false;
    bool won = false;
    bool hintsOn = true;
    int hintTime = 0;
    std::unique_ptr<TSwapHint> hint;
    TM3DropList drops;
    TM3BoltList bolts;
    TM3BoltList boltsAtEnd;

private:
    static void DrawBolts(TM3BoltList& list) {
        for (std::size_t i = 0; i < list.size();)
            if (list[i]->draw()) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
    }

    TM3Game& engine_;
};

// Empties every list the board and its flights share, for a fresh board.
inline void ClearBoardLists() {
    ClearFlyObjects();
    BoardEffectsList.clear();
    FantomsList.clear();
    M3TileQueryList.clear();
}

} // namespace m3test
