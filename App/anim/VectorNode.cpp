/*
 * Turns a tree of posed nodes into screen positions, angles, scales and alphas, then draws from
 * those stored results. Calculate blends the working pose from the animation, derives the Draw
 * values from the parent and the root, then descends, so a parent is finished before its children
 * read it. Choosing a pose or an animation changes just the inputs; the Draw values follow at the
 * next Calculate.
 */
#include "App/anim/VectorNode.h"

#include "App/anim/VectorObj.h"
#include "App/base/Convert.h"
#include "App/base/Degrees.h"
#include "App/values/Dim.h"
#include "platform/Files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// A pose index the node lacks: the node is named on standard output before the fatal line.
[[noreturn]] void FailPoseIndex(const TAppVector& node, int k) {
    const std::string folder = node.Root ? node.Root->Folder : std::string();
    std::printf("Vector object \"%s\", node \"%s\": no pose %d of %zu\n", folder.c_str(), node.name.c_str(),
                k, node.States.size());
    plat::Fail("List index out of range", -1);
}

// The pen is left as set here. Scale 1 and rotation 0 are needed because debug shapes come in
// final screen coordinates.
void DebugPen(int r, int g, int b, float alpha) {
    plat::Pen& pen = plat::CurrentPen();
    pen.scale = {1, 1};
    pen.rotation = 0;
    pen.blend = plat::Blend::Alpha;
    pen.alpha = alpha;
    pen.r = static_cast<std::uint8_t>(r);
    pen.g = static_cast<std::uint8_t>(g);
    pen.b = static_cast<std::uint8_t>(b);
}

} // namespace

void TAVOImage::Draw(float x, float y, int /*frame*/) {
    if (image) plat::DrawImage(*image, x, y, 0);
    if (img) DrawImg(*img, x, y);
}

void TAVOImage::SetHandle(int x, int y) {
    Handle_x = x;
    Handle_y = y;
    if (image) plat::SetHandle(*image, static_cast<float>(x), static_cast<float>(y));
    if (img) SetImgHandle(*img, static_cast<float>(x), static_cast<float>(y));
}

void TAppVectorRect::Draw() {
    DebugPen(0, 200, 0, 0.5f);
    const auto line = [this](int a, int b) {
        plat::DrawLine(static_cast<float>(polyX[a]), static_cast<float>(polyY[a]),
                       static_cast<float>(polyX[b]), static_cast<float>(polyY[b]));
    };
    line(0, 3);
    line(0, 1);
    line(1, 2);
    line(2, 3);
}

VectorRectRef NewVectorRect(const int polyX[4], const int polyY[4]) {
    auto rect = std::make_shared<TAppVectorRect>();
    std::copy(polyX, polyX + 4, rect->polyX);
    std::copy(polyY, polyY + 4, rect->polyY);
    return rect;
}

void TAppVector::_SaveBaseData(const BlockPtr& block) const {
    SetBlockString(block, "Name", name, 0, false);
    SetBlockInt(block, "Layer", Layer, 0, false);
}

void TAppVector::_SaveStates(const BlockPtr& block) const {
    const BlockPtr states = NewBlock("States", block);
    for (const VectorStateRef& pose : States)
        pose->Save(NewBlock("STATE", states));
}

void TAppVector::_SaveSubVectors(const BlockPtr& block) const {
    const BlockPtr subs = NewBlock("SubVectors", block);
    for (const VectorRef& child : vectors)
        child->SaveVector(subs);
}

void TAppVector::SaveVector(const BlockPtr& parentBlock) const {
    const BlockPtr block = NewBlock("VECTOR", parentBlock);
    _SaveBaseData(block);
    _SaveStates(block);
    _SaveSubVectors(block);
}

void TAppVector::_LoadBaseData(const BlockPtr& block) {
    name = GetPathString(block, "Name", 0);
    Layer = TruncToInt(GetPathFloat(block, "Layer", 0));
}

void TAppVector::_LoadStates(const BlockPtr& block) {
    for (const BlockPtr& stateBlock : GetSubBlocks(FindBlockPath(block, "States"), "STATE")) {
        auto pose = std::make_shared<TAppVectorState>();
        pose->Load(stateBlock);
        States.push_back(std::move(pose));
    }
}

void TAppVector::_LoadSubVectors(const BlockPtr& block) {
    for (const BlockPtr& childBlock : GetSubBlocks(FindBlockPath(block, "SubVectors"), "VECTOR")) {
        auto child = std::make_shared<TAppVector>();
        // Must precede LoadVector, because the grandchildren take Root from this child during that
        // call.
        child->Root = Root;
        child->Hook = this;
        child->LoadVector(childBlock);
        vectors.push_back(std::move(child));
    }
}

void TAppVector::LoadVector(const BlockPtr& block) {
    _LoadBaseData(block);
    _LoadStates(block);
    _LoadSubVectors(block);
}

void TAppVector::InitStates(float dist, float angle) {
    States.push_back(NewVectorState(dist, angle, 1, 1, 0, 1, -1));
}

void TAppVector::Free() {
    Root = nullptr;
    Hook = nullptr;
    for (const VectorRef& child : vectors)
        child->Free();
}

// Rebuilds this node's animations from the root's, with steps bound to this node's own poses.
// Poses must be in place first: a step naming one the node lacks ends the program. A CurrAnim
// chosen earlier stays on the old copy until an animation is set again.
void TAppVector::ReCountAnimsData() {
    anims.clear();
    animsTab.clear();
    if (Root) {
        for (std::size_t k = 0; k < Root->anims.size(); ++k) {
            VectorAnimRef copy = Root->anims[k]->RecountForSubVector(*this);
            anims.push_back(copy);
            if (animsTab.size() <= k) animsTab.resize(k + 1);
            animsTab[k] = std::move(copy);
        }
    }
    for (const VectorRef& child : vectors)
        child->ReCountAnimsData();
}

void TAppVector::CountVectors(std::vector<TAppVector*>& list, int flag) {
    list.push_back(this);
    for (const VectorRef& child : vectors)
        child->CountVectors(list, flag);
}

// Polar offset from the parent, scaled along the screen axes after turning. With Dist 10,
// DrawAngle 90 and scales of 2, the node lands 20 further along y and level in x.
void TAppVector::CountMyPosition() {
    const float baseX = Hook ? Hook->DrawX : 0;
    const float baseY = Hook ? Hook->DrawY : 0;
    const double angle = static_cast<double>(DrawAngle) * kDegToRad;
    DrawX = baseX + static_cast<float>(std::cos(angle) * CurrState->Dist * DrawScaleX);
    DrawY = baseY + static_cast<float>(std::sin(angle) * CurrState->Dist * DrawScaleY);
}

// Children inherit DrawAngle but not Rotation, so Rotation turns this node's image without
// swinging its children. A child of Angle 10 under a parent with DrawAngle 30 and Rotation 45 gets
// 40, while the parent's image turns by 75.
void TAppVector::CountMyRotation() {
    DrawAngle = (Hook ? Hook->DrawAngle : 0) + CurrState->Angle;
    DrawRot = DrawAngle + CurrState->Rotation;
}

// A child pose of 1 under a parent pose of 0.5 and a root scale of 2 draws at 2, not 1.
void TAppVector::CountMyScale() {
    // From the root, not multiplied down the chain.
    DrawScaleX = (Root ? Root->DrawScaleX : 1) * CurrState->ScaleX;
    DrawScaleY = (Root ? Root->DrawScaleY : 1) * CurrState->ScaleY;
}

// Unlike scale, alpha multiplies down the chain: 0.5 under 0.5 gives 0.25.
void TAppVector::CountMyAlpha() {
    DrawAlpha = (Hook ? Hook->DrawAlpha : 1) * CurrState->Alpha;
}

// Takes each corner relative to the handle, scales it, then turns it in polar form about the
// node's point. A 10 by 20 image with handle (5, 10) at scale 2 spans (-10, -20) to (10, 20)
// before turning. Without an image the four corners fall on one point, which still counts in the
// figure's extent.
void TAppVector::CountMyRect() {
    const float w = static_cast<float>(GetWidth());
    const float h = static_cast<float>(GetHeight());
    const float hx = CurrState->hx;
    const float hy = CurrState->hy;
    const float cornerX[4] = {-hx, w - hx, w - hx, -hx};
    const float cornerY[4] = {-hy, -hy, h - hy, h - hy};
    if (!rect) rect = std::make_shared<TAppVectorRect>();
    for (int c = 0; c < 4; ++c) {
        const double x = TruncToInt(cornerX[c] * DrawScaleX);
        const double y = TruncToInt(cornerY[c] * DrawScaleY);
        const double r = std::sqrt(x * x + y * y);
        const double a = std::atan2(y, x) * kRadToDeg + DrawRot;
        rect->polyX[c] = TruncToInt(std::cos(a * kDegToRad) * r + DrawX);
        rect->polyY[c] = TruncToInt(std::sin(a * kDegToRad) * r + DrawY);
    }
}

void TAppVector::CountCurrentState() {
    // The blend goes into CurrState, this node's own copy, so playback leaves the stored poses
    // alone.
    if (CurrAnim) CurrAnim->CountStepState(*CurrState, CurrAnimPer);
}

void TAppVector::Calculate(int withRect) {
    // The pose must be blended before anything reads it, position needs angle and scale, and the
    // quad needs all three.
    CountCurrentState();
    CountMyRotation();
    CountMyScale();
    CountMyPosition();
    CountMyAlpha();
    if (withRect) CountMyRect();
    for (const VectorRef& child : vectors)
        child->Calculate(withRect);
}

void TAppVector::AddVector(const VectorRef& child) {
    vectors.push_back(child);
    child->Hook = this;
    child->Root = Root;
    if (!Root) return;
    // Taken before the push: with three nodes listed, the newcomer gets Layer 3.
    child->Layer = static_cast<int>(Root->AllVectors.size());
    if (std::find(Root->AllVectors.begin(), Root->AllVectors.end(), child.get()) == Root->AllVectors.end())
        Root->AllVectors.push_back(child.get());
}

void TAppVector::RemoveVector(const VectorRef& child) {
    const auto at = std::find(vectors.begin(), vectors.end(), child);
    if (at == vectors.end()) return;
    // The argument may refer to the very element being erased, so this copy keeps the node alive
    // until Free has run.
    const VectorRef held = *at;
    vectors.erase(at);
    // The whole subtree leaves the drawing list, not only the child.
    if (Root) Root->CountPoints(0);
    held->Free();
}

// Uses the results of the last Calculate. The pen's rotation, scale and alpha are left changed;
// colour and blend stay the caller's.
void TAppVector::DrawMyGFX() {
    TAVOImage* const image = CurrentImage();
    if (!image || isImageDisabled) return;
    plat::Pen& pen = plat::CurrentPen();
    pen.rotation = DrawRot;
    pen.scale = {DrawScaleX, DrawScaleY};
    pen.alpha = DrawAlpha;
    // Images are shared between nodes, so each draw sets its own handle.
    image->SetHandle(TruncToInt(CurrState->hx), TruncToInt(CurrState->hy));
    image->Draw(DrawX, DrawY, 0);
}

void TAppVector::DrawSubsDebug() {
    for (const VectorRef& child : vectors) {
        // Set again for each child, because the child's own debug drawing changes the pen.
        DebugPen(0, 0, 255, 1);
        plat::DrawLine(DrawX, DrawY, child->DrawX, child->DrawY);
        child->DrawDebug();
    }
}

void TAppVector::DrawMyRect() {
    if (rect) rect->Draw();
}

void TAppVector::DrawDebug() {
    DrawDebugIn(255, 0, 255);
}

void TAppVector::DrawDebugIn(int r, int g, int b) {
    DebugPen(r, g, b, plat::CurrentPen().alpha);
    plat::FillRect(DrawX - 4, DrawY - 4, 8, 8);
    if (over) {
        DebugPen(TruncToInt(r * 0.5), TruncToInt(g * 0.5), TruncToInt(b * 0.5), plat::CurrentPen().alpha);
        plat::FillRect(DrawX - 4, DrawY - 4, 8, 8);
    }
    DrawMyRect();
    DrawSubsDebug();
}

int TAppVector::GetWidth() const {
    const TAVOImage* const image = CurrentImage();
    return image ? image->Width : 0;
}

int TAppVector::GetHeight() const {
    const TAVOImage* const image = CurrentImage();
    return image ? image->Height : 0;
}

const VectorStateRef& TAppVector::GetState(int k) const {
    if (k < 0 || k >= static_cast<int>(States.size())) FailPoseIndex(*this, k);
    return States[k];
}

VectorAnimRef TAppVector::GetAnim(std::string_view animName) const {
    for (const VectorAnimRef& anim : anims) {
        if (anim->name == animName) return anim;
    }
    return nullptr;
}

void TAppVector::SetCurrStateInd(int k) {
    if (k < 0 || k >= static_cast<int>(States.size())) return;
    // Copied by value, so blending cannot reach the stored pose. Each child tests the index
    // against its own list.
    CurrState->CopyFrom(*States[k]);
    CurrStateInd = k;
    for (const VectorRef& child : vectors)
        child->SetCurrStateInd(k);
}

// Each node looks the name up among its own copies. An unknown name stops the subtree's animation
// and puts back the remembered poses.
void TAppVector::SetCurrAnim(std::string_view animName, float p) {
    const VectorAnimRef anim = GetAnim(animName);
    if (!anim) {
        SetCurrAnimClear();
        return;
    }
    CurrAnim = anim;
    CurrAnimPer = p;
    for (const VectorRef& child : vectors)
        child->SetCurrAnim(animName, p);
}

void TAppVector::SetCurrAnimInd(int k, float p) {
    if (k < 0 || k >= static_cast<int>(animsTab.size()) || !animsTab[k]) {
        SetCurrAnimClear();
        return;
    }
    CurrAnim = animsTab[k];
    CurrAnimPer = p;
    for (const VectorRef& child : vectors)
        child->SetCurrAnimInd(k, p);
}

void TAppVector::SetCurrAnimClear() {
    CurrAnim = nullptr;
    for (const VectorRef& child : vectors)
        child->SetCurrAnimClear();
    // Falls back to pose 0 when nothing was pushed, so a node with neither ends the program.
    PopCurrState();
}

// Growing each node that has poses by one keeps indexes aligned across the tree. The copy leaves
// out the Name.
void TAppVector::CopyLastState() {
    if (!States.empty()) States.push_back(CopyVectorState(*States.back()));
    for (const VectorRef& child : vectors)
        child->CopyLastState();
}

void TAppVector::RemoveState(int k) {
    if (k >= 0 && k < static_cast<int>(States.size())) States.erase(States.begin() + k);
    for (const VectorRef& child : vectors)
        child->RemoveState(k);
}

// One slot, not a stack: a second push overwrites the first, and a pop leaves it filled for
// further pops. Children are not included.
void TAppVector::PushCurrState() {
    if (!PopState) PopState = std::make_shared<TAppVectorState>();
    PopState->CopyFrom(*CurrState);
}

void TAppVector::PopCurrState() {
    CurrState->CopyFrom(PopState ? *PopState : *GetState(0));
}

void TAppVector::PrintAnim(const std::string& prefix) const {
    std::printf("%sAnims: %zu\n", prefix.c_str(), anims.size());
    for (const VectorAnimRef& anim : anims) {
        std::printf("%sAnim %s\n", prefix.c_str(), anim->name.c_str());
        for (std::size_t k = 0; k < anim->States.size(); ++k) {
            const AnimStepRef& step = anim->States[k];
            // Compares pointers, not values: is the step bound to one of this node's own poses?
            // The number printed is the step's place in the animation, not the pose index.
            const bool mine = std::find(States.begin(), States.end(), step->state) != States.end();
            std::printf("%s%s%s\n", prefix.c_str(), step->ToString().c_str(),
                        mine ? ("  INDEX: " + std::to_string(k)).c_str() : "  INDEX NOT FOUND");
        }
    }
    for (const VectorRef& child : vectors)
        child->PrintAnim(prefix + "\t");
    std::fflush(stdout);
}

TAVOImage* TAppVector::CurrentImage() const {
    if (!Root) return nullptr;
    const int n = CurrState->n;
    if (n < 0 || n >= static_cast<int>(Root->gfx.size())) return nullptr;
    return Root->gfx[n].get();
}

VectorRef NewAppVector(float dist, float angle) {
    auto node = std::make_shared<TAppVector>();
    node->InitStates(dist, angle);
    return node;
}
