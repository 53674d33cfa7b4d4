#pragma once
// The sound manager: the catalogue "sfx/Sounds.txt", the effects playing now and the two music
// channels that cross-fade. Game code plays through the cues of SoundCues.h.
#include "App/sound/AppSound.h"

#include <vector>

struct TGlobalSnd {
    std::vector<AppSoundRef> Sounds;        // the catalogue, in file order
    std::vector<AppSoundRef> PlayingSounds; // effects started and not yet finished
    AppSoundRef CurrMusic;
    plat::Channel CurrMusicChannel;
    AppSoundRef LastMusic; // fading out
    plat::Channel LastMusicChannel;
    float CurrMusicFade = 0.0f;
    float LastMusicFade = 0.0f;
    float MusicFadeInSpeed = 0.05f;
    float MusicFadeOutSpeed = 0.05f;
    int MusicMuted = 0;
    int SoundsMuted = 0;
    // The music channels PauseAllSounds paused, so ResumeAllSounds wakes exactly those.
    int CurrMusicPausedAll = 0;
    int LastMusicPausedAll = 0;

    // Reads the catalogue unless NoSound is set or the file is absent; loads nothing.
    void Setup();
    // One loading step: loads the next effect; 1 when none is left.
    int LoadSingleSound();
    void MuteSounds();
    void UnMuteSounds();
    void MuteMusic();
    void UnMuteMusis();
    void UpdateCurrMusic();
    void UpdateLastMusic();
    // Once a frame: music fades, switches and volumes, finished effects.
    void Update();
    void PlaySoundById(int id, float volume);
    // Whatever the sound switch: music has its own.
    void PlayMusicById(int id);
    void AddSound(const AppSoundRef& sound);
    void RemoveSound(const TAppSound* sound);
    void PlayMusic(const AppSoundRef& sound);
    void HideCurrMusic();
    void ClearLastMusic();
    void Click();
    void Over() {}
    // While the window is inactive.
    void PauseAllSounds();
    void ResumeAllSounds();

    // The first catalogue entry with that number, or none.
    AppSoundRef Find(int id) const;
};
extern TGlobalSnd GlobalSnd;

// The boot's name for GlobalSnd.Setup.
void SetupSounds();
