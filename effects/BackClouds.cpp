/*
 * Drifts a band of pictures along a path, fading each in at the start and out at the end. Load
 * fills the picture list and creates the members; OnDraw then both advances and draws them, so a
 * member moves only when the band is drawn. A member's progress p runs from 0 to 1 and sets its
 * position and its alpha, and at 1 it starts over. The two functions at the end only configure a
 * band, which stays empty until Load.
 */
#include "effects/BackClouds.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "platform/Random.h"

#include <algorithm>

// Fades over the first and last tenth of the path: p = 0.05 and p = 0.95 both give about 0.5. It
// expects p within 0..1.
float BandAlpha(const float p) {
    if (p < 0.1f) return p / 0.1f;
    if (p > 0.9f) return 1.0f - (p - 0.9f) / 0.1f;
    return 1.0f;
}

// Only height and speed are drawn anew; picture and path ends stay. With a band speed of 1 and
// FrameDelta 1, a crossing takes 200 to 400 frames.
void TCloudObject::Restart(TCloudObj& member) const {
    member.y = static_cast<float>(plat::RandomInt(0, h));
    member.speed = plat::RandomReal(0.0025f, 0.005f) * speed;
}

void TCloudObject::Load() {
    images.clear();
    for (const std::string& url : Urls)
        images.push_back(LoadCentredBackImage(BDIR + url, plat::ImageDefault));
    List.clear();
    for (int i = 0; i < ile; ++i) {
        auto member = std::make_shared<TCloudObj>();
        // With no pictures the index would be -1 or 0 of nothing: such a member draws nothing.
        member->n = images.empty() ? -1 : plat::RandomInt(0, static_cast<int>(images.size()) - 1);
        member->x = PathStart();
        member->dx = PathEnd();
        // A random start spreads the members along the path, so they don't all set out together.
        member->p = plat::RandomReal(0, 1);
        Restart(*member);
        List.push_back(member);
    }
}

void TCloudObject::OnFree() {
    images.clear();
    List.clear();
}

void TCloudObject::OnDraw() {
    plat::ResetPen();
    plat::Pen& pen = plat::CurrentPen();
    for (const CloudObjRef& member : List) {
        // The clamp keeps BandAlpha from going negative on a long frame.
        member->p = std::min(1.0f, member->p + member->speed * FrameDelta);
        const bool shown = member->n >= 0 && member->n < static_cast<int>(images.size());
        if (shown && images[static_cast<std::size_t>(member->n)]) {
            pen.alpha = BandAlpha(member->p);
            plat::DrawImage(*images[static_cast<std::size_t>(member->n)],
                            static_cast<float>(x) + member->x + (member->dx - member->x) * member->p,
                            static_cast<float>(y) + member->y);
        }
        // The restart comes after the draw at p = 1, where alpha is about 0, so the jump to a new
        // height isn't seen.
        if (member->p >= 1.0f) {
            member->p = 0;
            Restart(*member);
        }
    }
    // The pen is shared, so the last member's fade must not leak into later draws.
    pen.alpha = 1;
}

namespace {

template <class Band>
BackObjectRef NewBand(const std::vector<std::string>& urls, const int x, const int y, const int w,
                      const int h, const int count, const float speed, const int minDist) {
    auto band = std::make_shared<Band>();
    band->Urls = urls;
    band->x = x;
    band->y = y;
    band->w = w;
    band->h = h;
    band->ile = count;
    band->speed = speed;
    band->MinDist = minDist;
    return band;
}

} // namespace

BackObjectRef NewCloudBand(const std::vector<std::string>& urls, const int x, const int y, const int w,
                           const int h, const int count, const float speed, const int minDist) {
    return NewBand<TCloudObject>(urls, x, y, w, h, count, speed, minDist);
}

BackObjectRef NewBirdBand(const std::vector<std::string>& urls, const int x, const int y, const int w,
                          const int h, const int count, const float speed, const int minDist) {
    return NewBand<TBirdObject>(urls, x, y, w, h, count, speed, minDist);
}
