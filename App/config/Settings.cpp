#include "App/config/Settings.h"

#include "App/config/UserFolder.h"
#include "App/formats/BlockFile.h"
#include "platform/Files.h"

TSettings Settings;

std::string SettingsPath() {
    return UserDir + "Data/Settings.txt";
}

void TSettings::Load() {
    const std::string path = SettingsPath();
    if (plat::GetFileType(path) == plat::FileNone) Save();
    const auto root = LoadBlockFile(path);
    SoundVolume = GetPathFloat(root, "SoundVolume", 0);
    MusicVolume = GetPathFloat(root, "MusicVolume", 0);
    FullScreen = GetPathInt(root, "Fullscreen", 0);
    MusicOn = GetPathInt(root, "MusicOn", 0);
    SoundOn = GetPathInt(root, "SoundOn", 0);
    TutorialOn = GetPathInt(root, "TutorialOn", 0);
}

void TSettings::Save() const {
    const auto root = NewBlock(SettingsPath(), nullptr);
    SetBlockFloat(root, "SoundVolume", SoundVolume, 0, false);
    SetBlockFloat(root, "MusicVolume", MusicVolume, 0, false);
    SetBlockInt(root, "FullScreen", FullScreen, 0, false);
    SetBlockInt(root, "MusicOn", MusicOn, 0, false);
    SetBlockInt(root, "SoundOn", SoundOn, 0, false);
    SetBlockInt(root, "TutorialOn", TutorialOn, 0, false);
    SaveBlockFile(root);
}
