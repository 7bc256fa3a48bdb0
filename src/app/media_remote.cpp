/*
 * Lets the desktop's media controls drive the player and shows them its state. StartRemote
 * registers a callback that runs each command through handle on the UI thread and publishes the
 * new state when it succeeds. Commands and published state both choose their window with
 * RemoteWindow, so a command acts on the window being shown. The remote counts time in
 * microseconds and windows in milliseconds, hence the factors of 1000.
 */
#include "app/media_remote.h"

#include <cmath>
#include <string>

#include "app/application.h"
#include "app/fault.h"
#include "base/logger.h"
#include "input/actions.h"
#include "media/media_kind.h"
#include "platform/files.h"

namespace velton {

namespace {

using platform::RemoteCommand;
using platform::RemoteKind;
using platform::RemoteLoop;
using platform::RemoteStatus;

bool open(const Window* w) {
  return w != nullptr && !w->Closing;
}

// 1 and 2 are the engine opening and buffering a track it was asked to play.
bool playing(const Window& w) {
  // State 4, paused, is outside the range, so callers that care about it test it separately.
  return w.State >= 1 && w.State <= 3;
}

bool hasList(const Window& w) {
  // A music session's list decides alone when there is one, even if it is empty and the queue is
  // not.
  return w.MusicSession ? !w.MusicSession->Tracks.empty() : !w.Queue.Tracks.empty();
}

RemoteLoop loopOf(int repeat) {
  switch (repeat) {
    case kRepeatAll:
      return RemoteLoop::Playlist;
    case kRepeatOne:
      return RemoteLoop::Track;
    default:
      return RemoteLoop::None;
  }
}

// Playing already counts as success, since a toggle would pause it. A current track is toggled;
// without one the selected queue row starts, or row 0 when Selected is -1.
Error play(Application& app, Window& w) {
  if (playing(w)) return NoError();
  if (CurrentTrack(w)) {
    TogglePlayback(app, w);
    return NoError();
  }
  if (w.Queue.Tracks.empty()) return MakeError("nothing to play");
  Play(app, &w, std::max(w.Queue.Selected, 0));
  return NoError();
}

Error openPath(Application& app, Window* w, const std::string& path) {
  // Both checks run before the answer, so the caller still hears of a bad path although the
  // opening comes later.
  if (!platform::IsRegularFile(path)) return MakeError("no such file");
  if (!KindForPath(path).Known) return MakeError("not a media file the player plays");
  // Opened after the call is answered: opening may wait on a question box,
  // and the caller (and every later call) would wait with it.
  postUI([&app, path, origin = w != nullptr ? w->Hwnd : 0] {
    OpenPaths(app, {path}, FindWindow(app, origin) != nullptr ? origin : 0, true);
  });
  return NoError();
}

Error seekTo(Application& app, Window& w, int64_t us) {
  if (!w.Seekable || !CurrentTrack(w)) return MakeError("the playing track cannot seek");
  const int64_t length = w.Length * 1000;
  // An unknown length of 0 skips this test. With Length 180000, a target of 180000000 or more goes
  // to the next track, while 179999999 seeks to 179999 ms.
  if (length > 0 && us >= length) {
    // Past the end is the next track, as the protocol asks.
    Action(app, w, "next");
    return NoError();
  }
  // A target before the start, such as a long backward step gives, becomes 0.
  SeekTo(app, w, std::max<int64_t>(us, 0) / 1000);
  return NoError();
}

Error handle(Application& app, const RemoteCommand& c) {
  if (c.Kind == RemoteKind::Quit) {
    // The handles are copied first because closing a window may change app.Windows during the
    // walk. Each is looked up again, as an earlier close may have removed it.
    std::vector<WindowHandle> open;
    for (auto& [h, w] : app.Windows)
      open.push_back(h);
    for (WindowHandle h : open) {
      if (Window* w = FindWindow(app, h)) RequestClose(app, *w);
    }
    return NoError();
  }
  Window* w = RemoteWindow(app);
  // Handled before the null check: opening a file needs no window.
  if (c.Kind == RemoteKind::OpenPath) return openPath(app, w, c.Text);
  if (w == nullptr) return MakeError("no player window is open");
  switch (c.Kind) {
    case RemoteKind::Raise:
      Activate(*w);
      return NoError();
    case RemoteKind::Play:
      return play(app, *w);
    case RemoteKind::Pause:
      if (playing(*w)) TogglePlayback(app, *w);
      return NoError();
    case RemoteKind::PlayPause:
      // A paused window is toggled directly; the other states go to play, which can also start a
      // queue row.
      if (playing(*w) || w->State == 4) {
        TogglePlayback(app, *w);
        return NoError();
      }
      return play(app, *w);
    case RemoteKind::Stop:
      Action(app, *w, "stop");
      return NoError();
    case RemoteKind::Next:
    case RemoteKind::Previous:
      if (!hasList(*w)) return MakeError("nothing to play");
      Action(app, *w, c.Kind == RemoteKind::Next ? "next" : "previous");
      return NoError();
    case RemoteKind::Seek:
      return seekTo(app, *w, w->Time * 1000 + c.Offset);
    case RemoteKind::SetPosition:
      // Checked against the live window: the published id may be a moment old.
      if (c.TrackID != RemoteTrackID(*w)) return MakeError("the track is not the one playing");
      return seekTo(app, *w, c.Offset);
    case RemoteKind::SetRate:
      // Written as a negated range so that NaN, which fails every comparison, is refused too. The
      // volume check below does the same.
      if (!(c.Number >= platform::kRemoteMinRate && c.Number <= platform::kRemoteMaxRate)) {
        return MakeError("the rate is outside 0.25..3");
      }
      SetRate(app, *w, c.Number);
      return NoError();
    case RemoteKind::SetVolume:
      if (!(c.Number >= 0 && c.Number <= 1)) return MakeError("the volume is outside 0..1");
      // Rounded to whole percent: 0.456 becomes 46.
      SetVolume(app, *w, static_cast<int>(std::lround(c.Number * 100)), true);
      return NoError();
    case RemoteKind::SetShuffle:
      // The action flips the setting, so it is sent only when the wanted value differs.
      if (w->Queue.Shuffle != c.Flag) Action(app, *w, "shuffle");
      return NoError();
    case RemoteKind::SetLoop:
      // The repeat button goes round off, all, one: pressed until it shows the mode.
      for (int i = 0; i < 3 && loopOf(w->Queue.Repeat) != c.Loop; ++i)
        Action(app, *w, "repeat");
      // Going from off to one takes two presses. Three cover the whole round, so a mode that still
      // differs is reported as an error.
      return loopOf(w->Queue.Repeat) == c.Loop ? NoError() : MakeError("the mode did not take");
    default:
      return MakeError("not a request the player knows");
  }
}

}  // namespace

Window* RemoteWindow(Application& app) {
  Window* video = app.VideoWindow;
  Window* music = app.MusicWindow;
  // Video comes first only while its state is 3. A paused video gives way to an open music window,
  // and is chosen again when there is none.
  if (open(video) && video->State == 3) return video;
  if (open(music)) return music;
  return open(video) ? video : nullptr;
}

// Generation is part of the id, so a SetPosition holding an id from an earlier generation is
// refused. Without a track the id is empty.
std::string RemoteTrackID(const Window& w) {
  if (!CurrentTrack(w)) return {};
  return std::string("/org/velton/Player/Track/") +
         (w.Kind == MediaKind::Video ? "video_" : "music_") + std::to_string(w.Generation);
}

platform::RemoteState RemoteStateOf(Application& app) {
  platform::RemoteState s;
  Window* w = RemoteWindow(app);
  if (w == nullptr) return s;
  const TrackRef t = CurrentTrack(*w);
  // Paused is tested first. A window in a playing state but without a track is reported as
  // stopped.
  s.Status = w->State == 4                 ? RemoteStatus::Paused
             : playing(*w) && t != nullptr ? RemoteStatus::Playing
                                           : RemoteStatus::Stopped;
  if (t) {
    s.TrackID = RemoteTrackID(*w);
    s.Title = t->Title;
    s.Artist = t->Artist;
    s.Album = t->Album;
    s.Path = t->Path;
    s.ArtPath = t->Cover;
    // The window's own length wins; until it is known, the duration from the metadata stands in.
    s.Length = (w->Length > 0 ? w->Length : t->Duration) * 1000;
    s.Position = w->Time * 1000;
  }
  s.Rate = w->Rate;
  s.Volume = w->Volume / 100.0;
  s.Shuffle = w->Queue.Shuffle;
  s.Loop = loopOf(w->Queue.Repeat);
  // The same test guards Next and Previous in handle, so the controls offered match what is
  // accepted.
  const bool list = hasList(*w);
  s.CanGoNext = s.CanGoPrevious = list;
  s.CanPlay = t != nullptr || list;
  s.CanPause = t != nullptr;
  s.CanSeek = t != nullptr && w->Seekable;
  s.SeekSerial = w->VisualSeekSerial;
  return s;
}

// The callback holds app by reference, so app must outlive the remote.
void StartRemote(Application& app) {
  const Error err = platform::StartMediaRemote([&app](const RemoteCommand& c) {
    // The platform calls on the UI thread; anything else would be a fault
    // in the platform layer, refused rather than let near a window.
    if (std::this_thread::get_id() != app.UIThread) return MakeError("called off the UI thread");
    Error result;
    // A fault is caught here instead of unwinding into the platform's code. RunGuarded has
    // recorded it and asked the loop to stop, and the caller still gets an answer.
    if (!RunGuarded(app, [&] { result = handle(app, c); })) {
      return MakeError("the player met a fault");
    }
    if (!result) PublishRemote(app);
    return result;
  });
  if (err) {
    Logf("mpris: %s; the player runs without a media remote", err.text.c_str());
    return;
  }
  PublishRemote(app);
}

void PublishRemote(Application& app) {
  platform::PublishMediaRemote(RemoteStateOf(app));
}

void StopRemote() {
  platform::StopMediaRemote();
}

}  // namespace velton
