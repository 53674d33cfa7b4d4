#pragma once
// Image fonts made from TrueType files at a pixel size, cached by path and size.
#include "platform/Draw.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TMyFont {
public:
    virtual ~TMyFont() = default;

    std::string url;
    int size = 0;
    plat::FontRef font; // null when the file could not be loaded
};

extern std::vector<std::shared_ptr<TMyFont>> FontCache;

// The cached font of that path (compared upper-cased) and size, else loaded and cached. Null when
// the file cannot be loaded: text then draws in the built-in font.
plat::FontRef GetFont(std::string_view path, int size);
plat::FontRef GetFontAt(std::string_view path, int size);
