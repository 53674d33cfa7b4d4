#pragma once
// Raster animations: frame pictures with numbered, named frame sequences, read from a block file
// such as "gfx/animations/Anim_Archer.txt" and kept in one list for the whole run. The users step
// through a sequence's frames and times themselves; this gives the lookups and one frame's drawing.
#include "App/base/Object.h"
#include "App/formats/BlockFile.h"
#include "App/image/Img.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TRasterAnim;
class TRasterAnimData;
using RasterAnimRef = std::shared_ptr<TRasterAnim>;
using RasterAnimDataRef = std::shared_ptr<TRasterAnimData>;

// One sequence: frame indexes (from 0) with the milliseconds each is shown.
class TRasterAnimData : public TObject {
public:
    int id = 0;
    std::string name; // upper-cased
    std::vector<int> Frames;
    std::vector<int> TimeStep;
    float ScaleX = 1, ScaleY = 1;

    // Reads one "Anim" block.
    virtual void Load(const BlockPtr& block);

    // The entry's frame index, or -1 past the end: an empty sequence starts at -1.
    int FrameAt(int entry) const;
    // The entry's time, 0 past the end.
    int TimeAt(int entry) const;
};

class TRasterAnim : public TObject {
public:
    int id = 0;
    std::string Name;           // upper-cased
    std::vector<ImgRef> Frames; // never null: a frame that failed to load is an empty picture
    std::vector<RasterAnimDataRef> Anims;
    int SpecialData = 0;

    // The frame with its own handle and the current pen; an index outside Frames draws nothing.
    virtual void Draw(float x, float y, int frame);
    virtual RasterAnimDataRef GetAnimByName(std::string_view name) const;
    virtual RasterAnimDataRef GetAnimById(int sequenceId) const;
    virtual void LoadBasic(const BlockPtr& root);
    virtual void LoadFrames(const BlockPtr& root);
    virtual void LoadAnims(const BlockPtr& root);

    // The frame picture, or null for an index outside Frames.
    ImgRef FrameImg(int frame) const;
    // Size and handle of a frame; 0 for an index outside Frames or a picture that did not load.
    float FrameWidth(int frame) const;
    float FrameHeight(int frame) const;
    float FrameHandleX(int frame) const;
    float FrameHandleY(int frame) const;
};

// Every animation LoadRasterAnim made, in load order; they live until the program ends.
extern std::vector<RasterAnimRef> RasterAnims;

// From the file at `path` (a missing file shows "NO FILE: " + path, then the read ends the
// program), else from `root`; with neither, a printed line and none. Registered in RasterAnims.
RasterAnimRef LoadRasterAnim(std::string_view path, const BlockPtr& root = nullptr);
// The first registered animation whose Name is the upper-cased name; none when absent.
RasterAnimRef FindRasterAnimByName(std::string_view name);
RasterAnimRef FindRasterAnimById(int animId);
