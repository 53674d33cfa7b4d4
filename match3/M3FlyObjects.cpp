// The flying object's frame: its progress, its curve and its arrival; the list that holds them
// all; and the two pictures only flights draw.
#include "match3/M3FlyObjects.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/values/Bezier.h"
#include "App/values/Pulsar.h"
#include "match3/M3Images.h"

#include <algorithm>
#include <cmath>
#include <string>

TFlyObjectList FlyObjectsList;
int FlyObjectsArrived = 0;
ImgRef CashImage;
ImgRef ShieldPowerImage;

namespace {

constexpr float kHalfPi = 1.57079632679f;

bool IsListed(const TFlyObject& o) {
    return std::any_of(FlyObjectsList.begin(), FlyObjectsList.end(),
                       [&o](const std::shared_ptr<TFlyObject>& p) { return p.get() == &o; });
}

} // namespace

bool TFlyObject::OncheckDestroy() {
    if (Per < 1) return false;
    // One frame held at the end point before the arrival.
    if (!WasEnd) {
        WasEnd = 1;
        return false;
    }
    return true;
}

void TFlyObject::UpdatePer() {
    Per = MoveToward(Per, 1, StepPerFrame(static_cast<float>(FlyTime), 60), -1);
}

void TFlyObject::UpdatePosition() {
    float t = Per;
    if (isSin) t = isReversedSin ? 1 - std::sin(kHalfPi * (1 - Per)) : std::sin(kHalfPi * Per);
    if (isDouble) {
        x = CubicBezierX(x1, x2, mx1, mx2, t);
        y = CubicBezierY(y1, y2, my1, my2, t);
    } else {
        x = QuadBezierX(x1, x2, mx1, t);
        y = QuadBezierY(y1, y2, my1, t);
    }
}

void TFlyObject::Update() {
    if (AppMilliSecs() < StartTime) return;
    UpdateObject();
    UpdatePer();
    UpdatePosition();
    OnUpdate();
    if (OncheckDestroy()) Destroy();
}

void TFlyObject::Draw() {
    Update();
    OnDraw();
}

void TFlyObject::Destroy() {
    if (DontDestroy) return;
    const auto it = std::find_if(FlyObjectsList.begin(), FlyObjectsList.end(),
                                 [this](const std::shared_ptr<TFlyObject>& p) { return p.get() == this; });
    // Already gone: an object arrives once.
    if (it == FlyObjectsList.end()) return;
    const std::shared_ptr<TFlyObject> keep = *it;
    FlyObjectsList.erase(it);
    OnDestroy();
    RunAtEndFunction();
}

void TFlyObject::SetTrack(float sx, float sy, float ex, float ey, float cx1, float cy1, float cx2,
                          float cy2) {
    x1 = sx;
    y1 = sy;
    x2 = ex;
    y2 = ey;
    mx1 = cx1;
    my1 = cy1;
    if (cx2 != FLY_NO_POINT) {
        isDouble = 1;
        mx2 = cx2;
        my2 = cy2;
    }
    UpdatePosition();
}

void TFlyObject::SetPosition(float px, float py) {
    x = px;
    y = py;
}

void TFlyObject::RunAtEndFunction() {
    if (AtEndFunc) AtEndFunc(*this);
}

void TAdvFlyObject::SetProperties(float startA, float endA, float startRot, float endRot, float startS,
                                  float endS) {
    StartA = startA;
    EndA = endA;
    StartRot = startRot;
    EndRot = endRot;
    StartS = startS;
    EndS = endS;
}

void TAdvFlyObject::UpdateObject() {
    const float k = std::sin(kHalfPi * Per);
    CurrA = StartA + (EndA - StartA) * k;
    CurrRot = StartRot + (EndRot - StartRot) * k;
    CurrS = StartS + (EndS - StartS) * k;
}

void DrawFlyObjects() {
    // Arrivals leave the list during the walk; the copy keeps every object alive and in its turn.
    const TFlyObjectList walk = FlyObjectsList;
    for (const std::shared_ptr<TFlyObject>& o : walk)
        if (IsListed(*o)) o->Draw();
}

void CountFlyObjects() {
    const TFlyObjectList walk = FlyObjectsList;
    int n = 0;
    for (const std::shared_ptr<TFlyObject>& o : walk) {
        o->OnDrawFirst();
        if (o->Per >= 1 && o->DontDestroy) ++n;
    }
    FlyObjectsArrived = n;
}

void ClearFlyObjects() {
    // The objects go after the list is empty, so their back-links are cleared against an empty list.
    TFlyObjectList gone;
    gone.swap(FlyObjectsList);
}

void DestroyFlyObjects() {
    const TFlyObjectList walk = FlyObjectsList;
    for (const std::shared_ptr<TFlyObject>& o : walk)
        o->Destroy();
}

void LoadFlyObjectImages() {
    const std::string base = GetBaseDir();
    CashImage = LoadM3CentredImg(base + "gfx/effects/cash.png");
    ShieldPowerImage = LoadM3CentredImg(base + "gfx/effects/shieldpower.png");
}
