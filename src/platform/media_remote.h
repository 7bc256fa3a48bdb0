// The desktop's remote control of the player: what other programs (media
// keys, panel applets, command-line tools) see of the playing window and
// what they ask of it. On Linux this is MPRIS on the session bus; the core
// speaks only these records, so another platform brings its own file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/error.h"

namespace velton::platform {

enum class RemoteStatus { Stopped, Playing, Paused };
enum class RemoteLoop { None, Track, Playlist };

// The player's range of playback rates; a request outside it is refused.
inline constexpr double kRemoteMinRate = 0.25;
inline constexpr double kRemoteMaxRate = 3.0;

// What the application publishes: the window that speaks for the player and
// its playing track. Times in microseconds, volume 0..1.
struct RemoteState {
  RemoteStatus Status = RemoteStatus::Stopped;
  std::string TrackID;  // stable for one start of one track; empty without a track
  std::string Title, Artist, Album;
  std::string Path;     // the media file, absolute
  std::string ArtPath;  // the cover image, empty for none
  int64_t Length = 0;
  int64_t Position = 0;
  double Rate = 1;
  double Volume = 0;
  bool Shuffle = false;
  RemoteLoop Loop = RemoteLoop::None;
  bool CanGoNext = false, CanGoPrevious = false, CanPlay = false, CanPause = false, CanSeek = false;
  // Changes with every seek, so that the remote can tell listeners the
  // position jumped rather than moved on.
  uint64_t SeekSerial = 0;

  bool operator==(const RemoteState&) const = default;
};

enum class RemoteKind {
  Raise,
  Quit,
  Play,
  Pause,
  PlayPause,
  Stop,
  Next,
  Previous,
  Seek,         // Offset: microseconds from the present position
  SetPosition,  // TrackID, Offset: microseconds from the start
  OpenPath,     // Text: an absolute file path
  SetRate,      // Number
  SetVolume,    // Number, 0..1
  SetShuffle,   // Flag
  SetLoop,      // Loop
};

// One request from outside, checked for its form and range already.
struct RemoteCommand {
  RemoteKind Kind = RemoteKind::Raise;
  int64_t Offset = 0;
  double Number = 0;
  bool Flag = false;
  RemoteLoop Loop = RemoteLoop::None;
  std::string TrackID;
  std::string Text;
};

// Runs each command on the UI thread; an error refuses it (the caller is
// told, nothing changes).
using RemoteHandler = std::function<Error(const RemoteCommand&)>;

// Offers the remote under the player's name. Called on the UI thread; the
// handler is then called on the UI thread only. An error when the desktop
// has no place for it (no session bus): the player runs on without.
Error StartMediaRemote(RemoteHandler handler);
// From the UI thread, after every change; cheap when nothing changed.
void PublishMediaRemote(const RemoteState& state);
// Withdraws the remote; the handler is not called afterwards.
void StopMediaRemote();

}  // namespace velton::platform
