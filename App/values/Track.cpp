/*
 * Evaluates sorted keyframe lists at a progress t and edits, copies, parses and draws them. An
 * evaluation first calls FindTwo, which leaves the two surrounding keys and the progress between
 * them in file-wide variables, and then blends those keys into the result. Both kinds of list
 * depend on ascending key positions, which the inserting methods restore by sorting, while parsing
 * keeps the order of the text. The lookup results and the scratch key are shared by all tracks and
 * transforms, so evaluations must not run at the same time on several threads.
 */
#include "App/values/Track.h"

#include "App/values/Bezier.h"
#include "App/values/KeyList.h"
#include "App/values/KeySort.h"
#include "platform/Draw.h"

#include <utility>

// Each FindTwo on any track overwrites these. They share ownership of the keys, so the last
// segment found stays alive even after its track is freed.
DimRef TrackFindFrom;
DimRef TrackFindTo;
float TrackFindPer = 0;
TFRRef TransformFindFrom;
TFRRef TransformFindTo;
float TransformFindPer = 0;

namespace {

// PutToVar evaluates into this one key instead of allocating a new one per call.
TTFR TransformScratch;

TFRArray TfrKeysFromString(const std::string_view text) {
    return KeysFromText<TFRArray>(text, '#', NewTFRFromString);
}

// An index outside the list leaves it unchanged.
template <typename Array> void EraseAt(Array& keys, const int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= keys.size()) return;
    keys.erase(keys.begin() + index);
}

void SetColour(const std::uint8_t r, const std::uint8_t g, const std::uint8_t b) {
    plat::Pen& pen = plat::CurrentPen();
    pen.r = r;
    pen.g = g;
    pen.b = b;
}

// A middle line, then each key's horizontal (red) and vertical (green) scale drawn from the key
// before it: held level at the later key's value when solid, else sloping between the two.
void DrawScaleGraph(const TTransform& transform, const float x, const float y, const float w, const float h,
                    const bool solid) {
    SetColour(100, 100, 100);
    plat::FillRect(x, y + h * 0.5f, w, 1);
    // Each line needs a key before it, so a single key draws just the middle line. The current pen
    // keeps the last colour set here.
    for (std::size_t i = 1; i < transform.tfr.size(); ++i) {
        const TTFR& prev = *transform.tfr[i - 1];
        const TTFR& key = *transform.tfr[i];
        const TTFR& from = solid ? key : prev;
        const float x0 = transform.CountTrackX(x, prev.Position, w);
        const float x1 = transform.CountTrackX(x, key.Position, w);
        SetColour(255, 0, 0);
        plat::DrawLine(x0, transform.CountTrackY(y, from.sx, h), x1, transform.CountTrackY(y, key.sx, h));
        SetColour(0, 255, 0);
        plat::DrawLine(x0, transform.CountTrackY(y, from.sy, h), x1, transform.CountTrackY(y, key.sy, h));
    }
}

} // namespace

// ---- TTrack

std::string TTrack::ToString() const {
    return JoinKeys(dim, '|');
}

void TTrack::Free() {
    dim.clear();
}

TrackRef TTrack::Copy() const {
    auto copy = std::make_shared<TTrack>();
    copy->dim = CopyKeys(dim);
    return copy;
}

// Gives a new key that the track does not hold; without keys it keeps the defaults of TDim.
DimRef TTrack::GetDim(const float t) {
    auto result = std::make_shared<TDim>();
    PutDim(*result, t);
    return result;
}

void TTrack::PutDim(TDim& result, const float t) {
    if (dim.empty()) return;
    // One key has no segment to blend, so its data is taken whatever t is.
    if (dim.size() == 1) {
        result.SetDataFromOtherDim(*dim.front());
        return;
    }
    result.position = t;
    // With keys at 0, 0.5 and 1, t = 0.75 picks the last two and a progress of (0.75 - 0.5) / 0.5
    // = 0.5. At t = 1 both are the last key.
    FindTwo(t);
    const TDim& from = *TrackFindFrom;
    const TDim& to = *TrackFindTo;
    // The key that starts the segment decides its shape and supplies the control points: none, one
    // or two. Another value changes nothing in the result but its position.
    switch (from.isBezier) {
    case 0:
        LerpDim(result, from, to, TrackFindPer);
        break;
    case 1:
        QuadDimXY(result, from, to, from.x1, from.y1, TrackFindPer);
        break;
    case 2:
        CubicDimXY(result, from, to, from.x1, from.y1, from.x2, from.y2, TrackFindPer);
        break;
    default:
        break;
    }
}

// The new key is appended before the stable sort, so it ends up after existing keys at the same
// position.
void TTrack::PutIn(const DimRef& key) {
    dim.push_back(key);
    Sort();
}

// The returned key is the one now in the track, so changes to it change the track; after moving
// its position, call Sort.
DimRef TTrack::SplitIn(const float t) {
    DimRef key = GetDim(t);
    PutIn(key);
    return key;
}

void TTrack::RemoveDim(const int index) {
    EraseAt(dim, index);
}

void TTrack::Sort() {
    StableKeySort(dim, TrackSortFunction);
}

// Positions 0.25 and 0.5 give 250, so the first stays in front; 0.5 and 0.5004 give 0 and count as
// equal.
int TTrack::TrackSortFunction(const TDim& a, const TDim& b) {
    return CompareKeyPositions(a.position, b.position);
}

void TTrack::FindTwo(const float t) {
    FindSegment(
        dim, t, [](const TDim& key) { return key.position; }, TrackFindFrom, TrackFindTo, TrackFindPer);
}

// Replaces all keys and does not sort, so the text has to list them in ascending order.
void TTrack::FromString(const std::string_view text) {
    dim = KeysFromText<DimArray>(text, '|', NewDimFromString);
}

// ---- TTransform

std::string TTransform::ToString() const {
    return JoinKeys(tfr, '#');
}

void TTransform::Free() {
    tfr.clear();
}

TransformRef TTransform::Copy() const {
    auto copy = std::make_shared<TTransform>();
    copy->tfr = CopyKeys(tfr);
    return copy;
}

TFRRef TTransform::GetTfr(const float t) {
    auto result = std::make_shared<TTFR>();
    PutTfr(*result, t);
    return result;
}

void TTransform::PutToVar(float& sx, float& sy, float& rotation, const float t) {
    // Leaves before the scratch key is read, as it may still hold the values of another transform.
    if (tfr.empty()) return;
    PutTfr(TransformScratch, t);
    sx = TransformScratch.sx;
    sy = TransformScratch.sy;
    rotation = TransformScratch.Rotation;
}

// Steps instead of easing: the values of the segment's first key hold until the next key is
// reached.
void TTransform::PutSolidToVar(float& sx, float& sy, float& rotation, const float t) {
    if (tfr.empty()) return;
    FindTwo(t);
    sx = TransformFindFrom->sx;
    sy = TransformFindFrom->sy;
    rotation = TransformFindFrom->Rotation;
}

void TTransform::PutTfr(TTFR& result, const float t) {
    if (tfr.empty()) return;
    if (tfr.size() == 1) {
        result.SetDataFromOtherTFR(*tfr.front());
        return;
    }
    FindTwo(t);
    EaseTFR(result, *TransformFindFrom, *TransformFindTo, TransformFindPer);
}

void TTransform::PutIn(const TFRRef& key) {
    tfr.push_back(key);
    Sort();
}

TFRRef TTransform::SplitIn(const float t) {
    TFRRef key = GetTfr(t);
    // Has to be set before PutIn, which sorts by it.
    key->Position = t;
    PutIn(key);
    return key;
}

void TTransform::AddTFR(const TFRRef& key) {
    tfr.push_back(key);
    Sort();
}

void TTransform::RemoveTFR(const int index) {
    EraseAt(tfr, index);
    // Erasing keeps the order, but this also picks up positions changed from outside.
    Sort();
}

void TTransform::FindTwo(const float t) {
    FindSegment(
        tfr, t, [](const TTFR& key) { return key.Position; }, TransformFindFrom, TransformFindTo,
        TransformFindPer);
}

void TTransform::FromString(const std::string_view text) {
    tfr = TfrKeysFromString(text);
}

void TTransform::Sort() {
    StableKeySort(tfr, TFRSortFunction);
}

int TTransform::TFRSortFunction(const TTFR& a, const TTFR& b) {
    return CompareKeyPositions(a.Position, b.Position);
}

void TTransform::DrawSolid(const float x, const float y, const float w, const float h) const {
    DrawScaleGraph(*this, x, y, w, h, true);
}

void TTransform::Draw(const float x, const float y, const float w, const float h) const {
    DrawScaleGraph(*this, x, y, w, h, false);
}

float TTransform::CountTrackX(const float x, const float keyPosition, const float w) const {
    return x + keyPosition * w;
}

float TTransform::CountTrackY(const float y, const float value, const float h) const {
    // Larger values lie higher up. With y = 0 and h = 100, a scale of 0 is at 50, 1 at 25 and 2 at
    // 0.
    return y + h * 0.5f - CountValue(value, h);
}

float TTransform::CountValue(const float value, const float h) const {
    const float half = h * 0.5f;
    const float v = value * h * 0.5f / 2;
    // Values beyond 2 or -2 are held at the edge of the rectangle.
    if (v > half) return half;
    if (v < -half) return -half;
    return v;
}

// ---- Creation

TrackRef NewTrack(DimArray keys) {
    auto track = std::make_shared<TTrack>();
    track->dim = std::move(keys);
    // Two keys both at 0 would form a segment of no length that no t falls into. The key is
    // shared, so the caller's own reference sees the new position too.
    if (track->dim.size() == 2 && track->dim[1]->position == 0) track->dim[1]->position = 1;
    return track;
}

TransformRef NewTransform(TFRArray keys) {
    auto transform = std::make_shared<TTransform>();
    transform->tfr = std::move(keys);
    if (transform->tfr.size() == 2 && transform->tfr[1]->Position == 0) transform->tfr[1]->Position = 1;
    return transform;
}

TransformRef DefaultTransform() {
    return NewTransform({NewTFR(1, 1, 0, 0), NewTFR(1, 1, 0, 1)});
}

// Goes through NewTransform, so unlike FromString it also moves a second key from 0 to 1 when
// there are two.
TransformRef TransformFromString(const std::string_view text) {
    return NewTransform(TfrKeysFromString(text));
}
