#include "App/shell/Crosser.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/shell/Control.h"
#include "App/shell/MenuHooks.h"
#include "App/shell/StandIns.h"
#include "platform/Draw.h"
#include "platform/Window.h"

#include <algorithm>
#include <memory>

TCrosser* Crosser = nullptr;
ImgRef TransSpinImage;
ImgRef TransDarkImage;

namespace {

std::unique_ptr<TCrosser> TheCrosser;

ImgRef LoadCentred(const std::string& path, int flags) {
    ImgRef img = LoadImgPath(path, flags);
    if (img) MidHandleImg(*img);
    return img;
}

void DrawCentred(const ImgRef& img, float scale, float rotation) {
    if (!img) return;
    plat::ResetPen();
    plat::Pen& pen = plat::CurrentPen();
    pen.rotation = rotation;
    pen.scale = {scale, scale};
    DrawImg(*img, 512, 384);
}

// Black over (x0, y0)-(x1, y1); an empty or inverted band draws nothing.
void BlackBand(float x0, float y0, float x1, float y1) {
    if (x1 <= x0 || y1 <= y0) return;
    plat::FillRect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace

TIrisBox IrisBox(float w, float h, float s) {
    TIrisBox box;
    box.left = static_cast<int>(513 - w * 0.5f * s);
    box.top = static_cast<int>(385 - h * 0.5f * s);
    box.right = static_cast<int>(511 + w * 0.5f * s);
    box.bottom = static_cast<int>(383 + h * 0.5f * s);
    return box;
}

void TCrosser::Draw() {
    TScreen* const shown = CrossState == 0 ? OldScreen : NewScreen;
    if (shown) shown->Draw();
    DrawSpin();
}

void TCrosser::Update() {
    if (Per == 1) CheckCrossStep();
    Per = std::min(Per + CrossSpeed * FrameDelta, 1.0f);
}

void TCrosser::Setup() {
    const std::string base = GetBaseDir();
    TransSpinImage = LoadCentred(base + "gfx/TransSpin.png", plat::ImageFiltered | plat::ImageMipMapped);
    TransDarkImage = LoadCentred(base + "gfx/TransDark.png", plat::ImageDefault);
}

void TCrosser::Reset() {
    Per = 0;
    CrossState = 0;
}

void TCrosser::DrawSpin() {
    const float k = CrossState == 0 ? 1 - Per : Per;
    const float s = 6 * k;
    DrawCentred(TransDarkImage, s, 0);

    const float w = TransDarkImage ? GetImgWidth(*TransDarkImage) : 0;
    const float h = TransDarkImage ? GetImgHeight(*TransDarkImage) : 0;
    const TIrisBox box = IrisBox(w, h, s);
    // Everything visible around the box, on any window shape, and at least the 1366 x 768
    // area around the design area. The margin covers the edge pixels of a scaled output.
    const plat::ViewSetup& view = plat::View();
    const float margin = 4;
    const float visLeft = std::min(-172.0f, -view.origin.x - margin);
    const float visTop = std::min(-1.0f, -view.origin.y - margin);
    const float visRight = std::max(1366.0f, view.resolution.x - view.origin.x + margin);
    const float visBottom = std::max(768.0f, view.resolution.y - view.origin.y + margin);
    plat::Pen& pen = plat::CurrentPen();
    pen.scale = {1, 1};
    pen.rotation = 0;
    pen.r = pen.g = pen.b = 0;
    const auto left = static_cast<float>(box.left), right = static_cast<float>(box.right);
    const auto top = static_cast<float>(box.top), bottom = static_cast<float>(box.bottom);
    BlackBand(visLeft, visTop, left, visBottom);
    BlackBand(right, visTop, visRight, visBottom);
    BlackBand(left, visTop, right, top);
    BlackBand(left, bottom, right, visBottom);

    DrawCentred(TransSpinImage, s, Per * 360);
}

void TCrosser::CheckCrossStep() {
    if (CrossState == 0)
        Switch();
    else
        Finish();
}

void TCrosser::Switch() {
    const int asked = Requests;
    // A hook that asks for another change stops this switch: the next frame switches again,
    // from black, to the screen asked for last.
    const auto redirected = [&] { return Requests != asked; };
    if (OldScreen) OldScreen->Leave();
    if (redirected()) return;
    if (AtEndFunc) AtEndFunc();
    if (redirected()) return;
    DrawLoadingText();
    CrossState = 1;
    Per = 0;
    if (!NoPrepare) Control.PrepareScreen(NewScreen);
    if (redirected()) return;
    if (NewScreen && NewScreen == MainMenu) PrepareMainMenuTown();
    ClearTutorialTip();
    if (NewScreen) NewScreen->Draw();
    ResetDelta();
}

void TCrosser::Finish() {
    Control.SetCurrScreenInstantly(NewScreen);
}

void CreateCrosser() {
    TheCrosser = std::make_unique<TCrosser>();
    Crosser = TheCrosser.get();
}

void GoToScreen(TScreen* screen, TSwitchFunc atEnd) {
    TCrosser& c = *Crosser;
    ++c.Requests;
    if (Control.CurrScreen == &c) {
        // Only the hooks of a switch run during a change, and the screen is black then. A screen
        // already prepared is left at once, without the iris opening over it; one not yet
        // prepared is never entered.
        c.OldScreen = c.CrossState == 1 ? c.NewScreen : nullptr;
        c.NewScreen = screen;
        c.AtEndFunc = std::move(atEnd);
        c.CrossState = 0;
        c.Per = 1;
        c.NoPrepare = 0;
        return;
    }
    c.OldScreen = Control.CurrScreen;
    c.NewScreen = screen;
    c.AtEndFunc = std::move(atEnd);
    c.Reset();
    c.NoPrepare = 0;
    SetScreenInstantly(&c);
}

void GoToScreenNoPrepare(TScreen* screen, TSwitchFunc atEnd) {
    GoToScreen(screen, std::move(atEnd));
    Crosser->NoPrepare = 1;
}
