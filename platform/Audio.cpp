#include "platform/Audio.h"

#include "platform/Files.h"
#include "platform/OggStream.h"
#include "platform/SoundDecode.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <sys/mman.h>
#include <vector>

namespace plat {

struct Sound {
    Pcm pcm; // as decoded, kept so a reopened device can convert again
    // Long Ogg Vorbis music keeps its file instead and is decoded as it plays, on each channel
    // playing it; `pcm` stays empty unless a device of another layout needs it whole.
    std::shared_ptr<const std::string> file;
    int rate = 0, channels = 0;
    std::int64_t frames = 0;
    bool streamed = false; // the chunk is silence that each channel's decoder fills
    void* silence = nullptr;
    std::size_t silenceLength = 0;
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
    if (sound.silence) munmap(sound.silence, sound.silenceLength);
    sound.silence = nullptr;
    sound.silenceLength = 0;
    sound.chunk = nullptr;
}

// Music at least this long is decoded as it plays.
constexpr int kStreamSeconds = 5;

// A streamed sound on a device of its own layout plays a chunk of silence as long as itself,
// which the channel's decoder overwrites as the mixer reads it. The silence is never written,
// so its pages stay unmapped.
bool Streamable(const Sound& sound) {
    const bool layout = sound.channels == Dev().channels || (sound.channels == 1 && Dev().channels == 2);
    return sound.file && sound.rate == Dev().rate && layout && Dev().format == AUDIO_S16SYS &&
           sound.frames > 0;
}

struct StreamPlayer {
    OggStream stream;
    bool loop = false;
    int deviceChannels = 0;
    std::vector<std::int16_t> mono; // a mono piece before it is spread to both sides
};

void StreamEffect(int, void* buffer, int length, void* data) {
    StreamPlayer& player = *static_cast<StreamPlayer*>(data);
    std::int16_t* const out = static_cast<std::int16_t*>(buffer);
    const int channels = player.deviceChannels;
    const int frames = length / int(sizeof(std::int16_t)) / channels;
    int got = 0;
    if (player.stream.Channels() == channels) {
        got = player.stream.Read(out, frames, player.loop);
    } else {
        if (player.mono.size() < std::size_t(frames)) player.mono.resize(std::size_t(frames));
        got = player.stream.Read(player.mono.data(), frames, player.loop);
        for (int i = 0; i < got; ++i)
            out[2 * i] = out[2 * i + 1] = player.mono[std::size_t(i)];
    }
    std::memset(out + got * channels, 0,
                std::size_t(length) - std::size_t(got * channels) * sizeof(std::int16_t));
}

// Silence that costs no memory until written, which it never is.
void* MapSilence(std::size_t length) {
    void* const p = mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

void StreamDone(int, void* data) {
    delete static_cast<StreamPlayer*>(data);
}

// The decoded samples, made when a device of another layout needs them whole.
bool NeedPcm(Sound& sound) {
    if (!sound.pcm.samples.empty() || !sound.file) return true;
    return DecodeSound(sound.file->data(), sound.file->size(), sound.pcm);
}

// The sound as the open device plays it, converted once per device format.
Mix_Chunk* ChunkFor(Sound& sound) {
    if (sound.chunk && sound.chunkRate == Dev().rate && sound.chunkFormat == Dev().format &&
        sound.chunkChannels == Dev().channels)
        return sound.chunk;
    FreeChunk(sound);
    sound.streamed = false;
    Uint8* bytes = nullptr;
    std::size_t length = 0;
    const std::size_t deviceFrame =
        std::size_t(SDL_AUDIO_BITSIZE(Dev().format) / 8) * std::size_t(Dev().channels);
    if (Streamable(sound)) {
        length = std::size_t(sound.frames) * deviceFrame;
        if (length > 0xffffffffu) return nullptr;
        sound.converted.clear();
        bytes = static_cast<Uint8*>(MapSilence(length));
        if (!bytes) return nullptr;
        sound.streamed = true;
        sound.silence = bytes;
        sound.silenceLength = length;
    }
    if (!sound.streamed && !NeedPcm(sound)) return nullptr;
    const Pcm& pcm = sound.pcm;
    if (sound.streamed) {
        // The silence made above.
    } else if (pcm.rate == Dev().rate && pcm.channels == Dev().channels && Dev().format == AUDIO_S16SYS) {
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
    if (!chunk) {
        if (sound.silence) munmap(sound.silence, sound.silenceLength);
        sound.silence = nullptr;
        return nullptr;
    }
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
    if (data && size >= 4 && std::memcmp(data, "OggS", 4) == 0) {
        auto file = std::make_shared<const std::string>(static_cast<const char*>(data), size);
        OggStream stream;
        if (!stream.Open(file)) return nullptr;
        if (stream.Frames() >= std::int64_t(stream.Rate()) * kStreamSeconds) {
            // Only the headers are read now; the music is decoded as it plays.
            sound->file = std::move(file);
            sound->rate = stream.Rate();
            sound->channels = stream.Channels();
            sound->frames = stream.Frames();
            return sound;
        }
    }
    if (!DecodeSound(data, size, sound->pcm)) return nullptr;
    sound->rate = sound->pcm.rate;
    sound->channels = sound->pcm.channels;
    sound->frames = sound->pcm.Frames();
    return sound;
}

SoundRef LoadSound(std::string_view path) {
    std::string bytes;
    if (!ReadBytes(path, bytes)) return nullptr;
    return LoadSoundFromMemory(bytes.data(), bytes.size());
}

int SoundLengthMs(const Sound& sound) {
    if (sound.rate <= 0) return 0;
    return int(sound.frames * 1000 / sound.rate);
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
    StreamPlayer* player = nullptr;
    if (sound->streamed) {
        player = new StreamPlayer;
        player->loop = loop;
        player->deviceChannels = Dev().channels;
        if (!player->stream.Open(sound->file)) {
            delete player;
            return {};
        }
    }
    if (Mix_PlayChannel(slot, chunk, loop ? -1 : 0) != slot) {
        delete player;
        return {};
    }
    // The decoder goes with the channel: the mixer drops it when the channel ends or halts.
    if (player && !Mix_RegisterEffect(slot, StreamEffect, StreamDone, player)) {
        delete player;
        Mix_HaltChannel(slot);
        return {};
    }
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
