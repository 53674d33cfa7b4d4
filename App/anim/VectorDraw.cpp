/*
 * Draws a vector object with its root at a given point and leaves the pen as it was. The draw
 * functions share one flow: save the pen, place the root, choose a pose where needed, calculate,
 * draw, restore. The pen is saved in a single slot, so these draws must not be nested: an inner
 * one would overwrite the outer one's pen.
 */
#include "App/anim/VectorObj.h"

namespace {

// One saved pen for every draw below; the root's alpha reads its alpha (0 before any draw).
plat::Pen SavedPen;
// Not reset by RestoreDrawState, so it keeps the last draw's starting alpha.
float SavedAlpha = 0;

void SaveDrawState() {
    SavedPen = plat::CurrentPen();
    SavedAlpha = SavedPen.alpha;
}

void RestoreDrawState() {
    plat::CurrentPen() = SavedPen;
}

void PlaceRoot(TAppVectorObj& obj, float x, float y) {
    obj.DrawX = x;
    obj.DrawY = y;
}

} // namespace

float AVObjSavedAlpha() {
    return SavedAlpha;
}

void DrawAVObjAt(TAppVectorObj& obj, float x, float y) {
    SaveDrawState();
    PlaceRoot(obj, x, y);
    obj.Calculate(0);
    obj.Draw();
    RestoreDrawState();
}

void DrawAVObjAnimAt(TAppVectorObj& obj, std::string_view animName, float p, int x, int y) {
    // Pushed before SetCurrAnim changes the pose.
    obj.PushCurrState();
    SaveDrawState();
    PlaceRoot(obj, static_cast<float>(x), static_cast<float>(y));
    obj.SetCurrAnim(animName, p);
    obj.Calculate(0);
    obj.Draw();
    obj.SetCurrAnimClear();
    RestoreDrawState();
}

void DrawAVObjAnimDebugAt(TAppVectorObj& obj, std::string_view animName, float p, int x, int y) {
    obj.PushCurrState();
    SaveDrawState();
    PlaceRoot(obj, static_cast<float>(x), static_cast<float>(y));
    obj.SetCurrAnim(animName, p);
    obj.Calculate(0);
    obj.DrawDebug();
    obj.DrawDebugFrame();
    obj.SetCurrAnimClear();
    RestoreDrawState();
}

void DrawAVObjDebugAt(TAppVectorObj& obj, float x, float y) {
    SaveDrawState();
    PlaceRoot(obj, x, y);
    obj.CalculateObj(1);
    obj.DrawDebug();
    obj.DrawDebugFrame();
    RestoreDrawState();
}

void DrawAVObjStateAt(TAppVectorObj& obj, int k, float x, float y) {
    SaveDrawState();
    PlaceRoot(obj, x, y);
    obj.DrawState(k);
    RestoreDrawState();
}

// Sets the pose without drawing, so no pen is saved.
void SetAVObjAnim(TAppVectorObj& obj, std::string_view animName, float p) {
    obj.SetCurrAnim(animName, p);
}

void SetAVObjAnimInd(TAppVectorObj& obj, int k, float p) {
    obj.SetCurrAnimInd(k, p);
}
