#pragma once
// A loader: a named object that the loading screen sets up once and never shows. Only its
// OnSetup runs; it has no text file and no layout, and it is in neither list of the screen
// manager.
#include "App/Screen.h"

#include <memory>
#include <string_view>
#include <vector>

class TLoader : public TScreen, public std::enable_shared_from_this<TLoader> {
public:
    // Keeps the name only (the id and the flag are not used), drops the children made so far
    // and joins Loaders.
    void Init(int id, std::string_view name, bool registerIt) override;
    void Setup() override { OnSetup(); }
};
using LoaderRef = std::shared_ptr<TLoader>;

// Every loader, in creation order. A loader that is not held by a shared_ptr is listed
// without being owned: the boot keeps it for the whole run.
extern std::vector<LoaderRef> Loaders;
