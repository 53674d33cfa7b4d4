#include "tools/backdropgen/Scenes.h"
namespace bdgen {
bool PaintColosus(const std::string&) { return true; }
}
