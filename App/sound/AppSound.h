#pragma once
// One sound of the game: a catalogue entry or a voice made in code, with its own volume fade.
#include "platform/Audio.h"

#include <memory>
#include <string>
#include <string_view>

class TAppSound;
using AppSoundRef = std::shared_ptr<TAppSound>;

class TAppSound : public std::enable_shared_from_this<TAppSound> {
public:
    virtual ~TAppSound() = default;

    plat::SoundRef snd;
    plat::Channel chn; // the last start; a handle goes stale once its channel ends
    int id = 0;
    std::string url; // may hold "[BDIR]" and "[LANG]"
    std::string name;
    int SoundTime = 0; // ms
    int LastTime = 0;  // game clock before which it does not start again
    int TimeInterwal = 50;
    float MyNormalVolume = 1.0f;
    float Vol = 0.0f;
    float dVol = 0.0f;
    float volSpeed = 0.0f;
    int isMusic = 0;
    int isLoadedOnDemand = 0;
    int isLooped = 0;
    int isLoaded = 0;
    int isPaused = 0;
    int isMuted = 0;

    virtual void LoadingDemand();
    virtual void Free();
    virtual void Load();
    virtual void Reload();
    virtual void PlayAsMusic(float volume, float target, float speed);
    // A target of -1 means the volume itself.
    virtual void Play(float volume, float target, float speed);
    virtual void Hide(float speed);
    virtual void Resume();
    virtual void Stop();
    virtual void Pause();
    // Once a frame while it is in the playing list.
    virtual void Update();
    virtual void Mute();
    virtual void UnMute();
    // Leaves the playing list.
    virtual void Destroy();

    // The channel still holds this start, playing or paused.
    bool ChannelAlive() const;
};

// A sound outside the catalogue, loaded at once (the story and dialog voices).
AppSoundRef CreateAppSound(std::string_view path, int looped, int music);
