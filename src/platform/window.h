// Native top-level windows, their timers and the screen they live on.
// Geometry is in device pixels.
#pragma once

#include <string>

#include "platform/event.h"

namespace velton::platform {

struct ScreenInfo {
  int Width = 0, Height = 0;  // the primary monitor, device pixels
  double Scale = 1;           // system DPI / 96
};

ScreenInfo PrimaryScreen();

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
// Asks for a Paint event.
void InvalidateWindow(WindowHandle h);
// Device pixels per window unit.
double WindowScale(WindowHandle h);

void SetWindowTimer(WindowHandle h, int id, int periodMS);
void KillWindowTimer(WindowHandle h, int id);

// Queues the AppStart event for the window behind whatever is queued now.
void PostAppStart(WindowHandle h);

}  // namespace velton::platform
