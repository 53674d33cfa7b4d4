/*
 * Checks decoding of WAV and Ogg bytes, sample conversion, and playback through channels on SDL's
 * silent "dummy" driver, so no sound hardware is needed. Sounds are built in memory, loaded into a
 * SoundRef and started paused, which yields a Channel made of a slot and a generation. The slot is
 * reused by later sounds, and the generation tells an old handle from the current one. Tests on
 * the fixture open and close the device around themselves, while the decoding tests run without
 * one. Where playback has to run its course, the tests wait in real time, so tone lengths are
 * chosen against those waits.
 */
#include "platform/Audio.h"
#include "platform/SoundDecode.h"

#include "tests/support/OggFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Appends the lowest bytes of the value, low byte first, as WAV headers and samples need: 44100
// (0xAC44) in 4 bytes becomes 44 AC 00 00. Higher bytes that do not fit the count are dropped.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xff));
}

// A PCM WAV file of a tone, 8 or 16 bits.
std::string MakeWav(int rate, int channels, int bits, long frames) {
    // A frame is one sample for each channel: 4 bytes for 16-bit stereo, 1 for 8-bit mono.
    const std::uint32_t frameBytes = std::uint32_t(channels * bits / 8);
    const std::uint32_t dataBytes = std::uint32_t(frames) * frameBytes;
    std::string out = "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
    // data chunk's header make 36, then the samples.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    // Format tag 1 means uncompressed PCM, whose format chunk is 16 bytes long.
    PutLe(out, 1, 2);
    PutLe(out, std::uint32_t(channels), 2);
    PutLe(out, std::uint32_t(rate), 4);
    PutLe(out, std::uint32_t(rate) * frameBytes, 4);
    PutLe(out, frameBytes, 2);
    PutLe(out, std::uint32_t(bits), 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    for (long i = 0; i < frames; ++i) {
        // The phase advances by frame and not by time, so the pitch changes with the rate; the
        // tests look only at lengths and states, or overwrite the samples.
        const float v = 0.25f * std::sin(float(i) * 0.05f);
        for (int c = 0; c < channels; ++c) {
            // WAV keeps 8-bit samples unsigned around 128 and 16-bit ones signed. The mask leaves
            // the two's complement low bytes of a negative sample.
            if (bits == 8)
                PutLe(out, std::uint32_t(128 + int(v * 127)), 1);
            else
                PutLe(out, std::uint32_t(std::int16_t(v * 32767)) & 0xffff, 2);
        }
    }
    return out;
}

plat::SoundRef FromBytes(const std::string& bytes) {
    return plat::LoadSoundFromMemory(bytes.data(), bytes.size());
}

// A 16-bit stereo tone. Multiplying before dividing keeps short lengths exact: 30 ms at 44100
// gives 1323 frames, where whole seconds would give 0.
plat::SoundRef Tone(int ms, int rate = 44100) {
    return FromBytes(MakeWav(rate, 2, 16, long(rate) * ms / 1000));
}


class Audio : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(plat::StartAudio("dummy")); }
    void TearDown() override { plat::StopAudio(); }
};

// One source and the length expected of it. The bits matter for WAV only, as the Ogg encoder is
// not given them.
struct LengthCase {
    const char* name;
    bool ogg;
    int rate, channels, bits;
    long frames;
    int ms;
};

// The truncating rows tell cutting from rounding: 1000 frames last 22.67 ms at 44100 and 20.83 ms
// at 48000, and must read 22 and 20.
const LengthCase kLengths[] = {
    {"wav 16-bit stereo", false, 44100, 2, 16, 13230, 300}, {"wav 8-bit mono", false, 22050, 1, 8, 6615, 300},
    {"wav truncates", false, 44100, 1, 16, 1000, 22},       {"ogg stereo", true, 44100, 2, 16, 22050, 500},
    {"ogg mono", true, 22050, 1, 16, 11025, 500},           {"ogg truncates", true, 48000, 2, 16, 1000, 20},
};

// Shared by the tests with and without a device, since a length must come from the source and not
// from the device's format. A failed ASSERT leaves this helper at once, so the sound is never
// dereferenced when null.
void ExpectLengths() {
    for (const LengthCase& c : kLengths) {
        SCOPED_TRACE(c.name);
        const std::string bytes = c.ogg ? qvtest::EncodeOgg(c.rate, c.channels, c.frames)
                                        : MakeWav(c.rate, c.channels, c.bits, c.frames);
        ASSERT_FALSE(bytes.empty());
        const plat::SoundRef sound = FromBytes(bytes);
        ASSERT_TRUE(sound);
        EXPECT_EQ(plat::SoundLengthMs(*sound), c.ms);
    }
}

TEST_F(Audio, LengthIsTheSourceSamplesOverItsRateTruncated) {
    ExpectLengths();
}

TEST(AudioClosed, SoundsDecodeAndEveryCallIsHarmlessWithoutADevice) {
    // This test is outside the fixture, so it makes sure itself that no device is open.
    plat::StopAudio();
    EXPECT_FALSE(plat::AudioAvailable());
    EXPECT_EQ(plat::AudioDriver(), "");
    ExpectLengths();
    const plat::SoundRef sound = Tone(100);
    const plat::Channel channel = plat::StartPaused(sound);
    EXPECT_EQ(channel.slot, -1);
    plat::SetVolume(channel, 1);
    plat::Resume(channel);
    plat::Pause(channel);
    plat::Stop(channel);
    EXPECT_FALSE(plat::Playing(channel));
    EXPECT_FALSE(plat::Paused(channel));
    // A handle built by hand that names a real slot, unlike the -1 above, must not count as
    // playing either.
    EXPECT_FALSE(plat::Playing(plat::Channel{0, 0}));
}

TEST(SoundDecode, SamplesComeBackSignedSixteenBitInterleaved) {
    std::string wav8 = MakeWav(8000, 2, 8, 3);
    // Three stereo 8-bit frames are the last 6 bytes of the file. The explicit length is needed
    // because the first byte is zero and would otherwise end the string.
    wav8.replace(wav8.size() - 6, 6, std::string("\x00\x80\xff\x80\x80\x40", 6));
    plat::Pcm pcm;
    ASSERT_TRUE(plat::DecodeSound(wav8.data(), wav8.size(), pcm));
    EXPECT_EQ(pcm.rate, 8000);
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.Frames(), 3);
    // Each byte b becomes (b - 128) * 256: 0x00 gives -32768, 0x80 gives 0, 0xff gives 32512 and
    // 0x40 gives -16384.
    const std::vector<int> want8{-32768, 0, 32512, 0, 0, -16384};
    ASSERT_EQ(pcm.samples.size(), want8.size());
    for (std::size_t i = 0; i < want8.size(); ++i)
        EXPECT_NEAR(pcm.samples[i], want8[i], 2) << i;

    std::string wav16 = MakeWav(44100, 1, 16, 2);
    // Little-endian 0x8001 and 0x7fff, that is -32767 and 32767. 16-bit samples must come back
    // exactly, and decoding into the used pcm must replace its old contents.
    wav16.replace(wav16.size() - 4, 4, std::string("\x01\x80\xff\x7f", 4));
    ASSERT_TRUE(plat::DecodeSound(wav16.data(), wav16.size(), pcm));
    EXPECT_EQ(pcm.samples, (std::vector<std::int16_t>{-32767, 32767}));
}

TEST(SoundDecode, ConversionKeepsTheDurationInTheDeviceLayout) {
    struct Case {
        int channels, rate;
        long frames;
    };
    const std::uint16_t s16 = plat::PcmFormat();
    for (const Case c :
         {Case{1, 22050, 11025}, Case{2, 48000, 48000}, Case{1, 11025, 70000}, Case{2, 44100, 10}}) {
        SCOPED_TRACE(c.rate);
        const std::vector<std::int16_t> in(std::size_t(c.frames * c.channels), 1000);
        std::vector<std::uint8_t> out;
        // The input size is in bytes, two per sample, and the target is stereo at 44100.
        ASSERT_TRUE(
            plat::ConvertSamples(s16, c.channels, c.rate, in.data(), in.size() * 2, s16, 2, 44100, out));
        EXPECT_EQ(out.size() % 4, 0u);
        // An output frame is 4 bytes, so 11025 frames at 22050 should become about 22050 frames.
        // The margin of 2 leaves room for the resampler's rounding at the ends.
        EXPECT_NEAR(double(out.size() / 4), double(c.frames) * 44100 / c.rate, 2);
    }
    const std::vector<std::int16_t> some(8, 1000);
    std::vector<std::uint8_t> out;
    // Seven bytes are three mono frames and half a fourth.
    ASSERT_TRUE(plat::ConvertSamples(s16, 1, 22050, some.data(), 7, s16, 1, 22050, out));
    EXPECT_EQ(out.size(), 6u); // whole frames only
    // Zero channels must be refused, as no frame size can be worked out from them.
    EXPECT_FALSE(plat::ConvertSamples(s16, 0, 22050, some.data(), 8, s16, 2, 44100, out));
}

TEST_F(Audio, UnreadableBytesGiveNoSound) {
    const std::string wav = MakeWav(44100, 2, 16, 4410);
    const std::string ogg = qvtest::EncodeOgg(44100, 2, 4410);
    // The WAV is cut inside its format chunk, before any samples, and the Ogg inside its first
    // page header. The "OggS" case has the right signature but no valid page behind it.
    const std::string cases[] = {
        "", "not a sound at all", wav.substr(0, 30), "OggS" + std::string(200, 'x'), ogg.substr(0, 20),
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        EXPECT_FALSE(FromBytes(bytes));
    }
    EXPECT_FALSE(plat::LoadSoundFromMemory(nullptr, 10));
}

TEST_F(Audio, FilesResolveWithoutRegardToCase) {
    const qvtest::TempDir dir;
    // Folder, name and extension are all written in a case other than the one asked for below.
    dir.write("Sfx/Beep.WAV", MakeWav(44100, 1, 16, 4410));
    dir.write("Sfx/Music.ogg", qvtest::EncodeOgg(44100, 2, 44100));
    const plat::SoundRef beep = plat::LoadSound(dir / "sfx/beep.wav");
    ASSERT_TRUE(beep);
    EXPECT_EQ(plat::SoundLengthMs(*beep), 100);
    const plat::SoundRef music = plat::LoadSound(dir / "SFX/MUSIC.OGG");
    ASSERT_TRUE(music);
    EXPECT_EQ(plat::SoundLengthMs(*music), 1000);
    EXPECT_FALSE(plat::LoadSound(dir / "sfx/none.wav"));
}

TEST_F(Audio, AChannelStartsPausedThenResumesPausesAndStops) {
    for (const bool ogg : {false, true}) {
        SCOPED_TRACE(ogg ? "ogg" : "wav");
        // Both sounds last two seconds, so neither should run out while the calls below are
        // checked.
        const plat::SoundRef sound = ogg ? FromBytes(qvtest::EncodeOgg(22050, 1, 44100)) : Tone(2000, 22050);
        ASSERT_TRUE(sound);
        const plat::Channel channel = plat::StartPaused(sound);
        ASSERT_GE(channel.slot, 0);
        EXPECT_TRUE(plat::Paused(channel));
        EXPECT_FALSE(plat::Playing(channel));
        plat::SetVolume(channel, 0.5f);
        plat::Resume(channel);
        EXPECT_TRUE(plat::Playing(channel));
        EXPECT_FALSE(plat::Paused(channel));
        plat::Pause(channel);
        EXPECT_TRUE(plat::Paused(channel));
        EXPECT_FALSE(plat::Playing(channel));
        plat::Resume(channel);
        EXPECT_TRUE(plat::Playing(channel));
        plat::Stop(channel);
        EXPECT_FALSE(plat::Playing(channel));
        EXPECT_FALSE(plat::Paused(channel));
        plat::Resume(channel); // a stopped channel stays stopped
        EXPECT_FALSE(plat::Playing(channel));
    }
}

// Right after SDL starts its clock reads 0, which SDL_mixer takes for "not paused".
TEST(AudioFirstMoment, ASoundStartedAtOnceStaysPaused) {
    // The tone is made before the device opens, so that nothing but the start itself comes between
    // StartAudio and StartPaused.
    const plat::SoundRef sound = Tone(30);
    ASSERT_TRUE(plat::StartAudio("dummy"));
    const plat::Channel channel = plat::StartPaused(sound);
    // Over three times the tone's length: had the pause been lost, the sound would have ended by
    // now.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(plat::Paused(channel));
    plat::StopAudio();
}

TEST_F(Audio, ASoundEndsOnItsOwnUnlessLooped) {
    const plat::SoundRef sound = Tone(50);
    const plat::Channel once = plat::StartPaused(sound);
    const plat::Channel looped = plat::StartPaused(sound, true);
    plat::Resume(once);
    plat::Resume(looped);
    // Playing alone would not show the end, since it is false for a paused channel too.
    EXPECT_TRUE(qvtest::WaitUntil([&] { return !plat::Playing(once) && !plat::Paused(once); }));
    EXPECT_TRUE(plat::Playing(looped));
    plat::Stop(looped);
    EXPECT_FALSE(plat::Playing(looped));
}

TEST_F(Audio, PausedSoundDoesNotEnd) {
    const plat::SoundRef sound = Tone(30);
    const plat::Channel channel = plat::StartPaused(sound);
    // Five times the tone's length, so a pause that still used up samples would show.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(plat::Paused(channel));
    plat::Resume(channel);
    EXPECT_TRUE(qvtest::WaitUntil([&] { return !plat::Playing(channel); }));
}

TEST_F(Audio, AStaleHandleLeavesTheNewSoundOnItsChannelAlone) {
    const plat::SoundRef longSound = Tone(3000);
    // Stopped, and ended by itself: either way the channel goes to the next sound.
    const plat::Channel stopped = plat::StartPaused(longSound);
    plat::Stop(stopped);
    const plat::Channel ended = plat::StartPaused(Tone(20));
    plat::Resume(ended);
    ASSERT_TRUE(qvtest::WaitUntil([&] { return !plat::Playing(ended); }));
    for (const plat::Channel old : {stopped, ended}) {
        // Both old handles name the slot this sound gets, so a call that looked at the slot alone
        // would reach the new sound.
        const plat::Channel now = plat::StartPaused(longSound);
        ASSERT_EQ(now.slot, old.slot); // the freed channel is reused
        EXPECT_NE(now.generation, old.generation);
        // The new sound is tried in both states: paused, where an old Resume must not start it,
        // then playing, where an old Pause or Stop must not halt it.
        plat::Resume(old);
        EXPECT_TRUE(plat::Paused(now));
        plat::Resume(now);
        plat::Pause(old);
        plat::SetVolume(old, 0);
        plat::Stop(old);
        EXPECT_TRUE(plat::Playing(now));
        EXPECT_FALSE(plat::Playing(old));
        EXPECT_FALSE(plat::Paused(old));
        // Frees the slot again, which the slot check in the second round relies on.
        plat::Stop(now);
    }
}

TEST_F(Audio, SimultaneousStartsAllGetChannelsAndPlay) {
    const plat::SoundRef sound = Tone(2000);
    for (const int count : {20, 150}) { // 150 needs the pool to grow twice
        SCOPED_TRACE(count);
        std::vector<plat::Channel> channels;
        std::set<int> slots;
        for (int i = 0; i < count; ++i) {
            channels.push_back(plat::StartPaused(sound));
            slots.insert(channels.back().slot);
        }
        // A set drops duplicates, so equal counts mean that no two sounds share a slot. A refused
        // start would show up as slot -1.
        EXPECT_EQ(int(slots.size()), count);
        EXPECT_EQ(slots.count(-1), 0u);
        for (const plat::Channel channel : channels)
            plat::Resume(channel);
        for (const plat::Channel channel : channels)
            EXPECT_TRUE(plat::Playing(channel));
        for (const plat::Channel channel : channels)
            plat::Stop(channel);
    }
}

TEST_F(Audio, DroppingASoundEndsItsChannels) {
    plat::SoundRef sound = Tone(2000);
    const plat::Channel channel = plat::StartPaused(sound);
    plat::Resume(channel);
    ASSERT_TRUE(plat::Playing(channel));
    // This is the only reference the test holds, so a channel does not keep its sound alive:
    // whoever plays a sound must hold on to it until it ends.
    sound.reset();
    EXPECT_FALSE(plat::Playing(channel));
    EXPECT_FALSE(plat::Paused(channel));
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the mixer must not read the freed samples
}

TEST_F(Audio, ReopeningTheDeviceEndsEveryOldHandle) {
    const plat::SoundRef sound = Tone(2000);
    const plat::Channel before = plat::StartPaused(sound);
    plat::StopAudio();
    EXPECT_FALSE(plat::Paused(before));
    ASSERT_TRUE(plat::StartAudio("dummy"));
    const plat::Channel after = plat::StartPaused(sound);
    // The slot repeats after reopening, so only the generation keeps the handles apart. If
    // generations began anew with each device, the old handle would equal the new one and the Stop
    // below would end the new sound.
    ASSERT_EQ(after.slot, before.slot);
    plat::Stop(before);
    EXPECT_TRUE(plat::Paused(after));
}

TEST_F(Audio, AnUnusableDriverFallsBackToTheSilentOne) {
    EXPECT_EQ(plat::AudioDriver(), "dummy");
    // The device opened by the fixture is still open here, so each call also has to replace a
    // running one.
    for (const char* const driver : {"no-such-driver", ""}) {
        SCOPED_TRACE(driver);
        EXPECT_TRUE(plat::StartAudio(driver));
        EXPECT_TRUE(plat::AudioAvailable());
        // Only the unknown name has a fixed outcome. For the other case it is enough that a device
        // opens and plays.
        if (*driver) {
            EXPECT_EQ(plat::AudioDriver(), "dummy");
        }
        const plat::SoundRef sound = Tone(500);
        const plat::Channel channel = plat::StartPaused(sound);
        plat::Resume(channel);
        EXPECT_TRUE(plat::Playing(channel));
    }
}

} // namespace
