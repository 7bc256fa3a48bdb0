// A window's playlist: the tracks opened in it, the one playing, the one
// highlighted, and the shuffle and repeat modes that decide what plays next.
// Kept in memory only; used from the UI thread only.
#pragma once

#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "media/track.h"

namespace velton {

inline constexpr int kQueueLimit = 10000;
inline constexpr int kHistoryLimit = 1024;

inline constexpr int kRepeatOff = 0;
inline constexpr int kRepeatAll = 1;
inline constexpr int kRepeatOne = 2;

struct Queue {
  std::vector<TrackRef> Tracks;  // no two with the same identity key
  int Current = -1;              // playing, -1 for none
  int Selected = -1;             // highlighted row, -1 for none
  bool Shuffle = false;
  int Repeat = kRepeatOff;

  // Private by convention. Identity keys rather than indices, so that both
  // survive moves, sorts and removals.
  std::unordered_set<std::string> visited;  // played in this shuffle cycle
  std::deque<std::string> history;          // earlier current tracks, oldest first

  // Appends the paths not yet listed, up to kQueueLimit tracks. Returns the
  // index of the first path's track, whether it was new or already there, or
  // -1 when nothing was taken. Current and Selected stay.
  int Add(const std::vector<std::string>& paths);

  // Makes track i current and selected; to be called before every start of a
  // queue track so that history and shuffle know it was played.
  void Select(int i);

  // The index to play after Current, or -1 to stop. automatic: the current
  // track ended by itself, as opposed to the user asking for the next one.
  int Next(bool automatic);
  int Previous();

  void Move(int from, int to);

  // Natural order of the file names; equal names keep their order.
  void Sort();

  // True when the removed track was the one playing.
  bool Remove(int i);

  // The row that holds this very track, or -1 when it is no longer listed:
  // what a menu or a dialog acts on is found again this way afterwards.
  int IndexOf(const TrackRef& track) const;

  void ToggleShuffle();
  void CycleRepeat();  // off, all, one, off
};

}  // namespace velton
