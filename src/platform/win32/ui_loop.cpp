// The UI thread's message loop, the hidden window the UI queue wakes, and
// the window classes.
#include <windows.h>

#include "platform/ui_loop.h"
#include "platform/win32/gdi_painter.h"
#include "platform/win32/win32_state.h"

namespace velton::platform {

namespace win32 {

State& state() {
  static State s;
  return s;
}

NativeWindow* find(WindowHandle h) {
  auto& ws = state().Windows;
  const auto it = ws.find(h);
  return it == ws.end() ? nullptr : &it->second;
}

NativeChild* findChild(WindowHandle h) {
  auto& cs = state().Children;
  const auto it = cs.find(h);
  return it == cs.end() ? nullptr : &it->second;
}

intptr_t deliver(WindowHandle h, const Event& e) {
  EventSink sink = state().Sink;
  return sink != nullptr ? sink(h, e) : 0;
}

LRESULT CALLBACK topProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);

namespace {

LRESULT CALLBACK dispatchProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  State& s = state();
  if (msg == kMsgDispatch) {
    // Cleared before running: work queued meanwhile adds a fresh wake-up.
    s.WakePending.store(false);
    if (s.Dispatch != nullptr && s.Dispatch()) {
      // Posted behind what is queued now: input gets its turn before the next batch.
      s.WakePending.store(true);
      PostMessageW(w, kMsgDispatch, 0, 0);
    }
    return 0;
  }
  if (msg == kMsgTerminate) {
    if (s.Terminate != nullptr) s.Terminate();
    return 0;
  }
  return DefWindowProcW(w, msg, wp, lp);
}

BOOL WINAPI onConsoleSignal(DWORD kind) {
  // Runs on a thread of its own: the UI thread is asked to do the work.
  if (kind == CTRL_C_EVENT || kind == CTRL_BREAK_EVENT || kind == CTRL_CLOSE_EVENT) {
    if (HWND d = state().Dispatcher) {
      PostMessageW(d, kMsgTerminate, 0, 0);
      return TRUE;
    }
  }
  return FALSE;
}

bool registerClass(const wchar_t* name, WNDPROC proc, HICON icon, HBRUSH background) {
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  c.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  c.lpfnWndProc = proc;
  c.hInstance = GetModuleHandleW(nullptr);
  c.hIcon = icon;
  c.hIconSm = icon;
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.hbrBackground = background;
  c.lpszClassName = name;
  return RegisterClassExW(&c) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

bool ensureInit() {
  State& s = state();
  if (s.Initialized) return true;
  // Every window follows its own monitor's DPI; set before the first window.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  if (StartGdiplus()) return false;
  // The executable's first icon resource, when it has one.
  HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  s.Black = CreateSolidBrush(RGB(0, 0, 0));
  if (!registerClass(kNativeClass, topProc, icon, nullptr) ||
      !registerClass(kDispatchClass, dispatchProc, icon, nullptr) ||
      !registerClass(kVideoHostClass, childProc, nullptr, s.Black) ||
      !registerClass(kOverlayClass, childProc, nullptr, nullptr) ||
      !registerClass(kVisualizerClass, childProc, nullptr, nullptr)) {
    return false;
  }
  s.Dispatcher = CreateWindowExW(0, kDispatchClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  if (s.Dispatcher == nullptr) return false;
  s.Initialized = true;
  return true;
}

}  // namespace win32

using win32::state;

Error InitUI(int& argc, char**& argv) {
  (void)argc;
  (void)argv;
  if (!win32::ensureInit()) return MakeError("cannot start the window system (GDI+ or classes)");
  return NoError();
}

void SetEventSink(EventSink sink) {
  state().Sink = sink;
}

void SetDispatchHandler(DispatchHandler handler) {
  state().Dispatch = handler;
}

void SetTerminateHandler(TerminateHandler handler) {
  state().Terminate = handler;
  SetConsoleCtrlHandler(win32::onConsoleSignal, TRUE);
}

void RunUILoop() {
  if (state().QuitRequested) return;
  MSG m;
  while (GetMessageW(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

void QuitUILoop() {
  // WM_QUIT also ends the nested loop of a message box, menu or dialog left
  // open, each handing it on, so nothing holds the process.
  state().QuitRequested = true;
  PostQuitMessage(0);
}

void WakeDispatcher() {
  auto& s = state();
  if (s.Dispatcher != nullptr && !s.WakePending.exchange(true)) {
    PostMessageW(s.Dispatcher, win32::kMsgDispatch, 0, 0);
  }
}

}  // namespace velton::platform
