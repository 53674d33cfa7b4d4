/*
 * Writes and reads tracks through their text forms. Loading uses TTrack::FromString, so keys keep
 * the order of the file and skip the adjustment NewTrack makes.
 */
#include "App/values/TrackFile.h"

#include "App/base/Convert.h"
#include "App/formats/BlockFile.h"
#include "platform/Files.h"
#include "platform/Utf8.h"

#include <string>

void SaveTrackArray(const TrackArray& tracks, const std::string_view path) {
    // The path is the root block's name, the one place SaveBlockFile can get it from.
    const BlockPtr root = NewBlock(std::string(path), nullptr);
    for (const TrackRef& track : tracks)
        SetBlockString(root, "Track", track->ToString(), 0, true);
    SaveBlockFile(root);
}

TrackArray LoadTrackArray(const std::string_view path) {
    TrackArray tracks;
    for (const BlockPtr& entry : GetEntries(LoadBlockFile(path), "")) {
        auto track = std::make_shared<TTrack>();
        track->FromString(entry->GetString(0));
        tracks.push_back(track);
    }
    return tracks;
}

void SaveTrack(const TTrack& track, const std::string_view path) {
    plat::WriteLowBytes(path, track.ToString());
}

TrackRef LoadTrack(const std::string_view path) {
    std::string bytes;
    if (!plat::ReadBytes(path, bytes)) plat::FailRead();
    auto track = std::make_shared<TTrack>();
    // Converted to UTF-8 first, then trimmed, so a line break at the end of the file does not
    // reach the last key.
    track->FromString(Trim(plat::Latin1ToUtf8(bytes)));
    return track;
}
