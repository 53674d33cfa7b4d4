/*
 * Blends a pose from the two keys of an animation that surround a position between 0 and 1.
 * GetCorners picks the keys and copies their poses into shared working storage, CountStepPer turns
 * the position into a fraction between them, and InterpolatePose writes the mix to the target.
 * That storage serves all animations, so two blends must not run at the same time. The rest stores
 * poses and animations in blocks and binds steps to the poses of a given node.
 */
#include "App/anim/VectorState.h"

#include "App/anim/VectorNode.h"
#include "App/base/Convert.h"

#include <algorithm>

namespace {

// One from-pose, one to-pose and the keys last found, shared by every animation.
TAppVectorState FromPose;
TAppVectorState ToPose;
AnimStepRef FromStep;
AnimStepRef ToStep;

// A null source leaves the target's old box standing. Values are written into the target's own
// box, so the two poses keep separate ones.
void CopyBox(DimRef& target, const DimRef& source) {
    if (!source) return;
    if (!target) target = std::make_shared<TDim>();
    target->x = source->x;
    target->y = source->y;
    target->w = source->w;
    target->h = source->h;
}

void TakeKeys(TAppVectorState& from, TAppVectorState& to, const AnimStepRef& a, const AnimStepRef& b) {
    from.CopyFrom(*a->state);
    to.CopyFrom(*b->state);
    FromStep = a;
    ToStep = b;
}

} // namespace

void ResetVectorScratchForTests() {
    FromPose = TAppVectorState();
    ToPose = TAppVectorState();
    FromStep = nullptr;
    ToStep = nullptr;
}

std::string TAppVectorState::ToString() const {
    return "(NAME: " + Name + ")    " + "(Dist, angle: " + FloatToStr(Dist) + ", " + FloatToStr(Angle) +
           ")    " + "(Rot, scale: " + FloatToStr(Rotation) + ", " + FloatToStr(ScaleX) + ", " +
           FloatToStr(ScaleY) + ")    ";
}

// Slots must match Load, for example Alpha in slot 0 of RGB ahead of the three colours. Handles
// lose their fraction, so 12.7 is stored as 12; sizes and boxes are not stored.
void TAppVectorState::Save(const BlockPtr& block) const {
    SetBlockString(block, "name", Name, 0, false);
    SetBlockFloat(block, "DistAngle", Dist, 0, false);
    SetBlockFloat(block, "DistAngle", Angle, 1, false);
    SetBlockFloat(block, "Transform", Rotation, 0, false);
    SetBlockFloat(block, "Transform", ScaleX, 1, false);
    SetBlockFloat(block, "Transform", ScaleY, 2, false);
    SetBlockFloat(block, "RGB", Alpha, 0, false);
    SetBlockInt(block, "RGB", red, 1, false);
    SetBlockInt(block, "RGB", green, 2, false);
    SetBlockInt(block, "RGB", blue, 3, false);
    SetBlockInt(block, "n", n, 0, false);
    SetBlockInt(block, "Handle", TruncToInt(hx), 0, false);
    SetBlockInt(block, "Handle", TruncToInt(hy), 1, false);
}

void TAppVectorState::Load(const BlockPtr& block) {
    Name = GetPathString(block, "name", 0);
    const BlockPtr distAngle = GetBlockPath(block, "DistAngle");
    Dist = distAngle->GetFloat(0);
    Angle = distAngle->GetFloat(1);
    const BlockPtr transform = GetBlockPath(block, "Transform");
    Rotation = transform->GetFloat(0);
    ScaleX = transform->GetFloat(1);
    ScaleY = transform->GetFloat(2);
    const BlockPtr rgb = GetBlockPath(block, "RGB");
    Alpha = rgb->GetFloat(0);
    red = TruncToInt(rgb->GetFloat(1));
    green = TruncToInt(rgb->GetFloat(2));
    blue = TruncToInt(rgb->GetFloat(3));
    n = TruncToInt(GetPathFloat(block, "n", 0));
    const BlockPtr handle = GetBlockPath(block, "Handle");
    hx = handle->GetFloat(0);
    hy = handle->GetFloat(1);
}

// The Name is not copied. Boxes are copied by value, so later changes to one pose leave the other
// alone.
void TAppVectorState::CopyFrom(const TAppVectorState& other) {
    Dist = other.Dist;
    Angle = other.Angle;
    Rotation = other.Rotation;
    ScaleX = other.ScaleX;
    ScaleY = other.ScaleY;
    Alpha = other.Alpha;
    red = other.red;
    green = other.green;
    blue = other.blue;
    n = other.n;
    hx = other.hx;
    hy = other.hy;
    Width = other.Width;
    Height = other.Height;
    TempWidth = other.TempWidth;
    TempHeight = other.TempHeight;
    CopyBox(box, other.box);
    CopyBox(tempBox, other.tempBox);
}

std::string TAVectorAnimStep::ToString() const {
    return "(STATE: " + (state ? state->ToString() : std::string()) + ", Per = " + FloatToStr(per) +
           " n = " + IntToStr(n) + ")";
}

void TAVectorAnimStep::Save(const BlockPtr& block, int index) const {
    SetBlockFloat(block, "StatesPer", per, index, false);
}

std::string TAppVectorAnim::ToString() const {
    return UpperCase(name);
}

void TAppVectorAnim::Save(const BlockPtr& block) const {
    SetBlockString(block, "name", name, 0, false);
    SetBlockInt(block, "StatesInd", static_cast<int>(States.size()), 0, false);
    // Slot 0 of StatesInd holds the count, so indexes start at 1 while positions start at 0. Poses
    // 3 and 5 at positions 0 and 1 give StatesInd 2, 3, 5 and StatesPer 0, 1.
    for (std::size_t k = 0; k < States.size(); ++k) {
        SetBlockInt(block, "StatesInd", States[k]->n, static_cast<int>(k) + 1, false);
        States[k]->Save(block, static_cast<int>(k));
    }
}

void TAppVectorAnim::Load(const BlockPtr& block, TAppVector& owner) {
    name = GetPathString(block, "Name", 0);
    const BlockPtr indexes = GetBlockPath(block, "StatesInd");
    const BlockPtr positions = GetBlockPath(block, "StatesPer");
    const int count = TruncToInt(indexes->GetFloat(0));
    for (int k = 1; k <= count; ++k) {
        const int index = TruncToInt(indexes->GetFloat(k));
        // GetState ends the program for an index the owner lacks. Steps are not sorted here, so
        // the file must list them by rising position for GetCorners.
        States.push_back(NewAnimStep(owner.GetState(index), index, positions->GetFloat(k - 1)));
        StatesInd.push_back(index);
    }
}

bool TAppVectorAnim::isBegin() const {
    return std::any_of(States.begin(), States.end(), [](const AnimStepRef& s) { return s->per == 0; });
}

bool TAppVectorAnim::isEnd() const {
    return std::any_of(States.begin(), States.end(), [](const AnimStepRef& s) { return s->per == 1; });
}

void TAppVectorAnim::AddStep(const AnimStepRef& step) {
    // Forces a key at each end before others go between, changing the caller's step. Steps added
    // with 0.3, 0.6 and 0.5 end up at 0, 1 and 0.5.
    if (!isBegin()) {
        step->per = 0;
    } else if (step->per != 0 && !isEnd()) {
        step->per = 1;
    }
    std::vector<AnimStepRef> sorted = States;
    sorted.push_back(step);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const AnimStepRef& a, const AnimStepRef& b) { return AvasFunc(*a, *b) < 0; });
    States = std::move(sorted);
    StatesInd.clear();
    for (const AnimStepRef& s : States)
        StatesInd.push_back(s->n);
}

int TAppVectorAnim::AvasFunc(const TAVectorAnimStep& a, const TAVectorAnimStep& b) {
    return TruncToInt(static_cast<double>(a.per) * 100000.0 - static_cast<double>(b.per) * 100000.0);
}

std::list<AnimStepRef> TAppVectorAnim::GetStatesList() const {
    return {States.begin(), States.end()};
}

bool TAppVectorAnim::GetCorners(TAppVectorState& from, TAppVectorState& to, float p) {
    if (States.empty()) return false;
    // The negated test also sends NaN to the first key.
    if (!(p > 0) || States.size() == 1) {
        TakeKeys(from, to, States.front(), States.front());
        return true;
    }
    if (!(p < 1)) {
        TakeKeys(from, to, States.back(), States.back());
        return true;
    }
    for (std::size_t k = 0; k + 1 < States.size(); ++k) {
        // Both ends count, so a position on a key takes the pair that ends there: with keys at 0,
        // 0.5 and 1, 0.5 gives the first pair.
        if (States[k]->per <= p && p <= States[k + 1]->per) {
            TakeKeys(from, to, States[k], States[k + 1]);
            return true;
        }
    }
    // No pair brackets p: the last lookup's poses and keys stand, if there was one.
    return FromStep && ToStep;
}

float TAppVectorAnim::CountStepPer(float p) {
    if (!FromStep || !ToStep) return 1;
    PartPer = ToStep->per - FromStep->per;
    CurrPer = p - FromStep->per;
    // Keys at 0.25 and 0.75 with p 0.5 give 0.25 / 0.5 = 0.5. A zero span, as when one key serves
    // as both, gives 1 and avoids dividing by zero.
    return PartPer == 0 ? 1 : CurrPer / PartPer;
}

void TAppVectorAnim::CountStepState(TAppVectorState& target, float p) {
    // Must come before CountStepPer, which reads the keys it leaves. On failure the target keeps
    // its pose.
    if (!GetCorners(FromPose, ToPose, p)) return;
    InterpolatePose(target, FromPose, ToPose, CountStepPer(p));
}

// Same name, indexes and positions, but bound to this node's poses, so one animation moves each
// node in its own way.
VectorAnimRef TAppVectorAnim::RecountForSubVector(TAppVector& node) const {
    VectorAnimRef copy = NewVectorAnim(name);
    for (const AnimStepRef& step : States)
        copy->States.push_back(NewAnimStep(node.GetState(step->n), step->n, step->per));
    copy->StatesInd = StatesInd;
    return copy;
}

void InterpolatePose(TAppVectorState& target, const TAppVectorState& from, const TAppVectorState& to,
                     float f) {
    // Angles mix as plain numbers: halfway from 350 to 10 is 180, not 0. Image index, colours and
    // sizes are left as the target had them.
    const auto mix = [f](float a, float b) { return a + f * (b - a); };
    target.Dist = mix(from.Dist, to.Dist);
    target.Angle = mix(from.Angle, to.Angle);
    target.ScaleX = mix(from.ScaleX, to.ScaleX);
    target.ScaleY = mix(from.ScaleY, to.ScaleY);
    target.Alpha = mix(from.Alpha, to.Alpha);
    target.Rotation = mix(from.Rotation, to.Rotation);
    target.hx = mix(from.hx, to.hx);
    target.hy = mix(from.hy, to.hy);
}

AnimStepRef NewAnimStep(const VectorStateRef& pose, int index, float position) {
    auto step = std::make_shared<TAVectorAnimStep>();
    // Shared, not copied: later edits to the pose show in the animation.
    step->state = pose;
    step->n = index;
    step->per = position;
    return step;
}

VectorAnimRef NewVectorAnim(std::string_view name) {
    auto anim = std::make_shared<TAppVectorAnim>();
    anim->name = std::string(name);
    return anim;
}

VectorStateRef CopyVectorState(const TAppVectorState& pose) {
    auto copy = std::make_shared<TAppVectorState>();
    copy->CopyFrom(pose);
    return copy;
}

VectorStateRef NewVectorState(float dist, float angle, float scaleX, float scaleY, float rotation,
                              float alpha, int imageIndex) {
    auto pose = std::make_shared<TAppVectorState>();
    pose->Dist = dist;
    pose->Angle = angle;
    pose->ScaleX = scaleX;
    pose->ScaleY = scaleY;
    pose->Rotation = rotation;
    pose->Alpha = alpha;
    pose->n = imageIndex;
    return pose;
}
