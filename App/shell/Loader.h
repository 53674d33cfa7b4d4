#pragma once
// A loader: a screen that the loading screen sets up once and never shows. Only its OnSetup
// runs; it has no text file and no layout, and the screen manager does not list it.
#include "App/shell/Screen.h"

#include <string_view>
#include <vector>

class TLoader : public TScreen {
public:
    // Leaves Loaders.
    ~TLoader() override;

    // Keeps the name only (not the id, not the flag), frees its children and joins Loaders.
    void Init(int id, std::string_view name, bool registerIt) override;
    void Setup() override { OnSetup(); }
};

// Every loader alive, in creation order; their creators own them. The list outlives every
// loader, including those that the program's globals hold until the process ends.
extern std::vector<TLoader*>& Loaders;
