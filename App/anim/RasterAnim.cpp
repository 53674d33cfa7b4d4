/*
 * Builds raster animations from block files and draws single frames of them. LoadRasterAnim runs
 * LoadBasic, LoadFrames and LoadAnims in that order, because LoadAnims checks frame numbers
 * against the loaded frames and prints the name read first. The finished animation then joins
 * RasterAnims, which the Find functions search. Drawing and measuring resolve a frame index
 * through FrameImg, where an index out of range becomes null.
 */
#include "App/anim/RasterAnim.h"

#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "App/formats/TextHelpers.h"
#include "App/values/Dim.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <cstdio>

std::vector<RasterAnimRef> RasterAnims;

namespace {

// A picture that never loads: it draws nothing and measures 0.
ImgRef EmptyFrame() {
    auto img = std::make_shared<TImg>();
    img->loadFailed = true;
    return img;
}

// The file a frame path names, without an atlas part after "|".
std::string FrameFile(const std::string& path) {
    // "units.png|archer" gives "units.png". Only the existence check uses this; the loader gets
    // the whole path.
    const std::size_t bar = path.find('|');
    return bar == std::string::npos ? path : path.substr(0, bar);
}

} // namespace

// Frames and TimeStep grow together, one element per piece. With AnimTime 100 and Data "1 2|250
// 3", Frames becomes 0, 1, 2 and TimeStep 100, 250, 250.
void TRasterAnimData::Load(const BlockPtr& block) {
    int step = TruncToInt(GetPathFloat(block, "AnimTime", 0));
    // A time after "|" holds for its frame and every later one.
    for (const std::string& piece : SplitQuoted(GetPathString(block, "Data", 0), " ", "", "")) {
        const TStringList parts = SplitByChar(piece, U'|');
        if (parts.size() > 1) step = StrToInt(parts[1]);
        // The file counts frames from 1 and the list from 0. A piece without a number becomes -1,
        // which draws nothing.
        Frames.push_back((parts.empty() ? 0 : StrToInt(parts[0])) - 1);
        TimeStep.push_back(step);
    }
    id = TruncToInt(GetPathFloat(block, "id", 0));
    name = UpperCase(GetPathString(block, "Name", 0));
    const BlockPtr scale = GetBlockPath(block, "Scale");
    // A first value of 0 means no scale, and both factors stay 1. Otherwise the second value is
    // taken as it is, so a block that sets one has to set both.
    if (scale->GetFloat(0) != 0) {
        ScaleX = scale->GetFloat(0);
        ScaleY = scale->GetFloat(1);
    }
}

int TRasterAnimData::FrameAt(int entry) const {
    return entry >= 0 && entry < static_cast<int>(Frames.size()) ? Frames[entry] : -1;
}

int TRasterAnimData::TimeAt(int entry) const {
    return entry >= 0 && entry < static_cast<int>(TimeStep.size()) ? TimeStep[entry] : 0;
}

void TRasterAnim::Draw(float x, float y, int frame) {
    // The -1 that FrameAt gives past the end arrives here as a null picture, so callers need no
    // check of their own.
    if (const ImgRef img = FrameImg(frame)) DrawImg(*img, x, y);
}

RasterAnimDataRef TRasterAnim::GetAnimByName(std::string_view name) const {
    // Load stores names in upper case, so the wanted name must be raised too. With duplicates the
    // first one loaded wins.
    const std::string wanted = UpperCase(name);
    for (const RasterAnimDataRef& anim : Anims) {
        if (anim->name == wanted) return anim;
    }
    return nullptr;
}

RasterAnimDataRef TRasterAnim::GetAnimById(int sequenceId) const {
    for (const RasterAnimDataRef& anim : Anims) {
        if (anim->id == sequenceId) return anim;
    }
    return nullptr;
}

void TRasterAnim::LoadBasic(const BlockPtr& root) {
    id = TruncToInt(GetPathFloat(root, "id", 0));
    Name = UpperCase(GetPathString(root, "Name", 0));
    SpecialData = TruncToInt(GetPathFloat(root, "SpecialData", 0));
}

// Handle gives the starting handle, and a frame's own numbers replace it for that frame and the
// ones after it. With Handle 10, 20 and a frame that adds only 5, that frame gets (5, 20), and so
// does a following frame with just a path.
void TRasterAnim::LoadFrames(const BlockPtr& root) {
    const BlockPtr frames = GetBlockPath(root, "Frames");
    const BlockPtr handle = GetBlockPath(frames, "Handle");
    float hx = static_cast<float>(TruncToInt(handle->GetFloat(0)));
    float hy = static_cast<float>(TruncToInt(handle->GetFloat(1)));
    for (const BlockPtr& entry : GetEntries(frames, "Frame")) {
        const std::string path = ReplacePathMacros(entry->GetString(0));
        // The message does not stop the load.
        if (!plat::FileExists(FrameFile(path))) plat::MessageBox(" File not found: " + path + "  \n\n");
        ImgRef img = LoadImgPath(path);
        // A missing atlas or part gives no picture; the frame keeps its place as an empty one.
        if (!img) img = EmptyFrame();
        if (entry->GetSize() > 1) hx = static_cast<float>(TruncToInt(entry->GetFloat(1)));
        if (entry->GetSize() > 2) hy = static_cast<float>(TruncToInt(entry->GetFloat(2)));
        SetImgHandle(*img, hx, hy);
        Frames.push_back(std::move(img));
    }
}

void TRasterAnim::LoadAnims(const BlockPtr& root) {
    const int count = static_cast<int>(Frames.size());
    for (const BlockPtr& block : GetSubBlocks(GetBlockPath(root, "Anims"), "Anim")) {
        auto anim = std::make_shared<TRasterAnimData>();
        anim->Load(block);
        // Kept as written so the sequence keeps its length; drawing such an entry shows nothing.
        for (const int frame : anim->Frames) {
            if (frame >= 0 && frame < count) continue;
            // The + 1 turns the index back into the number written in the file.
            std::printf("Raster animation %s, sequence %d: frame number %d is not one of its %d frames\n",
                        Name.c_str(), anim->id, frame + 1, count);
        }
        Anims.push_back(std::move(anim));
    }
    std::fflush(stdout);
}

// The one range check for frames; Draw and the size and handle getters depend on it.
ImgRef TRasterAnim::FrameImg(int frame) const {
    return frame >= 0 && frame < static_cast<int>(Frames.size()) ? Frames[frame] : nullptr;
}

float TRasterAnim::FrameWidth(int frame) const {
    const ImgRef img = FrameImg(frame);
    return img ? GetImgWidth(*img) : 0;
}

float TRasterAnim::FrameHeight(int frame) const {
    const ImgRef img = FrameImg(frame);
    return img ? GetImgHeight(*img) : 0;
}

float TRasterAnim::FrameHandleX(int frame) const {
    const ImgRef img = FrameImg(frame);
    return img ? img->hx : 0;
}

float TRasterAnim::FrameHandleY(int frame) const {
    const ImgRef img = FrameImg(frame);
    return img ? img->hy : 0;
}

RasterAnimRef LoadRasterAnim(std::string_view path, const BlockPtr& root) {
    BlockPtr file = root;
    // The path wins when both are given, and root is then ignored.
    if (!path.empty()) {
        if (!plat::FileExists(path)) plat::MessageBox("NO FILE: " + std::string(path));
        file = LoadBlockFile(path);
    }
    if (!file) {
        std::printf("No TBlockFile for loading raster Anim.\n");
        std::fflush(stdout);
        return nullptr;
    }
    auto anim = std::make_shared<TRasterAnim>();
    anim->LoadBasic(file);
    anim->LoadFrames(file);
    anim->LoadAnims(file);
    // Registered only once fully loaded. There is no check for an earlier load, so reading one
    // file twice lists two animations and the Find functions return the first.
    RasterAnims.push_back(anim);
    return anim;
}

RasterAnimRef FindRasterAnimByName(std::string_view name) {
    const std::string wanted = UpperCase(name);
    for (const RasterAnimRef& anim : RasterAnims) {
        if (anim->Name == wanted) return anim;
    }
    return nullptr;
}

RasterAnimRef FindRasterAnimById(int animId) {
    for (const RasterAnimRef& anim : RasterAnims) {
        if (anim->id == animId) return anim;
    }
    return nullptr;
}
