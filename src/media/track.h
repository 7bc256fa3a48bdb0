// One media file as the player lists it. A record can sit in a window's queue
// and in a music session at the same time, so it is shared, never copied:
// metadata written into it shows up in both lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace velton {

struct Track {
  std::string Path;   // as opened; absolute once the paths have been expanded
  std::string Title;  // the file name until the metadata brings a real title
  std::string Artist;
  std::string Album;
  std::string Cover;           // local image path, empty when the track has no art
  int64_t Duration = 0;        // milliseconds, 0 until known
  bool MetaRequested = false;  // keeps a track from being queued for metadata twice
  bool MetaReady = false;
};

using TrackRef = std::shared_ptr<Track>;

// A fresh record titled after its file name without the extension.
TrackRef NewTrack(std::string_view path);

}  // namespace velton
