#include "App/config/UserFolder.h"

#include "App/config/Settings.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <algorithm>

std::string GameTitle = "Quorvane II";
std::string UserDir;

namespace {
void MakeWhenAbsent(const std::string& path) {
    if (plat::GetFileType(path) == plat::FileNone) plat::MakeFolder(path);
}
} // namespace

void SetupUserFolder() {
    const std::string root = plat::UserDataRoot();
    // Without a data root the first settings write would fail anyway.
    if (root.empty()) plat::FailWrite();
    // A fresh account may lack the data root itself.
    plat::MakeFolders(root);
    UserDir = root + "/" + GameTitle;
    MakeWhenAbsent(UserDir);
    UserDir += "/";
    MakeWhenAbsent(UserDir + "Data");
    MakeWhenAbsent(UserDir + "Profiles");
    std::replace(UserDir.begin(), UserDir.end(), '\\', '/');
}

void PrepareUserData() {
    SetupUserFolder();
    Settings.Load();
}
