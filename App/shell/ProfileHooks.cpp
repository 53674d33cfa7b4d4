/*
 * Keeps the profile load and save callbacks and calls each on request, if it has been set.
 */
#include "App/shell/ProfileHooks.h"

namespace {
TProfileHooks& Hooks() {
    static TProfileHooks hooks;
    return hooks;
}
} // namespace

void SetProfileHooks(TProfileHooks hooks) {
    Hooks() = std::move(hooks);
}

void LoadProfiles() {
    if (Hooks().load) Hooks().load();
}

void SaveProfilesOnExit() {
    if (Hooks().save) Hooks().save();
}
