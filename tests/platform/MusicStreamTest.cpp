// Long music is decoded as it plays: the pieces add up to the whole file's samples, looped
// without a seam, and the mixer plays exactly them.
#include "platform/Audio.h"
#include "platform/OggStream.h"
#include "platform/SoundDecode.h"

#include "tests/support/OggFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kRate = 44100;

// A tone long enough to be streamed (the game streams music of five seconds or more).
const std::string& LongOgg(int channels) {
    static const std::string mono = qvtest::EncodeOgg(kRate, 1, kRate * 6 + 1234);
    static const std::string stereo = qvtest::EncodeOgg(kRate, 2, kRate * 5 + 777);
    return channels == 1 ? mono : stereo;
}

// Decoding in one go gives the reference that the streamed pieces are held against. A failed
// decode is recorded here but does not stop the caller.
std::vector<std::int16_t> Whole(const std::string& bytes) {
    plat::Pcm pcm;
    EXPECT_TRUE(plat::DecodeSound(bytes.data(), bytes.size(), pcm));
    return pcm.samples;
}

TEST(OggStream, TenSecondsInCallbackPiecesAreTheWholeFileLooped) {
    for (const int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const std::string& bytes = LongOgg(channels);
        ASSERT_FALSE(bytes.empty());
        const std::vector<std::int16_t> whole = Whole(bytes);
        ASSERT_FALSE(whole.empty());
        plat::OggStream stream;
        ASSERT_TRUE(stream.Open(std::make_shared<const std::string>(bytes)));
        EXPECT_EQ(stream.Channels(), channels);
        EXPECT_EQ(stream.Rate(), kRate);
        EXPECT_EQ(stream.Frames() * channels, static_cast<std::int64_t>(whole.size()));
        // Pieces of the sizes a mixer asks for, one of them odd.
        std::vector<std::int16_t> played;
        // One round of these pieces is 7501 frames, which does not divide the file lengths evenly.
        // With 265834 mono frames the end falls 918 frames into a piece of 4096, so the loop has
        // to join inside a single read.
        const int pieces[] = {1024, 1024, 333, 4096, 1024};
        for (int i = 0; played.size() < std::size_t(kRate) * 10 * channels; ++i) {
            // Read counts frames while the buffer holds samples, so a stereo piece of 1024 frames
            // needs room for 2048 values.
            std::vector<std::int16_t> piece(std::size_t(pieces[i % 5]) * channels);
            // A looped read must fill the whole piece even when it passes the end of the file.
            ASSERT_EQ(stream.Read(piece.data(), pieces[i % 5], true), pieces[i % 5]);
            played.insert(played.end(), piece.begin(), piece.end());
        }
        // The whole file holds complete frames, so wrapping by its sample count keeps left and
        // right in step.
        for (std::size_t i = 0; i < played.size(); ++i) {
            ASSERT_EQ(played[i], whole[i % whole.size()]) << "sample " << i;
        }
    }
}

TEST(OggStream, UnloopedItEndsWithTheFile) {
    const std::string& bytes = LongOgg(1);
    const std::vector<std::int16_t> whole = Whole(bytes);
    plat::OggStream stream;
    ASSERT_TRUE(stream.Open(std::make_shared<const std::string>(bytes)));
    std::vector<std::int16_t> played;
    std::vector<std::int16_t> piece(4096);
    // Starting got at 1 only lets the loop begin. The last read may be short, so just the samples
    // received are appended, and a read of 0 ends it. With one channel, frames and samples are the
    // same number.
    for (int got = 1; got > 0;) {
        got = stream.Read(piece.data(), 4096, false);
        played.insert(played.end(), piece.begin(), piece.begin() + got);
    }
    EXPECT_EQ(played, whole);
    // Reading on after the end keeps giving 0 instead of starting over.
    EXPECT_EQ(stream.Read(piece.data(), 4096, false), 0);
}

TEST(OggStream, WhatIsNotOggVorbisDoesNotOpen) {
    plat::OggStream stream;
    EXPECT_FALSE(stream.Open(nullptr));
    EXPECT_FALSE(stream.Open(std::make_shared<const std::string>("RIFF....WAVE")));
    // Sixty bytes begin as a proper Ogg file but stop before the Vorbis headers are complete.
    std::string damaged = LongOgg(1).substr(0, 60);
    EXPECT_FALSE(stream.Open(std::make_shared<const std::string>(damaged)));
    // After the failed opens Read must return 0 without touching the buffer, which is null here.
    EXPECT_EQ(stream.Read(nullptr, 100, true), 0);
}

// SDL's disk driver writes what the mixer makes to a file, as fast as it can.
class MixedMusic : public testing::Test {
protected:
    // SDL reads these variables when it opens the device, so they are set before StartAudio. The
    // driver name is checked as well, because the file is written only if the disk driver is
    // really the one in use.
    void SetUp() override {
        file_ = dir_ / "mixed.raw";
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        if (!plat::StartAudio("disk") || plat::AudioDriver() != "disk")
            GTEST_SKIP() << "no disk audio driver";
    }
    void TearDown() override {
        plat::StopAudio();
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }
    // A size that cannot be read, for instance before the file exists, counts as 0, so the waiting
    // loop simply tries again.
    std::uintmax_t Written() const {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file_, error);
        return error ? 0 : size;
    }
    // Pairs of bytes become 16-bit samples, left and right in turn. The copy avoids reading the
    // string through a pointer of another type, and an odd last byte is dropped.
    std::vector<std::int16_t> Mixed() const {
        const std::string bytes = qvtest::ReadAll(file_);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }
    const qvtest::TempDir dir_;
    std::string file_;
};

TEST_F(MixedMusic, ALoopPlayedForTenSecondsIsTheWholeFileOnBothSides) {
    const std::string& bytes = LongOgg(1);
    const std::vector<std::int16_t> whole = Whole(bytes);
    const plat::SoundRef music = plat::LoadSoundFromMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(music);
    EXPECT_EQ(plat::SoundLengthMs(*music), static_cast<int>(whole.size() * 1000 / kRate));
    const plat::Channel channel = plat::StartPaused(music, true);
    ASSERT_GE(channel.slot, 0);
    // Full volume lets the samples through unscaled, which the exact comparison below needs.
    plat::SetVolume(channel, 1);
    // The device may already have written silence; measuring before Resume keeps that from
    // counting towards the eleven seconds, which are 44100 * 4 * 11 = 1940400 bytes.
    const std::uintmax_t before = Written();
    plat::Resume(channel);
    // Ten seconds of stereo after the start, with room for what came before it.
    const std::uintmax_t wanted = before + std::uintmax_t(kRate) * 4 * 11;
    ASSERT_TRUE(qvtest::WaitUntil([&] { return Written() >= wanted; }, 20000));
    EXPECT_TRUE(plat::Playing(channel));
    // Audio is stopped before the file is read so that it no longer grows; TearDown stops it a
    // second time.
    plat::StopAudio();
    const std::vector<std::int16_t> mixed = Mixed();
    // The music starts where the mixer first gave sound; it may have skipped a first buffer.
    std::size_t first = 0;
    while (first < mixed.size() && mixed[first] == 0)
        ++first;
    // If the first sound is in a right-hand sample, its index is odd; clearing the low bit moves
    // back to the left sample of the same frame.
    first &= ~std::size_t(1);
    ASSERT_LT(first + std::size_t(kRate) * 20, mixed.size());
    std::size_t offset = 0;
    // Compares 256 left samples with the file from a given position. The search below tries the
    // first 8192 positions, as the leading zeros skipped above may belong to the tone.
    const auto matchesAt = [&](std::size_t at) {
        for (std::size_t i = 0; i < 256; ++i) {
            if (mixed[first + 2 * i] != whole[(at + i) % whole.size()]) return false;
        }
        return true;
    };
    while (offset < 8192 && !matchesAt(offset))
        ++offset;
    ASSERT_LT(offset, 8192u) << "the mixed sound is not the file's";
    // Ten seconds are 441000 frames, more than the six-second file holds, so the comparison
    // crosses the loop point. The mono sample must appear unchanged on both sides.
    for (std::size_t i = 0; i < std::size_t(kRate) * 10; ++i) {
        const std::int16_t want = whole[(offset + i) % whole.size()];
        ASSERT_EQ(mixed[first + 2 * i], want) << "left, frame " << i;
        ASSERT_EQ(mixed[first + 2 * i + 1], want) << "right, frame " << i;
    }
}

// Two channels play the same sound at once, so each must keep its own position and loop setting.
TEST_F(MixedMusic, StreamedMusicEndsOnItsOwnUnlessLooped) {
    const std::string& bytes = LongOgg(2);
    const plat::SoundRef music = plat::LoadSoundFromMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(music);
    const plat::Channel once = plat::StartPaused(music);
    const plat::Channel looped = plat::StartPaused(music, true);
    plat::Resume(once);
    plat::Resume(looped);
    // Paused is asked too, so that a channel which is merely held does not pass for one that has
    // ended.
    EXPECT_TRUE(qvtest::WaitUntil([&] { return !plat::Playing(once) && !plat::Paused(once); }, 20000));
    EXPECT_TRUE(plat::Playing(looped));
    plat::Stop(looped);
    EXPECT_FALSE(plat::Playing(looped));
}

} // namespace
