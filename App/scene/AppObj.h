#pragma once
// The scene-tree node under every screen, popup and widget: local position, scale, rotation,
// colour and alpha, the absolute values computed from the parent, and the fixed update and draw
// templates that run the node's hooks and then its children.
#include "App/formats/BlockFile.h"
#include "App/scene/ScreenText.h"
#include "App/values/Dim.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TAppObj;
using AppObjRef = std::shared_ptr<TAppObj>;
using AppObjList = std::vector<AppObjRef>;

class TAppObj {
public:
    TAppObj();
    virtual ~TAppObj();
    TAppObj(const TAppObj&) = delete;
    TAppObj& operator=(const TAppObj&) = delete;

    int Id = 0;
    std::string Name;
    AppObjList Objects;        // drawn and updated in this order
    TAppObj* Parent = nullptr; // the parent's list owns this node
    TDim Dim;                  // x, y: offset from the parent
    TTFR TFR;                  // local scale and rotation
    TRGB Rgb;                  // colour and local alpha
    int Blend = 3;
    int isEnabled = 1;

    // Absolute values, brought up to date by UpdateSettings.
    float x = 0, y = 0;
    float Rotation = 0;
    float ScaleX = 1, ScaleY = 1;
    float Alpha = 1;
    int Red = 255, Green = 255, Blue = 255;

    virtual void FreeObjects();
    virtual void FreeBasic();
    virtual void Free();
    virtual std::string ToString2(const std::string& prefix) const;
    virtual void DrawSettings();
    virtual void DrawObjects();
    virtual void OnDrawEnd() {}
    virtual void Draw();
    virtual void UpdateSettings();
    virtual void UpdateObjectType() {}
    virtual void UpdateObjects();
    virtual void Update();
    virtual void OnCountSettings() {}
    virtual void OnFree() {}
    virtual void OnDraw() {}
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    virtual void OnEnable() {}
    // The x part of the offset (dx, dy) turned by the rotation; keeps the length and angle for
    // CountRotatedY, which must follow it.
    virtual float CountRotatedX(float dx, float dy, float rotation);
    virtual float CountRotatedY(float rotation);
    // At the end when the flag is set, else first.
    virtual void AddObject(const AppObjRef& child, int atEnd = 1);
    virtual void RemoveObject(TAppObj* child);
    virtual void RemoveFromParent();
    // The absolute values of the whole subtree, without running any hook.
    virtual void Calculate();
    // Resets the press state of every widget in the subtree.
    virtual void ClearButtons();
    virtual void Enable();
    virtual void Disable();
    virtual void SetParent(TAppObj* node);
    virtual void SetDim(const TDim& dim);
    virtual void SetTFR(const TTFR& tfr);
    virtual void SetXY(float nx, float ny);
    virtual void SetRot(float degrees);
    virtual void SetS(float sx, float sy);
    virtual void SetA(float alpha);
    virtual void SetRGB(int r, int g, int b);
    // The sixth number is not used.
    virtual void SetStateData(float nx, float ny, float sx, float sy, float rotation, float unused, int r,
                              int g, int b, float alpha);
    virtual void SetStateDataObjects() {}
    virtual float GetA() const;
    virtual float GetX() const;
    virtual float GetY() const;
    // Direct children first, then each child's subtree in list order; exact names.
    virtual AppObjRef FindObject(std::string_view name) const;
    virtual AppObjRef FindObjectInd(int index) const;
    // The nearest ancestor that is a screen; none when there is none.
    virtual const TScreenText* FindRootScreen() const;
    // A screen answers itself; every other node none.
    virtual const TScreenText* AsScreen() const { return nullptr; }
    virtual void LoadBasic(const BlockPtr& block);
    virtual void LoadSubObjects(const BlockPtr& block);
    virtual void LoadTypeData(const BlockPtr& /*block*/) {}
    virtual void Load(const BlockPtr& block);

private:
    // Kept by CountRotatedX for CountRotatedY.
    double rotLength_ = 0;
    double rotAngle_ = 0;
};

// A plain node with that name and local position, appended to the parent when given.
AppObjRef CreateAppObj(std::string_view name, float x, float y, TAppObj* parent);
// The node of the block's kind (its name upper-cased): OBJECT, IMAGE, LIGHTBUTTON, TEXT or
// TEXTBUTTON; any other kind gives none and its inner blocks are not read. The node is appended
// to the parent first, then loaded from the block.
AppObjRef CreateObjectFromBlock(const BlockPtr& block, TAppObj* parent);
// The first entry of that name directly in the block, or none.
BlockPtr FindBlockEntry(const BlockPtr& block, std::string_view name);
