/*
 * Copies the particle pictures into one texture and hands back a list of parts of it, in the same
 * order, so that picture n stays picture n. ReadPiece cuts out each picture's texels, then the
 * pictures are placed on shelves, copied with a border and wrapped as parts. It is all or nothing:
 * whatever stops the packing returns the caller's own list, which draws the same pictures from
 * their own textures.
 */
#include "effects/ParticleAtlas.h"

#include "platform/Draw.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr int kAtlasWidth = 1024, kMaxHeight = 4096;

// A part that keeps its atlas alive (the atlas does not list it, so nothing goes round).
class PackedPart : public TImg {
public:
    ImgTextureRef owner;
};

// One picture between reading and placing; pieces keep the order of the input list.
struct Piece {
    plat::Pixmap pixels; // the picture's own rectangle
    float hx = 0, hy = 0;
    int x = 0, y = 0; // where the rectangle lands in the atlas
};

// The rectangle an image reference draws: a part of its atlas, or the whole first frame.
bool ReadPiece(TImg& img, Piece& piece, bool& filtered) {
    const plat::ImageRef picture = img.GetImage();
    plat::Pixmap whole;
    if (!picture || !plat::FramePixels(*picture, 0, whole, filtered)) return false;
    int x0 = 0, y0 = 0, w = whole.width, h = whole.height;
    if (img.IsPart()) {
        // The casts drop fractions and the test below compares back: an x of 12.5 becomes 12 and
        // the part is refused.
        x0 = static_cast<int>(img.x);
        y0 = static_cast<int>(img.y);
        w = static_cast<int>(img.w);
        h = static_cast<int>(img.h);
        // Only whole-pixel parts inside their picture are cut exactly.
        if (img.x != x0 || img.y != y0 || img.w != w || img.h != h || x0 < 0 || y0 < 0 || w <= 0 || h <= 0 ||
            x0 + w > whole.width || y0 + h > whole.height)
            return false;
        piece.hx = img.hx;
        piece.hy = img.hy;
    } else {
        // A whole picture takes its handle from the platform image, a part from its own fields.
        const plat::Vec2 handle = plat::Handle(*picture);
        piece.hx = handle.x;
        piece.hy = handle.y;
    }
    piece.pixels.width = w;
    piece.pixels.height = h;
    piece.pixels.argb.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            piece.pixels.argb[static_cast<std::size_t>(y) * w + x] = whole.at(x0 + x, y0 + y);
    }
    return true;
}

} // namespace

std::vector<ImgRef> PackParticleImages(const std::vector<ImgRef>& images) {
    std::vector<Piece> pieces(images.size());
    bool first = true, smooth = false;
    for (std::size_t i = 0; i < images.size(); ++i) {
        bool filtered = false;
        if (!images[i] || !ReadPiece(*images[i], pieces[i], filtered)) return images;
        // One texture has one smoothing setting, so a list that mixes them cannot share it.
        if (!first && filtered != smooth) return images;
        smooth = filtered;
        first = false;
    }
    if (pieces.empty()) return images;
    // Shelves, tallest pictures first; each picture with a one-texel border.
    std::vector<std::size_t> order(pieces.size());
    // Indices are sorted instead of the pieces, because the parts must come out in list order.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return pieces[a].pixels.height > pieces[b].pixels.height;
    });
    // Pictures of 600x100 and 500x80 take 602x102 and 502x82 with borders. The first lands at (1,
    // 1); 602 + 502 passes 1024, so the second opens a shelf at y 102 and lands at (1, 103).
    int x = 0, y = 0, shelf = 0;
    for (const std::size_t i : order) {
        const int w = pieces[i].pixels.width + 2, h = pieces[i].pixels.height + 2;
        if (w > kAtlasWidth) return images;
        if (x + w > kAtlasWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        pieces[i].x = x + 1;
        pieces[i].y = y + 1;
        x += w;
        shelf = std::max(shelf, h);
    }
    // The loop adds a shelf only when the next one opens, so the last is added here: 102 + 82 =
    // 184.
    const int height = y + shelf;
    if (height > kMaxHeight) return images;
    std::vector<std::uint32_t> atlas(static_cast<std::size_t>(kAtlasWidth) * height, 0);
    for (const Piece& p : pieces) {
        const int w = p.pixels.width, h = p.pixels.height;
        for (int py = -1; py <= h; ++py) {
            // Runs one texel past both sides; the clamp repeats the edge, so a width of 4 reads
            // columns 0, 0, 1, 2, 3, 3.
            for (int px = -1; px <= w; ++px) {
                atlas[static_cast<std::size_t>(p.y + py) * kAtlasWidth + p.x + px] =
                    p.pixels.at(std::clamp(px, 0, w - 1), std::clamp(py, 0, h - 1));
            }
        }
    }
    auto texture = std::make_shared<TImgTexture>();
    texture->img = plat::CreateImage(atlas.data(), kAtlasWidth, height, smooth ? plat::ImageFiltered : 0);
    if (!texture->img) return images;
    texture->url = "PARTICLE ATLAS";
    std::vector<ImgRef> parts;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        auto part = std::make_shared<PackedPart>();
        part->owner = texture;
        part->name = "PARTICLE " + std::to_string(i);
        part->tex = texture;
        part->x = static_cast<float>(pieces[i].x);
        part->y = static_cast<float>(pieces[i].y);
        part->w = static_cast<float>(pieces[i].pixels.width);
        part->h = static_cast<float>(pieces[i].pixels.height);
        part->hx = pieces[i].hx;
        part->hy = pieces[i].hy;
        // Carried over so that a part draws as its source picture did.
        part->HandledMiddle = images[i]->HandledMiddle;
        part->drawScale = images[i]->drawScale;
        part->flags = images[i]->flags;
        parts.push_back(std::move(part));
    }
    return parts;
}
