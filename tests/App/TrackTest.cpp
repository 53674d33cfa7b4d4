/*
 * Checks how tracks and transforms, both lists of keys placed along 0 to 1, are evaluated, edited
 * and turned into text. A lookup finds the two keys around a time and blends between them,
 * straight, along a curve or with an easing. FindTwo leaves its answer in global variables, so
 * they must be read before another lookup replaces them.
 */
#include "App/values/Track.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Neither key is given a position, so both start at 0 and NewTrack has to move the second to 1.
TrackRef TwoKeyTrack() {
    return NewTrack({NewDim(0, 0, 10, 20), NewDim(100, 50, 30, 40)});
}

TEST(Track, TwoKeysGetTheirEndAndBlendStraight) {
    const TrackRef track = TwoKeyTrack();
    EXPECT_EQ(track->dim[1]->position, 1); // moved from 0
    const DimRef mid = track->GetDim(0.5f);
    EXPECT_EQ(mid->x, 50);
    EXPECT_EQ(mid->y, 25);
    EXPECT_EQ(mid->w, 20);
    EXPECT_EQ(mid->h, 30);
    EXPECT_EQ(mid->position, 0.5f);

    // Three keys are held as given, second key position and all.
    const TrackRef three = NewTrack({NewDim(0, 0, 0, 0), NewDim(1, 0, 0, 0), NewDim(2, 0, 0, 0)});
    EXPECT_EQ(three->dim[1]->position, 0);
    EXPECT_EQ(three->dim[2]->position, 0);
}

TEST(Track, CurvedSegmentsMoveXAndYOnly) {
    const DimRef from = NewDim(0, 0, 10, 10, 0, 50, 100);
    from->isBezier = 1;
    const TrackRef quad = NewTrack({from, NewDim(100, 0, 30, 30, 1)});
    const DimRef q = quad->GetDim(0.5f);
    EXPECT_FLOAT_EQ(q->x, 50);
    // Halfway along the curve the control point weighs 2 x 0.5 x 0.5 = 0.5, so y is 0.5 x 100 =
    // 50.
    EXPECT_FLOAT_EQ(q->y, 50);
    // A curve does not write the size: GetDim returns the zeros of a new result, while PutDim
    // below leaves the caller's 5.
    EXPECT_EQ(q->w, 0);
    EXPECT_EQ(q->h, 0);

    const DimRef cubicFrom = NewDim(0, 0, 0, 0, 0, 0, 80, 100, 80);
    cubicFrom->isBezier = 2;
    const TrackRef cubic = NewTrack({cubicFrom, NewDim(100, 0, 0, 0, 1)});
    TDim result;
    result.w = 5;
    cubic->PutDim(result, 0.5f);
    EXPECT_FLOAT_EQ(result.x, 50);
    // The two control points weigh 3 x 0.125 = 0.375 each: 0.375 x 80 x 2 = 60.
    EXPECT_FLOAT_EQ(result.y, 60);
    EXPECT_EQ(result.w, 5);
}

// A key's own time belongs to the segment it starts, so 0.5 gives the pair 10, 20 at 0. Within a
// segment the share is relative: (0.35 - 0.2) / 0.3 = 0.5.
TEST(Track, FindTwoIsHalfOpen) {
    const TrackRef track =
        NewTrack({NewDim(0, 0, 0, 0, 0.2f), NewDim(10, 0, 0, 0, 0.5f), NewDim(20, 0, 0, 0, 0.8f)});
    const struct {
        float t;
        float fromX, toX, per;
    } cases[] = {
        {0.2f, 0, 10, 0},  {0.35f, 0, 10, 0.5f}, {0.5f, 10, 20, 0}, {0.65f, 10, 20, 0.5f},
        {0.8f, 20, 20, 1}, {0.95f, 20, 20, 1},   {0.1f, 20, 20, 1}, // before the first key: the last key
    };
    for (const auto& c : cases) {
        track->FindTwo(c.t);
        EXPECT_EQ(TrackFindFrom->x, c.fromX) << c.t;
        EXPECT_EQ(TrackFindTo->x, c.toX) << c.t;
        EXPECT_NEAR(TrackFindPer, c.per, 1e-5f) << c.t;
    }
    EXPECT_EQ(track->GetDim(0.1f)->x, 20);
    EXPECT_EQ(track->GetDim(0.8f)->x, 20);
}

TEST(Track, OneKeyEverywhereAndNoKeysLeaveTheResult) {
    const DimRef only = NewDim(5, 6, 7, 8, 0.3f, 1, 2, 3, 4);
    only->isBezier = 2;
    const TrackRef track = NewTrack({only});
    for (const float t : {0.0f, 0.3f, 0.9f, 2.0f}) {
        const DimRef at = track->GetDim(t);
        // A single key is returned whole, control points and its own position 0.3 included, even
        // for a time past 1.
        EXPECT_EQ(at->ToString(),
                  "5.00000000,6.00000000,7.00000000,8.00000000,1.00000000,2.00000000,3.00000000,"
                  "4.00000000,0.300000012,2,0");
    }
    TTrack empty;
    TDim result;
    result.x = 42;
    empty.PutDim(result, 0.5f);
    EXPECT_EQ(result.x, 42);
    empty.FindTwo(0.5f);
    // An empty track clears the global instead of leaving the key found by an earlier lookup.
    EXPECT_EQ(TrackFindFrom, nullptr);
}

TEST(Track, KeysSortStablyWithinATolerance) {
    TTrack track;
    track.dim = {NewDimPos(1, 0, 0.9f), NewDimPos(2, 0, 0.5004f), NewDimPos(3, 0, 0.5f)};
    track.Sort();
    ASSERT_EQ(track.dim.size(), 3u);
    EXPECT_EQ(track.dim[0]->position, 0.5004f);
    EXPECT_EQ(track.dim[1]->position, 0.5f);
    EXPECT_EQ(track.dim[2]->position, 0.9f);

    // A positive result means that the first key comes earlier, the reverse of the usual
    // comparison sign.
    EXPECT_GT(TTrack::TrackSortFunction(*NewDimPos(0, 0, 0.1f), *NewDimPos(0, 0, 0.2f)), 0);
    // Positions 0.0009 apart count as equal, which is why 0.5004 stays ahead of 0.5 above.
    EXPECT_EQ(TTrack::TrackSortFunction(*NewDimPos(0, 0, 0.1f), *NewDimPos(0, 0, 0.1009f)), 0);
    // A huge gap is held at the largest int instead of overflowing.
    EXPECT_EQ(TTrack::TrackSortFunction(*NewDimPos(0, 0, -1e30f), *NewDimPos(0, 0, 1e30f)), 2147483647);
}

TEST(Track, EditingKeys) {
    const TrackRef track = TwoKeyTrack();
    const DimRef split = track->SplitIn(0.25f);
    ASSERT_EQ(track->dim.size(), 3u);
    EXPECT_EQ(track->dim[1], split);
    EXPECT_EQ(split->x, 25);
    EXPECT_EQ(split->position, 0.25f);
    EXPECT_EQ(split->isBezier, 0);
    // The new segment runs from 25 at 0.25 to 100 at 1, so 0.6 gives 25 + 75 x 0.35 / 0.75 = 60,
    // as before the split.
    EXPECT_FLOAT_EQ(track->GetDim(0.6f)->x, 60); // straight segments keep their values

    track->PutIn(NewDimPos(-1, 0, 0.1f));
    EXPECT_EQ(track->dim[1]->x, -1);
    track->RemoveDim(1);
    EXPECT_EQ(track->dim.size(), 3u);
    EXPECT_EQ(track->dim[1], split);
    // Indices outside the list are ignored; the valid ones here are 0 to 2.
    track->RemoveDim(3);
    track->RemoveDim(-1);
    EXPECT_EQ(track->dim.size(), 3u);

    track->dim[0]->isBezier = 1;
    track->dim[0]->x1 = 9;
    const TrackRef copy = track->Copy();
    EXPECT_EQ(copy->dim.size(), 3u);
    EXPECT_NE(copy->dim[0], track->dim[0]);
    // Copy does not carry over the curve kind or the control points, so a copied curve becomes a
    // straight segment.
    EXPECT_EQ(copy->dim[0]->isBezier, 0);
    EXPECT_EQ(copy->dim[0]->x1, 0);
    track->Free();
    EXPECT_TRUE(track->dim.empty());
}

TEST(Track, TextRoundTrip) {
    const DimRef curved = NewDim(1, 2, 3, 4, 0, 5, 6, 7, 8);
    curved->isBezier = 2;
    const TrackRef track = NewTrack({curved, NewDim(10, 20, 30, 40, 0.5f), NewDim(0.7f, 0, 0, 0, 1)});
    const std::string text = track->ToString();
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 2);
    TTrack back;
    // This key must be gone after FromString, which replaces the list instead of adding to it.
    back.dim.push_back(NewDim(9, 9, 9, 9));
    back.FromString(text);
    EXPECT_EQ(back.ToString(), text);
    EXPECT_EQ(back.dim[0]->isBezier, 2);

    TTrack shortForm;
    // Keys with nine fields lack the two at the end and are read as straight.
    shortForm.FromString("0,0,0,0,0,0,0,0,0|100,50,0,0,0,0,0,0,1");
    EXPECT_EQ(shortForm.GetDim(0.5f)->y, 25);
}

TEST(Transform, EasingKinds) {
    // The values for kinds 1 to 3 fit a sine over a quarter, a half and a full turn, and those for
    // 4 to 6 a cosine over the same. Kind 0 passes the share through; 7 and -1 give 0.
    const struct {
        int kind;
        float p, value;
    } cases[] = {
        {0, 0.5f, 0.5f}, {1, 0, 0}, {1, 0.5f, 0.70710678f}, {1, 1, 1},
        {2, 0.5f, 1},    {2, 1, 0}, {3, 0.25f, 1},          {3, 0.75f, -1},
        {4, 0, 1},       {4, 1, 0}, {5, 0.5f, 0},           {5, 1, -1},
        {6, 0.5f, -1},   {6, 1, 1}, {7, 0.5f, 0},           {-1, 0.5f, 0},
    };
    for (const auto& c : cases) {
        TTFR key;
        key.isSplaszczenie = c.kind;
        EXPECT_NEAR(key.GetSplatPer(c.p), c.value, 1e-6f) << c.kind << " at " << c.p;
    }
}

TEST(Transform, EasedScaleFromOneToTwo) {
    const TFRRef first = NewTFR(1, 1, 0, 0);
    // This easing peaks halfway and then falls back, so the scale is 2 at 0.5 and at 0.99 just 1 +
    // sin(0.99 pi), about 1.0314.
    first->isSplaszczenie = 2;
    const TransformRef transform = NewTransform({first, NewTFR(2, 2, 90, 0)});
    EXPECT_EQ(transform->tfr[1]->Position, 1);
    const TFRRef mid = transform->GetTfr(0.5f);
    EXPECT_FLOAT_EQ(mid->sx, 2);
    EXPECT_FLOAT_EQ(mid->Rotation, 90);
    EXPECT_EQ(mid->Position, 0); // not set to t
    EXPECT_NEAR(transform->GetTfr(0.99f)->sx, 1.0314f, 1e-4f);

    float sx = 0, sy = 0, rotation = 0;
    transform->PutToVar(sx, sy, rotation, 0.5f);
    EXPECT_FLOAT_EQ(sy, 2);
    transform->PutSolidToVar(sx, sy, rotation, 0.5f);
    // The solid form does not blend: it holds the earlier key until the next one is reached.
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(rotation, 0);
    transform->PutSolidToVar(sx, sy, rotation, 1);
    EXPECT_EQ(sx, 2);
}

TEST(Transform, EditingAndText) {
    const TransformRef transform = DefaultTransform();
    ASSERT_EQ(transform->tfr.size(), 2u);
    EXPECT_EQ(transform->ToString(), "1.00000000,1.00000000,0.00000000,0.00000000,0#"
                                     "1.00000000,1.00000000,0.00000000,1.00000000,0");
    transform->tfr[1]->sx = 3;
    const TFRRef split = transform->SplitIn(0.5f);
    EXPECT_EQ(transform->tfr[1], split);
    EXPECT_EQ(split->Position, 0.5f);
    // The split key takes the blend at its time: halfway between 1 and 3 is 2.
    EXPECT_EQ(split->sx, 2);
    transform->AddTFR(NewTFR(5, 5, 0, 0.25f));
    // The key is placed by its position, 0.25, ahead of the split at 0.5.
    EXPECT_EQ(transform->tfr[1]->sx, 5);
    transform->RemoveTFR(1);
    transform->RemoveTFR(99);
    EXPECT_EQ(transform->tfr.size(), 3u);

    transform->tfr[0]->isSplaszczenie = 4;
    const TransformRef copy = transform->Copy();
    // As with tracks, a copy loses the easing kind.
    EXPECT_EQ(copy->tfr[0]->isSplaszczenie, 0);

    const TransformRef back = TransformFromString(transform->ToString());
    EXPECT_EQ(back->ToString(), transform->ToString());
    const TransformRef fixedUp = TransformFromString("1,1,0,0,1#2,2,90,0,0");
    // TransformFromString moves the second of two keys to the end, from 0 to 1.
    EXPECT_EQ(fixedUp->tfr[1]->Position, 1);
    TTransform fromText;
    fromText.FromString("1,1,0,0,1#2,2,90,0,0");
    EXPECT_EQ(fromText.tfr[1]->Position, 0); // FromString holds the keys as given

    TTransform empty;
    TTFR result;
    result.sx = 7;
    empty.PutTfr(result, 0.5f);
    empty.PutToVar(result.sx, result.sy, result.Rotation, 0.5f);
    empty.PutSolidToVar(result.sx, result.sy, result.Rotation, 0.5f);
    // Without keys, none of the three calls writes to its outputs.
    EXPECT_EQ(result.sx, 7);
}

TEST(Transform, GraphCoordinates) {
    const TTransform transform;
    EXPECT_EQ(transform.CountTrackX(10, 0.5f, 200), 110);
    // The expected values fit v / (|v| + 3) times the height: 1 / 4 gives 25 and 3 / 6 gives 50.
    // The sign is kept, and large values are squeezed together.
    EXPECT_EQ(transform.CountValue(1, 100), 25);
    EXPECT_EQ(transform.CountValue(3, 100), 50);
    EXPECT_EQ(transform.CountValue(-3, 100), -50);
    EXPECT_EQ(transform.CountTrackY(0, 1, 100), 25);
}

} // namespace
