// The cues: which catalogue sound each event plays, at what volume, and the level music's turn.
#include "App/sound/SoundCues.h"
#include "App/config/Tunables.h"
#include "platform/Random.h"
#include "tests/App/SoundFixture.h"

#include <functional>
#include <set>

namespace {

// Gives the cue tests a catalogue in which each number has a file of its own, so a started channel
// can be traced back to a single number.
class Cues : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // With the player's volume at full, the volume read from a channel is the one the cue
        // asked for.
        Settings.SoundVolume = 1.0f;
        std::string text;
        std::vector<std::string> files;
        // The catalogue text and the list of files grow together, so each entry has a matching
        // file when the sounds are loaded.
        for (int id = 1; id <= 42; ++id) {
            text += Entry(id, "[BDIR]fx" + std::to_string(id) + ".wav");
            files.push_back("fx" + std::to_string(id) + ".wav");
        }
        // Music numbers get MusicEntry instead of Entry: the one-time and menu tracks 103 to 108
        // and the five level tracks 301 to 305.
        for (const int id : {103, 104, 105, 106, 107, 108, 301, 302, 303, 304, 305}) {
            text += MusicEntry(id, "[BDIR]m" + std::to_string(id) + ".ogg");
            files.push_back("m" + std::to_string(id) + ".ogg");
        }
        Catalogue(text, files);
        SetupAndLoad();
    }
    // The catalogue number of each channel started, in order.
    std::vector<int> Started() const {
        std::vector<int> ids;
        // Channels know the loaded sound but not its number, so the number is found by comparing
        // sound pointers. This works because no two entries share a file; a sound outside the
        // catalogue would add nothing.
        for (const fakeaudio::Chan& c : fakeaudio::Channels()) {
            for (const AppSoundRef& s : GlobalSnd.Sounds) {
                if (s->snd == c.sound) ids.push_back(s->id);
            }
        }
        return ids;
    }
};

TEST_F(Cues, EachEffectCuePlaysItsSoundAtItsVolume) {
    struct Row {
        void (*cue)();
        int id;
        float volume;
    };
    const Row rows[] = {
        {SfxChainBreak, 1, 1},
        {SfxChestBreak, 2, 1},
        {SfxBoardPowerUp, 6, 1},
        {SfxCollosusHit, 8, 1},
        {SfxGriffinAndAresHit, 8, 1},
        {SfxGriffinHit, 8, 1},
        {SfxKrakenHit, 8, 1},
        {SfxKronosHit, 8, 1},
        {SfxBomb, 10, 1},
        {SfxPotion, 10, 1},
        {SfxFlyBombBlast, 10, 1},
        {SfxLightning, 11, 1},
        {SfxAmuleth, 11, 1},
        {SfxCross, 12, 1},
        {SfxHammer, 13, 1},
        {SfxCristal, 14, 1},
        {SfxDeletePicked, 15, 1},
        {SfxPowerUpCharged, 16, 1},
        {SfxCollosusAttack, 17, 1},
        {SfxGriffinAndAresAttack, 17, 1},
        {SfxGriffinAttack, 17, 1},
        {SfxKrakenAttack, 17, 1},
        {SfxKronosAttack, 17, 1},
        {SfxShield, 18, 1},
        {SfxFlyingTileEnd, 19, 0.25f},
        {SfxGoCaption, 20, 1},
        {Sfx26, 26, 1},
        {SfxMonsterLose, 27, 1},
        {SfxCrashedTile, 28, 1},
        {SfxPairMatch, 29, 1},
        {SfxFireBallBlow, 30, 1},
        {SfxPathAttackStart, 31, 1},
        {SfxCatapultShot, 32, 1},
        {SfxFireBallLaunch, 33, 1},
        {SfxGolemPunch, 34, 1},
        {SfxUnitFireBall, 35, 1},
        {SfxPathAttack, 36, 1},
        {SfxTowerFire37, 37, 1},
        {SfxTowerFire38, 38, 1},
        {SfxUpgradeBought, 39, 1},
        {SfxNoMoreMoves, 40, 1},
        {SfxWin, 41, 1},
        {SfxLose, 42, 1},
    };
    for (const Row& row : rows) {
        fakeaudio::Reset();
        // Ids such as 8, 10 and 17 occur in several neighbouring rows, and a repeat within one
        // frame starts only once. Moving time on keeps one row from silencing the next.
        Advance(50);
        row.cue();
        // Demands exactly one channel, which also guards the access to channel 0 below.
        ASSERT_EQ(Started(), std::vector<int>{row.id}) << "sound " << row.id;
        EXPECT_FLOAT_EQ(fakeaudio::Channels()[0].volume, row.volume) << "sound " << row.id;
    }
    // Runs the manager once after the last cue, so a music start put off until the update would
    // show as well.
    GlobalSnd.Update();
    EXPECT_EQ(GlobalSnd.CurrMusic, nullptr) << "no effect cue reaches the music";
}

TEST_F(Cues, EmptyCuesPlayNothing) {
    for (void (*cue)() : {SfxChipFall, SfxChipDestroyBomb, SfxChipDestroyCross, SfxChipDestroyBurn,
                          SfxPairReverse, SfxSwapTiles})
        cue();
    EXPECT_TRUE(fakeaudio::Channels().empty());
}

TEST_F(Cues, RandomCuesPickOneOfThreeAndTenInAFrameGiveOneStartPerIdDrawn) {
    struct Row {
        void (*cue)();
        int ids[3];
        float volume;
    };
    const Row rows[] = {{SfxChipStopFall, {3, 21, 22}, 1.0f}, {SfxChipDestroy, {4, 23, 24}, 0.3f}};
    for (const Row& row : rows) {
        for (const std::uint64_t seed : {1u, 2u, 77u}) {
            fakeaudio::Reset();
            Advance(50);
            // The draws are rehearsed first and then replayed from the same seed. This holds as
            // long as a cue draws exactly one number from 0 to 2 per call, even when its sound has
            // already started in this frame; an extra or skipped draw would shift the rest.
            plat::SeedRandom(seed);
            std::vector<int> expected;
            std::set<int> drawn;
            for (int i = 0; i < 10; ++i) {
                const int id = row.ids[plat::RandomInt(0, 2)];
                // Keeps the first appearance of an id and drops repeats. Draws of 1, 0, 1, 2 for
                // SfxChipStopFall mean 21, 3, 21, 22, so the expected starts are 21, 3, 22.
                if (drawn.insert(id).second) expected.push_back(id);
            }
            plat::SeedRandom(seed);
            for (int i = 0; i < 10; ++i)
                row.cue();
            EXPECT_EQ(Started(), expected) << "seed " << seed;
            for (const fakeaudio::Chan& c : fakeaudio::Channels())
                EXPECT_FLOAT_EQ(c.volume, row.volume);
        }
    }
}

TEST_F(Cues, MusicCuesStartTheirTracksWhateverTheSoundSwitchAndVolume) {
    // Sound is both switched off and at volume zero; neither setting may keep a music cue from
    // starting its track.
    Settings.SoundOn = 0;
    Settings.SoundVolume = 0;
    const std::pair<void (*)(), int> rows[] = {{MusicWin, 103},   {MusicLose, 104}, {MusicMonster, 105},
                                               {MusicStory, 106}, {MusicTown, 107}, {MusicMenu, 108}};
    for (const auto& [cue, id] : rows) {
        cue();
        EXPECT_EQ(GlobalSnd.CurrMusic->id, id);
        EXPECT_TRUE(plat::Playing(GlobalSnd.CurrMusicChannel)) << id;
    }
    // The last row has already started 108, so this call has the same track as the old and the new
    // one. Were it ignored, LastMusic would still be 107 from the town music.
    MusicMenu();
    EXPECT_EQ(GlobalSnd.LastMusic->id, 108) << "the menu music again cross-fades from itself";
    EXPECT_EQ(GlobalSnd.CurrMusic->id, 108);
}

TEST_F(Cues, LevelMusicTakesTheTracksInTurnWhenContinued) {
    isMusicContinued = 1;
    // The counter is global, so it is set to the first track here. Seven levels run two past the
    // five tracks and show the wrap from 305 back to 301.
    MusicCounter = 1;
    qvtest::CaptureStdout out;
    std::vector<int> played;
    for (int level = 0; level < 7; ++level) {
        MusicGame();
        played.push_back(GlobalSnd.CurrMusic->id);
    }
    EXPECT_EQ(played, (std::vector<int>{301, 302, 303, 304, 305, 301, 302}));
    const std::string text = out.finish();
    // One line, "Music: 301" with its newline, is 11 characters; two lines make 22, and the 24
    // compared reach into the third to show that it follows directly.
    EXPECT_EQ(text.substr(0, 24), "Music: 301\nMusic: 302\nMu");
    // The switch is global, so it is put back for the tests that follow.
    isMusicContinued = 0;
}

TEST_F(Cues, LevelMusicIsDrawnFromTheFiveOtherwise) {
    isMusicContinued = 0;
    for (const std::uint64_t seed : {3u, 4u, 5u, 6u}) {
        plat::SeedRandom(seed);
        // Predicts the track by making the same draw from the same seed, both ends included.
        // MusicGame must therefore take its number from one draw over 301 to 305, with no other
        // draw before it.
        const int expected = plat::RandomInt(301, 305);
        plat::SeedRandom(seed);
        // A fresh capture per seed lets the whole output be compared, so the track is announced
        // exactly once.
        qvtest::CaptureStdout out;
        MusicGame();
        EXPECT_EQ(out.finish(), "Music: " + std::to_string(expected) + "\n");
        EXPECT_EQ(GlobalSnd.CurrMusic->id, expected);
    }
}

} // namespace
