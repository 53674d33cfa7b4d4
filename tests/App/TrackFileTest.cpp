/*
 * Saves tracks to files, singly and as an array, and loads them back, comparing their text forms
 * because the loaded tracks are new objects.
 */
#include "App/values/TrackFile.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TrackRef SampleTrack() {
    const DimRef curved = NewDim(0, 0, 0, 0, 0, 50, 100);
    curved->isBezier = 1;
    return NewTrack({curved, NewDim(100, 0, 0, 0, 1)});
}

TEST(TrackFile, SingleTrackIsItsTextForm) {
    const qvtest::TempDir dir;
    const std::string path = dir / "track.txt";
    const TrackRef track = SampleTrack();
    SaveTrack(*track, path);
    EXPECT_EQ(qvtest::ReadAll(path), track->ToString());
    EXPECT_EQ(LoadTrack(path)->ToString(), track->ToString());

    // Leading spaces and a line ending must not disturb the parsing; halfway to 50 is 25.
    const std::string hand = dir.write("hand.txt", "  0,0,0,0,0,0,0,0,0|100,50,0,0,0,0,0,0,1\r\n");
    EXPECT_EQ(LoadTrack(hand)->GetDim(0.5f)->y, 25);
}

TEST(TrackFile, ArrayOfTracks) {
    const qvtest::TempDir dir;
    const std::string path = dir / "tracks.txt";
    SaveTrackArray({SampleTrack(), NewTrack({NewDimPos(7, 8, 0)})}, path);
    EXPECT_EQ(qvtest::ReadAll(path).substr(0, 9), "Track = \"");
    const TrackArray back = LoadTrackArray(path);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->ToString(), SampleTrack()->ToString());
    // A straight segment would give 0 here; 50 shows that the curve kind and control point
    // survived the file.
    EXPECT_FLOAT_EQ(back[0]->GetDim(0.5f)->y, 50);
    EXPECT_EQ(back[1]->GetDim(0.3f)->x, 7);
}

TEST(TrackFileDeathTest, MissingSingleTrackIsFatal) {
    const qvtest::TempDir dir;
    // A missing file ends the process, so the call runs in a child process.
    EXPECT_EXIT(LoadTrack(dir / "none.txt"), ::testing::ExitedWithCode(255), "Error reading from stream");
}

} // namespace
