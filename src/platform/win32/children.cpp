// Child windows: the video host the engine draws into, the overlays drawn
// by the application above the video, and the visualizer's picture. The
// host and the visualizer are transparent to the pointer, so presses, moves
// and the wheel reach the window below, where the application hit-tests them.
#include <windows.h>

#include "platform/win32/win32_state.h"
#include "platform/window.h"

namespace velton::platform {

namespace win32 {

LRESULT CALLBACK childProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  const WindowHandle h = handle(w);
  NativeChild* c = findChild(h);
  if (c == nullptr) return DefWindowProcW(w, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    state().Children.erase(h);
    return DefWindowProcW(w, msg, wp, lp);
  }
  if (c->Kind == ChildKind::VideoHost) {
    // The class's black brush fills whatever the engine's window leaves.
    if (msg == WM_NCHITTEST) return HTTRANSPARENT;
    return DefWindowProcW(w, msg, wp, lp);
  }
  if (msg == WM_NCHITTEST && c->Kind == ChildKind::Visualizer) return HTTRANSPARENT;
  if (msg == WM_ERASEBKGND) return 1;  // painted whole by the application
  if (msg == WM_PAINT) {
    paintWindow(w);
    return 0;
  }
  if (c->Kind == ChildKind::Overlay) {
    LRESULT result = 0;
    if (pointerMessage(w, msg, wp, lp, c->Capturing, result)) return result;
    if (msg == WM_SETCURSOR && answerSetCursor(w, lp)) return TRUE;
  }
  return DefWindowProcW(w, msg, wp, lp);
}

}  // namespace win32

using win32::handle;
using win32::hwnd;

WindowHandle CreateChildWindow(WindowHandle parent, ChildKind kind) {
  if (win32::find(parent) == nullptr) return 0;
  const wchar_t* cls = kind == ChildKind::VideoHost ? win32::kVideoHostClass
                       : kind == ChildKind::Overlay ? win32::kOverlayClass
                                                    : win32::kVisualizerClass;
  // The host takes no input of its own (the engine's window inside it
  // neither); overlays do.
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (kind == ChildKind::VideoHost) style |= WS_DISABLED;
  HWND w = CreateWindowExW(0, cls, L"", style, 0, 0, 1, 1, hwnd(parent), nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  if (w == nullptr) return 0;
  win32::NativeChild& c = win32::state().Children[handle(w)];
  c.Parent = parent;
  c.Kind = kind;
  return handle(w);
}

void MoveChildWindow(WindowHandle child, Rect r) {
  if (win32::findChild(child) == nullptr) return;
  SetWindowPos(hwnd(child), nullptr, r.Left, r.Top, std::max(1, r.Right - r.Left),
               std::max(1, r.Bottom - r.Top), SWP_NOZORDER | SWP_NOACTIVATE);
}

void DestroyChildWindow(WindowHandle child) {
  // Its record goes with WM_NCDESTROY.
  if (win32::findChild(child) != nullptr) DestroyWindow(hwnd(child));
}

void ShowChildWindow(WindowHandle child, bool show) {
  if (win32::findChild(child) != nullptr) {
    ShowWindow(hwnd(child), show ? SW_SHOWNOACTIVATE : SW_HIDE);
  }
}

void RaiseChildWindow(WindowHandle child) {
  if (win32::findChild(child) == nullptr) return;
  SetWindowPos(hwnd(child), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Windows has no frame pacing to get around: an invalidated child is
// painted once the queue holds nothing more urgent, so input is never kept
// waiting behind frames, and several notices before it collapse into one paint.
void PaintChildNow(WindowHandle child) {
  if (win32::findChild(child) != nullptr) InvalidateRect(hwnd(child), nullptr, FALSE);
}

uintptr_t NativeVideoID(WindowHandle child) {
  const win32::NativeChild* c = win32::findChild(child);
  return c != nullptr && c->Kind == ChildKind::VideoHost ? child : 0;
}

}  // namespace velton::platform
