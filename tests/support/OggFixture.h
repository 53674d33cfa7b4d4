#pragma once
// Ogg Vorbis files made on the spot, so the audio tests need no sample files.
#include <string>

namespace qvtest {

// A quiet tone of `frames` sample frames; "" when the encoder refuses the layout.
std::string EncodeOgg(int rate, int channels, long frames);

} // namespace qvtest
