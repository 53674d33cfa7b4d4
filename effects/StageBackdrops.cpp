/*
 * Composes the picture behind each stage and keeps one such backdrop current. A backdrop's
 * constructor lists its layers from back to front and then its moving parts as objects; loading,
 * drawing and freeing go through the calls it shares with the other backdrops. The caller owns
 * both the current backdrop and the last stage number and hands them in by reference.
 * PrepareBackground has to run for a stage before DrawBackground can show it, since DrawBackground
 * never builds or loads anything.
 */
#include "effects/StageBackdrops.h"

#include "effects/BackClouds.h"
#include "effects/BackLayers.h"
#include "effects/BackSparks.h"
#include "effects/BackSwaying.h"
#include "effects/BackWaterFalls.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// folder + stem + "0.png" ... stem + (count - 1) + ".png".
std::vector<std::string> Numbered(const std::string& folder, const std::string& stem, const int count) {
    // Numbering starts at 0, so the last file is one below count: "Cloud-" with 2 gives
    // Cloud-0.png and Cloud-1.png. Raising a count therefore needs the next numbered picture in
    // the folder; a count of 0 gives an empty list.
    std::vector<std::string> urls;
    for (int i = 0; i < count; ++i)
        urls.push_back(folder + stem + std::to_string(i) + ".png");
    return urls;
}

} // namespace

TGiantsBackground::TGiantsBackground() {
    const std::string folder = "gfx/backgrounds/Giants/";
    AddLayer(NewBackLayer(folder + "Background.jpg", 171, 0));
    // Added between the two pictures so that the giant stands behind the front rocks.
    AddLayer(NewGiantLayer());
    AddLayer(NewBackLayer(folder + "FirstPlan.png", 171, 0));
    AddObject(NewCloudBand(Numbered(folder, "Cloud-", 2), -171, -64, 1366, 300, 4, 0.02f, 512), 0);
    AddObject(NewWaterFall2(209, 336, 95, 95), 0);
    AddObject(NewWaterSparks(680, 670, 515, 98, 4), 0);
    AddObject(NewHeroCloth(96, 434, 1), 2);
    AddObject(NewFogBox(320, 393, 876, 245), 2);
}

TCloudBackground::TCloudBackground() {
    const std::string folder = "gfx/backgrounds/clouds/";
    AddLayer(NewBackLayer(folder + "Background.jpg", 171, 0));
    AddLayer(std::make_shared<TIslandLayer>());
    AddLayer(NewBackLayer(folder + "FirstPlan.png", -176, 0));
    AddObject(NewCloudBand(Numbered(folder, "LowerCloud-", 4), -171, 485, 1366, 300, 20, 0.02f, 512), 0);
    AddObject(NewCloudBand(Numbered(folder, "UpperCloud-", 2), -171, 0, 1366, 300, 4, 0.015f, 512), 0);
    AddObject(NewCloudBand(Numbered(folder, "pinkcloud-", 2), 128, 160, 400, 170, 2, 0.05f, 64), 1);
    AddObject(NewCloudBand(Numbered(folder, "pinkcloudsmall-", 5), 160, 100, 300, 100, 16, 0.1f, 48), 1);
    // The seven bird pictures, bird0.png to bird6.png, come from a folder of their own and not
    // from this backdrop's.
    AddObject(NewBirdBand(Numbered("gfx/Effects/birds/", "bird", 7), -16, 300, 1398, 150, 32, 0.1f, 16), 1);
    AddObject(NewWaterFall(-24, 270, 190, 210, 0), 1);
    AddObject(NewWaterFall(266, 355, 220, 240, 0), 1);
    AddObject(NewWaterFall(293, 370, 185, 195, 0), 1);
    AddObject(NewWaterFall(594, 276, 140, 145, 0), 1);
    AddObject(NewWaterFall(580, 308, 165, 175, 0), 1);
    AddObject(NewHeroCloth(911, 430, -1), 2);
}

TColosBackground::TColosBackground() {
    const std::string folder = "gfx/backgrounds/Colosus/";
    AddLayer(NewBackLayer(folder + "Background.jpg", 171, 0));
    AddLayer(NewBackLayer(folder + "MidLayer.png", 171, -92));
    AddLayer(NewBackLayer(folder + "FirstPlan.png", 171, -36));
    AddLayer(NewBackLayer(folder + "Down.png", -106, -660));
    AddObject(NewWaterSparks(-171, 600, 1366, 168, 12), 0);
    AddObject(NewCloudBand(Numbered(folder, "Cloud-", 3), -171, -64, 1366, 300, 8, 0.02f, 512), 0);
    AddObject(NewWaterFall(-111, 150, 210, 220, 2), 1);
    AddObject(NewWaterFall(141, 206, 190, 200, 1), 1);
    AddObject(NewWaterFall(385, 300, 120, 130, 1), 1);
    AddObject(NewShipBack(folder + "ship1.png", 572, 654, 33, 107, 2), 2);
    AddObject(NewShipBack(folder + "ship0.png", 334, 649, 13, 66, 2), 2);
}

TVarnBackground::TVarnBackground() {
    const std::string folder = "gfx/backgrounds/varnholm/";
    AddLayer(NewBackLayer(folder + "Background.jpg", 171, 0));
    AddObject(NewCloudBand(Numbered(folder, "Cloud-", 4), -171, 480, 1366, 300, 64, 0.02f, 512), 0);
}

BackgroundRef NewStageBackground(const int stage) {
    switch (stage) {
    case 1:
        return std::make_shared<TGiantsBackground>();
    case 2:
        return std::make_shared<TWaterBackground>();
    case 3:
        return std::make_shared<TCloudBackground>();
    case 4:
        return std::make_shared<TColosBackground>();
    case 5:
        return std::make_shared<TVarnBackground>();
    default:
        return nullptr;
    }
}

bool isNeedToLoadBackground(const BackgroundRef& background, const int lastLoadedStage, const int stage) {
    // Without a backdrop the answer is yes whatever the numbers say, so a stage outside 1 to 5 is
    // tried again on every call, which costs only another null result.
    return !background || stage != lastLoadedStage;
}

void PrepareBackground(BackgroundRef& background, int& lastLoadedStage, const int stage) {
    if (isNeedToLoadBackground(background, lastLoadedStage, stage)) {
        // Has to come before the assignment below, while this reference still reaches the old
        // backdrop. Going from stage 3 to stage 9 frees the clouds and leaves null; a later move
        // to stage 4 then has nothing to free.
        if (background) background->Free();
        // A freed backdrop is never drawn again: outside 1 to 5 there is none.
        background = NewStageBackground(stage);
        if (background) background->Load();
    }
    lastLoadedStage = stage;
}

void DrawBackground(const BackgroundRef& background) {
    if (background) background->Draw();
}
