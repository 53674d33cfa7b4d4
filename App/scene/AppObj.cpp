/*
 * Keeps a tree of scene nodes in which a parent owns its children through Objects and each child
 * points back with a plain Parent pointer. Update turns a node's own position, scale, rotation and
 * alpha into final values using its parent's, then goes down to the children; Draw puts those
 * final values on the shared pen. Update should therefore come before Draw. Load fills a node from
 * a block and creates its children from the sub-blocks.
 */
#include "App/scene/AppObj.h"

#include "App/base/Convert.h"
#include "platform/Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

std::uint8_t ColorByte(int v) {
    // Out-of-range colours are cut, not wrapped: 300 becomes 255 and -5 becomes 0.
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// Runs the step on every child in list order. A child may leave the list (or change it) during
// its own step: the walk goes on after that child wherever it stands now, or at the same place
// when it is gone.
template <typename Step> void ForEachChild(const AppObjList& list, Step step) {
    for (std::size_t i = 0; i < list.size();) {
        // The copied reference keeps the child alive through its step, even if it takes itself off
        // the list.
        const AppObjRef child = list[i];
        step(*child);
        if (i < list.size() && list[i] == child) {
            ++i;
            continue;
        }
        const auto at = std::find(list.begin(), list.end(), child);
        // If B in A, B, C puts X at the front, B is found at 2 and the walk goes on with C at 3,
        // so A does not run twice. If B removes itself, the index stays 1, where C now stands.
        if (at != list.end()) i = static_cast<std::size_t>(at - list.begin()) + 1;
    }
}

} // namespace

TAppObj::TAppObj() {
    Rgb.r = Rgb.g = Rgb.b = 255;
    Rgb.a = 1;
}

TAppObj::~TAppObj() {
    // Children kept alive elsewhere must not point back at a dead node.
    for (const AppObjRef& child : Objects)
        if (child && child->Parent == this) child->Parent = nullptr;
}

void TAppObj::FreeObjects() {
    // Works on a copy because a child's Free may change Objects during the walk.
    const AppObjList children = Objects;
    for (const AppObjRef& child : children)
        child->Free();
    Objects.clear();
}

void TAppObj::FreeBasic() {
    Parent = nullptr;
}

// Parent is cleared before OnFree, while the children are still in place. The node is not taken
// off its former parent's list here; FreeObjects clears that list after its loop.
void TAppObj::Free() {
    FreeBasic();
    OnFree();
    FreeObjects();
}

std::string TAppObj::ToString2(const std::string& prefix) const {
    std::string out =
        prefix + "OBJECT '" + Name + "' - " + FloatToStr(Dim.x) + ", " + FloatToStr(Dim.y) + "\n";
    for (const AppObjRef& child : Objects)
        out += child->ToString2(prefix + "\t");
    return out;
}

void TAppObj::DrawSettings() {
    plat::SetBlendNumber(Blend);
    plat::Pen& pen = plat::CurrentPen();
    pen.alpha = Alpha;
    pen.scale = {ScaleX, ScaleY};
    pen.rotation = Rotation;
    pen.r = ColorByte(Red);
    pen.g = ColorByte(Green);
    pen.b = ColorByte(Blue);
}

void TAppObj::DrawObjects() {
    ForEachChild(Objects, [](TAppObj& child) { child.Draw(); });
}

void TAppObj::Draw() {
    // Returning here skips the whole subtree, whatever the children's own flags say.
    if (!isEnabled) return;
    DrawSettings();
    OnDraw();
    DrawObjects();
    // The children have put their own values on the shared pen, so the node's are set again for
    // OnDrawEnd.
    DrawSettings();
    OnDrawEnd();
}

// Reads the parent's final values, so the parent must be updated first. Without a parent the node
// starts from position 0, scale 1, rotation 0 and alpha 1.
void TAppObj::UpdateSettings() {
    float px = 0, py = 0, psx = 1, psy = 1, prot = 0, pa = 1;
    if (Parent) {
        px = Parent->x;
        py = Parent->y;
        psx = Parent->ScaleX;
        psy = Parent->ScaleY;
        prot = Parent->Rotation;
        pa = Parent->Alpha;
    }
    // Unturned offsets are taken as they are: the trip through length and angle would leave
    // whole positions a hair off, and drawn text truncates them.
    float rx = Dim.x, ry = Dim.y;
    if (prot != 0) {
        // CountRotatedX must run first: it stores the length and angle that CountRotatedY uses.
        rx = CountRotatedX(Dim.x, Dim.y, prot);
        ry = CountRotatedY(prot);
    }
    // The offset is turned, then scaled: 10, 0 under a parent at 100, 50 with rotation 90 and
    // scale 2 lands at about 100, 70.
    x = px + rx * psx;
    y = py + ry * psy;
    ScaleX = psx * TFR.sx;
    ScaleY = psy * TFR.sy;
    Rotation = prot + TFR.Rotation;
    // Alpha multiplies down the tree, so 0.5 under 0.5 gives 0.25, while the colour below is the
    // node's own and is not inherited.
    Alpha = pa * Rgb.a;
    Red = Rgb.r;
    Green = Rgb.g;
    Blue = Rgb.b;
}

void TAppObj::UpdateObjects() {
    ForEachChild(Objects, [](TAppObj& child) { child.Update(); });
}

void TAppObj::Update() {
    if (!isEnabled) return;
    // The first two calls come before UpdateSettings, so changes they make to Dim, TFR or Rgb
    // count in this pass. A change made in OnUpdate waits for the next UpdateSettings.
    OnCountSettings();
    UpdateObjectType();
    UpdateSettings();
    OnUpdate();
    UpdateObjects();
}

float TAppObj::CountRotatedX(float dx, float dy, float rotation) {
    rotLength_ = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
    rotAngle_ = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) / kDegToRad;
    return static_cast<float>(rotLength_ * std::cos((rotAngle_ + rotation) * kDegToRad));
}

float TAppObj::CountRotatedY(float rotation) {
    return static_cast<float>(rotLength_ * std::sin((rotAngle_ + rotation) * kDegToRad));
}

void TAppObj::AddObject(const AppObjRef& child, int atEnd) {
    if (!child || child.get() == this) return;
    const AppObjRef keep = child; // the old parent's list may hold the only other reference
    // A node hangs under one parent only.
    if (keep->Parent) keep->Parent->RemoveObject(keep.get());
    if (atEnd)
        Objects.push_back(keep);
    else
        Objects.insert(Objects.begin(), keep);
    keep->SetParent(this);
}

void TAppObj::RemoveObject(TAppObj* child) {
    const auto at = std::find_if(Objects.begin(), Objects.end(),
                                 [child](const AppObjRef& node) { return node.get() == child; });
    if (at == Objects.end()) return;
    const AppObjRef keep = *at; // alive until its parent is cleared
    Objects.erase(at);
    keep->Parent = nullptr;
}

// If the parent's list held the last reference, the node is destroyed before this returns; a
// caller that goes on using it must hold its own reference.
void TAppObj::RemoveFromParent() {
    if (Parent) Parent->RemoveObject(this);
}

// Refreshes the final values of the subtree without the update hooks, and includes disabled nodes.
void TAppObj::Calculate() {
    UpdateSettings();
    for (const AppObjRef& child : Objects)
        child->Calculate();
}

void TAppObj::ClearButtons() {
    for (const AppObjRef& child : Objects)
        child->ClearButtons();
}

void TAppObj::Enable() {
    isEnabled = 1;
    OnEnable();
}

// Changes this node's flag alone. The children keep theirs, so enabling the node again brings back
// the earlier state below it.
void TAppObj::Disable() {
    isEnabled = 0;
    OnDisable();
}

// Sets only the back pointer. AddObject and RemoveObject are what keep it in step with the
// parent's list.
void TAppObj::SetParent(TAppObj* node) {
    Parent = node;
}

// Takes only the position; the width and height of dim are ignored.
void TAppObj::SetDim(const TDim& dim) {
    SetXY(dim.x, dim.y);
}

void TAppObj::SetTFR(const TTFR& tfr) {
    SetS(tfr.sx, tfr.sy);
    SetRot(tfr.Rotation);
}

void TAppObj::SetXY(float nx, float ny) {
    Dim.x = nx;
    Dim.y = ny;
}

void TAppObj::SetRot(float degrees) {
    TFR.Rotation = degrees;
}

void TAppObj::SetS(float sx, float sy) {
    TFR.sx = sx;
    TFR.sy = sy;
}

void TAppObj::SetA(float alpha) {
    Rgb.a = alpha;
}

void TAppObj::SetRGB(int r, int g, int b) {
    Rgb.r = r;
    Rgb.g = g;
    Rgb.b = b;
}

void TAppObj::SetStateData(float nx, float ny, float sx, float sy, float rotation, float /*unused*/, int r,
                           int g, int b, float alpha) {
    SetXY(nx, ny);
    SetRot(rotation);
    SetS(sx, sy);
    SetA(alpha);
    SetRGB(r, g, b);
}

float TAppObj::GetA() const {
    return Rgb.a;
}

// Gives the offset from the parent, not the final x: an offset of 10 under an unturned, unscaled
// parent at 100 returns 10.
float TAppObj::GetX() const {
    return Dim.x;
}

float TAppObj::GetY() const {
    return Dim.y;
}

// Direct children are checked before deeper levels, so a near match wins over one inside an
// earlier sibling. The node itself is not tested.
AppObjRef TAppObj::FindObject(std::string_view name) const {
    for (const AppObjRef& child : Objects)
        if (child->Name == name) return child;
    for (const AppObjRef& child : Objects)
        if (AppObjRef found = child->FindObject(name)) return found;
    return nullptr;
}

AppObjRef TAppObj::FindObjectInd(int index) const {
    if (index < 0 || index >= static_cast<int>(Objects.size())) return nullptr;
    return Objects[static_cast<std::size_t>(index)];
}

// Returns the nearest screen above the node, starting at its parent, so a screen does not find
// itself.
const TScreenText* TAppObj::FindRootScreen() const {
    for (const TAppObj* node = Parent; node; node = node->Parent)
        if (const TScreenText* const screen = node->AsScreen()) return screen;
    return nullptr;
}

BlockPtr FindBlockEntry(const BlockPtr& block, std::string_view name) {
    // A null block gives null, so LoadBasic can run on one and falls back to its defaults.
    if (!block) return nullptr;
    for (const BlockPtr& child : block->SubFiles)
        if (child && child->MyType == EntryNode && SameBlockName(child->name, name)) return child;
    return nullptr;
}

// Id, Name and XY are reset when their entry is absent, whereas scale, alpha, colour and rotation
// keep their present values.
void TAppObj::LoadBasic(const BlockPtr& block) {
    const BlockPtr id = FindBlockEntry(block, "Id");
    Id = id ? TruncToInt(id->GetFloat(0)) : 0;
    const BlockPtr name = FindBlockEntry(block, "Name");
    Name = name ? name->GetString(0) : "";
    const BlockPtr xy = FindBlockEntry(block, "XY");
    if (xy)
        SetXY(xy->GetFloat(0), xy->GetFloat(1));
    else
        SetXY(0, 0);
    if (const BlockPtr scale = FindBlockEntry(block, "Scale")) SetS(scale->GetFloat(0), scale->GetFloat(1));
    if (const BlockPtr alpha = FindBlockEntry(block, "Alpha")) SetA(alpha->GetFloat(0));
    if (const BlockPtr rgb = FindBlockEntry(block, "RGB"))
        SetRGB(TruncToInt(rgb->GetFloat(0)), TruncToInt(rgb->GetFloat(1)), TruncToInt(rgb->GetFloat(2)));
    if (const BlockPtr rotation = FindBlockEntry(block, "Rotation")) SetRot(rotation->GetFloat(0));
}

void TAppObj::LoadSubObjects(const BlockPtr& block) {
    for (const BlockPtr& child : GetAllSubBlocks(block))
        CreateObjectFromBlock(child, this);
}

void TAppObj::Load(const BlockPtr& block) {
    LoadBasic(block);
    LoadTypeData(block);
    // Children come last, so they are created under a node whose own data is already loaded.
    LoadSubObjects(block);
}

AppObjRef CreateAppObj(std::string_view name, float x, float y, TAppObj* parent) {
    auto node = std::make_shared<TAppObj>();
    node->Name = name;
    node->SetXY(x, y);
    // With no parent, the returned reference is the sole owner, and dropping it destroys the node.
    if (parent) parent->AddObject(node, 1);
    return node;
}
