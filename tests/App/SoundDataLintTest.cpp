// The shipped sound catalogue, read with the game's own reader: every number the game plays is
// there with the right flags, and every file it names loads.
#include "App/base/Paths.h"
#include "App/config/Switches.h"
#include "App/sound/Sound.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/SoundDecode.h"
#include "platform/System.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

class SoundData : public ::testing::Test {
protected:
    void SetUp() override {
        saved = fs::current_path();
        fs::current_path(fs::path(QV_GAME_DIR).parent_path());
        savedBdir = BDIR;
        BDIR = "Game/";
        NoSound = 0;
        GlobalSnd = TGlobalSnd{};
        plat::SetMessageBoxSinkForTests([this](std::string_view text) { boxes.emplace_back(text); });
        GlobalSnd.Setup();
    }
    void TearDown() override {
        GlobalSnd = TGlobalSnd{};
        plat::SetMessageBoxSinkForTests({});
        BDIR = savedBdir;
        fs::current_path(saved);
    }
    fs::path saved;
    std::string savedBdir;
    std::vector<std::string> boxes;
};

std::set<int> EffectIds() {
    std::set<int> ids;
    for (int id = 1; id <= 42; ++id) {
        if (id != 5 && id != 7 && id != 25) ids.insert(id); // never asked for
    }
    for (int stage = 1; stage <= 5; ++stage)
        ids.insert(200 + stage); // the map announces each stage
    return ids;
}

TEST_F(SoundData, EveryNumberTheGamePlaysIsThereOnceWithItsFlags) {
    std::map<int, int> seen;
    for (const AppSoundRef& s : GlobalSnd.Sounds)
        ++seen[s->id];
    const std::set<int> effects = EffectIds();
    const std::set<int> loops = {105, 106, 107, 108, 301, 302, 303, 304, 305};
    const std::set<int> jingles = {103, 104};
    EXPECT_EQ(seen.size(), effects.size() + loops.size() + jingles.size())
        << "no number the game never plays";
    for (const AppSoundRef& s : GlobalSnd.Sounds) {
        EXPECT_EQ(seen[s->id], 1) << s->id;
        const bool effect = effects.count(s->id) != 0;
        EXPECT_TRUE(effect || loops.count(s->id) || jingles.count(s->id)) << s->id;
        EXPECT_EQ(s->isMusic, effect ? 0 : 1) << s->id;
        EXPECT_EQ(s->isLooped, loops.count(s->id) ? 1 : 0) << s->id;
        EXPECT_GT(s->MyNormalVolume, 0.0f) << s->id;
        EXPECT_LE(s->MyNormalVolume, 1.0f) << s->id;
        EXPECT_EQ(s->url.rfind("[BDIR]", 0), 0u) << s->id;
        EXPECT_FALSE(s->name.empty()) << s->id;
    }
    for (const int id : effects)
        EXPECT_EQ(seen[id], 1) << "sound " << id;
}

TEST_F(SoundData, EveryFileLoadsAndTheLoadingStepsGetThroughTheEffects) {
    ASSERT_FALSE(GlobalSnd.Sounds.empty());
    for (const AppSoundRef& s : GlobalSnd.Sounds) {
        const std::string path = ReplacePathMacros(s->url);
        EXPECT_EQ(plat::ResolvePath(path), path) << "spelt as on disk: " << path;
        const plat::SoundRef sound = plat::LoadSound(path);
        ASSERT_NE(sound, nullptr) << path;
        const int ms = plat::SoundLengthMs(*sound);
        EXPECT_GT(ms, 40) << path;
        // Short loops keep the build quick; short jingles keep their first decode quick.
        EXPECT_LT(ms, s->isLooped ? 45000 : 7000) << path;
        if (s->isLooped) {
            EXPECT_GT(ms, 15000) << path;
        }
    }
    int steps = 0;
    while (GlobalSnd.LoadSingleSound() == 0)
        ++steps;
    EXPECT_EQ(steps, int(EffectIds().size()));
    EXPECT_TRUE(boxes.empty());
    for (const AppSoundRef& s : GlobalSnd.Sounds)
        EXPECT_EQ(s->snd != nullptr, !s->isMusic) << s->id;
}

// A loop's last sample leads into its first as smoothly as any two neighbours inside it.
TEST_F(SoundData, MusicLoopsWithoutASeam) {
    for (const AppSoundRef& s : GlobalSnd.Sounds) {
        if (!s->isLooped) continue;
        std::string bytes;
        ASSERT_TRUE(plat::ReadBytes(ReplacePathMacros(s->url), bytes));
        plat::Pcm pcm;
        ASSERT_TRUE(plat::DecodeSound(bytes.data(), bytes.size(), pcm)) << s->url;
        ASSERT_EQ(pcm.channels, 1);
        const auto& x = pcm.samples;
        ASSERT_GT(x.size(), 1000u);
        // The seam against the steps between neighbours: no larger than all but the largest few.
        std::vector<int> steps;
        for (std::size_t i = 1; i < x.size(); ++i)
            steps.push_back(std::abs(x[i] - x[i - 1]));
        const auto rank = steps.begin() + std::ptrdiff_t(steps.size() * 995 / 1000);
        std::nth_element(steps.begin(), rank, steps.end());
        const int seam = std::abs(x.front() - x.back());
        EXPECT_LE(seam, *rank) << s->url << ": seam " << seam << ", 99.5% of steps within " << *rank;
    }
}

} // namespace

namespace {

// The manager over the real mixer on the silent driver: a shipped effect plays, ends on its own
// and leaves the playing list; paused, it stays.
TEST(SoundOnTheMixer, AShippedEffectEndsOnItsOwnAndLeavesTheList) {
    ASSERT_TRUE(plat::StartAudio("dummy"));
    GlobalSnd = TGlobalSnd{};
    const AppSoundRef click = CreateAppSound(std::string(QV_GAME_DIR) + "/sfx/fx/click.wav", 0, 0);
    ASSERT_NE(click->snd, nullptr);
    EXPECT_EQ(click->SoundTime, 60);
    click->Play(1, -1, 0.05f);
    ASSERT_EQ(GlobalSnd.PlayingSounds.size(), 1u);
    EXPECT_TRUE(plat::Playing(click->chn));

    GlobalSnd.PauseAllSounds();
    plat::SleepMillis(200);
    GlobalSnd.Update();
    EXPECT_EQ(GlobalSnd.PlayingSounds.size(), 1u) << "a paused effect is not finished";
    GlobalSnd.ResumeAllSounds();

    const int until = plat::Millis() + 3000;
    while (!GlobalSnd.PlayingSounds.empty() && plat::Millis() < until) {
        GlobalSnd.Update();
        plat::SleepMillis(5);
    }
    EXPECT_TRUE(GlobalSnd.PlayingSounds.empty());
    GlobalSnd = TGlobalSnd{};
    plat::StopAudio();
}

} // namespace
