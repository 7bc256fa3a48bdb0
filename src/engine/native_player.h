// The per-window player: a background task that owns one engine media player
// for the window's whole life. The UI thread never calls the engine's
// playback functions itself; it sends commands, and the task reports back
// through two callbacks that run on the task.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/bounded_queue.h"
#include "base/context.h"
#include "engine/vlc.h"
#include "visualizer/visualizer_clock.h"

namespace velton {

// Fields that a command does not use stay zero.
struct PlayerCommand {
  uint64_t SeekSerial = 0;  // "load", "stop", "seek"
  std::string Action;
  std::string Path;       // media path ("load") or subtitle file path ("subfile")
  double Value = 0;       // rate, seek target in ms, volume, mute (> 0), track kind (0 subtitles)
  bool Hardware = false;  // "load": hardware decoding allowed
  int Gen = 0;            // "load", "stop"
  int ID = 0;             // "subtrack", "audiotrack"
  bool Playing = false;   // "seek": the window shows the track playing
};

// A command that carries at most a value ("pause", "volume", "rate" ...).
inline PlayerCommand ValueCommand(std::string action, double value = 0) {
  PlayerCommand c;
  c.Action = std::move(action);
  c.Value = value;
  return c;
}

struct Snapshot {
  TimePoint SampledAt{};  // never unset once it leaves the player
  uint64_t SeekSerial = 0;
  int Generation = 0;
  int State = 0;  // the engine's 0..7: 3 playing, 4 paused, 5 stopped, 6 ended, 7 error
  int64_t Time = 0;
  int64_t Length = 0;  // 0 when the engine has none
  bool Seekable = false;
  std::string Err;  // user-facing, empty normally
};

struct TrackChoice {
  int ID = 0;
  std::string Name;
};

using SnapshotFunc = std::function<void(const Snapshot&)>;
using ChoicesFunc = std::function<void(bool subtitles, std::vector<TrackChoice>)>;

// Wakes the task as soon as a command is queued, so that it can wait for its
// next tick and for commands at the same time without polling.
struct commandBell {
  std::mutex mu;
  std::condition_variable cv;
  bool rung = false;

  void Ring();
  // Returns at the deadline or once rung, whichever comes first.
  void WaitUntil(TimePoint deadline);
};

struct NativePlayer : std::enable_shared_from_this<NativePlayer> {
  static constexpr size_t kCommandCapacity = 64;

  std::shared_ptr<const VLC> v;
  uintptr_t xwindow = 0;  // the video host window; 0 for music
  bool music = false;
  BoundedQueue<PlayerCommand> commands{kCommandCapacity};
  Context done = NewContext();  // cancelled once, when the task has ended
  SnapshotFunc onSnapshot;
  ChoicesFunc onChoices;
  std::atomic<bool> closed{false};
  commandBell bell;

  // Dropped once Close was called; otherwise waits for room or for the end
  // of the task, so a sender never blocks on a finished player.
  void Send(PlayerCommand cmd);
  // Acts once and never waits: a short helper hands "close" to the task.
  void Close();
  bool Done() const { return done.Cancelled(); }
  void WaitDone() const { done.WaitCancelled(); }
};

// Starts the task and returns without waiting for it. The callbacks run on
// the task.
std::shared_ptr<NativePlayer> NewNativePlayer(std::shared_ptr<const VLC> v, uintptr_t xwindow,
                                              bool music, SnapshotFunc onSnapshot,
                                              ChoicesFunc onChoices);

}  // namespace velton
