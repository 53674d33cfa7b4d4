/*
 * Starts, fades and retires one sound on a platform channel. Play hands music to GlobalSnd; for an
 * effect it starts a channel and joins GlobalSnd's playing list, whose walk calls Update to move
 * Vol toward dVol and take the sound out once its channel has ended or it has faded to zero. An
 * object remembers one channel, so a new start replaces the handle of the last. It must be owned
 * by a shared_ptr, since playing hands out shared_from_this().
 */
#include "App/sound/AppSound.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/config/Settings.h"
#include "App/sound/Sound.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <algorithm>

void TAppSound::LoadingDemand() {
    if (isLoadedOnDemand) Load();
}

void TAppSound::Free() {
    if (ChannelAlive()) plat::Stop(chn);
    snd.reset();
    isLoaded = 0;
}

void TAppSound::Load() {
    if (isLoaded) return;
    // Marked first, so a missing file is not asked for again by the next loading step.
    isLoaded = 1;
    const std::string path = ReplacePathMacros(url);
    if (!plat::FileExists(path)) plat::MessageBox("No Sound file: '" + path);
    snd = plat::LoadSound(path);
    if (!snd) return; // stays silent
    SoundTime = plat::SoundLengthMs(*snd);
}

void TAppSound::Reload() {
    Free();
    Load();
}

void TAppSound::PlayAsMusic(float, float, float) {
    if (!isLoaded) Load();
    GlobalSnd.PlayMusic(shared_from_this());
}

void TAppSound::Play(float volume, float target, float speed) {
    if (target == -1.0f) target = volume;
    volSpeed = speed;
    // Stored before the music branch because GlobalSnd scales a track by Vol, although it fades
    // tracks at its own speeds.
    Vol = volume;
    dVol = target;
    if (volume == 0.0f && target == 0.0f) return;
    if (isMusic) {
        PlayAsMusic(volume, target, speed);
        return;
    }
    if (Settings.SoundVolume == 0.0f || !Settings.SoundOn) return;
    if (TimeInterwal != 0) {
        // With the interval at 50, a start at 1000 sets LastTime to 1050: a call at 1030 is
        // dropped, one at 1050 plays.
        const int now = AppMilliSecs();
        if (now < LastTime) return;
        LastTime = now + TimeInterwal;
    }
    if (!snd) return;
    // An earlier start of a looped sound would otherwise loop on with nothing left to stop it.
    if (isLooped && ChannelAlive()) plat::Stop(chn);
    // Started paused so the volume is in place before anything is heard.
    chn = plat::StartPaused(snd, isLooped != 0);
    plat::SetVolume(chn, Vol * Settings.SoundVolume * MyNormalVolume);
    plat::Resume(chn);
    GlobalSnd.AddSound(shared_from_this());
}

void TAppSound::Hide(float speed) {
    dVol = 0.0f;
    volSpeed = speed;
}

void TAppSound::Resume() {
    if (!isPaused) return;
    isPaused = 0;
    plat::Resume(chn);
}

void TAppSound::Stop() {
    plat::Stop(chn);
}

void TAppSound::Pause() {
    if (!plat::Playing(chn)) return;
    plat::Pause(chn);
    isPaused = 1;
}

void TAppSound::Update() {
    if (isMuted) return;
    if (!ChannelAlive()) {
        Destroy();
        return;
    }
    const float step = volSpeed * FrameDelta;
    // The clamp lands exactly on the target, 0.02 less a step of 0.05 giving 0, so the equality
    // test below can end a fade-out.
    Vol = Vol < dVol ? std::min(dVol, Vol + step) : std::max(dVol, Vol - step);
    plat::SetVolume(chn, Vol * Settings.SoundVolume * MyNormalVolume);
    if (Vol == 0.0f && dVol == 0.0f) {
        Stop();
        Destroy();
    }
}

void TAppSound::Mute() {
    isMuted = 1;
    plat::SetVolume(chn, 0.0f);
}

void TAppSound::UnMute() {
    isMuted = 0; // the next Update gives the channel its volume back
}

void TAppSound::Destroy() {
    chn = {};
    GlobalSnd.RemoveSound(this);
}

bool TAppSound::ChannelAlive() const {
    return plat::Playing(chn) || plat::Paused(chn);
}

AppSoundRef CreateAppSound(std::string_view path, int looped, int music) {
    auto sound = std::make_shared<TAppSound>();
    sound->url = std::string(path);
    sound->isLooped = looped;
    sound->isMusic = music;
    sound->Load();
    return sound;
}
