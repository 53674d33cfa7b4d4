#pragma once
// The particle pictures packed into one atlas, so a GPU renderer draws a whole pool in one go.
#include "App/image/Img.h"

#include <vector>

// The same pictures as parts of one atlas picture, each drawn as before: same handle, same
// scale, and a border of its own edge texels so smoothing at its edge sees what it saw alone.
// The list as it is when the pictures differ in smoothing, a picture cannot be read, or they
// do not fit. The atlas lives as long as one of its parts.
std::vector<ImgRef> PackParticleImages(const std::vector<ImgRef>& images);
