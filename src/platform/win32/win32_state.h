// Shared state of the Win32 window layer. Only the UI thread touches it,
// except for the wake-up flag.
#pragma once

#include <windows.h>

#include <atomic>
#include <map>

#include "platform/ui_loop.h"
#include "platform/window.h"

namespace velton::platform::win32 {

// Posted messages of the layer, in the application range.
constexpr UINT kMsgDispatch = WM_APP + 1;   // run the UI queue
constexpr UINT kMsgAppStart = WM_APP + 2;   // the AppStart event
constexpr UINT kMsgTerminate = WM_APP + 3;  // console close or Ctrl+C

constexpr const wchar_t* kNativeClass = L"VeltonPlayer.Native.v1";
constexpr const wchar_t* kDispatchClass = L"VeltonPlayer.Dispatch.v1";
constexpr const wchar_t* kVideoHostClass = L"VeltonPlayer.VideoHost.v1";
constexpr const wchar_t* kOverlayClass = L"VeltonPlayer.Overlay.v1";
constexpr const wchar_t* kVisualizerClass = L"VeltonPlayer.Visualizer.v1";

// A top-level window. Handles are the HWND values themselves.
struct NativeWindow {
  int MinWidth = 0, MinHeight = 0;  // device pixels
  bool Fullscreen = false;          // covers its monitor (SetFullscreen)
  LONG_PTR RestoreStyle = 0;        // the style before fullscreen
  bool Capturing = false;           // the primary button holds the capture
};

struct NativeChild {
  WindowHandle Parent = 0;
  ChildKind Kind = ChildKind::Overlay;
  bool Capturing = false;
};

struct State {
  bool Initialized = false;
  EventSink Sink = nullptr;
  DispatchHandler Dispatch = nullptr;
  TerminateHandler Terminate = nullptr;
  HWND Dispatcher = nullptr;  // message-only window of the UI queue
  bool QuitRequested = false;
  std::atomic<bool> WakePending{false};
  std::map<WindowHandle, NativeWindow> Windows;
  std::map<WindowHandle, NativeChild> Children;
  HBRUSH Black = nullptr;  // the video host's background
};

State& state();

inline HWND hwnd(WindowHandle h) {
  return reinterpret_cast<HWND>(h);
}
inline WindowHandle handle(HWND w) {
  return reinterpret_cast<WindowHandle>(w);
}

NativeWindow* find(WindowHandle h);
NativeChild* findChild(WindowHandle h);
intptr_t deliver(WindowHandle h, const Event& e);
// Registers the window classes and starts GDI+ once; false when that fails.
bool ensureInit();
// Device pixels per window unit of the window (its monitor's DPI / 96).
double scaleOf(HWND w);
// A client point in device pixels, in window units.
PointF windowPoint(HWND w, int x, int y);
// Delivers a Paint event for the window's invalid region, drawn through a
// painter over the paint's device context.
void paintWindow(HWND w);
// Answers WM_SETCURSOR over the client area with the cursor the
// application asks for at the pointer; false elsewhere (the frame's own).
bool answerSetCursor(HWND w, LPARAM lp);
// The child windows' procedure (video host, overlays, visualizer).
LRESULT CALLBACK childProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
// The pointer's messages shared by top-level windows and overlays: true
// when the message was one of them (and is answered by result).
bool pointerMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool& capturing, LRESULT& result);

}  // namespace velton::platform::win32
