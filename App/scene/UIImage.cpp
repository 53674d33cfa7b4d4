/*
 * Draws pictures at a node's absolute position and reads their settings from layout blocks. The
 * drawn size and the source rectangle decide between a plain draw and a stretched one, and the
 * loader, the setters and the create functions fill them in. The light button draws its picture a
 * second time for a glow that follows the mouse. Drawing goes through a shared pen, so the stretch
 * puts the old scale back and the button ends on the Alpha blend.
 */
#include "App/scene/UIImage.h"

#include "App/values/Pulsar.h"

namespace {

constexpr std::string_view kEmptyPath = "[EMPTY]";

// A missing entry counts as not set.
bool IsSet(const BlockPtr& block, std::string_view entry) {
    const BlockPtr found = FindBlockEntry(block, entry);
    return found && found->GetBool(0) != 0;
}

// Both: filtered and mip-mapped; one alone drops the mask; neither: the default flags.
int LayoutImageFlags(const BlockPtr& block) {
    const bool mipMapped = IsSet(block, "MipMapped");
    const bool filtered = IsSet(block, "Filtered");
    if (mipMapped && filtered) return plat::ImageFiltered | plat::ImageMipMapped;
    if (mipMapped) return plat::ImageMipMapped;
    if (filtered) return plat::ImageFiltered;
    return plat::ImageDefault;
}

} // namespace

// ---- TUIImage

void TUIImage::SetSpecialDrawFunction(std::function<void()> function) {
    SpecialDrawFunction = std::move(function);
}

void TUIImage::DrawTheImage() {
    if (!obj) {
        plat::ResetPen();
        plat::CurrentPen().font = nullptr;
        return;
    }
    const float imageW = static_cast<float>(plat::ImageWidth(*obj));
    const float imageH = static_cast<float>(plat::ImageHeight(*obj));
    // At the image's own size no stretch is needed, and the source rectangle is not looked at.
    if (RectW == imageW && RectH == imageH) {
        plat::DrawImage(*obj, x, y, Frame);
        return;
    }
    // An empty source rectangle (a layout that sets only the drawn size) stands for the whole
    // frame, stretched.
    plat::Rect src{RectSX, RectSY, RectSW, RectSH};
    if (src.w <= 0 || src.h <= 0) src = {0, 0, imageW, imageH};
    if (src.w <= 0 || src.h <= 0) return;
    plat::Pen& pen = plat::CurrentPen();
    const plat::Vec2 scale = pen.scale;
    // The stretch multiplies the scale already in the pen: a source 64 wide drawn 128 wide doubles
    // scale.x. The old scale is put back below, or later draws would be stretched too.
    pen.scale = {scale.x * RectW / src.w, scale.y * RectH / src.h};
    plat::DrawImageRect(*obj, x, y, src, plat::Handle(*obj), Frame);
    pen.scale = scale;
}

void TUIImage::OnDrawOutside() {
    if (isToBeDrawAtOutside) DrawTheImage();
}

// A null image gives zero sizes. The source offset and the frame keep their values.
void TUIImage::SetImage(const plat::ImageRef& image) {
    obj = image;
    const int iw = image ? plat::ImageWidth(*image) : 0;
    const int ih = image ? plat::ImageHeight(*image) : 0;
    w = iw;
    h = ih;
    RectW = RectSW = static_cast<float>(iw);
    RectH = RectSH = static_cast<float>(ih);
}

void TUIImage::SetRect(float nw, float nh, float sx, float sy, float sw, float sh) {
    RectW = nw;
    RectH = nh;
    RectSX = sx;
    RectSY = sy;
    RectSW = sw;
    RectSH = sh;
}

void TUIImage::SetFrame(int n) {
    Frame = n;
}

void TUIImage::OnDraw() {
    // The special function is skipped here too, and OnDrawOutside does not run it either.
    if (isToBeDrawAtOutside) return;
    DrawTheImage();
    if (SpecialDrawFunction) SpecialDrawFunction();
}

void TUIImage::LoadTypeData(const BlockPtr& block) {
    const BlockPtr url = FindBlockEntry(block, "Url");
    obj = url ? plat::LoadImage(url->GetString(0), LayoutImageFlags(block)) : nullptr;
    const BlockPtr width = FindBlockEntry(block, "Width");
    const BlockPtr height = FindBlockEntry(block, "Height");
    // A Width that is missing or truncates to 0, such as 0.5, takes both sizes from the image and
    // ignores Height. With a Width but no Height, h becomes 0.
    const int givenW = width ? TruncToInt(width->GetFloat(0)) : 0;
    if (givenW == 0) {
        w = obj ? plat::ImageWidth(*obj) : 0;
        h = obj ? plat::ImageHeight(*obj) : 0;
    } else {
        w = givenW;
        h = height ? TruncToInt(height->GetFloat(0)) : 0;
    }
    RectW = static_cast<float>(w);
    RectH = static_cast<float>(h);
}

// ---- TUILightButton

void TUILightButton::UpdateUI() {
    // The glow moves toward the target set by the previous update, so it answers a change of hover
    // one update late. isOver stays 0 while a hold goes on, so the glow sinks during it, and a
    // click puts it out at once.
    o = MoveToward(o, do_, 0.05f, -1);
    do_ = isOver ? 1.0f : 0.0f;
    if (isPressed) o = 0;
}

void TUILightButton::OnDraw() {
    if (!obj) return;
    plat::Pen& pen = plat::CurrentPen();
    pen.blend = plat::Blend::Alpha;
    plat::DrawImage(*obj, x, y, 0);
    if (o != 0) {
        pen.blend = plat::Blend::Light;
        // With full glow, Alpha 1 and LightPower 0.5, the second picture is drawn at alpha 0.5.
        pen.alpha = o * Alpha * LightPower;
        plat::DrawImage(*obj, x, y, 0);
    }
    pen.blend = plat::Blend::Alpha;
}

// ---- creation

UIImageRef CreateUIImage(const plat::ImageRef& image, float x, float y, TAppObj* parent, int /*flags*/,
                         int frame, int extraW, int extraH) {
    auto widget = std::make_shared<TUIImage>();
    widget->Frame = frame;
    if (parent) parent->AddObject(widget, 1);
    widget->obj = image;
    widget->w = (image ? plat::ImageWidth(*image) : 0) + extraW;
    widget->h = (image ? plat::ImageHeight(*image) : 0) + extraH;
    widget->SetXY(x, y);
    // The extra size goes into both rectangles, so nothing is stretched: an image 100 wide with
    // extraW 20 gets 120 for both, a scale of 1.
    widget->RectW = widget->RectSW = static_cast<float>(widget->w);
    widget->RectH = widget->RectSH = static_cast<float>(widget->h);
    // After SetXY, because Init takes the current position as the resting one.
    widget->Init();
    return widget;
}

UIImageRef CreateUIImage(std::string_view path, float x, float y, TAppObj* parent, int flags, int frame,
                         int extraW, int extraH) {
    // This widget keeps zero sizes; the flags and the extra size are not used.
    if (path == kEmptyPath) {
        auto widget = std::make_shared<TUIImage>();
        widget->Frame = frame;
        if (parent) parent->AddObject(widget, 1);
        widget->SetXY(x, y);
        widget->Init();
        return widget;
    }
    return CreateUIImage(plat::LoadImage(path, flags), x, y, parent, flags, frame, extraW, extraH);
}

UILightButtonRef CreateUILightButton(const plat::ImageRef& image, float x, float y, TAppObj* parent,
                                     float lightPower) {
    auto button = std::make_shared<TUILightButton>();
    button->SetXY(x, y);
    if (image) button->SetImage(image);
    button->LightPower = lightPower;
    button->isAvailableForClicking = 1;
    button->Init();
    if (parent) parent->AddObject(button, 1);
    return button;
}

UILightButtonRef CreateUILightButton(std::string_view path, float x, float y, TAppObj* parent,
                                     float lightPower) {
    const plat::ImageRef image =
        path.empty() || path == kEmptyPath ? nullptr : plat::LoadImage(path, plat::ImageFiltered);
    return CreateUILightButton(image, x, y, parent, lightPower);
}
