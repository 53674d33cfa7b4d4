/*
 * Loads the particle pictures named in a text file and draws them by index. A load builds and
 * centres a new list before it replaces the shared one. While a ParticleAtlasScope lives, drawing
 * reads the packed list instead, which has the same indices.
 */
#include "effects/ParticleImages.h"

#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "effects/ParticleAtlas.h"
#include "effects/ParticleDraw.h"
#include "platform/Files.h"

#include <string>

std::vector<ImgRef> ParticleImages;

namespace {

void AddPicture(std::vector<ImgRef>& images, std::string_view line) {
    ImgRef img = LoadImgPath(BDIR + std::string(line));
    if (img && img->GetImage()) images.push_back(std::move(img));
}

} // namespace

std::vector<ImgRef> LoadParticleList(std::string_view path) {
    const std::string text = plat::ReadText(path);
    std::vector<ImgRef> images;
    std::size_t from = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
        AddPicture(images, Trim(std::string_view(text).substr(from, end - from)));
        from = end + 1;
    }
    // The text after the last line break is taken as it is.
    if (from < text.size()) AddPicture(images, std::string_view(text).substr(from));
    return images;
}

void LoadParticleImages(std::string_view path) {
    std::vector<ImgRef> images = LoadParticleList(path);
    // Centred before the list is published, since packing copies the handles as they are then.
    for (const ImgRef& img : images)
        MidHandleImg(*img);
    ParticleImages = std::move(images);
}

namespace {

// The list as last packed, and its pictures in one atlas; drawn from while a package draws.
std::vector<ImgRef> packedFrom, packed;
int packedScopes = 0;

} // namespace

ParticleAtlasScope::ParticleAtlasScope() {
    // Scopes may nest; only the outermost checks the list, so the packed pictures stay put while
    // an outer scope is drawing.
    if (packedScopes++ > 0) return;
    // Keeping the old list also holds its pictures, so a new picture cannot pass for an old one.
    if (packedFrom != ParticleImages) {
        packedFrom = ParticleImages;
        packed = PackParticleImages(ParticleImages);
    }
}

ParticleAtlasScope::~ParticleAtlasScope() {
    --packedScopes;
}

void DrawParticleImage(const int n, const float x, const float y) {
    const std::vector<ImgRef>& list = packedScopes > 0 ? packed : ParticleImages;
    if (n < 0 || n >= static_cast<int>(list.size())) return;
    if (const ImgRef& img = list[static_cast<std::size_t>(n)]) DrawImg(*img, x, y);
}
