#pragma once
// Sounds on mixer channels. A channel handle goes stale once its channel is reused, so an old
// handle never touches another sound.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

struct Sound;
using SoundRef = std::shared_ptr<Sound>;

// Opens the audio device on its own SDL subsystem: the named driver ("" = SDL's choice), else
// SDL's silent "dummy" driver, so a machine without a sound card plays on silently.
bool StartAudio(std::string_view driver = {});
void StopAudio();
bool AudioAvailable();     // false when no driver (not even the silent one) could open
std::string AudioDriver(); // the driver in use; "" when none
// WAV or Ogg Vorbis decoded to 16-bit samples; null when the file cannot be read.
SoundRef LoadSound(std::string_view path);
SoundRef LoadSoundFromMemory(const void* data, std::size_t size);
int SoundLengthMs(const Sound& sound); // samples / rate * 1000, truncated

struct Channel {
    int slot = -1;
    std::uint32_t generation = 0;
};
// Picks a free channel (growing the pool when all are busy), starts the sound paused. A sound
// dropped while it plays stops its channels.
Channel StartPaused(const SoundRef& sound, bool loop = false);
void SetVolume(Channel channel, float volume); // 0..1
void Pause(Channel channel);
void Resume(Channel channel);
void Stop(Channel channel);
bool Playing(Channel channel); // false when paused, ended or stale
bool Paused(Channel channel);

} // namespace plat
