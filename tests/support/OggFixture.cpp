/*
 * Feeds the Vorbis encoder a computed sine, the same in every channel.
 */
#include "tests/support/OggFixture.h"

#include "tools/VorbisEncode.h"

#include <cmath>

namespace qvtest {

std::string EncodeOgg(int rate, int channels, long frames) {
    return vorbisenc::Encode(rate, channels, 0.3f, 1234, frames, 1024,
                             [channels](float** buffer, long first, long n) {
                                 for (long i = 0; i < n; ++i) {
                                     // The phase counts from the start of the file, not of the
                                     // block, so the wave runs on unbroken from one block to the
                                     // next.
                                     const float v = 0.25f * std::sin(float(first + i) * 0.05f);
                                     for (int c = 0; c < channels; ++c)
                                         buffer[c][i] = v;
                                 }
                             });
}

} // namespace qvtest
