// Music opened to play at once: a list played in the music window without
// entering its queue. It has no shuffle or repeat of its own; at the end of a
// track it follows the queue's repeat mode.
#pragma once

#include <string>
#include <vector>

#include "media/track.h"

namespace velton {

struct MusicSession {
  std::vector<TrackRef> Tracks;  // in the order given, no two with the same identity key
  int Current = -1;              // -1 before the first track starts
};

// Empty paths and later spellings of a file already listed are left out;
// unlike the queue there is no cap.
MusicSession NewMusicSession(const std::vector<std::string>& paths);

// Each returns the index to play, or -1 for none.
int ManualNext(const MusicSession& session);
int NextAtEnd(const MusicSession& session, int repeat);  // repeat: the queue's mode
int Previous(const MusicSession& session);

}  // namespace velton
