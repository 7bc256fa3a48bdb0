/*
 * Builds a list of distinct tracks and works out which index plays next. The stepping functions
 * take the session as const, so the caller must store the result in Current.
 */
#include "media/music_session.h"

#include <unordered_set>

#include "media/path_key.h"
#include "media/queue.h"

namespace velton {

namespace {

// A stray Current counts as "nothing played yet" rather than as a position.
int currentOf(const MusicSession& s) {
  return s.Current >= 0 && static_cast<size_t>(s.Current) < s.Tracks.size() ? s.Current : -1;
}

}  // namespace

MusicSession NewMusicSession(const std::vector<std::string>& paths) {
  MusicSession session;
  std::unordered_set<std::string> seen;
  seen.reserve(paths.size());
  for (const std::string& path : paths) {
    if (path.empty()) continue;
    // The first spelling of a file wins and keeps its place; the key serves only for comparison.
    if (!seen.insert(pathKey(path)).second) continue;
    session.Tracks.push_back(NewTrack(path));
  }
  return session;
}

int ManualNext(const MusicSession& session) {
  const int n = static_cast<int>(session.Tracks.size());
  if (n == 0) return -1;
  // The user's "next" always goes round, whatever the repeat mode.
  return (currentOf(session) + 1) % n;
}

int NextAtEnd(const MusicSession& session, int repeat) {
  const int n = static_cast<int>(session.Tracks.size());
  if (n == 0) return -1;
  const int current = currentOf(session);
  // Tested before repeat one, which would otherwise return -1 when nothing has played yet.
  if (current < 0) return 0;
  if (repeat == kRepeatOne) return current;
  if (current + 1 < n) return current + 1;
  // Past the last of three tracks, repeat all gives 0 and repeat off gives -1.
  return repeat != kRepeatOff ? 0 : -1;
}

int Previous(const MusicSession& session) {
  const int n = static_cast<int>(session.Tracks.size());
  if (n == 0) return -1;
  const int current = currentOf(session);
  // Both the first track and no current track wrap to the last.
  return current > 0 ? current - 1 : n - 1;
}

}  // namespace velton
