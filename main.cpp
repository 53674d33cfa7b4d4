// The program is the game library; this file hands control to it with the game's own screens,
// popups and loaders, which the framework below them cannot name.
#include "App/shell/Boot.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "screens/GameBoot.h"

#include <unistd.h>

int main() {
    // Every relative game path starts in the program's own folder.
    if (::chdir(plat::ProgramFolder().c_str()) != 0) plat::FailRead();
    SetGameBoot();
    AppMain();
}
