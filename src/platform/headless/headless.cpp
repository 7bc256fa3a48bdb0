/*
 * Simulates the windowing layer in memory: window calls edit WindowRecords, and queued events run
 * when the loop is pumped. Post and WakeDispatcher append to one queue; RunOne takes the front
 * item and either hands its event to the Sink or calls the Dispatch handler. AdvanceTime turns
 * timers that fall due into posted events, while resizing, painting and destroying reach the Sink
 * directly. The queue and WakePending are guarded by mu, which is released before a handler runs
 * so that the handler can post. Install the sink and handler after Reset, which clears both.
 */
#include "platform/headless/headless.h"

#include <cairo.h>
#include <glib.h>

#include <condition_variable>
#include <mutex>
#include <utility>

#include "platform/headless/headless_shell.h"
#include "platform/ui_loop.h"
#include "render/painter.h"

namespace velton {

namespace {

// Either a dispatcher wake-up, with handle 0 and an empty event, or an event for the window in
// Handle.
struct Item {
  bool Dispatch = false;
  WindowHandle Handle = 0;
  Event Ev;
};

// Due is an absolute time on the NowMS clock. Each firing adds Period to it, so a timer repeats
// until it is killed.
struct Timer {
  int Period = 0;
  int64_t Due = 0;
};

struct State {
  platform::EventSink Sink = nullptr;
  platform::DispatchHandler Dispatch = nullptr;
  platform::ScreenInfo Screen{1920, 1080, 1};
  std::optional<Rect> Work;
  // Reset leaves this counter alone, so a handle kept from before a reset does not match a later
  // window. Zero means no window.
  WindowHandle NextHandle = 1;
  // Destroyed windows stay here, flagged, until Reset. Inserting into a std::map does not move its
  // entries, so a record pointer stays valid while a handler creates more windows.
  std::map<WindowHandle, headless::WindowRecord> Windows;
  std::map<std::pair<WindowHandle, int>, Timer> Timers;
  int64_t NowMS = 0;
  bool Quit = false;
  std::vector<std::string> Trace;
  std::deque<platform::MessageAnswer> Answers;
  std::function<void()> WhileShown;
  std::vector<headless::MessageRecord> Messages;
  headless::WindowRefusals Refusals;

  // The only part other threads touch.
  std::mutex mu;
  std::condition_variable cv;
  std::deque<Item> Queue;
  // True while a wake-up sits in Queue, which keeps it to one at a time.
  bool WakePending = false;
};

State& state() {
  static State s;
  return s;
}

struct LibraryLog {
  std::mutex mu;
  std::vector<std::string> Warnings;
};

LibraryLog& libraryLog() {
  static LibraryLog l;
  return l;
}

GLogWriterOutput logWriter(GLogLevelFlags level, const GLogField* fields, gsize n, gpointer data) {
  if ((level & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) != 0) {
    std::string domain, message;
    for (gsize i = 0; i < n; ++i) {
      // GLib gives nul-terminated strings a length of -1. Other fields may lack the terminator
      // that the string conversions below rely on.
      if (fields[i].length >= 0) continue;  // only text fields are of interest
      const auto* value = static_cast<const char*>(fields[i].value);
      if (std::string_view(fields[i].key) == "GLIB_DOMAIN") domain = value;
      if (std::string_view(fields[i].key) == "MESSAGE") message = value;
    }
    auto& l = libraryLog();
    std::lock_guard<std::mutex> lock(l.mu);
    l.Warnings.push_back(domain + ": " + message);
  }
  return g_log_writer_default(level, fields, n, data);
}

// GLib takes one writer per process, and it must be in place before the
// first message is logged.
void captureLibraryLog() {
  static std::once_flag once;
  std::call_once(once, [] { g_log_set_writer_func(logWriter, nullptr, nullptr); });
}

const char* typeName(EventType t) {
  switch (t) {
    case EventType::Paint:
      return "paint";
    case EventType::Size:
      return "size";
    case EventType::Close:
      return "close";
    case EventType::Destroy:
      return "destroy";
    case EventType::KeyDown:
      return "keydown";
    case EventType::MouseMove:
      return "mousemove";
    case EventType::MouseDown:
      return "mousedown";
    case EventType::MouseUp:
      return "mouseup";
    case EventType::DoubleClick:
      return "doubleclick";
    case EventType::RightUp:
      return "rightup";
    case EventType::Wheel:
      return "wheel";
    case EventType::DropFiles:
      return "drop";
    case EventType::Timer:
      return "timer";
    case EventType::DpiChanged:
      return "dpi";
    case EventType::CaptureLost:
      return "capturelost";
    case EventType::AppStart:
      return "appstart";
    case EventType::HitTest:
      return "hittest";
    case EventType::SetCursor:
      return "setcursor";
  }
  return "?";
}

// The window is looked up at delivery, not when the event was queued, so events left over for a
// destroyed window are dropped here and answer 0.
intptr_t deliver(WindowHandle h, const Event& e) {
  auto& s = state();
  const auto it = s.Windows.find(h);
  if (it == s.Windows.end() || it->second.Destroyed) return 0;
  return s.Sink != nullptr ? s.Sink(h, e) : 0;
}

headless::WindowRecord* live(WindowHandle h) {
  auto& s = state();
  const auto it = s.Windows.find(h);
  if (it == s.Windows.end() || it->second.Destroyed) return nullptr;
  return &it->second;
}

}  // namespace

namespace headless {

void Reset() {
  captureLibraryLog();
  ResetShell();
  ResetRemote();
  auto& s = state();
  std::lock_guard<std::mutex> lock(s.mu);
  s.Sink = nullptr;
  s.Dispatch = nullptr;
  s.Screen = {1920, 1080, 1};
  s.Work.reset();
  s.Windows.clear();
  s.Timers.clear();
  s.NowMS = 0;
  s.Quit = false;
  s.Trace.clear();
  s.Answers.clear();
  s.WhileShown = nullptr;
  s.Messages.clear();
  s.Refusals = {};
  s.Queue.clear();
  s.WakePending = false;
}

void SetScreen(const platform::ScreenInfo& screen) {
  state().Screen = screen;
}

void SetWorkArea(Rect work) {
  state().Work = work;
}

void RefuseWindowCalls(const WindowRefusals& refusals) {
  state().Refusals = refusals;
}

// The record changes before the event goes out, so a Size handler that asks for ClientSize sees
// the new size. The event bypasses the queue and leaves no trace entry.
void ResizeWindow(WindowHandle h, int width, int height) {
  WindowRecord* w = live(h);
  if (w == nullptr) return;
  w->Spec.Width = width;
  w->Spec.Height = height;
  Event e;
  e.type = EventType::Size;
  e.width = width;
  e.height = height;
  deliver(h, e);
}

// Unlike live, this also returns destroyed windows, so their last state can be examined. Reset
// invalidates the pointer.
const WindowRecord* Find(WindowHandle h) {
  auto& ws = state().Windows;
  const auto it = ws.find(h);
  return it == ws.end() ? nullptr : &it->second;
}

std::vector<WindowHandle> LiveWindows() {
  std::vector<WindowHandle> out;
  for (auto& [h, w] : state().Windows) {
    if (!w.Destroyed && w.Parent == 0) out.push_back(h);
  }
  return out;
}

void Post(WindowHandle h, Event e) {
  auto& s = state();
  std::lock_guard<std::mutex> lock(s.mu);
  s.Queue.push_back(Item{false, h, std::move(e)});
  s.cv.notify_all();
}

bool RunOne() {
  auto& s = state();
  Item item;
  {
    std::lock_guard<std::mutex> lock(s.mu);
    if (s.Queue.empty()) return false;
    item = std::move(s.Queue.front());
    s.Queue.pop_front();
    // Cleared before the handler runs: a WakeDispatcher call made during the batch then queues a
    // fresh wake-up instead of being swallowed.
    if (item.Dispatch) s.WakePending = false;
  }
  if (item.Dispatch) {
    s.Trace.push_back("dispatch");
    const bool more = s.Dispatch != nullptr && s.Dispatch();
    if (more) {
      // Behind whatever else is queued, as the platforms do.
      std::lock_guard<std::mutex> lock(s.mu);
      // The batch or another thread may have queued a wake-up already. With a wake-up and event A
      // queued, a batch that wants more leaves A first and the new wake-up second.
      if (!s.WakePending) {
        s.WakePending = true;
        s.Queue.push_back(Item{true, 0, {}});
      }
    }
  } else {
    s.Trace.push_back(std::string("event:") + typeName(item.Ev.type));
    deliver(item.Handle, item.Ev);
  }
  return true;
}

// Items queued by the handlers run in the same call, so a dispatcher that keeps reporting more
// work keeps this going until it stops or the loop is quit.
size_t RunPending() {
  size_t n = 0;
  while (!state().Quit && RunOne())
    ++n;
  return n;
}

// An empty queue does not end the wait early: with a 50 ms timeout and nothing posted, this takes
// about 50 ms. It ends when the deadline finds the queue empty, or on quit.
size_t RunUntilIdle(std::chrono::milliseconds timeout) {
  auto& s = state();
  size_t n = RunPending();
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(s.mu);
      if (!s.cv.wait_until(lock, deadline, [&] { return !s.Queue.empty() || s.Quit; })) break;
    }
    if (s.Quit) break;
    n += RunPending();
  }
  return n;
}

std::vector<std::string> TakeTrace() {
  std::vector<std::string> out;
  out.swap(state().Trace);
  return out;
}

bool QuitRequested() {
  return state().Quit;
}

// Timers only queue events here; their handlers run when the queue is next pumped. From time 0,
// periods of 30 and 50 advanced by 100 queue events for 30, 50, 60, 90 and 100, in that order.
// Each firing must move Due forward for the loop to end, so periods have to be positive.
void AdvanceTime(std::chrono::milliseconds d) {
  auto& s = state();
  const int64_t until = s.NowMS + d.count();
  for (;;) {
    // The earliest due timer within the step fires first.
    auto next = s.Timers.end();
    for (auto it = s.Timers.begin(); it != s.Timers.end(); ++it) {
      // The strict comparison leaves ties to map order: lower window handle first, then lower
      // timer id.
      if (it->second.Due <= until &&
          (next == s.Timers.end() || it->second.Due < next->second.Due)) {
        next = it;
      }
    }
    if (next == s.Timers.end()) break;
    s.NowMS = next->second.Due;
    next->second.Due += next->second.Period;
    Event e;
    e.type = EventType::Timer;
    e.timerID = next->first.second;
    Post(next->first.first, e);
  }
  // Time left over after the last firing is kept, so steps add up: a 30 ms timer set at 0 fires in
  // the second of two 20 ms steps.
  s.NowMS = until;
}

std::vector<uint32_t> Paint(WindowHandle h, int& width, int& height) {
  const headless::WindowRecord* w = live(h);
  if (w == nullptr) {
    width = height = 0;
    return {};
  }
  return PaintArea(h, Rect{0, 0, w->Spec.Width, w->Spec.Height}, width, height);
}

std::vector<uint32_t> PaintArea(WindowHandle h, Rect area, int& width, int& height) {
  width = height = 0;
  WindowRecord* w = live(h);
  if (w == nullptr) return {};
  width = w->Spec.Width;
  height = w->Spec.Height;
  // The image covers the whole window and starts transparent. The area only travels in the event;
  // no clip is set here, so limiting the drawing to it is up to the Paint handler.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  Painter p;
  p.Backend = cr;
  p.S = w->Scale;
  p.Width = width;
  p.Height = height;
  Event e;
  e.type = EventType::Paint;
  // The painter lives on this stack frame, so it may be used only until deliver returns.
  e.painter = &p;
  e.area = area;
  deliver(h, e);
  cairo_destroy(cr);
  // Finishes pending drawing before the pixel memory is read directly.
  cairo_surface_flush(surface);
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  // Cairo chooses the row length in bytes, so rows are found by stride and copied into a packed
  // array. At width 4, pixel (1, 2) lands at index 9.
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    std::copy(row, row + width, pixels.begin() + static_cast<ptrdiff_t>(y) * width);
  }
  cairo_surface_destroy(surface);
  return pixels;
}

std::vector<std::string> TakeLibraryWarnings() {
  captureLibraryLog();
  auto& l = libraryLog();
  std::lock_guard<std::mutex> lock(l.mu);
  std::vector<std::string> out;
  out.swap(l.Warnings);
  return out;
}

// Replaces any answers still waiting, whereas the popup and dialog scripts append.
void ScriptAnswers(std::vector<platform::MessageAnswer> answers) {
  state().Answers.assign(answers.begin(), answers.end());
}

void WhileMessageShown(std::function<void()> work) {
  state().WhileShown = std::move(work);
}

std::vector<MessageRecord> Messages() {
  return state().Messages;
}

}  // namespace headless

namespace platform {

Error InitUI(int&, char**&) {
  return NoError();
}
void SetEventSink(EventSink sink) {
  state().Sink = sink;
}
void SetDispatchHandler(DispatchHandler handler) {
  state().Dispatch = handler;
}
void SetTerminateHandler(TerminateHandler) {}

// The wait tests the queue under the lock, so an item posted just after RunPending returns is not
// missed. Quitting leaves the remaining items queued.
void RunUILoop() {
  auto& s = state();
  while (!s.Quit) {
    headless::RunPending();
    std::unique_lock<std::mutex> lock(s.mu);
    s.cv.wait(lock, [&] { return !s.Queue.empty() || s.Quit; });
  }
}

void QuitUILoop() {
  auto& s = state();
  std::lock_guard<std::mutex> lock(s.mu);
  s.Quit = true;
  s.cv.notify_all();
}

// Calls made before the wake-up runs collapse into one: three in a row produce a single dispatch.
void WakeDispatcher() {
  auto& s = state();
  std::lock_guard<std::mutex> lock(s.mu);
  if (s.WakePending) return;
  s.WakePending = true;
  s.Queue.push_back(Item{true, 0, {}});
  s.cv.notify_all();
}

ScreenInfo PrimaryScreen() {
  return state().Screen;
}

// The scale is copied from the screen now; a later SetScreen does not alter existing windows.
WindowHandle CreateTopWindow(const WindowSpec& spec) {
  auto& s = state();
  headless::WindowRecord w;
  w.Handle = s.NextHandle++;
  w.Spec = spec;
  w.Scale = s.Screen.Scale;
  s.Windows[w.Handle] = w;
  return w.Handle;
}

// Children are flagged without a Destroy event of their own. The window itself is flagged last,
// because deliver drops events for destroyed windows and its Destroy event would be lost.
void DestroyTopWindow(WindowHandle h) {
  headless::WindowRecord* w = live(h);
  if (w == nullptr) return;
  auto& s = state();
  for (auto& [ch, c] : s.Windows) {
    if (c.Parent == h) c.Destroyed = true;
  }
  std::erase_if(s.Timers, [h](const auto& t) { return t.first.first == h; });
  w->Timers.clear();
  Event e;
  e.type = EventType::Destroy;
  deliver(h, e);
  w->Destroyed = true;
  w->Visible = false;
}

void ShowTopWindow(WindowHandle h, bool show) {
  if (headless::WindowRecord* w = live(h)) w->Visible = show;
}

void PresentWindow(WindowHandle h) {
  if (headless::WindowRecord* w = live(h)) {
    w->Visible = true;
    w->Minimized = false;
    ++w->Presented;
  }
}

bool IsMinimized(WindowHandle h) {
  const headless::WindowRecord* w = live(h);
  return w != nullptr && w->Minimized;
}

void InvalidateWindow(WindowHandle h) {
  if (headless::WindowRecord* w = live(h)) ++w->Invalidated;
}

void InvalidateWindowRect(WindowHandle h, Rect r) {
  if (headless::WindowRecord* w = live(h)) w->InvalidatedRects.push_back(r);
}

// The pixels are not examined; only the rectangles are recorded.
bool ShowClientPixels(WindowHandle h, const uint8_t* pixels, int, int, int, const Rect* rects,
                      size_t count) {
  headless::WindowRecord* w = live(h);
  if (w == nullptr || pixels == nullptr) return false;
  w->ShownRects.insert(w->ShownRects.end(), rects, rects + count);
  return true;
}

void PaintChildNow(WindowHandle child) {
  InvalidateWindow(child);
}

double WindowScale(WindowHandle h) {
  const headless::WindowRecord* w = live(h);
  return w != nullptr ? w->Scale : 1;
}

// The timer is stored twice: in the window's record for inspection and in the state's map for the
// clock. Setting an existing id restarts it: a period of 100 set at time 250 is first due at 350.
void SetWindowTimer(WindowHandle h, int id, int periodMS) {
  headless::WindowRecord* w = live(h);
  if (w == nullptr) return;
  auto& s = state();
  w->Timers[id] = periodMS;
  s.Timers[{h, id}] = Timer{periodMS, s.NowMS + periodMS};
}

void KillWindowTimer(WindowHandle h, int id) {
  if (headless::WindowRecord* w = live(h)) w->Timers.erase(id);
  state().Timers.erase({h, id});
}

MonitorInfo MonitorOf(WindowHandle) {
  auto& s = state();
  const Rect full{0, 0, s.Screen.Width, s.Screen.Height};
  return MonitorInfo{full, s.Work.value_or(full)};
}

bool IsMaximized(WindowHandle h) {
  const headless::WindowRecord* w = live(h);
  return w != nullptr && w->Maximized;
}

void MaximizeWindow(WindowHandle h) {
  headless::WindowRecord* w = live(h);
  if (w == nullptr || w->Maximized) return;
  // As a window manager does: the normal rectangle is kept for the way back.
  const Rect normal = WindowRect(h), work = MonitorOf(h).Work;
  SetWindowRect(h, work);
  w->NormalRect = normal;
  w->Maximized = true;
}

void RestoreWindow(WindowHandle h) {
  headless::WindowRecord* w = live(h);
  if (w != nullptr && w->Maximized) SetWindowRect(h, w->NormalRect);
}

void MinimizeWindow(WindowHandle h) {
  if (headless::WindowRecord* w = live(h)) w->Minimized = true;
}

void ClientSize(WindowHandle h, int& width, int& height) {
  const headless::WindowRecord* w = live(h);
  width = w != nullptr ? w->Spec.Width : 0;
  height = w != nullptr ? w->Spec.Height : 0;
}

// Windows have no frame here, so this rectangle has the same size as the client area.
Rect WindowRect(WindowHandle h) {
  const headless::WindowRecord* w = live(h);
  if (w == nullptr) return {};
  return Rect{w->Spec.X, w->Spec.Y, w->Spec.X + w->Spec.Width, w->Spec.Y + w->Spec.Height};
}

// Right and bottom are exclusive: left 100 and right 900 give a width of 800. Any explicit move
// ends the maximised state, which is how RestoreWindow clears it.
void SetWindowRect(WindowHandle h, Rect r) {
  headless::WindowRecord* w = live(h);
  if (w == nullptr) return;
  w->Maximized = false;
  w->Spec.X = r.Left;
  w->Spec.Y = r.Top;
  headless::ResizeWindow(h, r.Right - r.Left, r.Bottom - r.Top);
}

void SetSizeLimits(WindowHandle h, int minWidth, int minHeight) {
  if (headless::WindowRecord* w = live(h)) {
    w->Spec.MinWidth = minWidth;
    w->Spec.MinHeight = minHeight;
  }
}

// Turning it on fails if refused by the script or if the monitor rectangle is empty. Turning it
// off clears the flag and leaves the window where it is.
bool SetFullscreen(WindowHandle h, bool on, Rect monitor) {
  headless::WindowRecord* w = live(h);
  if (w == nullptr) return false;
  if (on &&
      (state().Refusals.Fit || monitor.Right <= monitor.Left || monitor.Bottom <= monitor.Top)) {
    return false;
  }
  w->Fullscreen = on;
  if (on) SetWindowRect(h, monitor);
  return true;
}

bool GetWindowPlacement(WindowHandle h, WindowPlacement& placement) {
  const headless::WindowRecord* w = live(h);
  if (w == nullptr || state().Refusals.Placement) return false;
  placement.Normal = w->Maximized ? w->NormalRect : WindowRect(h);
  placement.Maximized = w->Maximized;
  return true;
}

// The normal rectangle goes first so that MaximizeWindow can save it for the way back. A maximised
// placement therefore delivers two Size events.
bool SetWindowPlacement(WindowHandle h, const WindowPlacement& placement) {
  headless::WindowRecord* w = live(h);
  if (w == nullptr || state().Refusals.Restore) return false;
  SetWindowRect(h, placement.Normal);
  if (placement.Maximized) MaximizeWindow(h);
  return true;
}

void SetFrameTheme(WindowHandle h, bool dark) {
  if (headless::WindowRecord* w = live(h)) w->DarkFrame = dark;
}

void SetKeepAbove(WindowHandle h, bool on) {
  if (headless::WindowRecord* w = live(h)) w->KeepAbove = on;
}

// A child starts hidden at 1 by 1 pixel until it is moved, and shares the handle counter with
// top-level windows.
WindowHandle CreateChildWindow(WindowHandle parent, ChildKind kind) {
  if (live(parent) == nullptr) return 0;
  auto& s = state();
  headless::WindowRecord w;
  w.Handle = s.NextHandle++;
  w.Parent = parent;
  w.Child = kind;
  w.Spec.Width = w.Spec.Height = 1;
  w.Scale = s.Screen.Scale;
  s.Windows[w.Handle] = w;
  return w.Handle;
}

// No Size event is sent, unlike SetWindowRect.
void MoveChildWindow(WindowHandle child, Rect r) {
  if (headless::WindowRecord* w = live(child)) {
    w->Spec.X = r.Left;
    w->Spec.Y = r.Top;
    w->Spec.Width = r.Right - r.Left;
    w->Spec.Height = r.Bottom - r.Top;
  }
}

void DestroyChildWindow(WindowHandle child) {
  headless::WindowRecord* w = live(child);
  // Top-level handles are ignored, since those need the cleanup and event of DestroyTopWindow.
  if (w != nullptr && w->Parent != 0) w->Destroyed = true;
}

void ShowChildWindow(WindowHandle child, bool show) {
  if (headless::WindowRecord* w = live(child)) w->Visible = show;
}

void RaiseChildWindow(WindowHandle child) {
  if (headless::WindowRecord* w = live(child)) ++w->Raised;
}

uintptr_t NativeVideoID(WindowHandle) {
  // No native window: the engine plays without drawing anywhere.
  return 0;
}

void PostAppStart(WindowHandle h) {
  Event e;
  e.type = EventType::AppStart;
  headless::Post(h, e);
}

// The DuringNextModal hook runs before this box is recorded, the WhileMessageShown work after it.
// Both run before an answer is taken, so a box they open uses the earlier scripted answer. Without
// a script, a yes/no box answers No and others OK.
MessageAnswer ShowMessageBox(WindowHandle owner, const std::string& text, MessageIcon icon,
                             MessageButtons buttons) {
  headless::RunModalScript();
  auto& s = state();
  s.Messages.push_back(headless::MessageRecord{owner, text, icon, buttons});
  // Taken before it runs: a box shown by the work itself runs nothing more.
  if (auto work = std::exchange(s.WhileShown, nullptr)) work();
  if (!s.Answers.empty()) {
    const MessageAnswer a = s.Answers.front();
    s.Answers.pop_front();
    return a;
  }
  return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::OK;
}

}  // namespace platform

}  // namespace velton
