/*
 * Switches a window between its ordinary layout and a cover of its whole monitor, and lays out and
 * paints the strip at the top of that cover. toggleMusicFullscreen clears the old screen's
 * interaction state, runs enter or leave, then refreshes. enter stores the placement, rectangle
 * and maximized flag in the window, and leave reads them back, so leave relies on an earlier
 * enter. The header's painting takes its boxes from musicFullscreenHeaderLayout, which needs no
 * window.
 */
#include "render/fullscreen_music.h"

#include <algorithm>
#include <chrono>

#include "app/application.h"
#include "app/window.h"
#include "base/diagnostics.h"
#include "render/palette.h"
#include "render/widgets.h"
#include "visualizer/visualizer_choices.h"

namespace velton {

namespace {

// Whatever the switch leaves behind belongs to the other layout: nothing of
// the old screen may be clicked, dragged or focused until the next full paint.
void forgetScreen(Window& w) {
  w.LastInteraction = std::chrono::steady_clock::now();
  w.Dragging.clear();
  w.Hits.clear();
  w.Hover.clear();
  w.FocusID.clear();
  w.ArtBox = w.WaveBox = w.ListBox = Box{};
  w.ControlsHidden = w.TopControlsVisible = w.BottomControlsVisible = false;
}

void leave(Window& w) {
  w.Fullscreen = false;
  platform::SetFullscreen(w.Hwnd, false, Rect{});
  if (!platform::SetWindowPlacement(w.Hwnd, w.MusicScreen.placement)) {
    // The rectangle and state read on the way in serve instead.
    platform::SetWindowRect(w.Hwnd, w.RestoreRect);
    if (w.WasMaximized) platform::MaximizeWindow(w.Hwnd);
  }
}

// False (with the reason in the status line) when the window stays as it was.
bool enter(Window& w) {
  Rect monitor;
  // Both checks come before the window is touched, so a failure here has nothing to undo.
  if (!musicMonitorRect(w.Hwnd, monitor)) {
    w.Status = fullscreen_texts::kNoMonitor;
    return false;
  }
  if (!platform::GetWindowPlacement(w.Hwnd, w.MusicScreen.placement)) {
    w.Status = fullscreen_texts::kNoPlacement;
    return false;
  }
  // These must be read before fitMusicFullscreen resizes the window; afterwards they would
  // describe the fullscreen one.
  w.RestoreRect = platform::WindowRect(w.Hwnd);
  w.WasMaximized = platform::IsMaximized(w.Hwnd);
  w.Fullscreen = true;
  if (!fitMusicFullscreen(w)) {
    w.Fullscreen = false;
    platform::SetFullscreen(w.Hwnd, false, Rect{});
    platform::SetWindowPlacement(w.Hwnd, w.MusicScreen.placement);
    w.Status = fullscreen_texts::kCannotSwitch;
  }
  return true;
}

}  // namespace

// At 640 units the exit pill takes 132, the cat pill spans 122 to 190 and the mode pill 232 to
// 486. At 639 the title goes and the cat pill moves left to 10.
MusicHeaderLayout musicFullscreenHeaderLayout(double x, double y, double width) {
  MusicHeaderLayout l;
  const double top = y + 8, h = 30;
  const double exit = width < 480 ? 34 : 132;
  l.Exit = Box{x + width - exit - 10, top, exit, h};
  const bool narrow = width < 640;
  if (!narrow) l.Title = Box{x + 13, top, 103, h};
  const double cat = narrow ? x + 10 : x + 122;
  l.Cat = Box{cat, top, 68, h};
  const double right = x + width - exit - 10 - 12;
  // What is left between the cat pill and the exit box, at most 254; it reaches zero at a width of
  // 146.
  const double mode = std::min(254.0, right - (cat + 68 + 12));
  l.Mode = Box{right - mode, top, mode, h};
  return l;
}

bool musicMonitorRect(WindowHandle h, Rect& monitor) {
  monitor = platform::MonitorOf(h).Full;
  return monitor.Left < monitor.Right && monitor.Top < monitor.Bottom;
}

bool fitMusicFullscreen(Window& w) {
  Rect monitor;
  return musicMonitorRect(w.Hwnd, monitor) && platform::SetFullscreen(w.Hwnd, true, monitor);
}

void toggleMusicFullscreen(Application& app, Window& w) {
  // The flag stops a request that arrives during the platform calls from starting a second switch.
  if (w.Closing || w.MusicScreen.changing) return;
  w.MusicScreen.changing = true;
  forgetScreen(w);
  const bool switched = w.Fullscreen ? (leave(w), true) : enter(w);
  if (switched) {
    // Keys go to the window in either layout.
    platform::PresentWindow(w.Hwnd);
    Diag("fullscreen %s in \"%s\"", w.Fullscreen ? "on" : "off", KindInfo(w.Kind).Title);
  }
  w.MusicScreen.changing = false;
  // Runs after a failed switch too: the hits are already gone and the status line has new text.
  Refresh(app, w);
}

void MusicFullscreenHeader(Painter& p, const Application& app, Window& w, Box b) {
  Fill(p, Box{b.X, b.Y, b.W, kMusicHeaderHeight}, PaletteColour(palette::well));
  Line(p, PaletteColour(palette::stroke), PointF{b.X, b.Y + 47}, PointF{b.X + b.W, b.Y + 47}, 1);
  const MusicHeaderLayout l = musicFullscreenHeaderLayout(b.X, b.Y, b.W);
  if (l.Title.W > 0) {
    TextStyle title;
    title.Weight = 600;
    title.Size = 10;
    Text(p, fullscreen_texts::kTitle, accent(), title, l.Title);
  }
  const VisualPreferences& v = app.Prefs.Visualizer;
  Pill(p, w, "vis:cat", std::string(fullscreen_texts::kCat) + CatCharacterLetter(v.CatCharacter),
       l.Cat);
  if (l.Mode.W > 0) Pill(p, w, "vis:mode", VisualModeLabel(v.Mode), l.Mode);
  // The layout gives the exit box 132 or 34 units, so 40 tells the labelled pill from the icon
  // button; both carry the same id.
  if (l.Exit.W > 40) {
    Pill(p, w, "fullscreen", fullscreen_texts::kExit, l.Exit);
  } else {
    Button(p, w, "fullscreen", "fullscreen", fullscreen_texts::kExit, false, l.Exit);
  }
}

}  // namespace velton
