// The profile list: reading it at start, saving it, making, picking and deleting profiles.
#include "screens/Profiles.h"

#include "App/base/Convert.h"
#include "App/config/Tunables.h"
#include "App/config/UserFolder.h"
#include "App/formats/BlockFile.h"
#include "platform/Files.h"
#include "platform/Utf8.h"
#include "screens/EnterName.h"

#include <algorithm>
#include <cstdio>

TProfiles* Profiles = nullptr;
std::function<void()> MainMenuUpdateProfileData;

namespace {

std::string ListPath() {
    return UserDir + "Profiles/Profiles.txt";
}

// The folder-relative name the messages give.
std::string ShortPath(const std::string& path) {
    return path.starts_with(UserDir) ? path.substr(UserDir.size()) : path;
}

// A damaged file goes aside under a name no profile file can have, so nothing overwrites it.
std::string SetAside(const std::string& path) {
    if (plat::GetFileType(path) != plat::FileRegular) return "";
    const std::string stem = path.ends_with(".txt") ? path.substr(0, path.size() - 4) : path;
    for (int n = 1; n < 1000; ++n) {
        const std::string target = stem + (n == 1 ? ".damaged" : ".damaged-" + IntToStr(n)) + ".txt";
        if (plat::RenameFile(path, target)) return target;
        if (plat::GetFileType(target) == plat::FileNone) break;
    }
    return "";
}

void ReportSkipped(const std::string& path, const std::string& kept) {
    if (kept.empty())
        std::printf("Profile skipped: %s\n", ShortPath(path).c_str());
    else
        std::printf("Profile skipped: %s (kept as %s)\n", ShortPath(path).c_str(), ShortPath(kept).c_str());
    std::fflush(stdout);
}

// A name the menu may give a profile of its own accord.
bool IsUsableAutoName(std::string_view name) {
    return IsStorableBlockValue(name) && !Trim(name).empty() && plat::Utf8Length(name) <= PROFILE_NAME_LIMIT;
}

} // namespace

void TProfiles::LoadProfiles() {
    const std::string path = ListPath();
    if (plat::GetFileType(path) == plat::FileNone) return;
    // A list that cannot be read ends the program: taking it as empty would let the first save
    // drop every name in it.
    const std::string text = plat::ReadText(path);
    const BlockPtr root = ParseBlockText(text, path);
    if (!IsBalancedBlockText(text)) {
        // What can be read of it is used; the file itself stays aside for the player.
        const std::string kept = SetAside(path);
        std::printf("Profile list damaged: %s%s%s\n", ShortPath(path).c_str(),
                    kept.empty() ? "" : ", kept as ", ShortPath(kept).c_str());
        std::fflush(stdout);
    }
    for (const BlockPtr& block : GetSubBlocks(root, "Profile")) {
        const ProfileRef profile = std::make_shared<TProfile>();
        profile->Name = GetPathString(block, "Name", 0);
        const std::string file = profile->GetFilePath();
        if (profile->Name.empty() || !profile->Load()) {
            // One lost file must not keep every other player out of the game.
            ReportSkipped(file, profile->Name.empty() ? "" : SetAside(file));
            continue;
        }
        ProfilesList.push_back(profile);
    }
    const std::string current = GetPathString(root, "CurrProfile", 0);
    for (const ProfileRef& profile : ProfilesList) {
        if (profile->GetCodedName() == current) {
            SetCurrProfile(profile);
            return;
        }
    }
    // Profiles without a current one would save nothing for the whole run.
    if (!ProfilesList.empty()) SetCurrProfile(ProfilesList.front());
}

void TProfiles::Save() {
    if (!CurrProfile) return;
    const BlockPtr root = NewBlock(ListPath(), nullptr);
    SetBlockString(root, "CurrProfile", CurrProfile->GetCodedName(), 0, false);
    // Each profile's file is written before the list can name it.
    for (const ProfileRef& profile : ProfilesList) {
        const BlockPtr block = NewBlock("Profile", root);
        SetBlockString(block, "Name", profile->Name, 0, false);
        SetBlockString(block, "Id", profile->GetCodedName(), 0, false);
        profile->Save();
    }
    SaveBlockFile(root);
}

bool TProfiles::AddNewProfile(std::string_view name, const TownRef& town) {
    const std::string upper = UpperCase(name);
    // One gate for every caller: a name the files would give back changed is never stored.
    if (Trim(upper).empty() || !IsStorableBlockValue(upper)) return false;
    for (const ProfileRef& profile : ProfilesList)
        if (UpperCase(profile->Name) == upper) return false;
    const ProfileRef profile = std::make_shared<TProfile>();
    profile->Name = upper;
    profile->Town = town;
    ProfilesList.push_back(profile);
    // Made current first, so the profile has its town when it is saved.
    SetCurrProfile(profile);
    Save();
    return true;
}

void TProfiles::SetCurrProfile(const ProfileRef& profile) {
    CurrProfile = profile;
    if (profile && !profile->Town) profile->Town = CreateTown();
    if (MainMenuUpdateProfileData) MainMenuUpdateProfileData();
    if (profile && profile->Town) profile->Town->Prepare();
}

void TProfiles::CheckProfileAtMenu(const TownRef& town) {
    if (CurrProfile) return;
    if (AutoProfileCreate) {
        const std::string line = GetTxt(2);
        AddNewProfile(IsUsableAutoName(line) ? std::string_view(line) : BuiltInProfileName, town);
        return;
    }
    ShowEnterName(town);
}

void DeleteCurrProfile() {
    if (!Profiles || !CurrProfile) return;
    std::vector<ProfileRef>& list = Profiles->ProfilesList;
    std::erase(list, CurrProfile);
    Profiles->SetCurrProfile(list.empty() ? nullptr : list.front());
}
