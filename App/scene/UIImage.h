#pragma once
// Picture widgets: a plain image, and an image button that glows while the mouse is over it.
#include "App/scene/UIObject.h"
#include "platform/Draw.h"

#include <functional>
#include <memory>
#include <string_view>

class TUIImage : public TUIObject {
public:
    int isToBeDrawAtOutside = 0; // the owner draws the image itself, through OnDrawOutside
    plat::ImageRef obj;
    int Frame = 0;
    float RectW = 0, RectH = 0;                           // drawn size
    float RectSX = 0, RectSY = 0, RectSW = 0, RectSH = 0; // source rectangle
    std::function<void()> SpecialDrawFunction;

    virtual void SetSpecialDrawFunction(std::function<void()> function);
    virtual void DrawTheImage();
    virtual void OnDrawOutside();
    // Takes the image's size as the widget's and as the whole drawn and source size.
    virtual void SetImage(const plat::ImageRef& image);
    virtual void SetRect(float nw, float nh, float sx, float sy, float sw, float sh);
    virtual void SetFrame(int n);

    void OnDraw() override;
    // "Url", "MipMapped", "Filtered", "Width", "Height".
    void LoadTypeData(const BlockPtr& block) override;
};
using UIImageRef = std::shared_ptr<TUIImage>;

class TUILightButton : public TUIImage {
public:
    float LightPower = 0.5f;
    float o = 0;   // glow now, 0..1
    float do_ = 0; // the glow it moves toward

    void OnDraw() override;
    void UpdateUI() override;
    void LoadTypeData(const BlockPtr& /*block*/) override {}
};
using UILightButtonRef = std::shared_ptr<TUILightButton>;

// The path "[EMPTY]" means no picture. Not clickable.
UIImageRef CreateUIImage(const plat::ImageRef& image, float x, float y, TAppObj* parent, int flags = -1,
                         int frame = 0, int extraW = 0, int extraH = 0);
UIImageRef CreateUIImage(std::string_view path, float x, float y, TAppObj* parent, int flags = -1,
                         int frame = 0, int extraW = 0, int extraH = 0);
// The path is loaded filtered; "" and "[EMPTY]" mean no picture. Clickable.
UILightButtonRef CreateUILightButton(const plat::ImageRef& image, float x, float y, TAppObj* parent,
                                     float lightPower = 0.5f);
UILightButtonRef CreateUILightButton(std::string_view path, float x, float y, TAppObj* parent,
                                     float lightPower = 0.5f);
