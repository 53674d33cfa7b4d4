// The text forms of the value types, tracks, transforms and gradients, and their evaluation.
#include "App/values/Dim.h"
#include "App/values/Gradient.h"
#include "App/values/Track.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Both ends, points between them and one value beyond each end, so evaluation outside 0 to 1 is
// covered too.
const float kProbes[] = {-1, 0, 0.25f, 0.5f, 0.999f, 1, 2};

// Evaluates the track as read, then edits it, then copies the edited result. The last line builds
// a second track from the copy's points.
void Track(std::string_view text) {
    TTrack track;
    track.FromString(text);
    for (const float t : kProbes)
        track.GetDim(t);
    track.SplitIn(0.5f);
    track.Sort();
    track.RemoveDim(0);
    const TrackRef copy = track.Copy();
    copy->ToString();
    NewTrack(copy->dim)->GetDim(0.5f);
}

void Transform(std::string_view text) {
    const TransformRef transform = TransformFromString(text);
    // Kept across the probes, so each call starts from what the one before left in them.
    float sx = 0, sy = 0, rotation = 0;
    for (const float t : kProbes) {
        transform->GetTfr(t);
        transform->PutToVar(sx, sy, rotation, t);
        transform->PutSolidToVar(sx, sy, rotation, t);
    }
    transform->SplitIn(0.3f);
    // Index 1 is asked for without checking how many entries the text gave.
    transform->RemoveTFR(1);
    transform->Copy()->ToString();
}

void Gradient(std::string_view text) {
    const GradientRef gradient = GradientFromString(text);
    int r = 0, g = 0, b = 0;
    float a = 0;
    for (const float t : kProbes) {
        gradient->GetRGB(t);
        gradient->PutToVar(r, g, b, a, t);
        gradient->PutSolidToVar(r, g, b, a, t);
    }
    gradient->SplitIn(0.75f);
    // front() on an empty list is undefined, so the check must come first.
    if (!gradient->rgb.empty()) gradient->DeleteRGB(gradient->rgb.front());
    // The temporary copy lives until the end of the full expression, long enough for the mix and
    // its text.
    MixGradients(*gradient, *gradient->Copy())->ToString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Text to value to text and back again, so the writer's form also goes through the reader.
    NewDimFromString(NewDimFromString(text)->ToString());
    const RGBRef rgb = NewRGBFromString(text);
    NewRGBFromString(rgb->ToString());
    rgb->GetClose(rgb->r);
    const TFRRef tfr = NewTFRFromString(text);
    for (const float t : kProbes)
        tfr->GetSplatPer(t);
    NewTFRFromString(tfr->ToString());
    Track(text);
    Transform(text);
    Gradient(text);
    return 0;
}
