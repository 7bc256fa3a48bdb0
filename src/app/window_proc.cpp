/*
 * Routes platform events to the window they belong to and turns them into operations on the
 * player. HandleWindowEvent looks a handle up first among the application's windows, then among
 * visualizer hosts, and passes the remainder to the overlays. For the first two it runs the
 * handler through RunGuarded and hands the elapsed time to the diagnostics. HandleDispatch does
 * the same for queued UI work. Closing takes two steps: a request goes to RequestClose, and the
 * later Destroy event drops the window's state, which ends the UI loop once no window is left.
 */
#include "app/window_proc.h"

#include "app/visualizer_host.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "app/application.h"
#include "app/fault.h"
#include "app/media_remote.h"
#include "app/overlay_proc.h"
#include "base/diagnostics.h"
#include "input/actions.h"
#include "input/context_menu.h"
#include "input/keys.h"
#include "input/pointer.h"
#include "platform/ui_loop.h"
#include "render/fullscreen_music.h"
#include "render/paint_buffer.h"
#include "render/painter.h"
#include "render/playlist_layout.h"
#include "render/turntable.h"

namespace velton {

namespace {

constexpr int kMetaTimer = 1;
// In window units, like the points FrameHitTest takes: at scale 1.5 the 6-unit border covers 9
// device pixels.
constexpr double kBorder = 6, kCorner = 12, kCaptionBand = 53;
constexpr double kStallMS = 16;  // one frame at 60 Hz

void destroyed(Application& app, Window& w) {
  // Copied because the overlays are matched by handle and the erase below ends w.
  const WindowHandle h = w.Hwnd;
  CloseVisualizer(app, w);
  w.Art.reset();
  CloseBuffers(w);
  // The shortcuts into app.Windows are cleared before the erase, or they would dangle.
  if (app.SettingsWindow == &w) app.SettingsWindow = nullptr;
  if (app.MusicWindow == &w) app.MusicWindow = nullptr;
  if (app.VideoWindow == &w) app.VideoWindow = nullptr;
  std::erase_if(app.Overlays, [h](const auto& o) { return o.second.Owner == h; });
  app.Windows.erase(h);  // w is gone from here on
  PublishRemote(app);
  if (app.Windows.empty()) {
    // Nothing paints any more; fonts, layouts and icon images go.
    ReleaseDrawingCaches();
    app.Cancel();
    platform::QuitUILoop();
  }
}

void wheel(Application& app, Window& w, const Event& e) {
  w.LastInteraction = std::chrono::steady_clock::now();
  const int notches = e.wheelDelta / 120;
  if (w.Kind == MediaKind::Music && w.ListBox.Contains(e.point.X, e.point.Y)) {
    const int n = static_cast<int>(w.Queue.Tracks.size());
    // Three rows a notch, wheel up being positive: from row 10, a delta of -240 is -2 notches and
    // asks for row 16 before clamping. VisibleRows starts at 0, so at least one row is passed.
    w.Scroll = clampScroll(w.Scroll - 3 * notches, n, std::max(w.VisibleRows, 1));
    RequestMeta(app, w);
    Refresh(app, w);
  } else if (w.Kind != MediaKind::Settings) {
    // Reached in a video window, and in a music window when the pointer is outside the list; a
    // settings window ignores the wheel.
    SetVolume(app, w, w.Volume + 5 * notches, true);
  }
}

// Questions the platform asks while it lays out or moves the pointer are
// answered at once; the rest is the UI thread's real work.
void timed(Application& app, std::chrono::steady_clock::time_point start,
           std::optional<EventType> type) {
  if (!DiagnosticsEnabled()) return;
  if (type == EventType::HitTest || type == EventType::SetCursor) return;
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // Every timed piece of work counts towards the figures, while only those above the limit are
  // logged.
  app.UITimes.Add(ms);
  if (ms > kStallMS) {
    Diag("ui stall %.1f ms in %s", ms, type ? "an event" : "a dispatch batch");
  }
}

// The pointer went elsewhere mid-drag: the drag ends where it is, without
// the final step a release would take.
void dragLost(Application& app, Window& w) {
  // Makes the call harmless when idle, which matters because each mouse move with the button up
  // comes through here.
  if (w.Dragging.empty()) return;
  Diag("drag %s lost in \"%s\"", w.Dragging.c_str(), KindInfo(w.Kind).Title);
  w.Dragging.clear();
  Refresh(app, w);
}

// A hidden pointer in fullscreen video wins over the hand shown for a hovered control.
int cursor(const Window& w) {
  if (w.Kind == MediaKind::Video && w.Fullscreen && w.ControlsHidden) return kCursorNone;
  return w.Hover.empty() ? kCursorArrow : kCursorHand;
}

}  // namespace

// Corners count only within the top and bottom bands, so each is 12 wide and 6 high: (10, 3)
// resizes from the top left, while (10, 8) is already past the border. A maximized window has no
// resize edges but can still be dragged by its caption band; a fullscreen one has neither.
int FrameHitTest(const Window& w, PointF p, double width, double height, bool maximized) {
  const double x = p.X, y = p.Y;
  if (!w.Fullscreen && !maximized) {
    if (y < kBorder) {
      if (x < kCorner) return kHitTopLeft;
      if (x > width - kCorner) return kHitTopRight;
      return kHitTop;
    }
    if (y > height - kBorder) {
      if (x < kCorner) return kHitBottomLeft;
      if (x > width - kCorner) return kHitBottomRight;
      return kHitBottom;
    }
    if (x < kBorder) return kHitLeft;
    if (x > width - kBorder) return kHitRight;
  }
  // Points over a control stay client area so that the control gets the mouse. The edges were
  // tested earlier and win even over a control.
  if (!w.Fullscreen && y < kCaptionBand && HitTest(w.Hits, x, y).empty()) return kHitCaption;
  return kHitClient;
}

intptr_t windowProc(Application& app, Window& w, const Event& e) {
  switch (e.type) {
    case EventType::Paint:
      if (e.painter != nullptr) Paint(app, w, *e.painter, e.area);
      return 0;
    case EventType::Size:
      LayoutVideo(app, w);
      Refresh(app, w);
      return 0;
    case EventType::Close:
      RequestClose(app, w);
      return 0;
    case EventType::Destroy:
      // w no longer exists after this call, so nothing may touch it before returning.
      destroyed(app, w);
      return 0;
    case EventType::CaptureLost:
      dragLost(app, w);
      return 0;
    case EventType::SetCursor:
      return cursor(w);
    case EventType::HitTest: {
      int cw = 0, ch = 0;
      platform::ClientSize(w.Hwnd, cw, ch);
      // The client size comes in device pixels and is divided into window units: 1500 pixels at
      // scale 1.5 are 1000 units.
      return FrameHitTest(w, e.point, cw / w.Scale, ch / w.Scale, platform::IsMaximized(w.Hwnd));
    }
    case EventType::Timer:
      if (w.Kind == MediaKind::Music && e.timerID == kMetaTimer) {
        RequestMeta(app, w);
        VisualizerTick(app, w, std::chrono::steady_clock::now());
      }
      if (w.Kind == MediaKind::Music && e.timerID == kRecordTimer) {
        TurntableTick(app, w, std::chrono::steady_clock::now());
      }
      return 0;
    case EventType::Wheel:
      wheel(app, w, e);
      return 0;
    case EventType::MouseMove:
      // A move without the button means the release never arrived, so the drag ends before
      // MouseMove can carry it on.
      if (e.buttonUp) dragLost(app, w);
      MouseMove(app, w, e.point.X, e.point.Y);
      return 0;
    case EventType::MouseDown:
      MouseDown(app, w, e.point.X, e.point.Y);
      return 0;
    case EventType::MouseUp:
      MouseUp(app, w, e.point.X, e.point.Y);
      return 0;
    case EventType::DoubleClick:
      DoubleClick(app, w, e.point.X, e.point.Y);
      return 0;
    case EventType::RightUp:
      ContextMenu(app, w, e.point.X, e.point.Y);
      return 0;
    case EventType::KeyDown:
      return KeyDown(app, w, e.key, e.mods, e.repeat) ? 1 : 0;
    case EventType::DropFiles:
      Diag("drop %zu paths on \"%s\"", e.paths.size(), KindInfo(w.Kind).Title);
      if (w.Kind != MediaKind::Settings) OpenPaths(app, e.paths, w.Hwnd, false);
      return 0;
    case EventType::DpiChanged: {
      // A scale the platform could not tell draws at one pixel per unit.
      w.Scale = std::isfinite(e.scale) && e.scale > 0 ? e.scale : 1;
      // Needs the new Scale, as do the layout and repaint that follow.
      ApplySizeLimits(w);
      // Device pixels of the monitor may have changed with its scale.
      if (w.Kind == MediaKind::Music && w.Fullscreen) fitMusicFullscreen(w);
      LayoutVideo(app, w);
      Refresh(app, w);
      return 0;
    }
    case EventType::AppStart:
      Diag("app start %.1f ms after start", MillisSinceStart());
      Boot(app, w.Hwnd);
      return 0;
    default:
      return 0;
  }
}

intptr_t HandleWindowEvent(WindowHandle h, const Event& e) {
  Application* app = App();
  if (app == nullptr) return 0;
  Window* w = FindWindow(*app, h);
  if (w == nullptr) {
    Window* owner = VisualHostOwner(*app, h);
    if (owner == nullptr) return HandleOverlayEvent(h, e);
    // Stays 0 if the handler ends before its assignment.
    intptr_t result = 0;
    const auto start = std::chrono::steady_clock::now();
    RunGuarded(*app, [&] { result = visualWindowProc(*app, *owner, e); });
    timed(*app, start, e.type);
    return result;
  }
  intptr_t result = 0;
  const auto start = std::chrono::steady_clock::now();
  RunGuarded(*app, [&] { result = windowProc(*app, *w, e); });
  // Uses only app, since a Destroy event has erased the window by now.
  timed(*app, start, e.type);
  return result;
}

bool HandleDispatch() {
  Application* app = App();
  if (app == nullptr) return false;
  bool more = false;
  const auto start = std::chrono::steady_clock::now();
  RunGuarded(*app, [&] { more = DrainUI(*app); });
  timed(*app, start, std::nullopt);
  // True asks for another round; a recorded fault stops that even with work left.
  return more && !app->Fault;
}

void HandleTerminate() {
  Application* app = App();
  if (app == nullptr) return;
  RunGuarded(*app, [&] {
    // Close as the user would, so that the normal exit (and the settings save) follows.
    std::vector<WindowHandle> open;
    // Handles are collected first because closing a window whose player has already ended destroys
    // it at once, and erasing from app.Windows would upset a loop over it.
    for (auto& [h, w] : app->Windows)
      open.push_back(h);
    for (WindowHandle h : open) {
      // Looked up again, as an earlier close may have removed this window.
      if (Window* w = FindWindow(*app, h)) RequestClose(*app, *w);
    }
  });
}

}  // namespace velton
