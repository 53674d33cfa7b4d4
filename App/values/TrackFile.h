#pragma once
// Files of keyframe tracks: a block file with one "Track" entry per track, or a single track's
// text form as a whole file.
#include "App/values/Track.h"

#include <string_view>
#include <vector>

using TrackArray = std::vector<TrackRef>;

void SaveTrackArray(const TrackArray& tracks, std::string_view path);
TrackArray LoadTrackArray(std::string_view path);
// The text form alone, one byte per character.
void SaveTrack(const TTrack& track, std::string_view path);
TrackRef LoadTrack(std::string_view path);
