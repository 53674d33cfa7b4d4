/*
 * Shows up to five pictures in turn, each fading in from black and out again, before handing
 * control back. Setup collects the pictures that exist and starts the timing, then Mainloop
 * alternates Update and Draw until the last picture has faded out. With no pictures it ends at
 * once.
 */
#include "screens/Splash.h"

#include "App/base/Convert.h"
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/image/Mouse.h"
#include "App/shell/Control.h"
#include "App/values/Pulsar.h"
#include "platform/Draw.h"
#include "platform/Files.h"

#include <string>

void TSplash::Setup() {
    for (int n = 0; n < 5; ++n) {
        const std::string stem = GetBaseDir() + "Splash/Splash" + IntToStr(n);
        std::string path = stem + ".png";
        // The .png is preferred, with .jpg as the fallback; a number with neither is skipped.
        if (plat::GetFileType(path) != plat::FileRegular) path = stem + ".jpg";
        if (plat::GetFileType(path) != plat::FileRegular) continue;
        const ImgRef image = LoadImgPath(path);
        if (!image) continue;
        MidHandleImg(*image);
        images.push_back(image);
    }
    if (images.empty()) return;
    fade = 1;
    dFade = 0;
    nextFrame = AppMilliSecs() + 3000;
    ResetDelta();
}

bool TSplash::Update() {
    UpdateFrameTime();
    Mouse.update();
    const int now = AppMilliSecs();
    fade = MoveToward(fade, dFade, fSpeed, -1);
    if (now > nextFrame) dFade = 1;
    // Pictures change only while the screen is fully black. With two pictures, actN going to 1
    // starts the next fade-in, while going to 2 leaves the screen black and ends the loop.
    if (fade == 1 && dFade == 1) {
        ++actN;
        nextFrame = now + timeFrame;
        if (actN < static_cast<int>(images.size())) dFade = 0;
    }
    // A click skips the rest of the picture.
    if (Mouse.leftPressed) dFade = 1;
    return actN < static_cast<int>(images.size());
}

void TSplash::Draw() const {
    plat::Clear();
    plat::ResetPen();
    DrawImg(*images[static_cast<std::size_t>(actN)], 512, 384);
    plat::Pen& pen = plat::CurrentPen();
    pen.r = pen.g = pen.b = 0;
    // The black rectangle covers the picture: fade 1 hides it and 0 shows it fully.
    pen.alpha = fade;
    plat::FillRect(-1000, -1000, 3000, 2000);
    Control.FlipScreen();
}

void TSplash::Mainloop() {
    // The end is tested before the draw: past the last picture there is nothing to show.
    while (!images.empty() && Update())
        Draw();
}

void RunTheSplash() {
    TSplash splash;
    splash.Setup();
    splash.Mainloop();
}
