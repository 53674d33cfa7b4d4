#pragma once
// The profiles popup ("Profiles", id 102) and the list it keeps: every profile, the current
// one, the list file "Profiles/Profiles.txt" with one file per profile in the per-user folder.
#include "App/scene/UIImage.h"
#include "App/shell/Screen.h"
#include "screens/Profile.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The list's constants.
class ProfilesSettings : public TVarnPopUp {
public:
    static constexpr int ListX = 86, ListY = 76; // in the panel
    static constexpr int RowW = 300, RowH = 40;
    static constexpr int MaxProfiles = 6; // New is greyed at exactly this many
};

class TProfiles : public ProfilesSettings {
public:
    UIImageRef Panel;
    UILightButtonRef ButtonNew;
    UILightButtonRef ButtonDelete;
    UIImageRef ButtonNewDisabled, ButtonDeleteDisabled;
    UILightButtonRef ButtonOk;
    plat::ImageRef PickedImage;
    std::vector<ProfileRef> ProfilesList; // file order, new ones appended
    ProfileRef OverProfile;               // the row under the mouse

    // Once, when loading has set up every screen. A listed profile whose file cannot be read
    // is left out with one line; a list file that cannot be read ends the program.
    virtual void LoadProfiles();
    // Every profile's file, then the list file; nothing while no profile is current.
    virtual void Save();
    // False when refused: a name listed already (ignoring case) or one the files cannot carry.
    virtual bool AddNewProfile(std::string_view name, const TownRef& town);
    virtual void UpdateButtons();
    virtual void UpdateProfiles();
    virtual void SetCurrProfile(const ProfileRef& profile);
    // The main menu, each frame while no profile is current: the first profile.
    virtual void CheckProfileAtMenu(const TownRef& town);

    void OnSetup() override;
    void OnUpdate() override;
    void OnDrawEnd() override;
    void Interface() override;

    // The absolute rectangle of row i, from 0.
    float RowX() const;
    float RowY(int i) const;
};

// The current profile leaves the list; the first listed one becomes current. Saves nothing.
void DeleteCurrProfile();

// The main menu's greeting and town follow the current profile (set by the main menu).
extern std::function<void()> MainMenuUpdateProfileData;
// The name a profile made without asking gets when line 2 of the popup's texts cannot serve.
inline constexpr std::string_view BuiltInProfileName = "PLAYER";

extern TProfiles* Profiles;
void CreateProfilesPopUp();
