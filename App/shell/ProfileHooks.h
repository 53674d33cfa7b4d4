#pragma once
// The profile list lives above the framework: the program's entry hands in how it is read
// when loading ends and saved at the orderly end.
#include <functional>

struct TProfileHooks {
    std::function<void()> load; // every listed profile, once
    std::function<void()> save; // the list and every profile's file
};
void SetProfileHooks(TProfileHooks hooks);

// The profiles popup reading every profile, once loading is done.
void LoadProfiles();
// The profile list's save at the orderly end.
void SaveProfilesOnExit();
