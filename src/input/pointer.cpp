/*
 * Turns presses, moves and releases into seeking, volume, scrolling, playlist changes and button
 * actions. MouseDown finds the hit and stores the press point, the hit's box and the sort of drag
 * in w.Dragging. MouseMove and MouseUp go by that string, not by what is under the pointer now, so
 * a bar keeps following a pointer that has left it. Buttons wait for the release, while seek,
 * volume and scrollbar respond to the press.
 */
#include "input/pointer.h"

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "base/diagnostics.h"
#include "input/actions.h"
#include "platform/window.h"
#include "render/music_layout.h"
#include "render/paint_buffer.h"
#include "render/playlist_layout.h"
#include "render/video_screen.h"

namespace velton {

namespace {

// Put before a button's ID in w.Dragging; MouseUp cuts it off again to get the ID back.
constexpr const char* kButtonDrag = "button:";

void clientUnits(const Window& w, double& width, double& height) {
  int cw = 0, ch = 0;
  platform::ClientSize(w.Hwnd, cw, ch);
  width = cw / w.Scale;
  height = ch / w.Scale;
}

// Clamped, so a drag past either end of a bar stays at 0 or 1. With X 100 and W 200, x 150 gives
// 0.25; a box without width gives 0 instead of a division by zero.
double fraction(const Box& b, double x) {
  return b.W > 0 ? std::clamp((x - b.X) / b.W, 0.0, 1.0) : 0.0;
}

// Halves away from zero, as a person reading the bar would round.
int volumeAt(const Box& b, double x) {
  return static_cast<int>(std::lround(100 * fraction(b, x)));
}

// With 200 tracks and 20 visible rows, the middle of the bar gives row 100, while 195 near the end
// is cut to 180. The inner max keeps the upper bound at 0 when the list is shorter than the view.
void scrollTo(Application& app, Window& w, double y) {
  const int n = static_cast<int>(w.Queue.Tracks.size());
  const Box& b = w.DragBox;
  const int row = b.H > 0 ? static_cast<int>((y - b.Y) / b.H * n) : 0;
  w.Scroll = std::clamp(row, 0, std::max(n - w.VisibleRows, 0));
  RequestMeta(app, w);
}

// Stamps LastSeek as well, which MouseMove reads to space out the seeks of a drag.
void seekToFraction(Application& app, Window& w) {
  SeekTo(app, w, static_cast<int64_t>(static_cast<double>(w.Length) * w.DragValue));
  w.LastSeek = std::chrono::steady_clock::now();
}

bool isVideo(const Window& w) {
  return w.Kind == MediaKind::Video;
}

bool inVideoArea(const Window& w, double x, double y) {
  double width = 0, height = 0;
  clientUnits(w, width, height);
  return isVideo(w) && VideoArea(w, width, height).Contains(x, y);
}

// "row:12" gives 12; an ID without the prefix gives -1, so callers test for row >= 0.
int rowOf(const std::string& id) {
  constexpr std::string_view prefix = "row:";
  if (!id.starts_with(prefix)) return -1;
  return std::atoi(id.c_str() + prefix.size());
}

}  // namespace

Box VideoArea(const Window& w, double width, double height) {
  return videoArea(width, height, w.Fullscreen);
}

std::optional<Hit> WindowHitTest(const Window& w, double x, double y) {
  if (isVideo(w) && w.Fullscreen) {
    FullscreenControls c{w.TopControlsVisible, w.BottomControlsVisible, 0, 0};
    clientUnits(w, c.Width, c.Height);
    if (auto hit = FullscreenHitTest(c, x, y)) return hit;
  }
  return HitAt(w.Hits, x, y);
}

void MouseDown(Application& app, Window& w, double x, double y) {
  const auto now = std::chrono::steady_clock::now();
  // With the controls hidden, a press on the picture toggles playback before any hit is looked up
  // and starts no drag.
  if (isVideo(w) && w.Fullscreen && w.ControlsHidden && inVideoArea(w, x, y)) {
    w.LastInteraction = now;
    TogglePlayback(app, w);
    return;
  }
  w.LastInteraction = now;
  w.FocusID.clear();
  const std::optional<Hit> hit = WindowHitTest(w, x, y);
  if (!hit) {
    if (inVideoArea(w, x, y)) TogglePlayback(app, w);
    return;
  }
  w.DragX = x;
  w.DragY = y;
  // Later moves measure against this copy, so the drag does not depend on the hit still being
  // registered.
  w.DragBox = hit->Area;
  w.DragValue = 0;
  w.RowMoved = false;
  const std::string& id = hit->ID;
  if (id == "seek") {
    // Without a length there is no position to seek to, so no drag starts.
    if (w.Length < 1) return;
    w.Dragging = "seek";
    w.DragValue = fraction(w.DragBox, x);
    seekToFraction(app, w);
  } else if (id == "volume") {
    w.Dragging = "volume";
    SetVolume(app, w, volumeAt(w.DragBox, x), false);
  } else if (id == "scrollbar") {
    w.Dragging = "scrollbar";
    scrollTo(app, w, y);
  } else if (const int row = rowOf(id); row >= 0) {
    // The row may lie past the end of the list. It is then not selected, and MouseUp checks
    // DragRow again before moving anything.
    if (row < static_cast<int>(w.Queue.Tracks.size())) w.Queue.Selected = row;
    w.DragRow = row;
    w.Dragging = "row";
  } else {
    w.Dragging = kButtonDrag + id;
  }
  Refresh(app, w);
}

void MouseMove(Application& app, Window& w, double x, double y) {
  // The last position is updated only past the threshold, so a slow drift adds up until it counts.
  if (std::fabs(x - w.LastMouseX) + std::fabs(y - w.LastMouseY) > kMoveThreshold) {
    if (isVideo(w) && w.Fullscreen && w.Dragging.empty()) {
      double width = 0, height = 0;
      clientUnits(w, width, height);
      // At a height of 1080, y from 930 to 1080 shows the bottom controls and y 500 hides both
      // groups.
      const bool top = y >= 0 && y <= 54;
      const bool bottom = y >= height - 150 && y <= height;
      if (top != w.TopControlsVisible || bottom != w.BottomControlsVisible) {
        w.TopControlsVisible = top;
        w.BottomControlsVisible = bottom;
        w.ControlsHidden = !top && !bottom;
        w.Hover.clear();
        LayoutVideo(app, w);
        Refresh(app, w);
      }
    }
    w.LastInteraction = std::chrono::steady_clock::now();
    w.LastMouseX = x;
    w.LastMouseY = y;
  }
  const std::optional<Hit> hit = WindowHitTest(w, x, y);
  std::string id = hit ? hit->ID : std::string();
  if (id != w.Hover) {
    w.Hover = std::move(id);
    Refresh(app, w);
  }
  if (w.Dragging == "row") {
    // Moving 4 across and 4 down makes 8, which passes the threshold of 7. RowMoved then stays set
    // even if the pointer comes back.
    if (std::fabs(x - w.DragX) + std::fabs(y - w.DragY) > kRowDragThreshold) w.RowMoved = true;
  } else if (w.Dragging == "seek") {
    w.DragValue = fraction(w.DragBox, x);
    const auto now = std::chrono::steady_clock::now();
    // Between seeks only the progress is redrawn; the seek in MouseUp settles the final position.
    if (now - w.LastSeek > std::chrono::milliseconds(kSeekThrottleMS)) {
      seekToFraction(app, w);
    } else {
      RefreshProgress(app, w);
    }
  } else if (w.Dragging == "volume") {
    SetVolume(app, w, volumeAt(w.DragBox, x), false);
  } else if (w.Dragging == "scrollbar") {
    scrollTo(app, w, y);
    Refresh(app, w);
  }
}

void MouseUp(Application& app, Window& w, double x, double y) {
  const std::string drag = std::move(w.Dragging);
  w.Dragging.clear();
  // Action may close the window, so it is looked up again by handle before the repaint.
  const WindowHandle h = w.Hwnd;
  if (drag == "seek") {
    w.DragValue = fraction(w.DragBox, x);
    seekToFraction(app, w);
  } else if (drag == "volume") {
    SavePrefs(app);
  } else if (drag == "row") {
    const int n = static_cast<int>(w.Queue.Tracks.size());
    if (w.RowMoved && n > 0 && w.DragRow >= 0 && w.DragRow < n) {
      // Two and a half rows below the list's top with Scroll 10 gives row 12. Floor makes half a
      // row above the top count as -1, where a plain cast would give 0.
      const int to = std::clamp(
          static_cast<int>(std::floor((y - w.ListBox.Y) / kRowPitch)) + w.Scroll, 0, n - 1);
      w.Queue.Move(w.DragRow, to);
      if (DiagnosticsEnabled()) {
        // The order the list now has, by file name, as far as a line allows.
        std::string order;
        for (size_t i = 0; i < w.Queue.Tracks.size() && i < 10; ++i)
          order += (i == 0 ? "" : " ") + std::string(fileNameOf(w.Queue.Tracks[i]->Path));
        Diag("move row %d to %d in \"%s\": %s", w.DragRow, to, KindInfo(w.Kind).Title,
             order.c_str());
      }
      RequestMeta(app, w);
    }
  } else if (drag.starts_with(kButtonDrag)) {
    const std::string id = drag.substr(std::string_view(kButtonDrag).size());
    // Releasing anywhere but on the pressed button cancels it.
    const std::optional<Hit> hit = WindowHitTest(w, x, y);
    if (hit && hit->ID == id) Action(app, w, id);
  }
  if (Window* still = FindWindow(app, h)) Refresh(app, *still);
}

void DoubleClick(Application& app, Window& w, double x, double y) {
  // With no drag left, the release after a double-click on a row or the picture only repaints.
  w.Dragging.clear();
  const std::optional<Hit> hit = WindowHitTest(w, x, y);
  if (hit) {
    if (const int row = rowOf(hit->ID); row >= 0) {
      Play(app, &w, row);
      return;
    }
  } else if (inVideoArea(w, x, y)) {
    FullscreenToggle(app, w);
    return;
  }
  // The platform reports the second press of a quick pair only as the
  // double-click; on a button it is a second click, so that "next" twice
  // skips two tracks and a quick pause and resume resumes.
  MouseDown(app, w, x, y);
}

}  // namespace velton
