/*
 * Keeps the sound catalogue, the effects playing now and a two-slot music cross-fade. Setup fills
 * the catalogue, LoadSingleSound loads one effect a call, and a track loads when first played.
 * Update ramps the current track up and the outgoing one down, then lets the playing effects
 * advance and leave the list by themselves. Starting a track moves the current one to the outgoing
 * slot. The music switch and volume are read again during the updates, so a change reaches a track
 * that is already playing.
 */
#include "App/sound/Sound.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/config/Settings.h"
#include "App/config/Switches.h"
#include "App/formats/BlockFile.h"
#include "platform/Files.h"

#include <algorithm>

TGlobalSnd GlobalSnd;

namespace {

// The walk may drop members from the list, so it goes over a copy.
template <typename Fn> void ForEachPlaying(Fn fn) {
    // The copied references also keep a sound alive until its own call returns, even when the list
    // held the last other one.
    const std::vector<AppSoundRef> walk = GlobalSnd.PlayingSounds;
    for (const AppSoundRef& sound : walk)
        fn(*sound);
}

} // namespace

void SetupSounds() {
    GlobalSnd.Setup();
}

void TGlobalSnd::Setup() {
    if (NoSound) return;
    const std::string path = BDIR + "sfx/Sounds.txt";
    if (!plat::FileExists(path)) return;
    const BlockPtr root = LoadBlockFile(path);
    for (const BlockPtr& block : GetSubBlocks(root, "Sound")) {
        auto sound = std::make_shared<TAppSound>();
        sound->id = GetPathInt(block, "id", 0);
        sound->url = GetPathString(block, "Url", 0);
        sound->name = GetPathString(block, "Name", 0);
        const float volume = GetPathFloat(block, "Volume", 0); // absent reads 0
        // A written 0 and an absent Volume read the same, so both give full volume.
        sound->MyNormalVolume = volume == 0.0f ? 1.0f : volume;
        sound->isMusic = GetPathInt(block, "isMusic", 0);
        sound->isLooped = GetPathInt(block, "isLooped", 0);
        Sounds.push_back(sound);
    }
}

// Returns after one file so the caller can do other work between steps. Load marks a sound loaded
// even when its file fails, so the scan moves on: with three effects waiting, the calls return 0,
// 0, 0 and then 1.
int TGlobalSnd::LoadSingleSound() {
    if (NoSound) return 1;
    for (const AppSoundRef& sound : Sounds) {
        if (sound->isMusic || sound->isLoaded) continue;
        sound->Load();
        return 0;
    }
    return 1;
}

void TGlobalSnd::MuteSounds() {
    if (SoundsMuted) return;
    SoundsMuted = 1;
    ForEachPlaying([](TAppSound& s) { s.Mute(); });
}

void TGlobalSnd::UnMuteSounds() {
    if (!SoundsMuted) return;
    SoundsMuted = 0;
    ForEachPlaying([](TAppSound& s) { s.UnMute(); });
}

void TGlobalSnd::MuteMusic() {
    if (MusicMuted) return;
    MusicMuted = 1;
    if (plat::Playing(CurrMusicChannel)) plat::Pause(CurrMusicChannel);
    if (plat::Playing(LastMusicChannel)) plat::Pause(LastMusicChannel);
}

void TGlobalSnd::UnMuteMusis() {
    if (!MusicMuted) return;
    MusicMuted = 0;
    plat::Resume(CurrMusicChannel);
    plat::Resume(LastMusicChannel);
}

void TGlobalSnd::UpdateCurrMusic() {
    // The fade advances even while music is switched off. At speed 0.05 and a FrameDelta of 1, it
    // goes from silence to full in about 20 updates.
    CurrMusicFade = std::min(1.0f, CurrMusicFade + MusicFadeInSpeed * FrameDelta);
    if (CurrMusicChannel.slot < 0) return;
    if (plat::Playing(CurrMusicChannel)) {
        // Off pauses, so switching back on goes on where it stopped.
        if (Settings.MusicOn)
            plat::SetVolume(CurrMusicChannel, CurrMusicFade * CurrMusic->Vol * Settings.MusicVolume);
        else
            plat::Pause(CurrMusicChannel);
    } else if (Settings.MusicOn) {
        plat::Resume(CurrMusicChannel);
    }
}

void TGlobalSnd::UpdateLastMusic() {
    LastMusicFade = std::max(0.0f, LastMusicFade - MusicFadeOutSpeed * FrameDelta);
    if (LastMusicFade > 0.0f) {
        if (plat::Playing(LastMusicChannel))
            plat::SetVolume(LastMusicChannel, LastMusicFade * LastMusic->Vol * Settings.MusicVolume);
        return;
    }
    // Stopped even when paused (music switched off), so no channel is kept for good.
    plat::Stop(LastMusicChannel);
    ClearLastMusic();
}

void TGlobalSnd::Update() {
    if (CurrMusic) UpdateCurrMusic();
    if (LastMusic) UpdateLastMusic();
    ForEachPlaying([](TAppSound& s) { s.Update(); });
}

AppSoundRef TGlobalSnd::Find(int id) const {
    for (const AppSoundRef& sound : Sounds) {
        if (sound->id == id) return sound;
    }
    return nullptr;
}

// A number the catalogue lacks plays nothing and reports nothing.
void TGlobalSnd::PlaySoundById(int id, float volume) {
    if (!Settings.SoundOn) return;
    if (const AppSoundRef sound = Find(id)) sound->Play(volume, -1.0f, 0.05f);
}

void TGlobalSnd::PlayMusicById(int id) {
    if (const AppSoundRef sound = Find(id)) sound->Play(1.0f, -1.0f, 0.05f);
}

void TGlobalSnd::AddSound(const AppSoundRef& sound) {
    if (Settings.SoundOn) PlayingSounds.push_back(sound);
}

void TGlobalSnd::RemoveSound(const TAppSound* sound) {
    std::erase_if(PlayingSounds, [sound](const AppSoundRef& s) { return s.get() == sound; });
}

void TGlobalSnd::PlayMusic(const AppSoundRef& sound) {
    if (CurrMusic) HideCurrMusic();
    CurrMusic = sound;
    // The channel is kept here and not in the sound, so starting the same track again cross-fades
    // it with itself on two channels.
    CurrMusicChannel = plat::StartPaused(sound->snd, sound->isLooped != 0);
    CurrMusicFade = 0.0f;
    CurrMusicPausedAll = 0;
    plat::SetVolume(CurrMusicChannel, CurrMusicFade * sound->Vol * Settings.MusicVolume);
    // With music off the channel stays paused at its start, and UpdateCurrMusic resumes it once
    // the switch is on.
    if (Settings.MusicOn) plat::Resume(CurrMusicChannel);
}

void TGlobalSnd::HideCurrMusic() {
    // A third track within the fade: the oldest goes at once, paused or not.
    plat::Stop(LastMusicChannel);
    ClearLastMusic();
    LastMusic = CurrMusic;
    LastMusicChannel = CurrMusicChannel;
    // The outgoing track fades from the level it had reached. One replaced at 0.4 starts down from
    // 0.4, with no jump to full, and at 0.05 an update is gone after about 8.
    LastMusicFade = CurrMusicFade;
    LastMusicPausedAll = CurrMusicPausedAll;
    CurrMusic.reset();
    CurrMusicChannel = {};
    CurrMusicFade = 0.0f;
    CurrMusicPausedAll = 0;
}

void TGlobalSnd::ClearLastMusic() {
    LastMusic.reset();
    LastMusicChannel = {};
    LastMusicFade = 0.0f;
    LastMusicPausedAll = 0;
}

void TGlobalSnd::Click() {
    PlaySoundById(9, 1.0f);
}

void TGlobalSnd::PauseAllSounds() {
    CurrMusicPausedAll = plat::Playing(CurrMusicChannel);
    if (CurrMusicPausedAll) plat::Pause(CurrMusicChannel);
    LastMusicPausedAll = plat::Playing(LastMusicChannel);
    if (LastMusicPausedAll) plat::Pause(LastMusicChannel);
    ForEachPlaying([](TAppSound& s) { s.Pause(); });
}

void TGlobalSnd::ResumeAllSounds() {
    // Only what this pause stopped: a track the player switched off stays silent.
    if (CurrMusicPausedAll && Settings.MusicOn) plat::Resume(CurrMusicChannel);
    if (LastMusicPausedAll && Settings.MusicOn) plat::Resume(LastMusicChannel);
    CurrMusicPausedAll = 0;
    LastMusicPausedAll = 0;
    // Resume acts only on sounds whose isPaused flag is set, so effects that were not paused are
    // left alone.
    ForEachPlaying([](TAppSound& s) { s.Resume(); });
}
