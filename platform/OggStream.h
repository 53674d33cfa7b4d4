#pragma once
// An Ogg Vorbis file decoded a piece at a time from bytes in memory, so long music never sits
// decoded whole. Used by Audio.cpp only.
#include <cstdint>
#include <memory>
#include <string>

namespace plat {

class OggStream {
public:
    OggStream();
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // False when the bytes are not a readable Ogg Vorbis stream.
    bool Open(std::shared_ptr<const std::string> bytes);
    int Rate() const { return rate_; }
    int Channels() const { return channels_; }
    std::int64_t Frames() const { return frames_; } // the whole stream's, from its headers

    // Up to `frames` frames of interleaved signed 16-bit samples, as the whole file decodes;
    // with `loop` the stream starts over at its end. Fewer at the end (none past it), and none
    // once the stream is damaged.
    int Read(std::int16_t* out, int frames, bool loop);

private:
    struct State;
    std::unique_ptr<State> state_;
    int rate_ = 0, channels_ = 0;
    std::int64_t frames_ = 0;
};

} // namespace plat
