#pragma once
// The recipes of the game's effects and its music.
#include "tools/SoundSynth.h"

#include <cstdint>
#include <string>

namespace synth {

// An empty track for a name it does not know.
Track MakeEffect(const std::string& name, std::uint64_t seed);
// Looping tracks wrap every tail over their seam; the jingles end on their own.
Track MakeMusic(const std::string& name);

} // namespace synth
