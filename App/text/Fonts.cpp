#include "App/text/Fonts.h"

#include "App/base/Convert.h"

std::vector<std::shared_ptr<TMyFont>> FontCache;

plat::FontRef GetFont(std::string_view path, int size) {
    const std::string key = UpperCase(path);
    for (const auto& entry : FontCache) {
        if (entry->size == size && UpperCase(entry->url) == key) return entry->font;
    }
    auto entry = std::make_shared<TMyFont>();
    entry->url = std::string(path);
    entry->size = size;
    // A failed load stays cached too, so a missing file is read once, not on every request.
    entry->font = plat::LoadFont(path, size);
    FontCache.push_back(entry);
    return entry->font;
}

plat::FontRef GetFontAt(std::string_view path, int size) {
    return GetFont(path, size);
}
