/*
 * Plays the title as a small state machine over State, Per and Time. Draw calls Update first and
 * then picks the drawing for the state reached, so one Draw per frame is the whole drive. Per runs
 * from 0 to 1 within a moving step, and Time holds the logo still during the waits. The pictures
 * are global and loaded by the static Setup, apart from the progress, which belongs to the object.
 */
#include "screens/VarnLogo.h"

#include "App/base/Convert.h"
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "platform/Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::array<ImgRef, 4> LogoImages;

namespace {

constexpr float kCentreX = 512, kTitleY = 100, kTextsY = 190, kGap = 32;
ImgRef StarImage; // loaded as the logo's, never drawn

float SinDeg(float degrees) {
    return static_cast<float>(std::sin(static_cast<double>(degrees) * std::numbers::pi / 180.0));
}
float CosDeg(float degrees) {
    return static_cast<float>(std::cos(static_cast<double>(degrees) * std::numbers::pi / 180.0));
}

void DrawPicture(int n, float x, float y) {
    // A picture that did not load is left out; the others still draw.
    if (LogoImages[static_cast<std::size_t>(n)]) DrawImg(*LogoImages[static_cast<std::size_t>(n)], x, y);
}

} // namespace

void TVarnLogo::Setup() {
    for (int n = 0; n < 4; ++n) {
        const ImgRef image =
            LoadImgPath(GetBaseDir() + "local/" + LANG + "/gfx/mainMenu/logo-" + IntToStr(n) + ".png");
        LogoImages[static_cast<std::size_t>(n)] = image;
        if (!image) continue;
        // The texts hang on their inner edges, beside the numeral.
        if (n == 2)
            SetImgHandle(*image, GetImgWidth(*image),
                         static_cast<float>(static_cast<int>(GetImgHeight(*image)) / 2));
        else if (n == 3)
            SetImgHandle(*image, 0, static_cast<float>(static_cast<int>(GetImgHeight(*image)) / 2));
        else
            MidHandleImg(*image);
    }
    StarImage =
        LoadImgPath(GetBaseDir() + "gfx/effects/star2.png", plat::ImageFiltered | plat::ImageMipMapped);
    if (StarImage) MidHandleImg(*StarImage);
}

void TVarnLogo::Update() {
    // The gate for both waits: states 1 and 3 are not handled until their time has come.
    if (AppMilliSecs() < Time) return;
    switch (State) {
    case 0:
        // The switch comes in the frame after the drop has ended.
        if (Per == 1) {
            State = 1;
            Time = AppMilliSecs() + 250;
        }
        // 100 frame units for the drop. Per stays 1 through the wait that follows, which keeps the
        // title at rest in state 1.
        Per = std::min(Per + 0.01f * FrameDelta, 1.0f);
        break;
    case 1:
    case 3:
        ++State;
        // The next step starts from 0; the 1 left by the last one would end it in its first frame.
        Per = 0;
        break;
    case 2:
        // 200 frame units for the flash.
        Per = std::min(Per + 0.005f * FrameDelta, 1.0f);
        if (Per == 1) {
            State = 3;
            Time = AppMilliSecs() + 500;
        }
        break;
    case 4:
        Per = std::min(Per + 0.02f * FrameDelta, 1.0f);
        // State 5 has no case here, so the logo stays complete from then on.
        if (Per == 1) State = 5;
        break;
    default:
        break;
    }
}

void TVarnLogo::Draw() {
    Update();
    plat::ResetPen();
    switch (State) {
    case 0:
    case 1:
        DrawLogoShow();
        break;
    case 2:
        DrawII();
        break;
    case 3:
        DrawLogoAndII();
        break;
    case 4:
        DrawTexts();
        break;
    default:
        DrawAll();
        break;
    }
}

void TVarnLogo::DrawLogoShow() const {
    // The title starts 200 above its place, at y -100, and slows down as it comes to 100.
    DrawPicture(0, kCentreX, kTitleY - 200 * CosDeg(90 * Per));
}

void TVarnLogo::DrawII() const {
    DrawPicture(0, kCentreX, kTitleY);
    plat::Pen& pen = plat::CurrentPen();
    float g;
    // g is the strength of the flash: it rises to 1 over the first 65 percent and falls back to 0
    // over the rest. At Per 0.825 half of the fall is done and g is about 0.71. The plain numeral
    // fades in with the rise and keeps full alpha during the fall.
    if (Per <= 0.65f) {
        g = SinDeg(90 * Per / 0.65f);
        pen.alpha = g;
    } else {
        g = SinDeg((1 - (Per - 0.65f) / 0.35f) * 90);
    }
    DrawPicture(1, kCentreX, kTextsY);
    // The flash: light copies, plain, red and enlarged, orange and a little enlarged.
    pen.blend = plat::Blend::Light;
    pen.alpha = g;
    DrawPicture(1, kCentreX, kTextsY);
    pen.r = 255, pen.g = 0, pen.b = 0;
    // At the peak this copy is 1.2 times the size, the orange one 1.1 times.
    pen.scale = {1 + 0.2f * g, 1 + 0.2f * g};
    DrawPicture(1, kCentreX, kTextsY);
    pen.r = 255, pen.g = 150, pen.b = 0;
    pen.scale = {1 + 0.1f * g, 1 + 0.1f * g};
    DrawPicture(1, kCentreX, kTextsY);
    // Clears the blend, colour and scale, which would otherwise tint whatever is drawn next.
    plat::ResetPen();
}

void TVarnLogo::DrawLogoAndII() const {
    DrawPicture(0, kCentreX, kTitleY);
    DrawPicture(1, kCentreX, kTextsY);
}

void TVarnLogo::DrawTexts() const {
    DrawLogoAndII();
    // The texts start 128 outside their places and close in: the left one's edge goes from 352 to
    // 480, the right one's from 672 to 544, while both fade in.
    const float away = 128 * CosDeg(90 * Per);
    plat::CurrentPen().alpha = SinDeg(90 * Per);
    DrawPicture(2, kCentreX - kGap - away, kTextsY);
    DrawPicture(3, kCentreX + kGap + away, kTextsY);
    plat::CurrentPen().alpha = 1;
}

void TVarnLogo::DrawAll() const {
    DrawLogoAndII();
    DrawPicture(2, kCentreX - kGap, kTextsY);
    DrawPicture(3, kCentreX + kGap, kTextsY);
}
