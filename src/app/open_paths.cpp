// Opening what the user hands the player, and starting tracks: paths wait
// for the engine, expand on a background task, and land in the windows of
// their kinds.
#include <algorithm>

#include "app/application.h"
#include "app/texts.h"
#include "base/diagnostics.h"
#include "base/logger.h"
#include "base/strings.h"
#include "media/expand_paths.h"
#include "media/path_key.h"
#include "platform/message_box.h"
#include "render/playlist_layout.h"

namespace velton {

namespace {

// Looks the handle up afresh and treats a closing window like a missing one, so callers get either
// a usable window or null.
Window* openWindow(Application& app, WindowHandle h) {
  Window* w = FindWindow(app, h);
  return w != nullptr && !w->Closing ? w : nullptr;
}

// What the user is told when an open found nothing to play: what happened,
// and the sub-folder advice only where it can help.
std::string nothingPlayableText(const ExpandResult& result) {
  // The unreadable and missing cases return at once because their text already names the trouble.
  // The other three fall through and may get the note about unread items appended.
  const EmptyReason why = WhyEmpty(result);
  std::string text;
  switch (why) {
    case EmptyReason::InSubfolders:
      text = texts::kNothingPlayable;
      break;
    case EmptyReason::NothingPlayable:
      text = texts::kNoPlayableFiles;
      break;
    case EmptyReason::OnlyLinks:
      text = texts::kOnlyLinks;
      break;
    case EmptyReason::Unreadable:
      return texts::kCannotRead;
    case EmptyReason::Missing:
      return texts::kNotFound;
  }
  if (result.Missing > 0 || result.Unreadable > 0) text += texts::kSomeNotRead;
  return text;
}

// The last step of OpenPaths, posted to the UI thread once the paths are expanded. The origin
// comes as a handle and is resolved here, since that window may have closed while the task ran;
// the files are then handled as if no origin was given.
void expanded(Application& app, const ExpandResult& result, WindowHandle originHandle,
              bool playNew) {
  Window* origin = openWindow(app, originHandle);
  if (result.Paths.empty()) {
    platform::ShowMessageBox(origin ? origin->Hwnd : 0, nothingPlayableText(result),
                             platform::MessageIcon::Information);
    return;
  }
  std::vector<std::string> music, video;
  for (const auto& p : result.Paths)
    (KindForPath(p).Kind == MediaKind::Music ? music : video).push_back(p);
  // The first file's kind decides, unless the origin window's kind is also among the files. For
  // example, a song followed by a film, dropped on the video window, gives Video: the film is the
  // target and the song only joins the music playlist.
  MediaKind chosen = KindForPath(result.Paths.front()).Kind;
  if (origin != nullptr) {
    if (origin->Kind == MediaKind::Music && !music.empty()) chosen = MediaKind::Music;
    if (origin->Kind == MediaKind::Video && !video.empty()) chosen = MediaKind::Video;
  }

  Window* target = nullptr;
  int index = -1;
  const std::vector<std::string>* session = nullptr;
  // Both kinds are visited, so a mixed request fills both windows, while only the chosen kind sets
  // the target.
  for (MediaKind kind : {MediaKind::Music, MediaKind::Video}) {
    const auto& files = kind == MediaKind::Music ? music : video;
    if (files.empty()) continue;
    Window* w = NewWindow(app, kind, 0);
    // Music plays at once, as a session, only when the request plays music;
    // the music of a request that plays video waits in the playlist.
    if (kind == MediaKind::Video || !playNew || kind != chosen) {
      const int first = w->Queue.Add(files);
      w->Status = Sprintf(texts::kFilesAdded, static_cast<int>(files.size()));
      if (kind == chosen) {
        target = w;
        index = first;
      }
    } else {
      // Music the user opened to play now stays out of the playlist unless
      // the setting adds each track as it plays.
      w->Status = texts::kMusicOpened;
      target = w;
      // Points into the local list, which stays unchanged until the session is started below.
      session = &music;
    }
    // Order matters here: the limit text replaces the status set above, and the unreadable note is
    // appended to whichever text stands.
    if (result.Limited) w->Status = texts::kLimitReached;
    if (!result.Warnings.empty()) w->Status += texts::kSomeUnreadable;
    Diag("queue %zu tracks in \"%s\"", w->Queue.Tracks.size(), KindInfo(kind).Title);
    RequestMeta(app, *w);
    Refresh(app, *w);
  }

  if (target == nullptr) return;
  if (session != nullptr) {
    PlayMusicSession(app, target, *session);
  } else if (index >= 0 && (playNew || !CurrentTrack(*target))) {
    Play(app, target, index);
  }
  Activate(*target);
  if (target->Kind == MediaKind::Video && music.empty()) {
    Window* m = app.MusicWindow;
    if (m != nullptr && !m->Closing && m->Queue.Tracks.empty() && !CurrentTrack(*m)) {
      // An idle music window from a start without files should not stay
      // behind the video.
      RequestClose(app, *m);
    }
  }
}

}  // namespace

void OpenPaths(Application& app, std::vector<std::string> paths, WindowHandle origin,
               bool playNew) {
  if (paths.empty()) return;
  if (!app.Ready) {
    Diag("pending request of %zu paths", paths.size());
    app.Pending.push_back(OpenRequest{std::move(paths), origin, playNew});
    Boot(app, openWindow(app, origin) ? origin : 0);
    return;
  }
  if (Window* o = openWindow(app, origin)) {
    o->Status = texts::kReadingFiles;
    Refresh(app, *o);
  }
  // Read here, before the task starts, so the worker uses the setting as it was at the request and
  // does not touch Prefs from its own thread.
  const bool recursive = app.Prefs.Recursive;
  // The reference to app stays valid because FinishPlayer waits for the workers before it releases
  // the application.
  app.Workers.Go([&app, paths = std::move(paths), origin, playNew, recursive] {
    ExpandResult result = ExpandPaths(app.Ctx, paths, recursive);
    if (result.Limited) {
      Logf("open: stopped at %zu files, the rest was left out (%zu paths given, the first \"%s\")",
           kExpandLimit, paths.size(), paths.front().c_str());
    }
    postUI([&app, result = std::move(result), origin, playNew] {
      expanded(app, result, origin, playNew);
    });
  });
}

// Plays a row of the window's playlist; an index outside the list is ignored. Before the engine is
// ready this only calls Boot, and the index is not kept.
void Play(Application& app, Window* w, int index) {
  if (w == nullptr || w->Closing || index < 0 ||
      index >= static_cast<int>(w->Queue.Tracks.size())) {
    return;
  }
  if (!app.Ready) {
    Boot(app, w->Hwnd);
    return;
  }
  // A playlist row takes over from any music session, so the session is dropped before the row is
  // selected.
  w->MusicSession.reset();
  w->Queue.Select(index);
  startTrack(app, *w, w->Queue.Tracks[static_cast<size_t>(index)], index);
}

void PlayMusicSession(Application& app, Window* w, const std::vector<std::string>& paths) {
  if (w == nullptr || w->Closing || w->Kind != MediaKind::Music || paths.empty()) return;
  // Stored before the engine is checked, so the session stays on the window even when
  // PlayMusicSessionAt only gets as far as Boot.
  w->MusicSession = NewMusicSession(paths);
  PlayMusicSessionAt(app, w, 0);
}

void PlayMusicSessionAt(Application& app, Window* w, int index) {
  if (w == nullptr || w->Closing || w->Kind != MediaKind::Music || !w->MusicSession) return;
  auto& tracks = w->MusicSession->Tracks;
  if (index < 0 || index >= static_cast<int>(tracks.size())) return;
  if (!app.Ready) {
    Boot(app, w->Hwnd);
    return;
  }
  w->MusicSession->Current = index;
  TrackRef& track = tracks[static_cast<size_t>(index)];
  // The row stays -1 when the setting is off, which leads to the branch that plays outside the
  // playlist.
  const int row = app.Prefs.AutoAddPlayedMusic ? w->Queue.Add({track->Path}) : -1;
  if (row >= 0) {
    w->Queue.Select(row);
    // One record in both lists, so metadata read for either shows in both.
    track = w->Queue.Tracks[static_cast<size_t>(row)];
  } else {
    // No playlist row is current while the session plays a track of its own; startTrack receives
    // -1 and leaves the list's scroll position to the clamp alone.
    w->Queue.Current = -1;
  }
  startTrack(app, *w, track, w->Queue.Current);
}

void PauseOtherWindows(Application& app, const Window& w) {
  if (!app.Prefs.PauseOther) return;
  for (auto& [h, other] : app.Windows) {
    if (other.get() != &w && other->Player && other->State == 3) {
      other->Player->Send(ValueCommand("pause"));
    }
  }
}

// Shared by playlist and session playback. The index is the playlist row to bring into view, or -1
// for a track outside the playlist.
void startTrack(Application& app, Window& w, const TrackRef& track, int index) {
  if (!track) return;
  InitializePlayer(app, w);
  PauseOtherWindows(app, w);
  // Raised before the load command is built, because the command carries the new number and so
  // differs from the previous track's.
  ++w.Generation;
  w.EndHandled = false;
  w.State = 1;
  w.Time = 0;
  w.VisualSyncTime = std::chrono::steady_clock::now();
  w.Length = track->Duration;
  w.Wave.clear();
  ++w.WaveRevision;
  w.WaveError.clear();
  SetArt(w, track->Cover);
  // Without a player the load is skipped, but the window's state, status and layout are still
  // brought up to date.
  if (w.Player) {
    PlayerCommand load;
    load.SeekSerial = w.VisualSeekSerial;
    load.Action = "load";
    load.Path = track->Path;
    load.Value = w.Rate;
    load.Hardware = app.Prefs.Hardware;
    load.Gen = w.Generation;
    w.Player->Send(std::move(load));
  }
  w.Status = texts::kLoading;
  const int n = static_cast<int>(w.Queue.Tracks.size());
  const int v = std::max(w.VisibleRows, 1);
  w.Scroll = clampScroll(w.Scroll, n, v);
  // Scrolls only when the row is out of view, leaving two rows above it where possible. With 10
  // visible rows and scroll 0, row 15 gives 13, while row 9 changes nothing; from scroll 5, row 1
  // gives 0.
  if (index >= 0 && (index < w.Scroll || index >= w.Scroll + v)) w.Scroll = std::max(0, index - 2);
  RequestMeta(app, w);
  StartWave(app, w);
  LayoutVideo(app, w);
  Refresh(app, w);
}

}  // namespace velton
