#pragma once
// A recording stand-in for the sound cues, linked into a test program in place of the real
// ones: each cue called is kept by name, before any sound is looked up or limited.
#include <string>
#include <vector>

namespace cues {

std::vector<std::string>& Played();
int Count(const std::string& name);
inline void Reset() {
    Played().clear();
}

} // namespace cues
