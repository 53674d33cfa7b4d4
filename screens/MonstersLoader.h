#pragma once
// Makes the five bosses and loads their bar pictures while the loading screen runs, after the
// tunables they read.
#include "App/shell/Loader.h"

#include <memory>

class TMonsterLoader : public TLoader {
public:
    void OnSetup() override;
};

// Id -1, "MonstersLoader"; it joins Loaders.
std::unique_ptr<TMonsterLoader> CreateMonsterLoader();
