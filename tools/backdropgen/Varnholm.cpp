#include "tools/backdropgen/Scenes.h"
namespace bdgen {
bool PaintVarnholm(const std::string&) { return true; }
}
