// The program is the game library; this file hands control to it, naming the objects of the
// subsystems above the framework in the boot's creation order.
#include "App/Boot.h"
#include "effects/CaptionsLoader.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <memory>
#include <unistd.h>

namespace {
std::unique_ptr<TCaptionsLoader> TheCaptionsLoader;
} // namespace

int main() {
    // Every relative game path starts in the program's own folder.
    if (::chdir(plat::ProgramFolder().c_str()) != 0) plat::FailRead();
    SetBootObjects({[] { TheCaptionsLoader = CreateCaptionsLoader(); }, {}});
    AppMain();
}
