#include "platform/Audio.h"

#include "platform/Files.h"
#include "platform/SoundDecode.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace plat {

struct Sound {
    Pcm pcm;                             // as decoded, kept so a reopened device can convert again
    std::vector<std::uint8_t> converted; // the device's format, when it differs from the decoded one
    Mix_Chunk* chunk = nullptr;
    int chunkRate = 0, chunkChannels = 0;
    std::uint16_t chunkFormat = 0;

    Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound();
};

namespace {

constexpr int kFirstChannels = 64;
constexpr int kMaxChannels = 4096;

struct Device {
    bool open = false;
    int rate = 0;
    std::uint16_t format = 0;
    int channels = 0;
    int count = 0; // mixer channels allocated
    std::string driver;
};

// Never destroyed: sounds held by other globals may still be freed after this file's globals are gone.
Device& Dev() {
    static Device* const device = new Device;
    return *device;
}
// One counter a channel, bumped on every start and every end, so an old handle never matches the sound
// now on its channel. The end is reported on the audio thread: nothing else may happen there.
std::atomic<std::uint32_t> generations[kMaxChannels];

void OnChannelFinished(int channel) {
    if (channel >= 0 && channel < kMaxChannels) generations[channel].fetch_add(1, std::memory_order_acq_rel);
}

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Dev().open = true;
    Dev().rate = rate;
    Dev().format = format;
    Dev().channels = channels;
    Mix_ChannelFinished(OnChannelFinished);
    Dev().count = Mix_AllocateChannels(kFirstChannels);
    const char* const name = SDL_GetCurrentAudioDriver();
    Dev().driver = name ? name : "";
    return true;
}

// SDL_mixer marks a paused channel with the tick count, so a pause at tick 0 (the first
// millisecond after SDL starts) would not take.
void PastTickZero() {
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
}

bool Live(Channel channel) {
    return Dev().open && channel.slot >= 0 && channel.slot < Dev().count &&
           generations[channel.slot].load(std::memory_order_acquire) == channel.generation;
}

void FreeChunk(Sound& sound) {
    if (!sound.chunk) return;
    if (Dev().open) {
        for (int i = 0; i < Dev().count; ++i) {
            if (Mix_GetChunk(i) == sound.chunk && Mix_Playing(i)) Mix_HaltChannel(i);
        }
        Mix_FreeChunk(sound.chunk); // does not free the samples: they are ours
    } else {
        SDL_free(sound.chunk);
    }
    sound.chunk = nullptr;
}

// The sound as the open device plays it, converted once per device format.
Mix_Chunk* ChunkFor(Sound& sound) {
    if (sound.chunk && sound.chunkRate == Dev().rate && sound.chunkFormat == Dev().format &&
        sound.chunkChannels == Dev().channels)
        return sound.chunk;
    FreeChunk(sound);
    const Pcm& pcm = sound.pcm;
    Uint8* bytes = nullptr;
    std::size_t length = 0;
    if (pcm.rate == Dev().rate && pcm.channels == Dev().channels && Dev().format == AUDIO_S16SYS) {
        sound.converted.clear();
        bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.samples.data()));
        length = pcm.samples.size() * sizeof(std::int16_t);
    } else {
        if (!ConvertSamples(AUDIO_S16SYS, pcm.channels, pcm.rate, pcm.samples.data(),
                            pcm.samples.size() * sizeof(std::int16_t), Dev().format, Dev().channels,
                            Dev().rate, sound.converted))
            return nullptr;
        bytes = sound.converted.data();
        length = sound.converted.size();
    }
    if (length == 0 || length > 0xffffffffu) return nullptr;
    Mix_Chunk* const chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) return nullptr;
    chunk->allocated = 0;
    chunk->abuf = bytes;
    chunk->alen = Uint32(length);
    chunk->volume = MIX_MAX_VOLUME;
    sound.chunk = chunk;
    sound.chunkRate = Dev().rate;
    sound.chunkFormat = Dev().format;
    sound.chunkChannels = Dev().channels;
    return chunk;
}

// A channel with nothing on it (a paused one is taken); the pool doubles when every one is.
int FreeChannel() {
    for (int i = 0; i < Dev().count; ++i) {
        if (!Mix_Playing(i)) return i;
    }
    const int grown = std::min(Dev().count * 2, kMaxChannels);
    if (grown <= Dev().count) return -1;
    const int first = Dev().count;
    Dev().count = Mix_AllocateChannels(grown);
    return first < Dev().count ? first : -1;
}

} // namespace

Sound::~Sound() {
    FreeChunk(*this);
}

bool StartAudio(std::string_view driver) {
    StopAudio();
    // An explicit name wins over SDL_AUDIODRIVER, so a named driver is really the one tried.
    if (driver.empty())
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    else
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, std::string(driver).c_str(), SDL_HINT_OVERRIDE);
    if (OpenDevice()) return true;
    // No sound card (or no such driver): SDL's silent driver keeps the game going without sound.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return OpenDevice();
}

void StopAudio() {
    if (!Dev().open) return;
    Mix_CloseAudio(); // halts every channel, which bumps their generations
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Dev() = Device{};
}

bool AudioAvailable() {
    return Dev().open;
}

std::string AudioDriver() {
    return Dev().driver;
}

SoundRef LoadSoundFromMemory(const void* data, std::size_t size) {
    auto sound = std::make_shared<Sound>();
    if (!DecodeSound(data, size, sound->pcm)) return nullptr;
    return sound;
}

SoundRef LoadSound(std::string_view path) {
    std::string bytes;
    if (!ReadBytes(path, bytes)) return nullptr;
    return LoadSoundFromMemory(bytes.data(), bytes.size());
}

int SoundLengthMs(const Sound& sound) {
    if (sound.pcm.rate <= 0) return 0;
    return int(sound.pcm.Frames() * 1000 / sound.pcm.rate);
}

Channel StartPaused(const SoundRef& sound, bool loop) {
    if (!sound || !Dev().open) return {};
    Mix_Chunk* const chunk = ChunkFor(*sound);
    if (!chunk) return {};
    const int slot = FreeChannel();
    if (slot < 0) return {};
    // SDL_mixer cannot start a channel paused: start it silent and pause it at once (it may run
    // on for one buffer).
    const std::uint32_t generation = generations[slot].fetch_add(1, std::memory_order_acq_rel) + 1;
    Mix_Volume(slot, 0);
    PastTickZero();
    if (Mix_PlayChannel(slot, chunk, loop ? -1 : 0) != slot) return {};
    Mix_Pause(slot);
    return {slot, generation};
}

void SetVolume(Channel channel, float volume) {
    if (!Live(channel)) return;
    const float v = volume > 0 ? std::min(volume, 1.0f) : 0.0f; // NaN goes to 0 too
    Mix_Volume(channel.slot, int(std::lround(v * MIX_MAX_VOLUME)));
}

void Pause(Channel channel) {
    if (!Live(channel)) return;
    PastTickZero();
    Mix_Pause(channel.slot);
}

void Resume(Channel channel) {
    if (Live(channel)) Mix_Resume(channel.slot);
}

void Stop(Channel channel) {
    if (Live(channel)) Mix_HaltChannel(channel.slot);
}

bool Playing(Channel channel) {
    return Live(channel) && Mix_Playing(channel.slot) && !Mix_Paused(channel.slot);
}

bool Paused(Channel channel) {
    return Live(channel) && Mix_Playing(channel.slot) && Mix_Paused(channel.slot);
}

} // namespace plat
