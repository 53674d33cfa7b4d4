#pragma once
// A vector figure: the root node of a vector tree with the image table its poses index and the
// animations that run on it, stored as a folder with "gfxs.avo" (the images), "vectors.avo" (the
// node tree and poses), "Anims.avo" (the animations) and an "images/" sub-folder.
#include "App/anim/VectorNode.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TAppVectorObj;
using AVObjRef = std::shared_ptr<TAppVectorObj>;

class TAppVectorObj : public TAppVector {
public:
    float HandleX = 0, HandleY = 0, HandleRot = 0, HandleOdl = 0; // kept for editing
    ObjectList rectangles;                                        // kept for editing
    std::vector<TAppVector*> AllVectors; // every node, the root too, in drawing order
    std::vector<AVOImageRef> gfx;
    std::string Folder; // where it was read from, named when it fails

    void CountMyPosition() override;
    void CountMyRotation() override;
    void CountMyScale() override;
    void CountMyAlpha() override;
    void DrawDebug() override;

    // A "GFX" block under the block; false, with a printed line and nothing added, when an
    // image kept no pixels to save.
    virtual bool SaveGFX(const BlockPtr& block) const;
    // folder + "Anims.avo" with one "ANIM" per animation.
    virtual void SaveAnims(std::string_view folder) const;
    // The images named by a "gfxs.avo" root, from folder + "images/".
    virtual void LoadGFX(const BlockPtr& root, std::string_view folder, int keep);
    // The animations of an "Anims.avo" root, bound to the root's poses, then copied to every node.
    virtual void LoadAnims(const BlockPtr& root);
    // Refills AllVectors from the tree and sorts it.
    virtual void CountPoints(int flag);
    // The extent of every node's quad into the current pose: flag 0 at scale 1, rotation 0 (Width,
    // Height, box), else at the drawing scale (TempWidth, TempHeight, tempBox).
    virtual void CountCorners(int flag);
    virtual void OnlyCount();
    virtual void CalculateObj(int withRects);
    // Every node's image in drawing order.
    virtual void Draw();
    // Drawn in pose k, then back to the pose index it had.
    virtual void DrawState(int k);
    virtual void DrawDebugFrame();
    virtual void SetCurrStateName(std::string_view stateName);
    virtual void AddImage(const AVOImageRef& image);
    virtual void AddNewState();
    virtual void ReCountAnimData();
    virtual void AddAnim(const VectorAnimRef& anim);
    virtual void ResizeGFX(int count);
    // Ascending Layer; within a layer, a node before its children, children in file order.
    virtual void SortVectorsDraw();
    // The first node in drawing order of that name, letter case ignored; null when absent.
    virtual TAppVector* GetVector(std::string_view vectorName) const;
};

// A folder (a missing "/" is added), or a file named "vectors.avo" in one; anything else is none.
// Archives are not read: "zip" and "avobj" paths give none and a printed line. `keep` keeps the
// image pixels for saving. The pen is as it was afterwards.
AVObjRef LoadAVObj(std::string_view path, int keep = 0);
// A missing "/" at the folder's end is added. A missing "gfxs.avo", "vectors.avo" or "Anims.avo"
// ends the program.
AVObjRef LoadAVObjDir(std::string_view folder, int keep = 0);
// An image of the table from its file; one that cannot be loaded draws nothing and measures 0.
AVOImageRef LoadAVOImage(std::string_view url, int keep);
// Into dir + "/" + name + "/" for a path dir + "/" + name + "." + extension. False, with a printed
// line, when an image was loaded without keep (nothing is written) or a picture cannot be written.
bool SaveAVObj(const TAppVectorObj& obj, std::string_view path);
// A figure with one empty pose, computed once.
AVObjRef NewAVObj();

// The figure at (x, y), turned, scaled and faded by the pen about that point, in the pen's colour
// and blend; the pen is as it was afterwards. These draws share one saved state: not re-entrant.
void DrawAVObjAt(TAppVectorObj& obj, float x, float y);
// The named animation at p for this one draw; every node's pose is restored after.
void DrawAVObjAnimAt(TAppVectorObj& obj, std::string_view animName, float p, int x, int y);
void DrawAVObjAnimDebugAt(TAppVectorObj& obj, std::string_view animName, float p, int x, int y);
// Node squares, bones, quads and the pose's box.
void DrawAVObjDebugAt(TAppVectorObj& obj, float x, float y);
void DrawAVObjStateAt(TAppVectorObj& obj, int k, float x, float y);
void SetAVObjAnim(TAppVectorObj& obj, std::string_view animName, float p);
void SetAVObjAnimInd(TAppVectorObj& obj, int k, float p);

// The pen's alpha when the last of the draws above began; the root's alpha is its pose's times it.
float AVObjSavedAlpha();
