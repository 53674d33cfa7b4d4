#include "tools/backdropgen/Scenes.h"
namespace bdgen {
bool PaintClouds(const std::string&) { return true; }
}
