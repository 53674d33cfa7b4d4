/*
 * Runs the living part of the sea backdrop. The constructor adds the still layers, plants and
 * light shafts, while fish and bubbles live in global lists that this class fills and draws. Four
 * times on the game clock decide when the next school, slow fish, big fish or burst is due; each
 * is set to now plus a random wait, and all start at 0, so the first frames release every kind.
 */
#include "effects/WaterBackground.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/values/DimArrayFile.h"
#include "effects/BackSwaying.h"
#include "effects/WaterBubbles.h"
#include "effects/WaterFish.h"
#include "platform/Random.h"

TWaterBackground::TWaterBackground() {
    const std::string folder = "gfx/backgrounds/water/";
    AddLayer(NewBackLayer(folder + "Background.jpg", 171, 0));
    AddLayer(NewBackLayer(folder + "Layer.png", 171, 0));
    AddObject(NewShakingObject(folder + "bush-2.png", 779, 770, 152, 190, 0.004f, 3), 1);
    AddObject(NewShakingObject(folder + "bush-0.png", -171, 770, 6, 292, 0.005f, 2), 1);
    AddObject(NewShakingObject(folder + "bush-1.png", 292, 770, 213, 154, 0.004f, 1), 1);
    AddObject(NewShakingObject(folder + "bush-3.png", 1195, 770, 294, 330, 0.005f, 2), 1);
    AddObject(NewBackLight(folder + "Light-1.png", 831, 0, 0.005f), 1);
    AddObject(NewBackLight(folder + "Light-2.png", 209, 0, 0.01f), 1);
    AddObject(NewBackLight(folder + "Light-3.png", 42, 0, 0.0075f), 1);
}

void TWaterBackground::OnFree() {
    // The lists are global and would outlive this backdrop. The pictures stay loaded, as both
    // Setup calls load only once.
    TFish::Clear();
    TBubble::Clear();
}

void TWaterBackground::OnLoad() {
    TBubble::Setup();
    bubbleDim = LoadDimArray(BDIR + "data/effects/bubles-1.txt");
    TFish::Setup();
}

void TWaterBackground::OnDraw() {
    // The order is the depth: school and big fish, slow fish over them, bubbles in front. A bubble
    // that a fish lets go in this frame is already listed when the bubbles are drawn.
    UpdateBubbles();
    DrawFishes();
    DrawFish2();
    DrawBigFishes();
    TBubble::DrawAll();
}

void TWaterBackground::DrawFishes() {
    TFish::DrawAll();
    const int now = AppMilliSecs();
    if (now >= NextLawica) {
        NextLawica = now + plat::RandomInt(6000, 8000);
        TFish::GenerateLawica();
    }
}

void TWaterBackground::DrawFish2() {
    const int now = AppMilliSecs();
    if (now > NextSecondFish) {
        TFish::AddSecondFish();
        NextSecondFish = now + plat::RandomInt(10000, 20000);
    }
    TFish::DrawAll2();
}

void TWaterBackground::DrawBigFishes() {
    const int now = AppMilliSecs();
    if (now >= NextThirdFish) {
        NextThirdFish = now + plat::RandomInt(7000, 9000);
        TFish::AddThirdFish();
    }
}

void TWaterBackground::UpdateBubbles() {
    const int now = AppMilliSecs();
    if (now >= NextBubblesTime) {
        NextBubblesTime = now + plat::RandomInt(2000, 4000);
        GenerateBubbles();
    }
}

void TWaterBackground::GenerateBubbles() {
    if (bubbleDim.empty()) return;
    // Both random limits can come up, hence the minus 1; the test for an empty list keeps the
    // upper one from falling below 0.
    const TDim& emitter =
        *bubbleDim[static_cast<std::size_t>(plat::RandomInt(0, static_cast<int>(bubbleDim.size()) - 1))];
    const int count = plat::RandomInt(8, 16);
    // Counting from 1 makes the first bubble wait 100 ms and a sixteenth 1600 ms.
    for (int i = 1; i <= count; ++i)
        TBubble::CreateNew(static_cast<float>(static_cast<int>(emitter.x)),
                           static_cast<float>(static_cast<int>(emitter.y)), i * 100);
}
