// The program is the game library; this file only hands control to it.
#include "App/Boot.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <unistd.h>

int main() {
    // Every relative game path starts in the program's own folder.
    if (::chdir(plat::ProgramFolder().c_str()) != 0) plat::FailRead();
    AppMain();
}
