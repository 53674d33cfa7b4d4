#pragma once
// Poses and animations of the vector (bone) figures. Every node of a figure has its own pose
// list; pose index k means pose k on every node at once. An animation names pose indexes at
// positions from 0 to 1 and keeps no time: its owner gives the position on every call, and the
// node's current pose becomes a linear blend of the two keys around it.
#include "App/base/Object.h"
#include "App/formats/BlockFile.h"
#include "App/values/Dim.h"

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TAppVector;
class TAppVectorState;
class TAVectorAnimStep;
class TAppVectorAnim;
using VectorStateRef = std::shared_ptr<TAppVectorState>;
using AnimStepRef = std::shared_ptr<TAVectorAnimStep>;
using VectorAnimRef = std::shared_ptr<TAppVectorAnim>;

// The pose of one node.
class TAppVectorState : public TObject {
public:
    std::string Name;
    float Dist = 0;     // from the parent's anchor, before scaling
    float Angle = 0;    // degrees, added to the parent's direction; swings the subtree
    float Rotation = 0; // degrees, turns only this node's image
    float ScaleX = 1, ScaleY = 1;
    float Alpha = 1;
    int n = -1; // image index; -1 for none
    float hx = 0, hy = 0;
    int red = 255, green = 255, blue = 255; // stored and saved, not drawn
    // The whole figure's extent in this pose at scale 1 (Width, Height, box) and at the drawing
    // scale of the last box pass (TempWidth, TempHeight, tempBox); boxes are relative to the root.
    int Width = 0, Height = 0;
    int TempWidth = 0, TempHeight = 0;
    DimRef box;
    DimRef tempBox;

    std::string ToString() const override;
    // Writes the entries of a "STATE" block into that block.
    virtual void Save(const BlockPtr& block) const;
    // Reads a "STATE" block; a missing entry or value reads 0.
    virtual void Load(const BlockPtr& block);
    // Everything but the name.
    virtual void CopyFrom(const TAppVectorState& other);
};

// One key: the pose it shows (a pose of the node the animation is bound to) at position per.
class TAVectorAnimStep : public TObject {
public:
    VectorStateRef state;
    int n = 0;
    float per = 0;
    int SmoothFunc = 0; // never read: keys blend linearly

    std::string ToString() const override;
    // Its position as value `index` of the block's "StatesPer" entry.
    virtual void Save(const BlockPtr& block, int index) const;
};

class TAppVectorAnim : public TObject {
public:
    std::string name;
    std::vector<AnimStepRef> States;
    std::vector<int> StatesInd;
    int i = 0;
    float PartPer = 0;
    float CurrPer = 0;

    // The upper-cased name.
    std::string ToString() const override;
    // Writes the entries of an "ANIM" block into that block.
    virtual void Save(const BlockPtr& block) const;
    // Reads an "ANIM" block; the keys show the owner's poses, in file order, unsorted. A pose index
    // the owner lacks ends the program.
    virtual void Load(const BlockPtr& block, TAppVector& owner);
    virtual void Clear() {}
    virtual bool isBegin() const;
    virtual bool isEnd() const;
    // The first key added goes to 0, the second (unless at 0) to 1; keys stay sorted.
    virtual void AddStep(const AnimStepRef& step);
    // Keys within 0.00001 of each other compare equal.
    static int AvasFunc(const TAVectorAnimStep& a, const TAVectorAnimStep& b);
    virtual std::list<AnimStepRef> GetStatesList() const;
    // The poses of the two keys around p, copied into from and to; false when no key pair has
    // been found yet (by any animation), so there is nothing to blend.
    virtual bool GetCorners(TAppVectorState& from, TAppVectorState& to, float p);
    // The blend factor at p between the last keys found; 1 for a zero span, never clamped.
    virtual float CountStepPer(float p);
    // The target's pose at p; left as it is when there is nothing to blend.
    virtual void CountStepState(TAppVectorState& target, float p);
    // A copy whose keys show the given node's own poses; a pose index it lacks ends the program.
    virtual VectorAnimRef RecountForSubVector(TAppVector& node) const;
};

// Distance, angles, scales, alpha and handle from + f * (to - from); nothing else is touched.
void InterpolatePose(TAppVectorState& target, const TAppVectorState& from, const TAppVectorState& to,
                     float f);
AnimStepRef NewAnimStep(const VectorStateRef& pose, int index, float position);
VectorAnimRef NewVectorAnim(std::string_view name);
// Equal to the pose, but with an empty name.
VectorStateRef CopyVectorState(const TAppVectorState& pose);
VectorStateRef NewVectorState(float dist, float angle, float scaleX, float scaleY, float rotation,
                              float alpha, int imageIndex);

// The key lookup shares one from-pose, one to-pose and the last keys found across every
// animation of every figure; tests start from none found.
void ResetVectorScratchForTests();
