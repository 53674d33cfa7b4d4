#pragma once
// The font drawn when none is loaded: compiled in, so it needs no file at run time.
#include <span>

namespace plat::sdl {

struct BuiltinGlyph {
    char32_t codePoint;
    const char* grey; // cell width x cell height hex digits, 0 clear to f solid
};

std::span<const BuiltinGlyph> BuiltinGlyphs();
int BuiltinCellWidth();
int BuiltinCellHeight();

} // namespace plat::sdl
