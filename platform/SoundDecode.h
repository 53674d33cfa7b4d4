#pragma once
// Audio files to raw samples, and raw samples from one format to another. Used by Audio.cpp only.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// Interleaved signed 16-bit samples in the machine's byte order.
struct Pcm {
    std::vector<std::int16_t> samples;
    int rate = 0;
    int channels = 0;

    std::int64_t Frames() const { return channels > 0 ? std::int64_t(samples.size()) / channels : 0; }
};

// SDL's code for the format of Pcm's samples.
std::uint16_t PcmFormat();

// WAV (any format SDL reads) or Ogg Vorbis; false when the bytes are neither or are damaged.
bool DecodeSound(const void* data, std::size_t size, Pcm& out);

// Raw samples of one SDL audio format to another; `out` holds whole frames. False on failure.
bool ConvertSamples(std::uint16_t fromFormat, int fromChannels, int fromRate, const void* data,
                    std::size_t size, std::uint16_t toFormat, int toChannels, int toRate,
                    std::vector<std::uint8_t>& out);

} // namespace plat
