/*
 * Holds a gradient's colour keys and reads a colour at a point along them. With two or more keys,
 * a read calls FindTwo, which leaves its answer in three globals shared by all gradients, and then
 * blends the pair with LerpRGB. The next search on any gradient overwrites those globals, so reads
 * must not overlap. PutIn and SplitIn sort the keys again, but after a key's position is changed
 * directly the caller has to call Sort.
 */
#include "App/values/Gradient.h"

#include "App/base/Convert.h"
#include "App/formats/TextHelpers.h"
#include "App/values/Bezier.h"
#include "App/values/KeyList.h"
#include "App/values/KeySort.h"
#include "platform/Files.h"
#include "platform/Random.h"

#include <algorithm>
#include <utility>

RGBRef GradientFindFrom;
RGBRef GradientFindTo;
float GradientFindPer = 0;

namespace {

TRGB GradientScratch;

RGBArray KeysFromString(const std::string_view text) {
    return KeysFromText<RGBArray>(text, '#', NewRGBFromString);
}

} // namespace

std::string TGradient::ToString() const {
    return JoinKeys(rgb, '#');
}

void TGradient::Free() {
    rgb.clear();
}

GradientRef TGradient::Copy() const {
    auto copy = std::make_shared<TGradient>();
    copy->rgb = CopyKeys(rgb);
    return copy;
}

RGBRef TGradient::GetRGB(const float t) {
    auto result = std::make_shared<TRGB>();
    PutRGB(*result, t);
    return result;
}

void TGradient::PutToVar(int& r, int& g, int& b, float& alpha, const float t) {
    // Without this return an empty gradient would hand out whatever colour the scratch object kept
    // from an earlier read.
    if (rgb.empty()) return;
    PutRGB(GradientScratch, t);
    r = GradientScratch.r;
    g = GradientScratch.g;
    b = GradientScratch.b;
    alpha = GradientScratch.a;
}

void TGradient::PutSolidToVar(int& r, int& g, int& b, float& alpha, const float t) {
    if (rgb.empty()) return;
    FindTwo(t);
    // Takes the segment's first key unblended, so the colour holds steady along the segment
    // instead of fading.
    r = GradientFindFrom->r;
    g = GradientFindFrom->g;
    b = GradientFindFrom->b;
    alpha = GradientFindFrom->a;
}

void TGradient::PutRGB(TRGB& result, const float t) {
    // An emptied gradient has no last key to fall back on.
    if (rgb.empty()) return;
    if (rgb.size() == 1) {
        // A single key is copied whole, position included, while the blend below leaves the
        // result's position alone.
        result.SetDataFromOtherRGB(*rgb.front());
        return;
    }
    FindTwo(t);
    LerpRGB(result, *GradientFindFrom, *GradientFindTo, GradientFindPer);
}

void TGradient::DeleteRGB(const RGBRef& key) {
    // Never below two keys, so the gradient always has a colour to give.
    if (rgb.size() <= 2) return;
    // Looks for the same key object, so another key of equal colour and position does not match.
    const auto found = std::find(rgb.begin(), rgb.end(), key);
    if (found != rgb.end()) rgb.erase(found);
    Sort();
}

void TGradient::PutIn(const RGBRef& key) {
    rgb.push_back(key);
    Sort();
}

RGBRef TGradient::SplitIn(const float t) {
    // The colour is sampled before the new key can affect it, and the position is set before PutIn
    // sorts by it. The returned key is the one in the gradient, not a copy, so changing it changes
    // the gradient.
    RGBRef key = GetRGB(t);
    key->position = t;
    PutIn(key);
    return key;
}

void TGradient::Sort() {
    StableKeySort(rgb, GradientSortFunction);
}

int TGradient::GradientSortFunction(const TRGB& a, const TRGB& b) {
    return CompareKeyPositions(a.position, b.position);
}

void TGradient::FindTwo(const float t) {
    FindSegment(
        rgb, t, [](const TRGB& key) { return key.position; }, GradientFindFrom, GradientFindTo,
        GradientFindPer);
}

void TGradient::FromString(const std::string_view text) {
    rgb = KeysFromString(text);
}

// ---- Creation and files

GradientRef NewGradient(RGBArray keys) {
    auto gradient = std::make_shared<TGradient>();
    gradient->rgb = std::move(keys);
    return gradient;
}

GradientRef GradientFromString(const std::string_view text) {
    return NewGradient(KeysFromString(text));
}

void SaveGradients(const GradientArray& gradients, const std::string_view path) {
    std::string text;
    for (const GradientRef& gradient : gradients)
        text += gradient->ToString() + "\n";
    plat::WriteText(path, text);
}

GradientArray LoadGradients(const std::string_view path) {
    GradientArray gradients;
    for (const std::string& line : SplitLines(plat::ReadText(path))) {
        const std::string trimmed = Trim(line);
        // Blank lines are skipped, so the newline after the last saved gradient cannot add an
        // empty one.
        if (!trimmed.empty()) gradients.push_back(GradientFromString(trimmed));
    }
    return gradients;
}

GradientRef MixGradients(TGradient& a, TGradient& b) {
    // Duplicates stay, so a position found in both gradients is sampled twice: two keys mixed with
    // three give five.
    std::vector<FloatObjRef> positions;
    for (const RGBRef& key : a.rgb)
        positions.push_back(NewFloatObj(key->position));
    for (const RGBRef& key : b.rgb)
        positions.push_back(NewFloatObj(key->position));
    // CompareFloatObj puts the larger value first.
    StableKeySort(positions, [](const TFloatObj& first, const TFloatObj& second) {
        // Swapping the arguments reverses the order: 0.25 as first and 0.75 as second give -50000,
        // so the smaller position comes first.
        return CompareFloatObj(second, first);
    });
    RGBArray keys;
    for (const FloatObjRef& at : positions) {
        // A gradient without keys leaves its sample at the default, black with alpha 1.
        TRGB fromA;
        TRGB fromB;
        a.PutRGB(fromA, at->v);
        b.PutRGB(fromB, at->v);
        auto key = std::make_shared<TRGB>();
        // One weight serves all four channels, so the colour lies on the straight line between the
        // two samples, nearer to a for a small weight. The draw is new for each key, so mixing the
        // same pair again can give other colours.
        LerpRGB(*key, fromA, fromB, plat::RandomReal(0, 1));
        keys.push_back(key);
    }
    return NewGradient(std::move(keys));
}

// ---- Presets

GradientRef FadeWhiteToClear() {
    // The clear end is black, so the colour darkens as it fades: halfway it is 127, 127, 127 with
    // alpha 0.5.
    return NewGradient({NewRGB(255, 255, 255, 1, 0), NewRGB(0, 0, 0, 0, 1)});
}

GradientRef WhiteToBlack() {
    return NewGradient({NewRGB(255, 255, 255, 1, 0), NewRGB(0, 0, 0, 1, 1)});
}

GradientRef RedToBlue() {
    return NewGradient({NewRGB(255, 0, 0, 1, 0), NewRGB(0, 0, 255, 1, 1)});
}

GradientRef FadingRainbow() {
    // NewGradient does not sort, so the keys are listed here by rising position.
    return NewGradient({NewRGB(255, 255, 255, 1, 0), NewRGB(255, 255, 0, 0.9f, 0.15f),
                        NewRGB(0, 255, 0, 0.9f, 0.3f), NewRGB(255, 0, 0, 0.8f, 0.45f),
                        NewRGB(255, 0, 255, 0.8f, 0.6f), NewRGB(0, 255, 255, 0.6f, 0.75f),
                        NewRGB(0, 0, 255, 0.6f, 0.9f), NewRGB(0, 0, 0, 0.4f, 1)});
}

GradientRef FourColours() {
    return NewGradient({NewRGB(255, 0, 0, 0.5f, 0), NewRGB(0, 255, 0, 0.25f, 0.33f),
                        NewRGB(255, 255, 0, 0.75f, 0.66f), NewRGB(0, 0, 255, 1, 1)});
}

GradientRef EightColours() {
    // Nine keys stand an eighth apart, with black at both ends so that a repeat joins without a
    // jump.
    return NewGradient({NewRGB(0, 0, 0, 1, 0), NewRGB(255, 0, 0, 1, 0.125f), NewRGB(0, 255, 0, 1, 0.25f),
                        NewRGB(0, 0, 255, 1, 0.375f), NewRGB(255, 0, 255, 1, 0.5f),
                        NewRGB(0, 255, 255, 1, 0.625f), NewRGB(255, 255, 0, 1, 0.75f),
                        NewRGB(255, 255, 255, 1, 0.875f), NewRGB(0, 0, 0, 1, 1)});
}

GradientRef RainbowLoop() {
    // The first key stands at 0.15, not at 0, and the same red opens and closes the list.
    return NewGradient({NewRGB(255, 0, 0, 1, 0.15f), NewRGB(0, 255, 0, 1, 0.3f), NewRGB(0, 0, 255, 1, 0.45f),
                        NewRGB(255, 0, 255, 1, 0.6f), NewRGB(0, 255, 255, 1, 0.75f),
                        NewRGB(255, 255, 0, 1, 0.9f), NewRGB(255, 0, 0, 1, 1)});
}
