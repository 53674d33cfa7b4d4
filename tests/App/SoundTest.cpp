// The sound manager over a recording audio stand-in.
#include "tests/App/SoundFixture.h"

#include <cmath>

namespace {

using fakeaudio::Chan;

// Adds two helpers to the fixture. Channels stay in the fake's list after they end, so a test can
// count starts as well as look at what still plays.
class Sounds : public SoundFixture {
protected:
    // The one start of this file, or null.
    Chan* OnlyStartOf(const std::string& relative) {
        // Null stands for two outcomes, no start at all and more than one, so a non-null result
        // proves exactly one start. The second match returns at once instead of overwriting the
        // first.
        Chan* found = nullptr;
        for (Chan& c : fakeaudio::Channels()) {
            if (fakeaudio::PathOf(c.sound) != Path(relative)) continue;
            if (found) return nullptr;
            found = &c;
        }
        return found;
    }
    // FrameDelta is 1 from SetUp, so n calls are n whole fade steps. The millisecond clock does
    // not move here; a test that needs the interval between two starts to pass must call Advance
    // as well.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            GlobalSnd.Update();
    }
};

TEST_F(Sounds, CatalogueEntriesTakeTheirValuesAndDefaults) {
    // The entries cover the parsing rules: an id of 7.9 is cut to 7, the word Sound matches in
    // upper or lower case, a Volume of 0 reads as 1 just like a missing one, and a Sound nested in
    // another block is skipped. The repeated id 9 still gets its own place in the list.
    Catalogue("Sound {\n id = 7.9\n Url = \"[BDIR]sfx/half.wav\"\n Name = \"half\"\n Volume = 0.5\n}\n"
              "sound { id = 8; Url = \"[BDIR]sfx/zero.wav\"; Volume = 0 }\n"
              "SOUND { id = 9; Url = \"[BDIR]Local/[LANG]/sfx/plain.wav\" }\n"
              "Sound { id = 10; Url = \"[BDIR]sfx/m.ogg\"; isMusic = 1; isLooped = 1 }\n"
              "Other { Sound { id = 11 } }\n"
              "Sound { id = 9; Url = \"[BDIR]sfx/second.wav\" }\n",
              {"sfx/half.wav", "sfx/zero.wav", "Local/en/sfx/plain.wav", "sfx/m.ogg", "sfx/second.wav"});
    SetupAndLoad();
    // An assertion, because the loop below indexes Sounds by row and would run past the end of a
    // shorter list.
    ASSERT_EQ(GlobalSnd.Sounds.size(), 5u); // the nested entry is not one
    struct Row {
        int id;
        float volume;
        int music, looped;
        const char* name;
    };
    const Row rows[] = {
        {7, 0.5f, 0, 0, "half"}, {8, 1, 0, 0, ""}, {9, 1, 0, 0, ""}, {10, 1, 1, 1, ""}, {9, 1, 0, 0, ""}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const TAppSound& s = *GlobalSnd.Sounds[i];
        EXPECT_EQ(s.id, rows[i].id) << i;
        EXPECT_FLOAT_EQ(s.MyNormalVolume, rows[i].volume) << i;
        EXPECT_EQ(s.isMusic, rows[i].music) << i;
        EXPECT_EQ(s.isLooped, rows[i].looped) << i;
        EXPECT_EQ(s.name, rows[i].name) << i;
        EXPECT_EQ(s.TimeInterwal, 50) << i;
    }
    EXPECT_TRUE(boxes.empty()) << "the macros lead to the files";
    EXPECT_FALSE(GlobalSnd.Sounds[3]->isLoaded) << "music waits for its first request";

    // Both entries with id 9 are loaded, so the lookup alone decides which plays. Ids 11 (nested,
    // so never listed) and 12 (in no entry) must do nothing, which leaves the channel count at the
    // one start made here.
    GlobalSnd.PlaySoundById(9, 1);
    EXPECT_NE(OnlyStartOf("Local/en/sfx/plain.wav"), nullptr);
    EXPECT_EQ(fakeaudio::StartsOf(Path("sfx/second.wav")), 0) << "the first entry of an id plays";
    GlobalSnd.PlaySoundById(11, 1);
    GlobalSnd.PlaySoundById(12, 1);
    EXPECT_EQ(fakeaudio::Channels().size(), 1u);
}

TEST_F(Sounds, NoCatalogueOrTheSwitchFileLeaveEverythingSilent) {
    // The temporary folder is still empty, so there is no catalogue to read. LoadSingleSound has
    // to answer 1 straight away, or a loading loop like the one in SetupAndLoad would never end.
    GlobalSnd.Setup();
    EXPECT_TRUE(GlobalSnd.Sounds.empty());
    EXPECT_EQ(GlobalSnd.LoadSingleSound(), 1);

    // The catalogue and its file exist from here on, so the empty list after the second Setup
    // comes from NoSound and not from a missing file.
    Catalogue(Entry(1, "[BDIR]a.wav"), {"a.wav"});
    NoSound = 1;
    GlobalSnd.Setup();
    EXPECT_TRUE(GlobalSnd.Sounds.empty());
    EXPECT_EQ(GlobalSnd.LoadSingleSound(), 1);
    GlobalSnd.PlaySoundById(1, 1);
    GlobalSnd.PlayMusicById(1);
    EXPECT_TRUE(fakeaudio::Channels().empty());
}

TEST_F(Sounds, LoadingTakesOneEffectAStepAndSkipsMusicAndMissingFiles) {
    Catalogue(Entry(1, "[BDIR]sfx/a.wav") + MusicEntry(2, "[BDIR]sfx/m.ogg") +
                  Entry(3, "[BDIR]sfx/gone.wav") + Entry(4, "[BDIR]sfx/unreadable.wav"),
              {"sfx/a.wav", "sfx/m.ogg", "sfx/unreadable.wav"});
    GlobalSnd.Setup();
    const auto& s = GlobalSnd.Sounds;
    // Each call handles one effect and returns 0, then 1 once nothing is left. Here the steps are
    // a.wav, then gone.wav with the music entry passed over, then unreadable.wav, then 1 however
    // often it is called again.
    EXPECT_EQ(GlobalSnd.LoadSingleSound(), 0);
    EXPECT_TRUE(s[0]->isLoaded && !s[2]->isLoaded);
    EXPECT_EQ(s[0]->SoundTime, 1000);
    EXPECT_EQ(GlobalSnd.LoadSingleSound(), 0);
    // isLoaded means that loading was tried, not that there is a sound to play. Without the mark
    // the same missing file would be picked at every step and the loop would not end.
    EXPECT_TRUE(s[2]->isLoaded) << "marked, so the next step moves on";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "No Sound file: '" + Path("sfx/gone.wav"));
    EXPECT_EQ(GlobalSnd.LoadSingleSound(), 0);
    EXPECT_EQ(GlobalSnd.LoadSingleSound(), 1);
    EXPECT_EQ(GlobalSnd.LoadSingleSound(), 1);
    EXPECT_FALSE(s[1]->isLoaded);
    EXPECT_EQ(boxes.size(), 1u) << "a file that is there but unreadable shows no box";

    // Both entries are marked loaded but have nothing to play, so a request must neither open a
    // channel nor add a listing that Update would then have to clear.
    GlobalSnd.PlaySoundById(3, 1);
    GlobalSnd.PlaySoundById(4, 1);
    GlobalSnd.Update();
    EXPECT_TRUE(fakeaudio::Channels().empty());
    EXPECT_TRUE(GlobalSnd.PlayingSounds.empty());
}

TEST_F(Sounds, AnEffectPassesTheSwitchTheVolumeAndTheInterval) {
    struct Row {
        const char* what;
        int soundOn;
        float volume;
        int gapMs;
        int id;
        // Starts expected from two requests gapMs apart. The default interval is 50 ms and is
        // inclusive: a gap of 50 gives 2 starts, 49 gives 1.
        int starts;
    };
    const Row rows[] = {
        {"plays twice", 1, 0.7f, 50, 1, 2}, {"too soon", 1, 0.7f, 49, 1, 1},
        {"sound off", 0, 0.7f, 50, 1, 0},   {"volume 0", 1, 0.0f, 50, 1, 0},
        {"unknown id", 1, 0.7f, 50, 5, 0},
    };
    Catalogue(Entry(1, "[BDIR]a.wav"), {"a.wav"});
    for (const Row& row : rows) {
        // A new manager and an empty channel list for each row, so neither the time of the last
        // start nor old channels carry over. The clock runs on, and both settings are written in
        // every row because nothing here resets them.
        GlobalSnd = TGlobalSnd{};
        fakeaudio::Reset();
        SetupAndLoad();
        Settings.SoundOn = row.soundOn;
        Settings.SoundVolume = row.volume;
        GlobalSnd.PlaySoundById(row.id, 1);
        Advance(row.gapMs);
        GlobalSnd.PlaySoundById(row.id, 1);
        EXPECT_EQ(int(fakeaudio::Channels().size()), row.starts) << row.what;
        // The list grows by one for every start, so the same sound is in it twice after two
        // starts.
        EXPECT_EQ(int(GlobalSnd.PlayingSounds.size()), row.starts) << row.what;
        for (const Chan& c : fakeaudio::Channels())
            EXPECT_EQ(c.state, fakeaudio::Playing) << row.what;
    }
}

TEST_F(Sounds, AnEffectsChannelVolumeIsCueTimesSettingTimesCatalogue) {
    Catalogue(Entry(1, "[BDIR]a.wav", " Volume = 0.5\n"), {"a.wav"});
    SetupAndLoad();
    GlobalSnd.PlaySoundById(1, 0.3f);
    ASSERT_EQ(fakeaudio::Channels().size(), 1u);
    // Cue 0.3 times the setting's 0.7 times the catalogue's 0.5 gives 0.105. After the setting
    // drops to 0.2 the product is 0.3 * 0.2 * 0.5 = 0.03, so the cue's own volume has to be
    // remembered after the start for Update to use.
    EXPECT_NEAR(fakeaudio::Channels()[0].volume, 0.105f, 1e-6);
    Settings.SoundVolume = 0.2f;
    GlobalSnd.Update();
    EXPECT_NEAR(fakeaudio::Channels()[0].volume, 0.03f, 1e-6) << "a volume change reaches it next frame";
}

TEST_F(Sounds, AFinishedEffectLeavesTheListAndAFadedOneIsStopped) {
    Catalogue(Entry(1, "[BDIR]a.wav") + Entry(2, "[BDIR]b.wav"), {"a.wav", "b.wav"});
    SetupAndLoad();
    GlobalSnd.PlaySoundById(1, 1);
    GlobalSnd.PlaySoundById(2, 1);
    // The handles are copied now because the checks below look the channel up in the fake after
    // the sound has left the list.
    const plat::Channel a = GlobalSnd.Sounds[0]->chn;
    const plat::Channel b = GlobalSnd.Sounds[1]->chn;
    GlobalSnd.Update();
    EXPECT_EQ(GlobalSnd.PlayingSounds.size(), 2u);

    fakeaudio::End(a);
    // Hide takes the fade step per frame. From 1, three frames at 0.25 leave 0.25, heard as 0.25 *
    // 0.7 = 0.175; the fourth reaches 0, which stops the channel and drops the listing. The ended
    // effect is gone within the same three frames.
    GlobalSnd.Sounds[1]->Hide(0.25f);
    Frames(3);
    ASSERT_EQ(GlobalSnd.PlayingSounds.size(), 1u);
    EXPECT_EQ(GlobalSnd.PlayingSounds[0]->id, 2);
    EXPECT_NEAR(fakeaudio::Find(b)->volume, 0.25f * 0.7f, 1e-6);
    GlobalSnd.Update();
    EXPECT_TRUE(GlobalSnd.PlayingSounds.empty());
    EXPECT_EQ(fakeaudio::Find(b)->state, fakeaudio::Ended);
}

TEST_F(Sounds, ARestartedEffectIsListedOnceAFrameAfterItsLastChannelEnds) {
    Catalogue(Entry(1, "[BDIR]a.wav"), {"a.wav"});
    SetupAndLoad();
    GlobalSnd.PlaySoundById(1, 1);
    Advance(50);
    GlobalSnd.PlaySoundById(1, 1);
    ASSERT_EQ(fakeaudio::Channels().size(), 2u);
    EXPECT_EQ(fakeaudio::Channels()[0].state, fakeaudio::Playing) << "the earlier start plays on";
    // A sound holds a single channel handle, chn, and ending that one channel is enough for the
    // next Update to drop both listings, although the test ends no other.
    fakeaudio::End(GlobalSnd.Sounds[0]->chn);
    GlobalSnd.Update();
    EXPECT_TRUE(GlobalSnd.PlayingSounds.empty()) << "both listings go";
}

TEST_F(Sounds, ALoopedEffectStartedTwiceKeepsOneLoop) {
    Catalogue(Entry(1, "[BDIR]loop.wav", " isLooped = 1\n"), {"loop.wav"});
    SetupAndLoad();
    GlobalSnd.PlaySoundById(1, 1);
    // Past the 50 ms interval, so the second request is a real start and not one refused as too
    // soon.
    Advance(100);
    GlobalSnd.PlaySoundById(1, 1);
    const auto& chans = fakeaudio::Channels();
    ASSERT_EQ(chans.size(), 2u);
    EXPECT_TRUE(chans[0].loop && chans[1].loop);
    // A loop never ends by itself. If the first were left running after the second start, it would
    // have to be tracked separately to be stopped later.
    EXPECT_EQ(chans[0].state, fakeaudio::Ended);
    EXPECT_EQ(chans[1].state, fakeaudio::Playing);
    // A step of 1 takes the level from 1 to 0 in a single frame, so one Update is enough to end
    // the loop that is still running.
    GlobalSnd.Sounds[0]->Hide(1);
    GlobalSnd.Update();
    for (const Chan& c : chans)
        EXPECT_EQ(c.state, fakeaudio::Ended) << "a fade-out reaches every loop";
}

class Music : public Sounds {
protected:
    // The base SetUp must run first: it clears the manager and points BDIR at the temporary folder
    // that the catalogue uses. Every entry is music, so the load loop finds nothing to do, and
    // each track is loaded by its first PlayMusicById.
    void SetUp() override {
        Sounds::SetUp();
        Catalogue(MusicEntry(101, "[BDIR]a.ogg") + MusicEntry(102, "[BDIR]b.ogg") +
                      MusicEntry(103, "[BDIR]c.ogg", false),
                  {"a.ogg", "b.ogg", "c.ogg"});
        SetupAndLoad();
    }
    // Dereferences the lookup without a check, so call it only after PlayMusicById has started a
    // track.
    Chan& Curr() { return *fakeaudio::Find(GlobalSnd.CurrMusicChannel); }
};

TEST_F(Music, ATrackFadesInOverTwentyFramesAndTheOldOneOutFromWhereItStood) {
    GlobalSnd.PlayMusicById(101);
    const plat::Channel a = GlobalSnd.CurrMusicChannel;
    EXPECT_TRUE(fakeaudio::Find(a)->loop);
    EXPECT_EQ(fakeaudio::Find(a)->volume, 0.0f);
    EXPECT_EQ(fakeaudio::Find(a)->state, fakeaudio::Playing);
    // A fade moves 0.05 a frame, so 10 frames give half of the 0.7 music volume, 0.35, and 20 give
    // all of it.
    Frames(10);
    EXPECT_NEAR(fakeaudio::Find(a)->volume, 0.5f * 0.7f, 1e-5);
    Frames(10);
    EXPECT_NEAR(GlobalSnd.CurrMusicFade, 1.0f, 1e-6);
    EXPECT_NEAR(fakeaudio::Find(a)->volume, 0.7f, 1e-5);

    GlobalSnd.PlayMusicById(102);
    const plat::Channel b = GlobalSnd.CurrMusicChannel;
    Frames(10);
    EXPECT_NEAR(fakeaudio::Find(a)->volume, 0.5f * 0.7f, 1e-5);
    EXPECT_NEAR(fakeaudio::Find(b)->volume, 0.5f * 0.7f, 1e-5);
    // Frame 19 of the fade-out leaves the old track at about 0.05, so it must still be playing.
    Frames(9);
    EXPECT_EQ(fakeaudio::Find(a)->state, fakeaudio::Playing);
    Frames(2); // float steps may land just above 0 at frame 20
    EXPECT_EQ(fakeaudio::Find(a)->state, fakeaudio::Ended);
    EXPECT_EQ(GlobalSnd.LastMusic, nullptr);
    EXPECT_NEAR(fakeaudio::Find(b)->volume, 0.7f, 1e-5);
}

TEST_F(Music, TheSameTrackAgainRestartsOnANewChannelAndTheOldStartFades) {
    GlobalSnd.PlayMusicById(101);
    Frames(20);
    const plat::Channel old = GlobalSnd.CurrMusicChannel;
    // The current and the outgoing music are now the same sound on two channels. The manager
    // therefore tracks a channel and a level for each role: after 5 frames the old start is at
    // 0.75 and the new one at 0.25.
    GlobalSnd.PlayMusicById(101);
    EXPECT_EQ(fakeaudio::StartsOf(Path("a.ogg")), 2);
    Frames(5);
    EXPECT_NEAR(fakeaudio::Find(old)->volume, 0.75f * 0.7f, 1e-5);
    EXPECT_NEAR(Curr().volume, 0.25f * 0.7f, 1e-5);
}

TEST_F(Music, AThirdRequestWithinTheFadeStopsTheOldestAtOnce) {
    GlobalSnd.PlayMusicById(101);
    const plat::Channel a = GlobalSnd.CurrMusicChannel;
    Frames(5);
    GlobalSnd.PlayMusicById(102);
    Frames(1);
    // Track 101 had reached 0.25 when 102 took over, so one frame brings it to 0.2, not to 0.95.
    // Meanwhile 102 has risen to 0.05.
    EXPECT_NEAR(GlobalSnd.LastMusicFade, 0.2f, 1e-6) << "it fades from where it stood";
    EXPECT_EQ(fakeaudio::Find(a)->state, fakeaudio::Playing);
    // There is room for one outgoing track only. 102 takes that place at its level of 0.05, so the
    // first start of 101 has to stop now or nothing would hold its channel any more.
    GlobalSnd.PlayMusicById(101);
    EXPECT_EQ(fakeaudio::Find(a)->state, fakeaudio::Ended);
    EXPECT_EQ(GlobalSnd.LastMusic->id, 102);
    EXPECT_NEAR(GlobalSnd.LastMusicFade, 0.05f, 1e-6);
    int live = 0;
    for (const Chan& c : fakeaudio::Channels())
        live += c.state != fakeaudio::Ended;
    EXPECT_EQ(live, 2) << "never more than two tracks";
}

TEST_F(Music, TheSwitchPausesAndResumesTheSameChannelAndANewTrackStartsPaused) {
    Settings.SoundOn = 0; // music has its own switch
    GlobalSnd.PlayMusicById(101);
    Frames(5);
    const plat::Channel a = GlobalSnd.CurrMusicChannel;
    Settings.MusicOn = 0;
    GlobalSnd.Update();
    EXPECT_EQ(fakeaudio::Find(a)->state, fakeaudio::Paused);

    GlobalSnd.PlayMusicById(102);
    const plat::Channel b = GlobalSnd.CurrMusicChannel;
    // The new track becomes current but is never resumed while the switch is off, so not even a
    // short burst of it is heard.
    Frames(3);
    EXPECT_EQ(GlobalSnd.CurrMusic->id, 102);
    EXPECT_EQ(fakeaudio::Find(b)->state, fakeaudio::Paused);
    EXPECT_EQ(fakeaudio::Find(b)->resumes, 0);
    Frames(20);
    EXPECT_EQ(fakeaudio::Find(a)->state, fakeaudio::Ended) << "a paused old track is stopped once faded";
    EXPECT_EQ(GlobalSnd.LastMusic, nullptr);

    Settings.MusicOn = 1;
    GlobalSnd.Update();
    EXPECT_EQ(fakeaudio::Find(b)->state, fakeaudio::Playing);
    GlobalSnd.Update();
    // The fade-in went on during the 23 paused frames, so the track is at full volume within two
    // frames of the switch instead of after another twenty.
    EXPECT_NEAR(fakeaudio::Find(b)->volume, 0.7f, 1e-5);
    EXPECT_EQ(fakeaudio::Channels().size(), 2u) << "no new start";
}

TEST_F(Music, AnEndedJingleStaysCurrentAndSilent) {
    GlobalSnd.PlayMusicById(103);
    EXPECT_FALSE(Curr().loop);
    fakeaudio::End(GlobalSnd.CurrMusicChannel);
    // Update must tell an ended channel from a paused one. Otherwise, with music switched on, it
    // might start the jingle again.
    Frames(3);
    EXPECT_EQ(Curr().state, fakeaudio::Ended);
    EXPECT_EQ(GlobalSnd.CurrMusic->id, 103);
}

TEST_F(Music, ResumingAfterInactivityWakesOnlyWhatThePausePaused) {
    Catalogue(MusicEntry(101, "[BDIR]a.ogg") + MusicEntry(102, "[BDIR]b.ogg") + Entry(1, "[BDIR]e.wav") +
                  Entry(2, "[BDIR]f.wav"),
              {"a.ogg", "b.ogg", "e.wav", "f.wav"});
    // The manager built by SetUp still holds the three-track catalogue, so it is replaced before
    // the new file is read.
    GlobalSnd = TGlobalSnd{};
    SetupAndLoad();
    GlobalSnd.PlayMusicById(101);
    Frames(5);
    GlobalSnd.PlayMusicById(102);
    GlobalSnd.Update();
    GlobalSnd.PlaySoundById(1, 1);
    GlobalSnd.PlaySoundById(2, 1);
    const plat::Channel e = GlobalSnd.Find(1)->chn, f = GlobalSnd.Find(2)->chn;
    // Set in the fake directly and before PauseAllSounds, so the manager finds this channel
    // already paused and must not count it as its own.
    fakeaudio::Find(f)->state = fakeaudio::Paused; // paused by someone else

    GlobalSnd.PauseAllSounds();
    for (const plat::Channel c : {GlobalSnd.CurrMusicChannel, GlobalSnd.LastMusicChannel, e})
        EXPECT_EQ(fakeaudio::Find(c)->state, fakeaudio::Paused);
    GlobalSnd.Update();
    EXPECT_EQ(GlobalSnd.PlayingSounds.size(), 2u) << "paused effects are not finished";
    GlobalSnd.ResumeAllSounds();
    for (const plat::Channel c : {GlobalSnd.CurrMusicChannel, GlobalSnd.LastMusicChannel, e})
        EXPECT_EQ(fakeaudio::Find(c)->state, fakeaudio::Playing);
    EXPECT_EQ(fakeaudio::Find(f)->state, fakeaudio::Paused) << "only what the pause paused";

    // Music switched off: the frame paused both tracks; the return must not wake them.
    Settings.MusicOn = 0;
    GlobalSnd.Update();
    // 102 moves to the outgoing place and 101 starts paused. 102 has risen for only a few frames
    // at 0.05 each, so many more Updates before the checks would fade it out and leave an ended
    // channel where a paused one is expected.
    GlobalSnd.PlayMusicById(101);
    GlobalSnd.Update();
    GlobalSnd.PauseAllSounds();
    GlobalSnd.ResumeAllSounds();
    EXPECT_EQ(fakeaudio::Find(GlobalSnd.CurrMusicChannel)->state, fakeaudio::Paused);
    EXPECT_EQ(fakeaudio::Find(GlobalSnd.LastMusicChannel)->state, fakeaudio::Paused);
    EXPECT_EQ(fakeaudio::Find(e)->state, fakeaudio::Playing);
}

TEST_F(Sounds, AVoiceMadeInCodeLoadsAtOnceAndPlaysLikeAnEffect) {
    // The file must be there before the call, because a sound made in code is loaded during its
    // creation and never goes through LoadSingleSound.
    dir.write("Game/sfx/Story/v.wav", "RIFF");
    const AppSoundRef voice = CreateAppSound(Path("Game/sfx/Story/v.wav"), 0, 0);
    EXPECT_TRUE(voice->isLoaded);
    EXPECT_NE(voice->snd, nullptr);
    voice->Play(1, -1, 0.05f);
    // Playing lists the voice with the manager although it is in no catalogue, so Update looks
    // after it like any other effect. Its volume is 1 * 0.7, with no catalogue factor.
    EXPECT_EQ(GlobalSnd.PlayingSounds.size(), 1u);
    ASSERT_EQ(fakeaudio::Channels().size(), 1u);
    EXPECT_NEAR(fakeaudio::Channels()[0].volume, 0.7f, 1e-6);
}

TEST_F(Sounds, TheClickIsSoundNine) {
    Catalogue(Entry(9, "[BDIR]click.wav"), {"click.wav"});
    SetupAndLoad();
    // Click looks up id 9 in the catalogue, so a catalogue without that id makes it silent. Over
    // must not add a second start of the same file.
    GlobalSnd.Click();
    GlobalSnd.Over();
    EXPECT_EQ(fakeaudio::StartsOf(Path("click.wav")), 1);
}

} // namespace
