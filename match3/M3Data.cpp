/*
 * Turns numbered groups of an opened engine file into tile, chip and obstacle kinds, returned by
 * value. Each loader builds a path prefix from the group number and reads its integers through
 * M3Int, which tames odd values, and its list lengths through M3ListCount, which bounds them. A
 * chip kind has either one picture or a set of animation frames, and the steps for the latter
 * depend on each other's order. Links to neighbouring kinds are read as ids; the matching pointers
 * stay null here. Drawing a chip kind goes through GetGFX, which clamps the frame number.
 */
#include "match3/M3Data.h"

#include "App/base/Convert.h"
#include "App/formats/RCMFile.h"
#include "match3/M3Log.h"

#include <climits>
#include <cmath>

namespace {

// More entries than this in one list is a broken file, not a kind worth allocating for.
constexpr int kMaxListCount = 4096;

TM3ImgRef CentredRef(const std::string& dataPath, int flags) {
    TM3ImgRef ref = MakeM3ImgRef(dataPath, flags);
    ref.centred = true;
    return ref;
}

void LoadChipAnims(const TRCMFile& file, const std::string& prefix, TM3ChipData& cd) {
    const int count = M3ListCount(file, prefix + "::anims::i");
    cd.anims.resize(static_cast<std::size_t>(count));
    // Groups in the file count from 1 and the vector from 0, hence m - 1.
    for (int m = 1; m <= count; ++m) {
        const std::string p = prefix + "::anims::anim" + IntToStr(m);
        TM3AnimData& anim = cd.anims[static_cast<std::size_t>(m - 1)];
        anim.id = M3Int(file, p + "::id", 0);
        const int frames = M3ListCount(file, p + "::frames");
        for (int k = 0; k < frames; ++k) {
            // Frame numbers in the file are 1-based, so 1 becomes 0. An entry of 0 becomes -1,
            // which CheckAnimFrames later raises to 0.
            anim.frame.push_back(M3Int(file, p + "::frame", k) - 1);
            anim.frameTime.push_back(M3Int(file, p + "::framesTime", k));
        }
    }
}

void LoadChipFrames(const TRCMFile& file, const std::string& prefix, TM3ChipData& cd) {
    const int count = M3ListCount(file, prefix + "::anims::allFrames::i");
    for (int k = 1; k <= count; ++k)
        cd.gfx.push_back(CentredRef(file.getString(prefix + "::anims::allFrames::Frame" + IntToStr(k), 0),
                                    M3_IMG_FILTERED_MIPMAPPED));
    M3PrintLine("Len: " + IntToStr(count));
}

void LoadChipShadowFrames(const TRCMFile& file, const std::string& prefix, TM3ChipData& cd) {
    if (M3Int(file, prefix + "::anims::allFrames::haveGFXShadows", 0) == 0) return;
    // One place per frame; shadow pictures beyond the frames have no place to go.
    cd.gfxShadow.resize(cd.gfx.size());
    const int places = static_cast<int>(cd.gfx.size());
    int count = M3ListCount(file, prefix + "::anims::allShadowFrames::i");
    if (count > places) {
        M3PrintLine("M3: chip " + IntToStr(cd.id) + " has " + IntToStr(count) + " shadow frames for " +
                    IntToStr(places) + " frames");
        count = places;
    }
    for (int k = 1; k <= count; ++k)
        cd.gfxShadow[static_cast<std::size_t>(k - 1)] =
            CentredRef(file.getString(prefix + "::anims::allShadowFrames::Frame" + IntToStr(k), 0),
                       M3_IMG_FILTERED_MIPMAPPED);
}

// Animation frames must name pictures the kind has: out-of-range ones are clamped.
void CheckAnimFrames(TM3ChipData& cd) {
    // This is -1 for a kind without pictures, so every frame then counts as out of range.
    const int last = static_cast<int>(cd.gfx.size()) - 1;
    for (TM3AnimData& anim : cd.anims)
        for (int& f : anim.frame) {
            if (f >= 0 && f <= last) continue;
            M3PrintLine("M3: chip " + IntToStr(cd.id) + " animation " + IntToStr(anim.id) + " frame " +
                        IntToStr(f + 1) + " is not among its " + IntToStr(last + 1) + " frames");
            // With four pictures, index 7 becomes 3 and -1 becomes 0. With none it is 0, and
            // GetGFX then returns null. The message above adds 1 to show the file's own numbering.
            f = f < 0 || last < 0 ? 0 : last;
        }
}

} // namespace

int M3Int(const TRCMFile& file, const std::string& path, int index) {
    const float value = file.getFloat(path, index, 0);
    // Only NaN differs from itself; it reads as 0.
    if (!(value == value)) return 0;
    // The limit is the largest float below 2^31. Converting a float outside the int range is
    // undefined, so both ends are cut off before the cast; in between, -2.7 gives -2.
    if (value >= 2147483520.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(std::trunc(value));
}

// The result lies between 0 and kMaxListCount, so callers can use it as a loop bound and vector
// size without further checks.
int M3ListCount(const TRCMFile& file, const std::string& path) {
    const int count = M3Int(file, path, 0);
    if (count <= 0) return 0;
    if (count > kMaxListCount) {
        M3PrintLine("M3: " + path + " = " + IntToStr(count) + ", read " + IntToStr(kMaxListCount));
        return kMaxListCount;
    }
    return count;
}

TM3TileData LoadTileData(const TRCMFile& file, int n) {
    const std::string prefix = "tiles::tile" + IntToStr(n);
    TM3TileData td;
    td.id = M3Int(file, prefix + "::id", 0);
    td.gfx = MakeM3ImgRef(file.getString(prefix + "::gfx", 0), M3_IMG_DEFAULT);
    td.youngerId = M3Int(file, prefix + "::YoungerTile", 0);
    td.olderId = M3Int(file, prefix + "::OlderTile", 0);
    const float hx = file.getFloat(prefix + "::handle", 0, 0);
    const float hy = file.getFloat(prefix + "::handle", 1, 0);
    // A handle x of 0 means centred; y alone is not looked at.
    td.gfx.centred = hx == 0.0f;
    // A handle of (0, 12) leaves the picture centred and the 12 is dropped.
    if (hx != 0.0f) {
        td.gfx.handleX = hx;
        td.gfx.handleY = hy;
    }
    return td;
}

TM3ChipData LoadChipData(const TRCMFile& file, int n) {
    const std::string prefix = "chips::chip" + IntToStr(n);
    TM3ChipData cd;
    cd.id = M3Int(file, prefix + "::id", 0);
    cd.r = M3Int(file, prefix + "::rgb", 0);
    cd.g = M3Int(file, prefix + "::rgb", 1);
    cd.b = M3Int(file, prefix + "::rgb", 2);
    cd.resIndex = M3Int(file, prefix + "::res", 0);
    cd.resValue = M3Int(file, prefix + "::resQuantity", 0);
    const std::string gfx = file.getString(prefix + "::gfx", 0);
    // A single picture takes precedence: the animation entries are then not read and standardAnim
    // keeps its default of 1.
    if (!gfx.empty()) {
        cd.gfx.push_back(CentredRef(gfx, M3_IMG_FILTERED_MIPMAPPED));
        const std::string shadow = file.getString(prefix + "::gfxShadow", 0);
        if (!shadow.empty()) cd.gfxShadow.push_back(CentredRef(shadow, M3_IMG_FILTERED_MIPMAPPED));
    } else if (M3Int(file, prefix + "::Anims::i", 0) != 0) {
        // The order matters: the shadows are sized by the frames loaded before them, and the check
        // needs both the animations and the final picture count.
        LoadChipAnims(file, prefix, cd);
        LoadChipFrames(file, prefix, cd);
        LoadChipShadowFrames(file, prefix, cd);
        CheckAnimFrames(cd);
        // Not compared with the loaded ids; GetAnim returns null for an id the kind lacks.
        cd.standardAnim = M3Int(file, prefix + "::anims::standardAnim", 0);
    }
    return cd;
}

TM3Obstacle LoadObstacle(const TRCMFile& file, int n) {
    const std::string prefix = "obstacles::obst" + IntToStr(n);
    TM3Obstacle ob;
    ob.id = M3Int(file, prefix + "::id", 0);
    ob.gfx = CentredRef(file.getString(prefix + "::gfx", 0), M3_IMG_DEFAULT);
    ob.LowerId = M3Int(file, prefix + "::LowerObstacle", 0);
    ob.HigherId = M3Int(file, prefix + "::HigherObstacle", 0);
    ob.Typ = M3Int(file, prefix + "::type", 0);
    ob.isNonMatch = M3Int(file, prefix + "::isNonMatch", 0);
    return ob;
}

// The pointer leads into gfx, so it holds only until that vector changes.
const TM3ImgRef* TM3ChipData::GetGFX(int frame) const {
    if (gfx.empty()) return nullptr;
    if (frame < 0) frame = 0;
    if (static_cast<std::size_t>(frame) >= gfx.size()) frame = static_cast<int>(gfx.size()) - 1;
    return &gfx[static_cast<std::size_t>(frame)];
}

// Where two animations share an id, the first in file order is found.
const TM3AnimData* TM3ChipData::GetAnim(int animId) const {
    for (const TM3AnimData& anim : anims)
        if (anim.id == animId) return &anim;
    return nullptr;
}

void TM3ChipData::Draw(float x, float y, int frame) const {
    if (const TM3ImgRef* const img = GetGFX(frame)) img->Draw(x, y);
}
