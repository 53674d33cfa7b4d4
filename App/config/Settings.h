#pragma once
// The player's settings, kept in the per-user folder's "Data/Settings.txt".
#include <string>

struct TSettings {
    float SoundVolume = 0.7f;
    float MusicVolume = 0.7f;
    int FullScreen = 1; // 0 window, anything else full screen
    int MusicOn = 1;
    int SoundOn = 1;
    int TutorialOn = 1;

    // Writes the defaults first when the file is missing; an entry the file lacks, or whose value
    // is not a number, keeps its default.
    void Load();
    // Rebuilds the file from the six values, replacing it atomically.
    void Save() const;
};
extern TSettings Settings;

std::string SettingsPath();
