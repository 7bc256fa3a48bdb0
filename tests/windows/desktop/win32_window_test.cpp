// The Win32 window layer on a real desktop (Wine on Xvfb): events a window
// gets from the system reach the sink as the core's events, region repaints
// paint only their rectangle, the frame questions are answered by the core,
// timers, DPI changes, fullscreen and back, and the visualizer's child
// window showing a back buffer stretched with StretchBlt.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "platform/ui_loop.h"
#include "platform/win32/win32_state.h"
#include "platform/window.h"
#include "render/painter.h"

namespace velton {
namespace {

using platform::win32::hwnd;

// What the sink saw, and what it answers.
struct Recorder {
  // Copies in order of arrival. last() hands out pointers into this vector, so they go stale once
  // another event is recorded or the list is cleared.
  std::vector<Event> Events;
  // Empty unless a test sets it; paints are then only recorded.
  std::function<void(WindowHandle, const Event&)> OnPaint;
  intptr_t HitAnswer = kHitClient;
  int Dispatches = 0;
  bool MoreDispatch = false;
};

// The sink and the dispatch handler are plain functions that capture nothing, so they and the
// tests share state through this one instance.
Recorder& rec() {
  static Recorder r;
  return r;
}

// Records the event before acting on it, so OnPaint already finds its own paint in the list. Only
// a hit test gets a chosen answer; everything else gets 0.
intptr_t sink(WindowHandle h, const Event& e) {
  rec().Events.push_back(e);
  if (e.type == EventType::Paint && rec().OnPaint) rec().OnPaint(h, e);
  if (e.type == EventType::HitTest) return rec().HitAnswer;
  return 0;
}

bool dispatch() {
  ++rec().Dispatches;
  return false;
}

// Serves the queue until the predicate holds or the time passes.
bool pumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  // The predicate is asked only once the queue has been drained. One that is true at once
  // therefore means "serve what is waiting", and one that stays false means "serve for the whole
  // limit".
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    MSG m;
    // A null window takes messages for every window of this thread, the child window included.
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
    if (done()) return true;
    Sleep(5);
  }
  return done();
}

// Searches from the newest event back and returns null if there is none. It doesn't look at which
// window the event came from.
const Event* last(EventType type) {
  const auto& es = rec().Events;
  for (auto it = es.rbegin(); it != es.rend(); ++it) {
    if (it->type == type) return &*it;
  }
  return nullptr;
}

int count(EventType type) {
  int n = 0;
  for (const Event& e : rec().Events)
    n += e.type == type ? 1 : 0;
  return n;
}

struct Win32WindowTest : ::testing::Test {
  static void SetUpTestSuite() {
    int argc = 0;
    char** argv = nullptr;
    // InitUI's result converts to true on failure. The sink and handler are registered before any
    // window exists, so events sent during creation are recorded too.
    ASSERT_FALSE(platform::InitUI(argc, argv)) << "no desktop";
    platform::SetEventSink(sink);
    platform::SetDispatchHandler(dispatch);
  }
  void SetUp() override {
    // Must come before the window is created: its first Size and Paint belong to this test, and a
    // hit answer left by the previous one must be gone.
    rec() = Recorder{};
    platform::WindowSpec spec;
    spec.Title = "テスト窓";
    spec.X = 100;
    spec.Y = 80;
    spec.Width = 640;
    spec.Height = 400;
    spec.MinWidth = 500;
    spec.MinHeight = 300;
    h = platform::CreateTopWindow(spec);
    ASSERT_NE(h, 0u);
    platform::ShowTopWindow(h, true);
    // With the first paint out of the way, a test can clear the list and count just the paints it
    // causes.
    ASSERT_TRUE(pumpUntil([] { return count(EventType::Paint) > 0; }));
  }
  void TearDown() override {
    // A test that destroys the window itself sets h to 0.
    if (h != 0) platform::DestroyTopWindow(h);
    pumpUntil([] { return true; });
  }
  WindowHandle h = 0;
};

TEST_F(Win32WindowTest, TheWholeWindowIsClientAreaAndPaintsCoverIt) {
  int w = 0, ht = 0;
  platform::ClientSize(h, w, ht);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(ht, 400);
  const Rect r = platform::WindowRect(h);
  EXPECT_EQ(r.Left, 100);
  EXPECT_EQ(r.Top, 80);
  EXPECT_EQ(r.Right - r.Left, 640);
  EXPECT_EQ(platform::WindowScale(h), 1.0);
  const Event* size = last(EventType::Size);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->width, 640);
  EXPECT_EQ(size->height, 400);
  const Event* paint = last(EventType::Paint);
  EXPECT_EQ(paint->area.Right, 640);
  EXPECT_EQ(paint->area.Bottom, 400);
}

TEST_F(Win32WindowTest, ARegionRepaintPaintsOnlyItsRectangle) {
  rec().Events.clear();
  platform::InvalidateWindowRect(h, Rect{10, 20, 110, 60});
  ASSERT_TRUE(pumpUntil([] { return count(EventType::Paint) > 0; }));
  const Event* paint = last(EventType::Paint);
  EXPECT_EQ(paint->area.Left, 10);
  EXPECT_EQ(paint->area.Top, 20);
  EXPECT_EQ(paint->area.Right, 110);
  EXPECT_EQ(paint->area.Bottom, 60);
  ASSERT_NE(paint->painter, nullptr);
  // The painter spans the whole window even though the area is only 100 x 40.
  EXPECT_EQ(paint->painter->Width, 640);
  // An empty rectangle asks for nothing.
  rec().Events.clear();
  // Left equals right, so the width is 0 although the height is 40.
  platform::InvalidateWindowRect(h, Rect{50, 50, 50, 90});
  // Absence can't be waited for, so this serves the queue for the full 300 ms.
  pumpUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(count(EventType::Paint), 0);
}

TEST_F(Win32WindowTest, TheCoreAnswersTheFrameQuestionsInWindowUnits) {
  const struct {
    intptr_t answer;
    LRESULT expected;
  } cases[] = {{kHitCaption, HTCAPTION}, {kHitBottomRight, HTBOTTOMRIGHT}, {0, HTCLIENT}};
  for (const auto& k : cases) {
    rec().HitAnswer = k.answer;
    // WM_NCHITTEST carries screen coordinates: with the window at (100, 80), the point (130, 92)
    // must reach the core as (30, 12). Sending within one thread calls the window procedure
    // directly, so no pumping is needed.
    const LRESULT got = SendMessageW(hwnd(h), WM_NCHITTEST, 0, MAKELPARAM(100 + 30, 80 + 12));
    EXPECT_EQ(got, k.expected);
    const Event* q = last(EventType::HitTest);
    ASSERT_NE(q, nullptr);
    EXPECT_DOUBLE_EQ(q->point.X, 30);
    EXPECT_DOUBLE_EQ(q->point.Y, 12);
  }
  // Starts zeroed, so 500 and 300 can only come from the window's answer.
  MINMAXINFO info{};
  SendMessageW(hwnd(h), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, 500);
  EXPECT_EQ(info.ptMinTrackSize.y, 300);
}

TEST_F(Win32WindowTest, TimersAppStartAndTheQueueReachTheUIThread) {
  platform::SetWindowTimer(h, 7, 20);
  // Two ticks show that the timer repeats.
  ASSERT_TRUE(pumpUntil([] { return count(EventType::Timer) >= 2; }));
  EXPECT_EQ(last(EventType::Timer)->timerID, 7);
  platform::KillWindowTimer(h, 7);
  platform::PostAppStart(h);
  ASSERT_TRUE(pumpUntil([] { return count(EventType::AppStart) == 1; }));
  // Wakes from another thread; the handler runs only when this thread pumps.
  std::thread([] { platform::WakeDispatcher(); }).join();
  ASSERT_TRUE(pumpUntil([] { return rec().Dispatches == 1; }));
}

TEST_F(Win32WindowTest, ADpiChangeMovesTheWindowAndTellsTheNewScale) {
  // 640 x 400 at 1.5 times, since 144 / 96 = 1.5.
  RECT suggested{200, 150, 200 + 960, 150 + 600};
  SendMessageW(hwnd(h), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  const Event* dpi = last(EventType::DpiChanged);
  ASSERT_NE(dpi, nullptr);
  EXPECT_DOUBLE_EQ(dpi->scale, 1.5);
  const Rect r = platform::WindowRect(h);
  EXPECT_EQ(r.Left, 200);
  EXPECT_EQ(r.Right - r.Left, 960);
  EXPECT_EQ(r.Bottom - r.Top, 600);
}

TEST_F(Win32WindowTest, FullscreenCoversTheMonitorAndGivesItBack) {
  const platform::MonitorInfo m = platform::MonitorOf(h);
  ASSERT_GT(m.Full.Right, 0);
  // Entering with an empty rectangle is refused; leaving, further down, accepts one.
  EXPECT_FALSE(platform::SetFullscreen(h, true, Rect{}));
  ASSERT_TRUE(platform::SetFullscreen(h, true, m.Full));
  pumpUntil([] { return true; });
  Rect r = platform::WindowRect(h);
  EXPECT_EQ(r.Left, m.Full.Left);
  EXPECT_EQ(r.Right, m.Full.Right);
  EXPECT_EQ(r.Bottom, m.Full.Bottom);
  // Size limits leave a fullscreen window alone.
  MINMAXINFO info{};
  // A marker value: it survives only if the window doesn't write its own maximum.
  info.ptMaxSize = POINT{1, 1};
  SendMessageW(hwnd(h), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMaxSize.x, 1);
  ASSERT_TRUE(platform::SetFullscreen(h, false, Rect{}));
  // The test puts the window back itself: 740 - 100 = 640 wide, 480 - 80 = 400 high.
  platform::SetWindowRect(h, Rect{100, 80, 740, 480});
  pumpUntil([] { return true; });
  r = platform::WindowRect(h);
  EXPECT_EQ(r.Right - r.Left, 640);
  int w = 0, ht = 0;
  platform::ClientSize(h, w, ht);
  EXPECT_EQ(w, 640);  // the frame bits came back, still all client area
  EXPECT_EQ(GetWindowLongPtrW(hwnd(h), GWL_STYLE) & WS_THICKFRAME, WS_THICKFRAME);
}

TEST_F(Win32WindowTest, TheVisualizerChildShowsABufferStretchedOverIt) {
  // A 4 x 2 frame (left half green, right half blue) drawn by a "worker"
  // into the corner of a larger buffer.
  paintBacking frame;
  ASSERT_TRUE(ensure(frame, 64, 36));
  int stride = 0;
  uint8_t* mem = BackingMemory(frame, stride);
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Red fills everything outside the 4 x 2 corner, so reading too much of the buffer would
      // show up.
      const uint32_t v = x >= 4 || y >= 2 ? 0xFFFF0000 : x < 2 ? 0xFF00FF00 : 0xFF0000FF;
      std::memcpy(mem + y * stride + x * 4, &v, 4);
    }
  }
  backingWritten(frame);
  const WindowHandle child = platform::CreateChildWindow(h, platform::ChildKind::Visualizer);
  ASSERT_NE(child, 0u);
  rec().OnPaint = [&](WindowHandle w, const Event& e) {
    // Each source pixel covers 50 x 50 on the child. The check is needed because the parent's
    // paints arrive here too.
    if (w == child) stretchBacking(*e.painter, frame, 4, 2, Rect{0, 0, 200, 100});
  };
  platform::MoveChildWindow(child, Rect{20, 30, 220, 130});
  platform::ShowChildWindow(child, true);
  platform::RaiseChildWindow(child);
  platform::InvalidateWindow(child);
  ASSERT_TRUE(pumpUntil([&] {
    for (const Event& e : rec().Events) {
      // The child's full paint ends at 200, the parent's at 640.
      if (e.type == EventType::Paint && e.area.Right == 200) return true;
    }
    return false;
  }));
  // What the screen shows in the child's place.
  HDC dc = GetDC(hwnd(child));
  // 40 / 50 falls in source column 0, green; 160 / 50 in column 3, blue. Both lie well away from
  // the seam at 100.
  const COLORREF left = GetPixel(dc, 40, 50), right = GetPixel(dc, 160, 50);
  ReleaseDC(hwnd(child), dc);
  EXPECT_EQ(left, RGB(0, 255, 0));
  EXPECT_EQ(right, RGB(0, 0, 255));
  // The pointer passes through to the window below.
  POINT inside{100 + 20 + 50, 80 + 30 + 50};
  EXPECT_EQ(SendMessageW(hwnd(child), WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)),
            HTTRANSPARENT);
  EXPECT_EQ(WindowFromPoint(inside), hwnd(h));
  platform::DestroyChildWindow(child);
  pumpUntil([] { return true; });
  EXPECT_EQ(platform::NativeVideoID(child), 0u);
}

TEST_F(Win32WindowTest, DestroyTellsTheSinkBeforeItReturns) {
  rec().Events.clear();
  platform::DestroyTopWindow(h);
  // Nothing is pumped in between, so the event has to arrive during the call itself.
  EXPECT_EQ(count(EventType::Destroy), 1);
  EXPECT_FALSE(IsWindow(hwnd(h)));
  // Starting at -1 shows that the size is really set to 0, not left untouched.
  int w = -1, ht = -1;
  platform::ClientSize(h, w, ht);  // a gone window is no window
  EXPECT_EQ(w, 0);
  h = 0;
}

}  // namespace
}  // namespace velton
