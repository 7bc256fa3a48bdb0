/*
 * Creates the music, video and settings windows, carries player reports into them and takes them
 * down again. NewWindow hands back an open window of the same kind or registers a new one under
 * its handle, and InitializePlayer attaches a player once the app is ready. Player callbacks keep
 * only that handle and are posted to the UI queue, where the window is looked up again before
 * Snapshot or the track menu uses it. Snapshot then moves on to the next track, redraws the
 * progress region alone or asks Refresh for everything. RequestClose sets Closing first, and a
 * window whose player is still running is destroyed only after that player has ended.
 */
#include "app/window.h"

#include "render/paint_buffer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/application.h"
#include "app/fault.h"
#include "app/media_remote.h"
#include "app/texts.h"
#include "base/diagnostics.h"
#include "base/logger.h"
#include "input/context_menu.h"
#include "prefs/display_formats.h"
#include "render/art.h"
#include "render/video_screen.h"

namespace velton {

namespace {

constexpr int kMetaTimer = 1;
constexpr int kMetaTimerMS = 250;

bool isVideo(const Window& w) {
  return w.Kind == MediaKind::Video;
}

// The status line for a state; empty leaves the status as it is.
std::string stateStatus(const Application& app, int state) {
  switch (state) {
    case 1:
    case 2:
      return texts::kLoading;
    case 3: {
      // The loop runs through all the keys, so the last binding for "toggle" is the one named;
      // with none, the label comes from a default Shortcut.
      Shortcut toggle;
      for (const auto& k : app.Prefs.Keys) {
        if (k.Action == "toggle") toggle = k;
      }
      return std::string(texts::kPlayingPrefix) + KeyLabel(toggle) + texts::kPlayingSuffix;
    }
    case 4:
      return texts::kPaused;
    case 5:
      return texts::kStopped;
    case 6:
      return texts::kEnded;
    default:
      return {};
  }
}

// Acts on the end of the current track once; true when another track started.
bool playNextAtEnd(Application& app, Window& w) {
  // The end state can be reported more than once for a track; without this flag each report would
  // advance the list again.
  if (w.EndHandled) return false;
  w.EndHandled = true;
  // A music session takes precedence over the window's own queue, as it does in CurrentTrack.
  if (w.MusicSession) {
    const int next = NextAtEnd(*w.MusicSession, w.Queue.Repeat);
    if (next < 0) return false;
    PlayMusicSessionAt(app, &w, next);
    return true;
  }
  const int next = w.Queue.Next(true);
  if (next < 0) return false;
  Play(app, &w, next);
  return true;
}

}  // namespace

const WindowKindInfo& KindInfo(MediaKind kind) {
  static const WindowKindInfo music{"VELTON Music", 1000, 600, 840, 560};
  static const WindowKindInfo video{"VELTON Video", 1000, 700, 800, 460};
  static const WindowKindInfo settings{"VELTON 設定", 920, 760, 860, 680};
  switch (kind) {
    case MediaKind::Music:
      return music;
    case MediaKind::Video:
      return video;
    default:
      return settings;
  }
}

// Sizes and centres a window before it exists. A video window at scale 1.5 on a 1920 by 1080
// screen wants 1500 by 1050 pixels, but the height is capped at 1080 - 72 = 1008, which puts it at
// 210, 36.
platform::WindowSpec InitialWindowSpec(MediaKind kind, const platform::ScreenInfo& screen) {
  const WindowKindInfo& info = KindInfo(kind);
  const double s = screen.Scale > 0 ? screen.Scale : 1;
  const double w = std::min(info.BaseWidth * s, screen.Width - 40 * s);
  const double h = std::min(info.BaseHeight * s, screen.Height - 48 * s);
  platform::WindowSpec spec;
  spec.Title = info.Title;
  spec.Width = static_cast<int>(w);
  spec.Height = static_cast<int>(h);
  spec.X = static_cast<int>((screen.Width - w) / 2);
  spec.Y = static_cast<int>((screen.Height - h) / 2);
  const Rect work{0, 0, screen.Width, screen.Height};
  MinTrackSize(kind, s, work, spec.MinWidth, spec.MinHeight);
  return spec;
}

// Works from the monitor the window is on now and its current Scale, so the limits have to be set
// again when either changes.
void ApplySizeLimits(Window& w) {
  int mw = 0, mh = 0;
  MinTrackSize(w.Kind, w.Scale, platform::MonitorOf(w.Hwnd).Work, mw, mh);
  platform::SetSizeLimits(w.Hwnd, mw, mh);
}

// The minimum never exceeds the work area, or the window could not fit its monitor: 840 units at
// scale 2 ask for 1680 pixels, but a work area 1600 wide gives 1600.
void MinTrackSize(MediaKind kind, double scale, Rect work, int& width, int& height) {
  const WindowKindInfo& info = KindInfo(kind);
  width = static_cast<int>(std::min<double>(info.MinWidth * scale, work.Right - work.Left));
  height = static_cast<int>(std::min<double>(info.MinHeight * scale, work.Bottom - work.Top));
}

// A window that is already closing does not count as open, so a new one may be made while the old
// one still waits for its player to end. An open settings window takes the new owner, which is the
// window activated when the settings close.
Window* NewWindow(Application& app, MediaKind kind, WindowHandle owner) {
  if (kind == MediaKind::Music && app.MusicWindow && !app.MusicWindow->Closing) {
    return app.MusicWindow;
  }
  if (kind == MediaKind::Video && app.VideoWindow && !app.VideoWindow->Closing) {
    return app.VideoWindow;
  }
  if (kind == MediaKind::Settings && app.SettingsWindow && !app.SettingsWindow->Closing) {
    app.SettingsWindow->Owner = owner;
    Activate(*app.SettingsWindow);
    return app.SettingsWindow;
  }

  const platform::WindowSpec spec = InitialWindowSpec(kind, platform::PrimaryScreen());
  const WindowHandle h = platform::CreateTopWindow(spec);
  if (h == 0) Fatal("CreateWindowExW failed");

  auto w = std::make_unique<Window>();
  w->Hwnd = h;
  w->Kind = kind;
  w->Owner = owner;
  w->Scale = platform::WindowScale(h);
  w->Rate = app.Prefs.DefaultRate;
  w->Volume = kind == MediaKind::Video ? app.Prefs.VideoVolume : app.Prefs.MusicVolume;
  w->LastInteraction = std::chrono::steady_clock::now();
  w->Status = texts::kDropToPlay;
  // The map owns the window through a pointer, so win stays valid after the move, until the entry
  // is removed.
  Window* win = w.get();
  app.Windows[h] = std::move(w);
  ApplySizeLimits(*win);

  switch (kind) {
    case MediaKind::Music:
      app.MusicWindow = win;
      break;
    case MediaKind::Video:
      app.VideoWindow = win;
      // A missing child stays 0: no video placement or no overlay, nothing worse.
      win->VideoHost = platform::CreateChildWindow(h, platform::ChildKind::VideoHost);
      win->TopOverlay = platform::CreateChildWindow(h, platform::ChildKind::Overlay);
      win->BottomOverlay = platform::CreateChildWindow(h, platform::ChildKind::Overlay);
      // Only children that were really made are entered, which keeps 0 from becoming a key. The
      // flag is false for the top strip and true for the bottom one.
      if (win->TopOverlay != 0) app.Overlays[win->TopOverlay] = OverlayWindow{h, false, {}};
      if (win->BottomOverlay != 0) app.Overlays[win->BottomOverlay] = OverlayWindow{h, true, {}};
      break;
    case MediaKind::Settings:
      app.SettingsWindow = win;
      break;
  }
  applyWindowTheme(app, h);
  platform::SetWindowTimer(h, kMetaTimer, kMetaTimerMS);
  platform::ShowTopWindow(h, true);
  // Comes after the child windows are made, since the player is given the native id of VideoHost
  // when it is created.
  if (app.Ready && kind != MediaKind::Settings) InitializePlayer(app, *win);
  LayoutVideo(app, *win);
  return win;
}

// Does nothing for a window that already has a player, so it can be called again once the app
// becomes ready.
void InitializePlayer(Application& app, Window& w) {
  if (w.Player || !app.Ready || w.Kind == MediaKind::Settings || w.Closing) return;
  const WindowHandle h = w.Hwnd;
  // The callback holds the handle rather than the Window, which may be gone by the time the posted
  // call runs. The word struct is needed because the function Snapshot hides the type of the same
  // name.
  auto onSnapshot = [&app, h](const struct Snapshot& s) {
    postUI([&app, h, s] {
      Window* win = FindWindow(app, h);
      if (win != nullptr && !win->Closing) Snapshot(app, *win, s);
    });
  };
  auto onChoices = [&app, h](bool subtitles, std::vector<TrackChoice> choices) {
    postUI([&app, h, subtitles, choices = std::move(choices)] {
      Window* win = FindWindow(app, h);
      if (win != nullptr && !win->Closing) ShowTrackMenu(app, *win, subtitles, choices);
    });
  };
  w.Player = NewNativePlayer(app.VLC, platform::NativeVideoID(w.VideoHost),
                             w.Kind == MediaKind::Music, onSnapshot, onChoices);
  // One task watches the player to its end: it keeps the player counted
  // until then, and a closing window is destroyed only once the engine has
  // let go of the video host it may still draw into. The end and the close
  // may come in either order; whichever comes second destroys the window.
  app.Workers.Go([&app, h, p = w.Player] {
    p->WaitDone();
    postUI([&app, h] {
      Window* win = FindWindow(app, h);
      if (win == nullptr) return;
      // Set even when the window stays open, so that a later RequestClose destroys it directly
      // instead of waiting for a task that has already finished.
      win->PlayerEnded = true;
      if (win->Closing) platform::DestroyTopWindow(h);
    });
  });
  // The window got its volume before there was a player, so the new player has to be told.
  w.Player->Send(ValueCommand("volume", w.Volume));
}

// Null when nothing is selected or the index lies outside the list, so callers must test the
// result.
TrackRef CurrentTrack(const Window& w) {
  if (w.MusicSession) {
    const auto& t = w.MusicSession->Tracks;
    const int i = w.MusicSession->Current;
    return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<size_t>(i)] : nullptr;
  }
  const auto& t = w.Queue.Tracks;
  const int i = w.Queue.Current;
  return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<size_t>(i)] : nullptr;
}

void Snapshot(Application& app, Window& w, const struct Snapshot& s) {
  // Drops reports that belong to an earlier track or an earlier seek: once the window's serial is
  // 5, a snapshot with serial 4 would pull the position back to where it was before the seek.
  if (s.Generation != w.Generation || s.SeekSerial != w.VisualSeekSerial) return;
  // A sample older than the last accepted one would move the clock backwards. Snapshots without a
  // sample time pass this test.
  if (s.SampledAt != TimePoint{} && s.SampledAt < w.VisualSyncTime) return;

  // Kept before the fields are overwritten; the comparisons further down decide from them how much
  // to redraw.
  const int oldState = w.State;
  const int64_t oldTime = w.Time, oldLength = w.Length;
  const bool oldSeekable = w.Seekable;
  const std::string oldStatus = w.Status;

  w.State = s.State;
  w.Time = s.Time;
  // Time and VisualSyncTime must change together: VisualizerTick passes them on as a position and
  // the moment it was valid.
  w.VisualSyncTime = s.SampledAt != TimePoint{} ? s.SampledAt : std::chrono::steady_clock::now();
  // A report without a length keeps the known one, which may have come from the waveform job.
  if (s.Length > 0) {
    w.Length = s.Length;
    if (TrackRef t = CurrentTrack(w)) t->Duration = s.Length;
  }
  w.Seekable = s.Seekable;
  if (!s.Err.empty()) {
    w.Status = s.Err;
    Logf("playback: %s", s.Err.c_str());
  } else if (std::string text = stateStatus(app, s.State); !text.empty()) {
    w.Status = std::move(text);
  }
  if (w.State != oldState) {
    const TrackRef t = CurrentTrack(w);
    Diag("state %d in \"%s\" for \"%s\" %.1f ms after start", w.State, KindInfo(w.Kind).Title,
         t ? t->Path.c_str() : "", MillisSinceStart());
  }
  if (s.State == 6) {
    w.Time = 0;
    // When another track has started, the old values saved above describe the previous one, so the
    // comparisons below are skipped.
    if (playNextAtEnd(app, w)) return;
  }
  if (w.State != oldState) LayoutVideo(app, w);

  // The engine refines the estimated length of a file without an index by
  // a few milliseconds in report after report; where the length shows, it
  // shows whole seconds, and the progress region holds its label.
  const bool lengthShownSame =
      w.Length == oldLength || FormatTime(w.Length) == FormatTime(oldLength);
  // A length refined from 215004 to 215012 ms still reads the same in whole seconds and does not
  // force a full redraw.
  if (w.State == oldState && lengthShownSame && w.Seekable == oldSeekable &&
      w.Status == oldStatus) {
    // Only the position moved: the progress region alone is redrawn.
    if (w.Time != oldTime || w.Length != oldLength) RefreshProgress(app, w);
    // Refresh makes these two calls itself; this branch bypasses it and has to make them here.
    UpdateRecordTimer(app, w);
    PublishRemote(app);
    return;
  }
  Refresh(app, w);
}

void Refresh(Application& app, Window& w) {
  // Marked before the early return, so a minimized window still has everything noted as stale when
  // it is next painted.
  w.PaintDirty |= kDirtyAll;
  UpdateRecordTimer(app, w);
  // Whatever the window shows anew, the desktop's remote may show too.
  PublishRemote(app);
  if (w.Closing || platform::IsMinimized(w.Hwnd)) return;
  // Repainting over a fullscreen picture without controls would only disturb it.
  if (!(isVideo(w) && w.Fullscreen && w.ControlsHidden)) platform::InvalidateWindow(w.Hwnd);
  // The overlays are windows of their own, so invalidating the main window does not repaint them.
  if (w.TopOverlay != 0 && w.TopControlsVisible) platform::InvalidateWindow(w.TopOverlay);
  if (w.BottomOverlay != 0 && w.BottomControlsVisible) platform::InvalidateWindow(w.BottomOverlay);
}

void Activate(Window& w) {
  if (w.Closing) return;
  platform::PresentWindow(w.Hwnd);
}

void SetArt(Window& w, const std::string& path) {
  // The path alone decides whether the picture is loaded, so repeated calls for the same track
  // cost no file access.
  if (path == w.ArtPath) return;
  w.Art.reset();
  w.ArtPath = path;
  if (!path.empty()) w.Art = loadArt(path);
}

void RequestClose(Application& app, Window& w) {
  if (w.Closing) return;
  // Set before anything is stopped: callbacks already in the UI queue test it and leave the window
  // alone.
  w.Closing = true;
  CloseVisualizer(app, w);
  if (w.WaveCancel) w.WaveCancel();
  platform::KillWindowTimer(w.Hwnd, kMetaTimer);
  platform::KillWindowTimer(w.Hwnd, kRecordTimer);
  w.RecordTimer = false;
  // Hidden at once, because the player may need a while to end before the window can be destroyed.
  platform::ShowTopWindow(w.Hwnd, false);
  const WindowHandle h = w.Hwnd;
  if (w.Kind == MediaKind::Settings) {
    const WindowHandle owner = w.Owner;
    platform::DestroyTopWindow(h);  // w is gone from here on
    if (Window* o = FindWindow(app, owner)) Activate(*o);
    return;
  }
  if (w.Player && !w.PlayerEnded) {
    // The task watching the player destroys the window once it has ended.
    w.Player->Close();
    return;
  }
  platform::DestroyTopWindow(h);
}

void LayoutVideo(Application& app, Window& w) {
  if (w.VideoHost == 0 || w.Closing) return;
  int cw = 0, ch = 0;
  platform::ClientSize(w.Hwnd, cw, ch);
  const double W = cw / w.Scale, H = ch / w.Scale;
  const Box box = videoArea(W, H, w.Fullscreen);
  // Window units to device pixels, with the fraction cut off.
  const auto px = [&](double v) { return static_cast<int32_t>(v * w.Scale); };
  if (!w.LastVideoBox || w.LastVideoBox->X != box.X || w.LastVideoBox->Y != box.Y ||
      w.LastVideoBox->W != box.W || w.LastVideoBox->H != box.H) {
    // The edges are sums of separately cut values, so the pixel width depends on the box width
    // alone: at scale 1.25, X 10 and W 90 give 12 + 112 = 124, not 125.
    platform::MoveChildWindow(
        w.VideoHost, Rect{px(box.X), px(box.Y), px(box.X) + px(box.W), px(box.Y) + px(box.H)});
    w.LastVideoBox = box;
  }
  platform::ShowChildWindow(w.VideoHost, app.Ready && w.Queue.Current >= 0);

  // An overlay is moved even while hidden, so it is already in place when it appears. It is shown
  // only in fullscreen, and raised so that the video host does not cover it.
  const auto place = [&](WindowHandle overlay, Rect r, bool visible) {
    if (overlay == 0) return;
    platform::MoveChildWindow(overlay, r);
    const bool show = w.Fullscreen && visible;
    platform::ShowChildWindow(overlay, show);
    if (show) platform::RaiseChildWindow(overlay);
  };
  place(w.TopOverlay, Rect{0, 0, cw, px(54)}, w.TopControlsVisible);
  // The bottom strip is 150 units high: a height of 720 at scale 1.5 puts it from 855 to 1080
  // pixels. In a window lower than 150 units it starts at 0 rather than above the top edge.
  const int32_t top = px(std::max(H - 150, 0.0));
  place(w.BottomOverlay, Rect{0, top, cw, top + px(150)}, w.BottomControlsVisible);
  // Also true in a normal window with both flags off, which is why Refresh tests Fullscreen along
  // with it.
  w.ControlsHidden = !w.TopControlsVisible && !w.BottomControlsVisible;
  if (w.Fullscreen) {
    Diag("overlays top %d bottom %d in \"%s\"", w.TopOverlay != 0 && w.TopControlsVisible,
         w.BottomOverlay != 0 && w.BottomControlsVisible, KindInfo(w.Kind).Title);
  }
}

void applyWindowTheme(Application& app, WindowHandle h) {
  if (h != 0) platform::SetFrameTheme(h, app.Prefs.Theme == 0);
}

void FullscreenToggle(Application& app, Window& w) {
  if (w.Kind == MediaKind::Music) {
    toggleMusicFullscreen(app, w);  // the visualizer over the whole monitor
    return;
  }
  w.LastInteraction = std::chrono::steady_clock::now();
  if (!w.Fullscreen) {
    // The rectangle and the maximized state must be read before SetFullscreen changes them;
    // leaving fullscreen restores both.
    w.RestoreRect = platform::WindowRect(w.Hwnd);
    w.WasMaximized = platform::IsMaximized(w.Hwnd);
    const Rect monitor = platform::MonitorOf(w.Hwnd).Full;
    w.Fullscreen = true;
    w.ControlsHidden = true;
    w.TopControlsVisible = w.BottomControlsVisible = false;
    w.Hover.clear();
    w.FocusID.clear();
    platform::SetFullscreen(w.Hwnd, true, monitor);
  } else {
    w.Fullscreen = w.ControlsHidden = false;
    w.TopControlsVisible = w.BottomControlsVisible = false;
    platform::SetFullscreen(w.Hwnd, false, Rect{});
    platform::SetWindowRect(w.Hwnd, w.RestoreRect);
    // Comes last, since setting the rectangle afterwards would override the maximized size.
    if (w.WasMaximized) platform::MaximizeWindow(w.Hwnd);
  }
  // Layout goes first because it settles ControlsHidden, which Refresh reads to decide whether to
  // repaint the main window.
  LayoutVideo(app, w);
  Refresh(app, w);
  Diag("fullscreen %s in \"%s\"", w.Fullscreen ? "on" : "off", KindInfo(w.Kind).Title);
}

}  // namespace velton
