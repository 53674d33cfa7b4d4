#pragma once
// The per-user folder: settings in "Data/", profiles in "Profiles/".
#include <string>

extern std::string GameTitle; // names the per-user folder
extern std::string UserDir;   // ends in "/"

// Makes the per-user folder and its "Data" and "Profiles" folders where nothing stands yet.
void SetupUserFolder();
// The per-user folders, then the settings.
void PrepareUserData();
