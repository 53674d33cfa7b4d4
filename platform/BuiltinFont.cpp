/*
 * Hands out the glyph table and cell size that the included .inc file compiles in.
 */
#include "platform/BuiltinFont.h"

namespace plat::sdl {

namespace {
#include "platform/BuiltinFont.inc"
} // namespace

std::span<const BuiltinGlyph> BuiltinGlyphs() {
    return kBuiltinGlyphs;
}
int BuiltinCellWidth() {
    return kBuiltinCellW;
}
int BuiltinCellHeight() {
    return kBuiltinCellH;
}

} // namespace plat::sdl
