// Frameless top-level windows: the whole window is client area, which the
// application paints entirely; the core's hit test answers which part of
// its own frame lies under the pointer.
#include <dwmapi.h>
#include <shellapi.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/shell.h"
#include "platform/win32/gdi_painter.h"
#include "platform/win32/shell_win32.h"
#include "platform/win32/wide.h"
#include "platform/win32/win32_state.h"
#include "platform/window.h"

namespace velton::platform {

namespace win32 {

// A null window gives the system DPI, for callers that have no window yet. The result is never
// zero, so windowPoint can divide by it.
double scaleOf(HWND w) {
  const UINT dpi = w != nullptr ? GetDpiForWindow(w) : GetDpiForSystem();
  return dpi > 0 ? dpi / 96.0 : 1.0;
}

// At 144 DPI the scale is 1.5, so device pixel 150 becomes 100 window units.
PointF windowPoint(HWND w, int x, int y) {
  const double s = scaleOf(w);
  return PointF{x / s, y / s};
}

// BeginPaint validates the invalid region, so WM_PAINT does not come again even if the application
// draws nothing. The painter lives on this stack frame and must not be kept after the event.
void paintWindow(HWND w) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(w, &ps);
  if (dc == nullptr) return;
  RECT client;
  GetClientRect(w, &client);
  Painter p = PainterOnDC(dc, client.right, client.bottom, scaleOf(w));
  Event e;
  e.type = EventType::Paint;
  e.painter = &p;
  // The area stays in device pixels, unlike the pointer events' points, which are in window units.
  e.area = Rect{ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom};
  deliver(handle(w), e);
  // The painter is finished first, because EndPaint gives up the device context it draws on.
  EndDCPainter(p);
  EndPaint(w, &ps);
}

namespace {

// The coordinates are signed 16-bit values: with the pointer captured it may be left of or above
// the window, and 0xFFF6 has to read as -10, not 65526.
PointF lParamPoint(HWND w, LPARAM lp) {
  return windowPoint(w, static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp)));
}

Event pointerEvent(EventType type, HWND w, LPARAM lp) {
  Event e;
  e.type = type;
  e.point = lParamPoint(w, lp);
  return e;
}

// WM_NCHITTEST carries screen coordinates, which may be negative on a monitor left of the primary
// one; they are made client coordinates before scaling. The application's answer goes back to the
// system as the HT code, and 0 becomes HTCLIENT.
LRESULT hitTest(HWND w, LPARAM lp) {
  POINT pt{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
  ScreenToClient(w, &pt);
  Event e;
  e.type = EventType::HitTest;
  e.point = windowPoint(w, pt.x, pt.y);
  const intptr_t code = deliver(handle(w), e);
  return code != 0 ? code : HTCLIENT;
}

// Answers WM_GETMINMAXINFO from the limits stored in NativeWindow and the nearest monitor. When
// either is unknown, the system's defaults in info stay as they are.
void sizeLimits(HWND w, MINMAXINFO* info) {
  const NativeWindow* nw = find(handle(w));
  if (nw == nullptr) return;
  MONITORINFO m{};
  m.cbSize = sizeof m;
  if (!GetMonitorInfoW(MonitorFromWindow(w, MONITOR_DEFAULTTONEAREST), &m)) return;
  const RECT& work = m.rcWork;
  // Capped by the work area, so that a minimum larger than a small screen cannot force the window
  // past it.
  info->ptMinTrackSize.x = std::min<LONG>(nw->MinWidth, work.right - work.left);
  info->ptMinTrackSize.y = std::min<LONG>(nw->MinHeight, work.bottom - work.top);
  if (!nw->Fullscreen) {
    // A maximised frameless window leaves the taskbar visible.
    info->ptMaxPosition.x = work.left - m.rcMonitor.left;
    info->ptMaxPosition.y = work.top - m.rcMonitor.top;
    info->ptMaxSize.x = work.right - work.left;
    info->ptMaxSize.y = work.bottom - work.top;
  }
}

}  // namespace

bool answerSetCursor(HWND w, LPARAM lp) {
  // The low word is the hit-test code from hitTest. Over borders and other frame parts the default
  // procedure picks the cursor, such as the resize arrows.
  if (LOWORD(lp) != HTCLIENT) return false;
  POINT pt;
  // WM_SETCURSOR carries no position, so the pointer is asked for directly.
  GetCursorPos(&pt);
  ScreenToClient(w, &pt);
  Event e;
  e.type = EventType::SetCursor;
  e.point = windowPoint(w, pt.x, pt.y);
  const intptr_t kind = deliver(handle(w), e);
  // A null cursor hides the pointer; kinds other than none and hand get the arrow.
  SetCursor(kind == kCursorNone   ? nullptr
            : kind == kCursorHand ? LoadCursorW(nullptr, IDC_HAND)
                                  : LoadCursorW(nullptr, IDC_ARROW));
  return true;
}

// capturing belongs to the caller's window record. It is updated before events are delivered,
// because a handler may destroy the window and its record with it.
bool pointerMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool& capturing, LRESULT& result) {
  const WindowHandle h = handle(w);
  result = 0;
  switch (msg) {
    case WM_MOUSEMOVE: {
      Event e = pointerEvent(EventType::MouseMove, w, lp);
      // Taken from the message's own button state, so a drag can notice that the button is no
      // longer down.
      e.buttonUp = (wp & MK_LBUTTON) == 0;
      deliver(h, e);
      return true;
    }
    case WM_LBUTTONDOWN:
      // The window keeps the pointer while the button is down, as a drag needs.
      capturing = true;
      SetCapture(w);
      deliver(h, pointerEvent(EventType::MouseDown, w, lp));
      return true;
    case WM_LBUTTONDBLCLK:
      deliver(h, pointerEvent(EventType::DoubleClick, w, lp));
      return true;
    case WM_LBUTTONUP:
      if (capturing) {
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED to this window at once;
        // with the flag still set, that message would be delivered as CaptureLost.
        capturing = false;
        ReleaseCapture();
      }
      deliver(h, pointerEvent(EventType::MouseUp, w, lp));
      return true;
    case WM_RBUTTONUP:
      deliver(h, pointerEvent(EventType::RightUp, w, lp));
      return true;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE: {
      // Lost to something else (a menu, a dialog); a release of our own is no loss.
      const bool lost = capturing;
      capturing = false;
      if (lost) deliver(h, MakeEvent(EventType::CaptureLost));
      return true;
    }
    default:
      return false;
  }
}

// The window procedure of top-level windows. Pointer messages go to pointerMessage first, the rest
// are turned into events here, and what is left unanswered falls through to the default procedure.
LRESULT CALLBACK topProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  const WindowHandle h = handle(w);
  NativeWindow* nw = find(h);
  // Messages sent while CreateWindowExW is still running arrive before the window is in the map,
  // and those after WM_DESTROY once it has left it. Both get default handling.
  if (nw == nullptr) return DefWindowProcW(w, msg, wp, lp);
  LRESULT result = 0;
  if (pointerMessage(w, msg, wp, lp, nw->Capturing, result)) return result;
  switch (msg) {
    case WM_NCCALCSIZE:
      // Returning 0 here keeps the proposed window rectangle as the client area, which removes the
      // standard frame.
      if (wp != 0) return 0;  // the whole window is client area
      break;
    case WM_NCHITTEST:
      return hitTest(w, lp);
    case WM_SETCURSOR:
      if (answerSetCursor(w, lp)) return TRUE;
      break;
    case WM_GETMINMAXINFO:
      sizeLimits(w, reinterpret_cast<MINMAXINFO*>(lp));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the back buffers cover every pixel
    case WM_PAINT:
      paintWindow(w);
      return 0;
    case WM_SIZE:
      // A minimised window has no client area to lay out; the restore
      // brings the size again.
      if (wp != SIZE_MINIMIZED) {
        Event e;
        e.type = EventType::Size;
        e.width = LOWORD(lp);
        e.height = HIWORD(lp);
        deliver(h, e);
      }
      return 0;
    case WM_CLOSE:
      // The default procedure would destroy the window on WM_CLOSE, so the message stops here.
      deliver(h, MakeEvent(EventType::Close));
      return 0;  // the application destroys the window when it is ready to
    case WM_DESTROY:
      // Erased before the event, so that functions called with this handle during Destroy find no
      // window and do nothing. nw dangles from here on.
      state().Windows.erase(h);
      deliver(h, MakeEvent(EventType::Destroy));
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      Event e;
      e.type = EventType::KeyDown;
      e.key = static_cast<uint32_t>(wp);
      e.mods = Modifiers();
      // Bit 30 tells that the key was down before this message, which marks auto-repeat.
      e.repeat = (lp & (1 << 30)) != 0;
      // A nonzero answer means the key was used.
      if (deliver(h, e) != 0) return 0;
      break;  // a key the window has no use for: Alt+F4 and the like
    }
    case WM_MOUSEWHEEL: {
      // Unlike the button and move messages, the wheel message carries screen coordinates.
      POINT pt{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
      ScreenToClient(w, &pt);
      Event e;
      e.type = EventType::Wheel;
      e.wheelDelta = GET_WHEEL_DELTA_WPARAM(wp);
      e.point = windowPoint(w, pt.x, pt.y);
      deliver(h, e);
      return 0;
    }
    case WM_DROPFILES: {
      Event e;
      e.type = EventType::DropFiles;
      e.paths = DropFilePaths(reinterpret_cast<HDROP>(wp));
      // A drop that yields no paths is not reported.
      if (!e.paths.empty()) deliver(h, e);
      return 0;
    }
    case WM_TIMER: {
      Event e;
      e.type = EventType::Timer;
      e.timerID = static_cast<int>(wp);
      deliver(h, e);
      return 0;
    }
    case WM_DPICHANGED: {
      // A window covering its monitor stays as it is; the application fits
      // it again. Any other goes where the system suggests.
      if (!nw->Fullscreen) {
        // lp points to the rectangle the system proposes for the new DPI. The window is moved
        // before the event, so the application sees the new size when it handles DpiChanged.
        const RECT* r = reinterpret_cast<const RECT*>(lp);
        SetWindowPos(w, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      }
      Event e;
      e.type = EventType::DpiChanged;
      // The low word is the new DPI: 144 gives a scale of 1.5.
      e.scale = LOWORD(wp) / 96.0;
      deliver(h, e);
      return 0;
    }
    case kMsgAppStart:
      deliver(h, MakeEvent(EventType::AppStart));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(w, msg, wp, lp);
}

}  // namespace win32

using win32::find;
using win32::handle;
using win32::hwnd;

namespace {

Rect rectOf(const RECT& r) {
  return Rect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

ScreenInfo PrimaryScreen() {
  ScreenInfo info{1280, 720, 1};
  win32::ensureInit();
  info.Width = GetSystemMetrics(SM_CXSCREEN);
  info.Height = GetSystemMetrics(SM_CYSCREEN);
  info.Scale = win32::scaleOf(nullptr);
  return info;
}

// Falls back twice: an unknown handle means the primary monitor, and a failed query means a
// rectangle of the primary screen's size at the origin, with the work area equal to the full one.
MonitorInfo MonitorOf(WindowHandle h) {
  MonitorInfo info;
  HMONITOR monitor = find(h) != nullptr ? MonitorFromWindow(hwnd(h), MONITOR_DEFAULTTONEAREST)
                                        : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO m{};
  m.cbSize = sizeof m;
  if (monitor != nullptr && GetMonitorInfoW(monitor, &m)) {
    info.Full = rectOf(m.rcMonitor);
    info.Work = rectOf(m.rcWork);
  } else {
    const ScreenInfo s = PrimaryScreen();
    info.Full = info.Work = Rect{0, 0, s.Width, s.Height};
  }
  return info;
}

// Returns 0 on failure. The window is created hidden, without WS_VISIBLE, and appears through
// ShowTopWindow.
WindowHandle CreateTopWindow(const WindowSpec& spec) {
  if (!win32::ensureInit()) return 0;
  HWND w = CreateWindowExW(0, win32::kNativeClass, Wide(spec.Title).c_str(),
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, spec.X, spec.Y, spec.Width,
                           spec.Height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (w == nullptr) return 0;
  // From here on topProc finds the window. The limits are filled in before SetWindowPos below,
  // whose messages may already ask for them.
  win32::NativeWindow& nw = win32::state().Windows[handle(w)];
  nw.MinWidth = spec.MinWidth;
  nw.MinHeight = spec.MinHeight;
  // The frame changes now that the window is known: the whole of it becomes
  // client area at the asked size.
  SetWindowPos(w, nullptr, spec.X, spec.Y, spec.Width, spec.Height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  DragAcceptFiles(w, TRUE);
  return handle(w);
}

// DestroyWindow sends WM_DESTROY before it returns, and topProc then removes the entry, so a
// second call with the same handle does nothing.
void DestroyTopWindow(WindowHandle h) {
  if (find(h) != nullptr) DestroyWindow(hwnd(h));
}

void ShowTopWindow(WindowHandle h, bool show) {
  if (find(h) == nullptr) return;
  ShowWindow(hwnd(h), show ? SW_SHOW : SW_HIDE);
  // Sends a pending WM_PAINT at once, so the first picture does not wait for the message queue.
  if (show) UpdateWindow(hwnd(h));
}

void PresentWindow(WindowHandle h) {
  if (find(h) == nullptr) return;
  // Activating a minimised window does not bring it back to its size, so it is restored first.
  if (IsIconic(hwnd(h))) ShowWindow(hwnd(h), SW_RESTORE);
  SetForegroundWindow(hwnd(h));
  SetFocus(hwnd(h));
}

bool IsMinimized(WindowHandle h) {
  return find(h) != nullptr && IsIconic(hwnd(h));
}

bool IsMaximized(WindowHandle h) {
  return find(h) != nullptr && IsZoomed(hwnd(h));
}

void MaximizeWindow(WindowHandle h) {
  if (find(h) != nullptr) ShowWindow(hwnd(h), SW_MAXIMIZE);
}

void RestoreWindow(WindowHandle h) {
  if (find(h) != nullptr) ShowWindow(hwnd(h), SW_RESTORE);
}

void MinimizeWindow(WindowHandle h) {
  if (find(h) != nullptr) ShowWindow(hwnd(h), SW_MINIMIZE);
}

void InvalidateWindow(WindowHandle h) {
  // Accepts child windows as well as top-level ones. FALSE skips erasing the background; the old
  // picture stays until the paint replaces it.
  if (find(h) != nullptr || win32::findChild(h) != nullptr) InvalidateRect(hwnd(h), nullptr, FALSE);
}

void InvalidateWindowRect(WindowHandle h, Rect r) {
  // An empty or inverted rectangle has nothing to repaint.
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  if (find(h) == nullptr && win32::findChild(h) == nullptr) return;
  const RECT rc{r.Left, r.Top, r.Right, r.Bottom};
  InvalidateRect(hwnd(h), &rc, FALSE);
}

// A paint here costs a BitBlt from the window's retained picture, which is
// what the caller falls back to.
bool ShowClientPixels(WindowHandle, const uint8_t*, int, int, int, const Rect*, size_t) {
  return false;
}

double WindowScale(WindowHandle h) {
  return win32::scaleOf(find(h) != nullptr ? hwnd(h) : nullptr);
}

// Gives 0 x 0 for an unknown window. The client rectangle starts at 0, 0, so its right and bottom
// are the size in device pixels.
void ClientSize(WindowHandle h, int& width, int& height) {
  width = height = 0;
  RECT r;
  if (find(h) == nullptr || !GetClientRect(hwnd(h), &r)) return;
  width = r.right;
  height = r.bottom;
}

Rect WindowRect(WindowHandle h) {
  RECT r;
  if (find(h) == nullptr || !GetWindowRect(hwnd(h), &r)) return Rect{};
  return rectOf(r);
}

// Takes screen coordinates in device pixels. An empty or inverted rectangle is widened to at least
// one pixel a side.
void SetWindowRect(WindowHandle h, Rect r) {
  if (find(h) == nullptr) return;
  SetWindowPos(hwnd(h), nullptr, r.Left, r.Top, std::max(1, r.Right - r.Left),
               std::max(1, r.Bottom - r.Top), SWP_NOZORDER | SWP_NOACTIVATE);
}

// Takes device pixels and does not resize the window; the limits count from the next time the
// system asks for them through sizeLimits.
void SetSizeLimits(WindowHandle h, int minWidth, int minHeight) {
  if (win32::NativeWindow* nw = find(h)) {
    nw->MinWidth = minWidth;
    nw->MinHeight = minHeight;
  }
}

// Turning it off brings back the style but not the rectangle: the window keeps its position and
// size until the caller sets them. An empty monitor rectangle is refused before any state changes.
bool SetFullscreen(WindowHandle h, bool on, Rect monitor) {
  win32::NativeWindow* nw = find(h);
  if (nw == nullptr) return false;
  HWND w = hwnd(h);
  if (!on) {
    if (nw->Fullscreen) SetWindowLongPtrW(w, GWL_STYLE, nw->RestoreStyle);
    nw->Fullscreen = false;
    // A style change takes effect on the frame only after SWP_FRAMECHANGED. The zeros are ignored
    // because of the no-move and no-size flags.
    SetWindowPos(w, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return true;
  }
  if (monitor.Right <= monitor.Left || monitor.Bottom <= monitor.Top) return false;
  // Saved on entry only. A second call while already fullscreen, say for another monitor, would
  // otherwise save the stripped style and lose the frame for good.
  if (!nw->Fullscreen) nw->RestoreStyle = GetWindowLongPtrW(w, GWL_STYLE);
  // Set before the window changes, so that sizeLimits no longer confines it to the work area while
  // it grows.
  nw->Fullscreen = true;
  // Without the frame bits the window may cover the taskbar too.
  SetWindowLongPtrW(w, GWL_STYLE, nw->RestoreStyle & ~static_cast<LONG_PTR>(WS_OVERLAPPEDWINDOW));
  SetWindowPos(w, HWND_TOP, monitor.Left, monitor.Top, monitor.Right - monitor.Left,
               monitor.Bottom - monitor.Top, SWP_NOZORDER | SWP_FRAMECHANGED);
  return true;
}

bool GetWindowPlacement(WindowHandle h, WindowPlacement& placement) {
  if (find(h) == nullptr) return false;
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  if (!::GetWindowPlacement(hwnd(h), &wp)) return false;
  placement.Maximized = IsZoomed(hwnd(h)) != FALSE;
  if (!placement.Maximized) {
    placement.Normal = WindowRect(h);
    return true;
  }
  // The normal rectangle of a maximised window is in work-area coordinates.
  const MonitorInfo m = MonitorOf(h);
  // With a 60-pixel taskbar on the left, the work area starts 60 pixels into the monitor, so a
  // stored left of 100 is 160 on the screen.
  const int dx = m.Work.Left - m.Full.Left, dy = m.Work.Top - m.Full.Top;
  placement.Normal = Rect{wp.rcNormalPosition.left + dx, wp.rcNormalPosition.top + dy,
                          wp.rcNormalPosition.right + dx, wp.rcNormalPosition.bottom + dy};
  return true;
}

// A maximised placement ignores Normal: the window is maximised from wherever it stands, and the
// rectangle it returns to is not changed.
bool SetWindowPlacement(WindowHandle h, const WindowPlacement& placement) {
  if (find(h) == nullptr) return false;
  if (placement.Maximized) {
    MaximizeWindow(h);
    return true;
  }
  // Restored first, because moving a maximised window would leave it marked as maximised at an
  // ordinary size.
  if (IsMaximized(h)) RestoreWindow(h);
  SetWindowRect(h, placement.Normal);
  return true;
}

void SetKeepAbove(WindowHandle h, bool on) {
  if (find(h) == nullptr) return;
  SetWindowPos(hwnd(h), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void SetFrameTheme(WindowHandle h, bool dark) {
  if (find(h) == nullptr) return;
  // What the system still draws around the window (its shadow and corners)
  // follows the theme; systems without the attribute just refuse it.
  const BOOL value = dark ? TRUE : FALSE;
  constexpr DWORD kUseImmersiveDarkMode = 20;
  DwmSetWindowAttribute(hwnd(h), kUseImmersiveDarkMode, &value, sizeof value);
}

void SetWindowTimer(WindowHandle h, int id, int periodMS) {
  // Setting an id that is already running replaces that timer; topProc hands the id back in
  // timerID.
  if (find(h) != nullptr) SetTimer(hwnd(h), static_cast<UINT_PTR>(id), periodMS, nullptr);
}

void KillWindowTimer(WindowHandle h, int id) {
  if (find(h) != nullptr) KillTimer(hwnd(h), static_cast<UINT_PTR>(id));
}

void PostAppStart(WindowHandle h) {
  // Posted rather than sent, so AppStart arrives from the message loop after the caller has
  // returned.
  if (find(h) != nullptr) PostMessageW(hwnd(h), win32::kMsgAppStart, 0, 0);
}

}  // namespace velton::platform
