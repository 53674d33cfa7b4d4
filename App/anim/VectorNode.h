#pragma once
// The nodes of a vector figure: each shows one image of the figure's table at a polar offset
// from its parent, in its current pose, which an animation may blend every frame. A pass runs
// top-down from the root (the figure itself), which takes the pen's rotation, scale and alpha.
#include "App/anim/VectorState.h"
#include "App/formats/BlockFile.h"
#include "App/image/Img.h"
#include "platform/Draw.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TAppVector;
class TAppVectorObj;
class TAVOImage;
class TAppVectorRect;
using VectorRef = std::shared_ptr<TAppVector>;
using AVOImageRef = std::shared_ptr<TAVOImage>;
using VectorRectRef = std::shared_ptr<TAppVectorRect>;

// One image of a figure's table.
class TAVOImage : public TObject {
public:
    ImgRef img;             // drawn when present
    plat::ImageRef image;   // drawn when present
    plat::Pixmap _EdPixMap; // the pixels, kept only when loaded for editing
    bool keptPixels = false;
    std::string _edName; // file name without folder, kept only for editing
    int Width = 0, Height = 0;
    int Handle_x = 0, Handle_y = 0;

    virtual void Draw(float x, float y, int frame);
    virtual void SetHandle(int x, int y);
};

// A node's image quad on screen: top-left, top-right, bottom-right, bottom-left before turning.
class TAppVectorRect : public TObject {
public:
    int polyX[4] = {0, 0, 0, 0};
    int polyY[4] = {0, 0, 0, 0};

    virtual void Draw();
};
VectorRectRef NewVectorRect(const int polyX[4], const int polyY[4]);

class TAppVector : public TObject {
public:
    TAppVector() = default;
    // Children point back at their parent and root: a copy would share them.
    TAppVector(const TAppVector&) = delete;
    TAppVector& operator=(const TAppVector&) = delete;

    TAppVectorObj* Root = nullptr; // not owned
    TAppVector* Hook = nullptr;    // the parent, not owned
    std::vector<VectorRef> vectors;
    std::vector<VectorAnimRef> anims;    // this node's copies of the figure's animations
    std::vector<VectorAnimRef> animsTab; // the same by animation index
    VectorAnimRef CurrAnim;
    float CurrAnimPer = 0;
    float DrawX = 0, DrawY = 0;
    float DrawRot = 0;
    float DrawScaleX = 0, DrawScaleY = 0;
    float DrawAngle = 0;
    float DrawAlpha = 1;
    int Layer = 0;
    VectorRectRef rect;
    std::string name = "Vector";
    int over = 0;
    int isImageDisabled = 0; // hides this node's image only; its children still draw
    std::vector<VectorStateRef> States;
    int CurrStateInd = 0;
    VectorStateRef CurrState = std::make_shared<TAppVectorState>();
    int PrintMyData = 0;
    VectorStateRef PopState;

    virtual void _SaveBaseData(const BlockPtr& block) const;
    virtual void _SaveStates(const BlockPtr& block) const;
    virtual void _SaveSubVectors(const BlockPtr& block) const;
    // A "VECTOR" block under the parent block, with the poses and the subtree.
    virtual void SaveVector(const BlockPtr& parentBlock) const;
    virtual void _LoadBaseData(const BlockPtr& block);
    virtual void _LoadStates(const BlockPtr& block);
    virtual void _LoadSubVectors(const BlockPtr& block);
    // Reads a "VECTOR" block with its poses and children.
    virtual void LoadVector(const BlockPtr& block);
    // Appends the pose (dist, angle), scale 1, no rotation, alpha 1, no image.
    virtual void InitStates(float dist, float angle);
    // Cuts the parent links of this node and its subtree.
    virtual void Free();
    virtual void ReCountAnimsData();
    // This node, then each child's subtree, depth first.
    virtual void CountVectors(std::vector<TAppVector*>& list, int flag);
    virtual void CountMyPosition();
    virtual void CountMyRotation();
    virtual void CountMyScale();
    virtual void CountMyAlpha();
    virtual void CountMyRect();
    virtual void CountCurrentState();
    // This node, then each child.
    virtual void Calculate(int withRect);
    virtual void AddVector(const VectorRef& child);
    // Takes the child's whole subtree out of the figure and frees it.
    virtual void RemoveVector(const VectorRef& child);
    virtual void DrawMyGFX();
    virtual void DrawSubsDebug();
    virtual void DrawMyRect();
    virtual void DrawDebug();
    // The current pose's image size; 0 without an image.
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    // Pose k; a k outside the list ends the program.
    virtual const VectorStateRef& GetState(int k) const;
    // Letter case counts.
    virtual VectorAnimRef GetAnim(std::string_view animName) const;
    // Nothing, and no child visited, when k is not a pose of this node.
    virtual void SetCurrStateInd(int k);
    virtual void SetCurrAnim(std::string_view animName, float p);
    virtual void SetCurrAnimInd(int k, float p);
    virtual void SetCurrAnimClear();
    virtual void CopyLastState();
    virtual void RemoveState(int k);
    virtual void PushCurrState();
    virtual void PopCurrState();
    virtual void PrintAnim(const std::string& prefix) const;

protected:
    // The image of the current pose, or null.
    TAVOImage* CurrentImage() const;
    // The node's square in that colour, its quad, then its bones and children.
    void DrawDebugIn(int r, int g, int b);
};

VectorRef NewAppVector(float dist, float angle);
