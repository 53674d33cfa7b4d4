#pragma once
// The particle image list: every particle draws picture n of it.
#include "App/image/Img.h"

#include <string_view>
#include <vector>

// Empty until the main game screen's effect set-up loads it.
extern std::vector<ImgRef> ParticleImages;

// Replaces ParticleImages with the pictures of the list file, each with its handle at its centre.
void LoadParticleImages(std::string_view path);
// One picture per line (the base folder + the line: a file, or an atlas file, "|" and a part),
// in file order; a line whose picture does not load is left out. The list file is required.
std::vector<ImgRef> LoadParticleList(std::string_view path);
