// Native top-level windows, their child windows, their timers and the screen
// they live on. Geometry is in device pixels; rectangles of top-level windows
// are in screen coordinates, those of child windows in the parent's client
// coordinates.
#pragma once

#include <cstdint>
#include <string>

#include "platform/event.h"
#include "render/geometry.h"

namespace velton::platform {

struct ScreenInfo {
  int Width = 0, Height = 0;  // the primary monitor, device pixels
  double Scale = 1;           // system DPI / 96
};

ScreenInfo PrimaryScreen();

struct MonitorInfo {
  Rect Full;  // the whole monitor
  Rect Work;  // without panels and docks
};

// The monitor nearest to the window.
MonitorInfo MonitorOf(WindowHandle h);

struct WindowSpec {
  std::string Title;
  int X = 0, Y = 0, Width = 0, Height = 0;
  int MinWidth = 0, MinHeight = 0;
};

// An undecorated window that draws its own frame. 0 on failure.
WindowHandle CreateTopWindow(const WindowSpec& spec);
// Destroys the window; the Destroy event reaches the sink before this returns.
void DestroyTopWindow(WindowHandle h);
void ShowTopWindow(WindowHandle h, bool show);
// Brings the window to the front with the keyboard focus, restoring it when minimized.
void PresentWindow(WindowHandle h);
bool IsMinimized(WindowHandle h);
bool IsMaximized(WindowHandle h);
void MaximizeWindow(WindowHandle h);
// Back from maximised to the size it had before.
void RestoreWindow(WindowHandle h);
void MinimizeWindow(WindowHandle h);
// Asks for a Paint event (top-level and child windows).
void InvalidateWindow(WindowHandle h);
// Paints a child window now, outside the desktop's frame pacing, so a picture
// made by another thread is shown as soon as it is ready; a child that is not
// on screen is asked for a Paint event instead.
void PaintChildNow(WindowHandle child);
// Asks for a Paint event of a rectangle of the client area (device pixels).
void InvalidateWindowRect(WindowHandle h, Rect r);
// Puts rectangles (device pixels) of a picture of the whole client area on
// the screen at once, outside the paint cycle, for a window that keeps such a
// picture and changed only these pixels of it. pixels: B, G, R, A bytes, rows
// stride bytes apart, width x height. False when the window cannot take them
// now (not shown, a new size on its way) or the platform shows pixels only
// from a Paint event: the caller invalidates the rectangles then.
bool ShowClientPixels(WindowHandle h, const uint8_t* pixels, int stride, int width, int height,
                      const Rect* rects, size_t count);
// Device pixels per window unit.
double WindowScale(WindowHandle h);
// The client area's size.
void ClientSize(WindowHandle h, int& width, int& height);
// Placement on the screen.
Rect WindowRect(WindowHandle h);
void SetWindowRect(WindowHandle h, Rect r);
// The smallest size the user can drag the window to.
void SetSizeLimits(WindowHandle h, int minWidth, int minHeight);
// Covers the given monitor rectangle above panels, or gives that up again
// (the caller restores the placement itself). False when the window is gone
// or the rectangle is empty.
bool SetFullscreen(WindowHandle h, bool on, Rect monitor);

// Where a window lies when it is not maximised, and whether it is.
struct WindowPlacement {
  Rect Normal;
  bool Maximized = false;
};
// False when the window cannot tell (it is gone).
bool GetWindowPlacement(WindowHandle h, WindowPlacement& placement);
// Puts the window back: maximised, or at its normal rectangle.
bool SetWindowPlacement(WindowHandle h, const WindowPlacement& placement);
void SetKeepAbove(WindowHandle h, bool on);
// Tells the desktop whether the window's own frame is dark, for whatever
// it draws around the window; nothing where the window draws everything.
void SetFrameTheme(WindowHandle h, bool dark);

enum class ChildKind {
  VideoHost,   // a native window the engine draws video into; takes no input
  Overlay,     // drawn by the application over the video; gets its own Paint events
  Visualizer,  // gets its own Paint events; the pointer passes through to the parent
};

// A hidden child window at 0, 0 sized 1 x 1. 0 on failure. Child windows go
// with their parent.
WindowHandle CreateChildWindow(WindowHandle parent, ChildKind kind);
void MoveChildWindow(WindowHandle child, Rect r);
// Destroys a child window before its parent goes.
void DestroyChildWindow(WindowHandle child);
void ShowChildWindow(WindowHandle child, bool show);
// Above its siblings.
void RaiseChildWindow(WindowHandle child);
// The id the engine needs to draw into the window (an X11 window id on
// Linux); 0 when there is none.
uintptr_t NativeVideoID(WindowHandle child);

void SetWindowTimer(WindowHandle h, int id, int periodMS);
void KillWindowTimer(WindowHandle h, int id);

// Queues the AppStart event for the window behind whatever is queued now.
void PostAppStart(WindowHandle h);

}  // namespace velton::platform
