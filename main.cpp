// The program is the game library; this file hands control to it, naming the objects of the
// subsystems above the framework in the boot's creation order.
#include "App/shell/Boot.h"
#include "App/shell/MenuHooks.h"
#include "App/shell/ProfileHooks.h"
#include "effects/CaptionsLoader.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "screens/Credits.h"
#include "screens/EnterName.h"
#include "screens/MainGame.h"
#include "screens/MainMenu.h"
#include "screens/Options.h"
#include "screens/PickModeStandIn.h"
#include "screens/Profiles.h"
#include "screens/Scores.h"
#include "screens/Splash.h"
#include "screens/YesOrNo.h"

#include <unistd.h>

namespace {
// Made once and never destroyed, like every screen and loader: they live until the process
// ends, and the loader list they sit in may go first at exit.
TCaptionsLoader* TheCaptionsLoader = nullptr;
} // namespace

int main() {
    // Every relative game path starts in the program's own folder.
    if (::chdir(plat::ProgramFolder().c_str()) != 0) plat::FailRead();
    SetBootObjects({[] {
                        CreateMainGameScreen();
                        CreateMainMenuScreen();
                        CreateOptionsPopUp();
                        CreateProfilesPopUp();
                        CreateEnterNamePopUp();
                        CreateYesOrNoPopUp();
                        CreateScoresPopUp();
                        CreatePickModeStandIn();
                        TheCaptionsLoader = CreateCaptionsLoader().release();
                    },
                    [] { CreateCreditsScreen(); }});
    SetMenuHooks({RunTheSplash, PrepareMenuTown});
    SetProfileHooks({[] { Profiles->LoadProfiles(); }, [] { Profiles->Save(); }});
    AppMain();
}
