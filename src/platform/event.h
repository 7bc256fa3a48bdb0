// What a platform tells a window: a small typed record per native input or
// notification. Each platform translates its own events into these; tests
// build them directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/geometry.h"

namespace velton {

struct Painter;

// Identifies a native window; 0 is none.
using WindowHandle = std::uintptr_t;

enum class EventType {
  Paint,      // painter on the window's surface (client size); bring area up to date
  Size,       // width, height: new client size in device pixels
  Close,      // the user or the system asks the window to close
  Destroy,    // the native window is gone
  KeyDown,    // key: virtual-key code, mods, repeat
  MouseMove,  // point in window units
  MouseDown,  // primary button
  MouseUp,
  DoubleClick,
  RightUp,
  Wheel,       // wheelDelta in 1/120 notches, point
  DropFiles,   // paths
  Timer,       // timerID
  DpiChanged,  // scale
  CaptureLost,
  AppStart,  // the loop runs and the first window is on screen
  // Questions the platform asks; the answer is the result of the window procedure.
  HitTest,    // point: the frame part under a primary press or the pointer (HitCode)
  SetCursor,  // the pointer is over the client area: which cursor (CursorKind)
};

// Frame parts, numbered as the Windows hit-test codes so both layers share them.
enum HitCode : int {
  kHitClient = 1,
  kHitCaption = 2,
  kHitLeft = 10,
  kHitRight = 11,
  kHitTop = 12,
  kHitTopLeft = 13,
  kHitTopRight = 14,
  kHitBottom = 15,
  kHitBottomLeft = 16,
  kHitBottomRight = 17,
};

enum CursorKind : int { kCursorArrow = 0, kCursorHand = 1, kCursorNone = 2 };

struct Event {
  EventType type = EventType::Paint;
  PointF point;
  int width = 0, height = 0;
  uint32_t key = 0;
  uint32_t mods = 0;  // 1 Ctrl, 2 Alt, 4 Shift
  bool repeat = false;
  // MouseMove: the primary button is known to be up. A drag whose release
  // went elsewhere (to a dialog that took the pointer) ends here.
  bool buttonUp = false;
  int wheelDelta = 0;
  std::vector<std::string> paths;
  int timerID = 0;
  double scale = 1;
  Painter* painter = nullptr;
  Rect area;  // Paint: the damaged rectangle in device pixels
};

inline Event MakeEvent(EventType type) {
  Event e;
  e.type = type;
  return e;
}

}  // namespace velton
