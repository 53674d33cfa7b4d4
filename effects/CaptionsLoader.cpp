#include "effects/CaptionsLoader.h"

#include "effects/Captions.h"

void TCaptionsLoader::OnSetup() {
    LoadCaptionImages();
}

std::shared_ptr<TCaptionsLoader> CreateCaptionsLoader() {
    auto loader = std::make_shared<TCaptionsLoader>();
    loader->Init(-2, "CaptionsLoader", true);
    return loader;
}
