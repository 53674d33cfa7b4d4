/*
 * Ties the loading of the caption pictures to the loader's setup step, under id -2.
 */
#include "effects/CaptionsLoader.h"

#include "effects/Captions.h"

void TCaptionsLoader::OnSetup() {
    LoadCaptionImages();
}

std::unique_ptr<TCaptionsLoader> CreateCaptionsLoader() {
    auto loader = std::make_unique<TCaptionsLoader>();
    loader->Init(-2, "CaptionsLoader", true);
    return loader;
}
