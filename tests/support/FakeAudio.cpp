/*
 * Implements the platform's audio calls without making a sound: loading checks the file, starting
 * appends a channel record, and later calls change that record's state. A handle is a slot in the
 * list plus the generation it was made in, and every lookup goes through Find. Ended channels stay
 * listed until Reset, so tests can still inspect them.
 */
#include "tests/support/FakeAudio.h"

#include "platform/Files.h"

#include <memory>

namespace plat {
struct Sound {
    std::string path;
};
} // namespace plat

namespace fakeaudio {

namespace {
std::vector<Chan> channels;
std::uint32_t generation = 1;
} // namespace

void Reset() {
    channels.clear();
    // Without this, an old handle to slot 0 would reach whichever channel takes slot 0 next.
    ++generation;
}

std::vector<Chan>& Channels() {
    return channels;
}

int StartsOf(const std::string& path) {
    int n = 0;
    // Counts paused and ended channels as well as playing ones.
    for (const Chan& c : channels)
        n += PathOf(c.sound) == path;
    return n;
}

// The pointer goes into the vector, so do not keep it across StartPaused, whose push_back may move
// the records.
Chan* Find(plat::Channel channel) {
    if (channel.generation != generation || channel.slot < 0 || channel.slot >= int(channels.size()))
        return nullptr;
    return &channels[std::size_t(channel.slot)];
}

void End(plat::Channel channel) {
    if (Chan* const c = Find(channel)) c->state = Ended;
}

std::string PathOf(const plat::SoundRef& sound) {
    return sound ? sound->path : std::string();
}

} // namespace fakeaudio

namespace plat {

bool StartAudio(std::string_view) {
    return true;
}
void StopAudio() {}
bool AudioAvailable() {
    return true;
}
std::string AudioDriver() {
    return "fake";
}

SoundRef LoadSound(std::string_view path) {
    std::string bytes;
    // The bytes are not used; reading them makes a missing file fail to load.
    if (!ReadBytes(path, bytes)) return nullptr;
    if (std::string_view(path).find(fakeaudio::kUnreadable) != std::string_view::npos) return nullptr;
    auto sound = std::make_shared<Sound>();
    sound->path = std::string(path);
    return sound;
}

// The path stays empty, so PathOf gives "" for such a sound.
SoundRef LoadSoundFromMemory(const void*, std::size_t) {
    return std::make_shared<Sound>();
}

int SoundLengthMs(const Sound&) {
    return 1000;
}

Channel StartPaused(const SoundRef& sound, bool loop) {
    if (!sound) return {};
    fakeaudio::Chan c;
    c.sound = sound;
    c.loop = loop;
    fakeaudio::channels.push_back(c);
    return {int(fakeaudio::channels.size()) - 1, fakeaudio::generation};
}

void SetVolume(Channel channel, float volume) {
    if (fakeaudio::Chan* const c = fakeaudio::Find(channel)) c->volume = volume;
}

void Pause(Channel channel) {
    fakeaudio::Chan* const c = fakeaudio::Find(channel);
    if (c && c->state == fakeaudio::Playing) c->state = fakeaudio::Paused;
}

void Resume(Channel channel) {
    fakeaudio::Chan* const c = fakeaudio::Find(channel);
    // Only a paused channel resumes, so an ended one stays ended and resumes counts real changes
    // only.
    if (c && c->state == fakeaudio::Paused) {
        c->state = fakeaudio::Playing;
        ++c->resumes;
    }
}

void Stop(Channel channel) {
    fakeaudio::End(channel);
}

bool Playing(Channel channel) {
    const fakeaudio::Chan* const c = fakeaudio::Find(channel);
    return c && c->state == fakeaudio::Playing;
}

bool Paused(Channel channel) {
    const fakeaudio::Chan* const c = fakeaudio::Find(channel);
    return c && c->state == fakeaudio::Paused;
}

} // namespace plat
