#pragma once
// A recording stand-in for the platform's audio, linked into a test program in place of the real
// one: every channel is kept with its sound, loop flag, volume and state, and tests end channels
// by hand, so the sound manager's steps can be checked frame by frame.
#include "platform/Audio.h"

#include <string>
#include <vector>

namespace fakeaudio {

enum State { Paused, Playing, Ended };

struct Chan {
    plat::SoundRef sound;
    bool loop = false;
    float volume = -1.0f; // never set
    State state = Paused;
    int resumes = 0;
};

// Forgets every channel; earlier handles go stale.
void Reset();
std::vector<Chan>& Channels();
// Channels started with that sound file.
int StartsOf(const std::string& path);
// The channel behind a live handle; null when stale.
Chan* Find(plat::Channel channel);
// The channel ends on its own, as a sound that reached its end.
void End(plat::Channel channel);
// The file a sound came from.
std::string PathOf(const plat::SoundRef& sound);
// Files named with this text in them fail to decode.
inline const char* const kUnreadable = "unreadable";

} // namespace fakeaudio
