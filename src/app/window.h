// One top-level window of the player (music, video or settings) and the
// operations on it. Only the UI thread touches a Window.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "media/media_kind.h"
#include "platform/event.h"
#include "platform/window.h"

namespace velton {

struct Application;

struct Window {
  // handles
  WindowHandle Hwnd = 0;
  WindowHandle Owner = 0;
  MediaKind Kind = MediaKind::Music;
  double Scale = 1;
  // interaction
  std::string Status;
  bool Closing = false;
  // playback
  double Rate = 1;
  int Volume = 0;
  // settings screen
  int Capturing = -1;
  // dragging
  int DragRow = -1;
  // video fullscreen
  std::chrono::steady_clock::time_point LastInteraction;
};

struct WindowKindInfo {
  const char* Title;
  int BaseWidth, BaseHeight;  // window units
  int MinWidth, MinHeight;
};

const WindowKindInfo& KindInfo(MediaKind kind);

// Placement of a new window in device pixels: the base size scaled, kept
// inside the screen with a margin, centred.
platform::WindowSpec InitialWindowSpec(MediaKind kind, const platform::ScreenInfo& screen);

// The window of the kind, reused when one is open; a settings window that is
// reused takes the new owner and comes to the front.
Window* NewWindow(Application& app, MediaKind kind, WindowHandle owner);

void Refresh(Application& app, Window& w);
void Activate(Window& w);
void RequestClose(Application& app, Window& w);

}  // namespace velton
