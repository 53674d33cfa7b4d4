/*
 * Loads and saves the player's settings through a block tree. Each value is read by a helper that
 * accepts only a numeric entry and otherwise returns the fallback. The path is built from UserDir
 * on every call, so the user folder must be set up before Load or Save.
 */
#include "App/config/Settings.h"

#include "App/config/UserFolder.h"
#include "App/formats/BlockFile.h"
#include "platform/Files.h"

TSettings Settings;

std::string SettingsPath() {
    return UserDir + "Data/Settings.txt";
}

namespace {

// The entry's first value when it is a number; none for a missing entry or a word.
BlockPtr NumberEntry(const BlockPtr& root, std::string_view name) {
    const BlockPtr entry = FindBlockPath(root, name);
    // isIndex guards the value list and the empty test guards the kind list, so typ[0] below is
    // valid.
    if (!entry || entry->MyType != EntryNode || !entry->isIndex(0) || entry->typ.empty()) return nullptr;
    return entry->typ[0] == ValueInt || entry->typ[0] == ValueFloat ? entry : nullptr;
}

float FloatOr(const BlockPtr& root, std::string_view name, float fallback) {
    const BlockPtr entry = NumberEntry(root, name);
    return entry ? entry->GetFloat(0) : fallback;
}

int IntOr(const BlockPtr& root, std::string_view name, int fallback) {
    const BlockPtr entry = NumberEntry(root, name);
    return entry ? entry->GetInt(0) : fallback;
}

} // namespace

void TSettings::Load() {
    const std::string path = SettingsPath();
    // Saving first gives the load below a file to read.
    if (plat::GetFileType(path) == plat::FileNone) Save();
    const auto root = LoadBlockFile(path);
    // An empty or damaged file must not silence the game: what it cannot give keeps the
    // first start's value.
    const TSettings first;
    SoundVolume = FloatOr(root, "SoundVolume", first.SoundVolume);
    MusicVolume = FloatOr(root, "MusicVolume", first.MusicVolume);
    // Names are compared without regard to case, so this finds the entry that Save writes as
    // "FullScreen".
    FullScreen = IntOr(root, "Fullscreen", first.FullScreen);
    MusicOn = IntOr(root, "MusicOn", first.MusicOn);
    SoundOn = IntOr(root, "SoundOn", first.SoundOn);
    TutorialOn = IntOr(root, "TutorialOn", first.TutorialOn);
}

void TSettings::Save() const {
    // The root's name is the target path: SaveBlockFile writes there and puts only the children
    // into the text.
    const auto root = NewBlock(SettingsPath(), nullptr);
    SetBlockFloat(root, "SoundVolume", SoundVolume, 0, false);
    SetBlockFloat(root, "MusicVolume", MusicVolume, 0, false);
    SetBlockInt(root, "FullScreen", FullScreen, 0, false);
    SetBlockInt(root, "MusicOn", MusicOn, 0, false);
    SetBlockInt(root, "SoundOn", SoundOn, 0, false);
    SetBlockInt(root, "TutorialOn", TutorialOn, 0, false);
    SaveBlockFile(root);
}
