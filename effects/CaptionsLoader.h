#pragma once
// Loads the caption pictures while the loading screen runs.
#include "App/shell/Loader.h"

#include <memory>

class TCaptionsLoader : public TLoader {
public:
    void OnSetup() override;
};

// Id -2, "CaptionsLoader"; it joins Loaders.
std::unique_ptr<TCaptionsLoader> CreateCaptionsLoader();
