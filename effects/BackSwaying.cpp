/*
 * Turns an oscillator's value into rotation, scale or alpha through a sine or cosine, then draws
 * the picture at (x, y). The factories fill in position and handle through NewPlaced and then
 * attach the oscillator, which must be there before the first draw. The cloth replaces Draw and
 * looks after the pen itself; the other kinds work in OnDraw, on the pen TBackObject::Draw has
 * prepared.
 */
#include "effects/BackSwaying.h"

#include "App/base/Degrees.h"
#include "App/base/Paths.h"

#include <cmath>

void THeroCloth::Load() {
    Img = plat::LoadImage(BDIR + "gfx/backgrounds/Giants/Cloth.png", plat::ImageDefault);
    if (Img) plat::SetHandle(*Img, 66, 6);
}

void THeroCloth::Draw() {
    const float a = Pulsar->Update();
    plat::ResetPen();
    plat::Pen& pen = plat::CurrentPen();
    // One value drives both: at a = 0 the cloth has its plain width and hangs at 2 degrees, at a =
    // 1 it is 5% wider and hangs straight.
    pen.scale = {xS * (1 + a * 0.05f), 1};
    pen.rotation = std::cos(90.0f * kDegToRad * a) * 2;
    if (Img) plat::DrawImage(*Img, static_cast<float>(x), static_cast<float>(y));
    plat::ResetPen();
}

void TShakingObject::OnDraw() {
    // Replaces the rotation alone; alpha and scale stay as the base Draw set them.
    plat::CurrentPen().rotation = std::cos(180.0f * kDegToRad * Pulsar->Update()) * ShakePower;
    if (Img) plat::DrawImage(*Img, static_cast<float>(x), static_cast<float>(y));
}

void TBackLight::OnDraw() {
    plat::Pen& pen = plat::CurrentPen();
    pen.blend = plat::Blend::Light;
    // Overwrites the alpha taken from A, so A has no effect on a light.
    pen.alpha = 0.4f * std::sin(90.0f * kDegToRad * pulsar->Update());
    if (Img) plat::DrawImage(*Img, static_cast<float>(x), static_cast<float>(y));
}

void TShipBack::OnDraw() {
    plat::Pen& pen = plat::CurrentPen();
    // Subtracting shake moves the swing to one side: with shake 3, the values 0, 0.5 and 1 give 0,
    // -3 and -6 degrees.
    pen.rotation = std::cos(Pulsar->Update() * 180.0f * kDegToRad) * shake - shake;
    pen.alpha = 1;
    pen.scale = {1, 1};
    pen.blend = plat::Blend::Alpha;
    pen.r = pen.g = pen.b = 255;
    if (Img) plat::DrawImage(*Img, static_cast<float>(x), static_cast<float>(y));
}

namespace {

template <class Kind>
std::shared_ptr<Kind> NewPlaced(const std::string& url, const int x, const int y, const int hx,
                                const int hy) {
    auto object = std::make_shared<Kind>();
    object->Url = url;
    object->x = x;
    object->y = y;
    object->Hx = hx;
    object->hY = hy;
    return object;
}

} // namespace

BackObjectRef NewHeroCloth(const int x, const int y, const float xS) {
    // Load sets the handle (66, 6) itself, so changing it here alone moves nothing.
    auto cloth = NewPlaced<THeroCloth>("", x, y, 66, 6);
    cloth->Pulsar = NewPulsar(0.05f, -1);
    cloth->xS = xS;
    return cloth;
}

BackObjectRef NewShakingObject(const std::string& url, const int x, const int y, const int hx, const int hy,
                               const float pulsarSpeed, const float shakePower) {
    auto object = NewPlaced<TShakingObject>(url, x, y, hx, hy);
    object->Pulsar = NewPulsar(pulsarSpeed, -1);
    object->ShakePower = shakePower;
    return object;
}

BackObjectRef NewBackLight(const std::string& url, const int x, const int y, const float pulsarSpeed) {
    auto light = NewPlaced<TBackLight>(url, x, y, 0, 0);
    light->pulsar = NewPulsar(pulsarSpeed, -1);
    return light;
}

BackObjectRef NewShipBack(const std::string& url, const int x, const int y, const int hx, const int hy,
                          const float shake) {
    auto ship = NewPlaced<TShipBack>(url, x, y, hx, hy);
    ship->shake = shake;
    ship->Pulsar = NewPulsar(0.01f, -1);
    return ship;
}
