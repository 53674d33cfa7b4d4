/*
 * Counts running copies by program file name and ends this one when there are too many.
 */
#include "App/shell/ProcessList.h"

#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "App/shell/Boot.h"
#include "platform/Files.h"
#include "platform/System.h"

std::string ProgramFileName() {
    const std::string path = plat::ProgramPath();
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void CheckInstances() {
    const std::string file = GetBaseDir() + "Instances.txt";
    if (plat::GetFileType(file) == plat::FileNone) return;
    const int count = plat::CountRunning(ProgramFileName()); // this copy included
    const int allowed = StrToInt(Trim(plat::ReadText(file)));
    // With 1 in the file, two copies may run: a third counts 3 against 2 and goes on to the
    // message.
    if (allowed + 1 >= count) return;
    plat::MessageBox("One instance of program is allready running!");
    ExitProgram(0);
}
