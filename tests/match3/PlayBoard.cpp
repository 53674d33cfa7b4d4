// A board of our levels in a window, played with the mouse before the game's own level screen
// drives it: `qv_play_board [stage level]` from the build folder (it reads Game/ there).
// Esc or closing the window ends it; the score and coins go to standard output.
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/image/Mouse.h"
#include "App/shell/Boot.h"
#include "App/sound/Sound.h"
#include "effects/ParticleImages.h"
#include "effects/ParticleSpawn.h"
#include "match3/M3BoardEffects.h"
#include "match3/M3Images.h"
#include "match3/M3Lightning.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "tests/match3/BoardDriver.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Supplies the two particle packages the board's effects draw from; main draws both itself after
// the board. The references are members, so the packages last as long as the host does.
class PlayHost : public m3test::DriverHost {
public:
    using DriverHost::DriverHost;
    TParticlePackage* MainPackage() override { return main.get(); }
    TParticlePackage* SecondPackage() override { return second.get(); }

    ParticlePackageRef main = CreateParticlePackage(4000);
    ParticlePackageRef second = CreateParticlePackage(2000);
};

} // namespace

int main(int argc, char** argv) {
    // Both arguments are needed: with a stage alone argc is 2, and stage 1 level 1 is played. Text
    // that is not a number becomes 0 through atoi.
    const int stage = argc > 2 ? std::atoi(argv[1]) : 1;
    const int number = argc > 2 ? std::atoi(argv[2]) : 1;
    if (!plat::Start({})) {
        std::fprintf(stderr, "no video\n");
        return 1;
    }
    plat::StartAudio();
    if (!plat::OpenWindow(1024, 768, false)) return 1;
    plat::SetFittedView({1024, 768}, 0);
    plat::SetTitle("Quorvane II board");
    // Seeding from the clock gives each run its own random numbers.
    plat::SeedRandom(static_cast<std::uint64_t>(plat::Millis()));
    BDIR = GetBaseDir();
    DeltaTime = TDeltaTime::Create(60);
    GlobalSnd.Setup();
    LoadParticleImages(BDIR + "gfx/Effects/Particles/ParticlesList.txt");
    LoadM3BoardImages();
    LoadBoardEffectImages();
    LoadLightningImages();
    LoadFlyObjectImages();

    std::unique_ptr<TM3Game> engine = CreateM3GameFromData();
    std::unique_ptr<TM3Level> level = CreateM3Level(M3LevelPath(stage, number), engine.get(), 0);
    engine->SetLevel(level.get());
    engine->MoveLevelCenterToPosition(512, 410);
    m3test::ClearBoardLists();
    PlayHost host(*engine);
    MainGame = &host;
    host.hintTime = AppMilliSecs() + 12000;

    while (!plat::CloseRequested() && !plat::KeyHits(plat::VkEscape)) {
        // Frame time and mouse are refreshed before host.Update, so the board steps with this
        // frame's values.
        UpdateFrameTime();
        Mouse.update();
        GlobalSnd.Update();
        AppMilliSecs();
        host.Update();
        plat::Clear(24, 28, 40);
        host.Draw(true);
        // Drawn after the board, so particles lie over it, those of the second package on top.
        DrawParticles(host.main.get());
        DrawParticles(host.second.get());
        plat::Present();
        // Raising the counter from 1 to 2 keeps the message from being printed again every frame.
        // The window stays open until the player closes it.
        if (host.frozen && host.noMoreMoves == 1) {
            std::printf("no more moves\n");
            ++host.noMoreMoves;
        }
    }
    std::printf("score %d, coins %d%s\n", host.score, host.cash, host.won ? ", cleared" : "");
    DestroyFlyObjects();
    // The host is a local of main, so the global pointer to it is cleared before it goes out of
    // scope. The engine likewise lets go of the level before the level is freed.
    MainGame = nullptr;
    engine->SetLevel(nullptr);
    level->Free();
    return 0;
}
