// The window procedure's own rules on the headless windows: the frame hit
// test, the wheel, drops, size limits and video fullscreen.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/window_proc.h"
#include "player_fixture.h"

namespace velton {
namespace {

using velton::testing::ReadFile;

// Starts a player without an engine, so that engine preparation adds no events of its own. The
// screen is set before start because the first window is placed during it, and 1366x768 at scale 1
// gives the music window its 1000x600. send calls the procedure directly, so its effects and its
// result can be checked on return without running the event loop.
struct WindowProcTest : PlayerFixture {
  void SetUp() override {
    withoutEngine();
    headless::SetScreen({1366, 768, 1});
    ASSERT_TRUE(start());
  }
  Window& music() { return *app().MusicWindow; }
  intptr_t send(Window& w, Event e) { return windowProc(app(), w, e); }
};

TEST_F(WindowProcTest, FrameHitTestCornersEdgesAndTheCaptionBand) {
  Window& w = music();  // 1000 x 600
  // A control covering x 400 to 440 and y 10 to 40, inside the caption band. The point (410, 20)
  // must therefore be client area, or the control would drag the window instead of being clicked.
  w.Hits.push_back(Hit{"toggle", Box{400, 10, 40, 30}, ""});
  struct Case {
    double x, y;
    bool maximized;
    int code;
  } cases[] = {
      {5, 3, false, kHitTopLeft},         {995, 3, false, kHitTopRight},
      {500, 3, false, kHitTop},           {5, 597, false, kHitBottomLeft},
      {995, 597, false, kHitBottomRight}, {500, 597, false, kHitBottom},
      {3, 300, false, kHitLeft},          {997, 300, false, kHitRight},
      {5, 3, true, kHitCaption},          {500, 52, false, kHitCaption},
      {500, 53, false, kHitClient},       {410, 20, false, kHitClient},  // a control in the band
      {410, 20, true, kHitClient},        {3, 300, true, kHitClient},
  };
  // Corners win over edges, and edges over the caption. Maximizing removes the resize frame, so
  // (5, 3) turns from top left corner into caption and (3, 300) from left edge into client area.
  // The caption band ends between y 52 and 53.
  for (const Case& c : cases) {
    EXPECT_EQ(FrameHitTest(w, PointF{c.x, c.y}, 1000, 600, c.maximized), c.code)
        << c.x << "," << c.y << (c.maximized ? " maximized" : "");
  }
  // The platform asks through the procedure, with the window's own size.
  Event e = MakeEvent(EventType::HitTest);
  e.point = PointF{5, 3};
  EXPECT_EQ(send(w, e), kHitTopLeft);
  w.Fullscreen = true;  // no frame at all in fullscreen
  EXPECT_EQ(send(w, e), kHitClient);
}

TEST_F(WindowProcTest, WheelScrollsThePlaylistOrSetsTheVolumeAndSaves) {
  Window& w = music();
  std::vector<std::string> paths;
  for (int i = 0; i < 30; ++i)
    paths.push_back("/m/" + std::to_string(i) + ".mp3");
  w.Queue.Add(paths);
  // The list covers x 10 to 310, so the cases at x 100 scroll it and those at x 500 change the
  // volume.
  w.ListBox = Box{10, 100, 300, 400};
  w.VisibleRows = 10;
  w.Scroll = 5;
  w.Volume = 50;
  struct Case {
    double x;
    int delta;
    int scroll, volume;
  } cases[] = {
      {100, 120, 2, 50},     // one notch up over the list: three rows
      {100, 60, 2, 50},      // half a notch: nothing
      {100, -1200, 20, 50},  // clamped to the last full page
      {500, -240, 20, 40},  {500, 60, 20, 40}, {500, 2400, 20, 100},  // clamped
  };
  // The cases build on each other. Scrolling goes 5 - 3 = 2, then ten notches down would give 32
  // but stop at 30 tracks - 10 visible rows = 20. Volume moves 5 per notch: two down make 50 into
  // 40, and twenty up would give 140 but stop at 100.
  for (const Case& c : cases) {
    const std::string settings = dataDir() + "/settings.json";
    // With the file gone beforehand, its existence after the flush tells whether this one event
    // caused a save.
    std::filesystem::remove(settings);
    Event e = MakeEvent(EventType::Wheel);
    e.point = PointF{c.x, 300};
    e.wheelDelta = c.delta;
    send(w, e);
    EXPECT_EQ(w.Scroll, c.scroll) << c.x << " " << c.delta;
    EXPECT_EQ(w.Volume, c.volume) << c.x << " " << c.delta;
    FlushPrefs(app());  // the save runs in the background
    // Off the list the settings are written even when the volume stays.
    EXPECT_EQ(std::filesystem::exists(settings), c.x > 400) << c.x << " " << c.delta;
  }
  EXPECT_EQ(app().Prefs.MusicVolume, 100);
}

TEST_F(WindowProcTest, DropsOnTheSettingsWindowAreIgnored) {
  Window* s = NewWindow(app(), MediaKind::Settings, music().Hwnd);
  Event e = MakeEvent(EventType::DropFiles);
  e.paths = {"/m/a.mp3"};
  send(*s, e);
  EXPECT_TRUE(app().Pending.empty());
  // The same event on the music window is accepted, which shows that the settings window refused
  // it because of its kind and not because of its content.
  send(music(), e);
  EXPECT_EQ(app().Pending.size(), 1u);
}

TEST_F(WindowProcTest, SizeLimitsFollowTheScaleAndTheWorkArea) {
  Window& w = music();
  EXPECT_TRUE(headless::Find(w.Hwnd)->DarkFrame);  // the dark theme by default
  EXPECT_EQ(headless::Find(w.Hwnd)->Spec.MinWidth, 840);
  // Set before the event, because the limits are worked out again when the scale changes. At scale
  // 2 the minimum of 840x560 would be 1680x1120, more than the work area, so it is cut to
  // 1280x720.
  headless::SetWorkArea(Rect{0, 0, 1280, 720});
  Event e = MakeEvent(EventType::DpiChanged);
  e.scale = 2;
  send(w, e);
  EXPECT_EQ(w.Scale, 2);
  EXPECT_EQ(headless::Find(w.Hwnd)->Spec.MinWidth, 1280);
  EXPECT_EQ(headless::Find(w.Hwnd)->Spec.MinHeight, 720);
}

TEST_F(WindowProcTest, VideoFullscreenCoversTheMonitorAndComesBack) {
  Window* v = NewWindow(app(), MediaKind::Video, 0);
  const auto* rec = headless::Find(v->Hwnd);
  // Copied by value, since rec points at the live record and its Spec changes with the toggle.
  const Rect before{rec->Spec.X, rec->Spec.Y, rec->Spec.X + rec->Spec.Width,
                    rec->Spec.Y + rec->Spec.Height};
  FullscreenToggle(app(), *v);
  EXPECT_TRUE(v->Fullscreen);
  EXPECT_TRUE(rec->Fullscreen);
  EXPECT_EQ(rec->Spec.Width, 1366);
  EXPECT_EQ(rec->Spec.Height, 768);
  const auto* host = headless::Find(v->VideoHost);
  EXPECT_EQ(host->Spec.X, 0);
  EXPECT_EQ(host->Spec.Width, 1366);
  EXPECT_FALSE(headless::Find(v->TopOverlay)->Visible);

  // A picture without controls is left alone by repaints.
  const int invalidated = rec->Invalidated;
  Refresh(app(), *v);
  EXPECT_EQ(rec->Invalidated, invalidated);
  Event c = MakeEvent(EventType::SetCursor);
  EXPECT_EQ(send(*v, c), kCursorNone);

  FullscreenToggle(app(), *v);
  EXPECT_FALSE(rec->Fullscreen);
  EXPECT_EQ((std::vector<int>{rec->Spec.X, rec->Spec.Y, rec->Spec.X + rec->Spec.Width,
                              rec->Spec.Y + rec->Spec.Height}),
            (std::vector<int>{before.Left, before.Top, before.Right, before.Bottom}));
  EXPECT_EQ(host->Spec.X, 10);
  EXPECT_EQ(host->Spec.Y, 59);
  // The picture starts at y 59 and leaves 156 below it, 215 in all, so a window 700 high has 485
  // for the picture.
  EXPECT_EQ(host->Spec.Height, rec->Spec.Height - 215);
  EXPECT_FALSE(host->Visible);  // nothing plays
  Refresh(app(), *v);
  EXPECT_GT(rec->Invalidated, invalidated);
  EXPECT_EQ(send(*v, c), kCursorArrow);
}

TEST_F(WindowProcTest, ClosingTheVideoWindowKeepsTheProcessAndTheLastWindowEndsIt) {
  Window* v = NewWindow(app(), MediaKind::Video, 0);
  // The handle is copied first, so the window's record can be looked up after the close without
  // going through v. The record stays available and is marked as destroyed.
  const WindowHandle vh = v->Hwnd;
  send(*v, MakeEvent(EventType::Close));
  EXPECT_EQ(app().VideoWindow, nullptr);
  EXPECT_TRUE(app().Overlays.empty());
  EXPECT_EQ(headless::Find(vh)->Destroyed, true);
  EXPECT_FALSE(headless::QuitRequested());
  send(music(), MakeEvent(EventType::Close));
  EXPECT_TRUE(headless::QuitRequested());
  EXPECT_TRUE(app().Ctx.Cancelled());
}

TEST_F(WindowProcTest, NamesThatAreNotUTF8AreDrawnWithoutLibraryWarnings) {
  Window& w = music();
  const std::string path = "/m/Caf\xe9 \xff\xfe\x80.mp3";  // Latin-1 bytes and strays
  w.Queue.Add({path});
  w.Status = "\xc3(\xed\xa0\x80";  // a cut sequence and an encoded surrogate
  // Takes out whatever start-up left, so the list compared below holds only warnings raised by
  // this paint.
  headless::TakeLibraryWarnings();
  int width = 0, height = 0;
  const std::vector<uint32_t> pixels = headless::Paint(w.Hwnd, width, height);
  ASSERT_EQ(pixels.size(), static_cast<size_t>(width) * height);
  ASSERT_GT(width, 0);
  EXPECT_EQ(headless::TakeLibraryWarnings(), std::vector<std::string>());
  // Only the drawing changes: the track still opens by its real bytes.
  ASSERT_EQ(w.Queue.Tracks.size(), 1u);
  EXPECT_EQ(w.Queue.Tracks[0]->Path, path);
}

TEST_F(WindowProcTest, AScaleThePlatformCannotTellDrawsAtOnePixelPerUnit) {
  Window& w = music();
  // NaN needs its own case because every ordered comparison with it is false, so a test such as
  // scale <= 0 would let it through. The valid 1.5 comes last to show that a usable scale is still
  // accepted after the bad ones.
  for (double scale : {0.0, -1.0, double(NAN), 1.5}) {
    Event e = MakeEvent(EventType::DpiChanged);
    e.scale = scale;
    send(w, e);
    EXPECT_EQ(w.Scale, scale == 1.5 ? 1.5 : 1.0) << scale;
    int width = 0, height = 0;
    EXPECT_FALSE(headless::Paint(w.Hwnd, width, height).empty()) << scale;
  }
}

TEST_F(WindowProcTest, ThePointerHoversControlsAndRepaintsOnlyWhenTheControlChanges) {
  Window& w = music();  // 1000 x 600: the close button is at (946, 8, 42, 36)
  int width = 0, height = 0;
  auto closeCentre = [&] {
    const auto px = headless::Paint(w.Hwnd, width, height);
    // Row 26, column 951 lies within the button's x 946 to 988 and y 8 to 44. Each call paints
    // afresh, so the colour reflects the hover state of that moment.
    return px[static_cast<size_t>(26) * width + 951];  // inside the button, beside its icon
  };
  const uint32_t plain = closeCentre();
  struct Case {
    double x, y;
    const char* hover;
    bool repaint;
  } cases[] = {{967, 26, "close", true}, {960, 30, "close", false}, {500, 300, "", true}};
  // The order matters: the pointer enters the button, moves within it, then leaves. Only entering
  // and leaving change the hovered control, so the middle step must not ask for a repaint.
  // PaintDirty is cleared before each step and read before closeCentre paints again.
  for (const Case& c : cases) {
    w.PaintDirty = 0;
    Event e = MakeEvent(EventType::MouseMove);
    e.point = PointF{c.x, c.y};
    send(w, e);
    EXPECT_EQ(w.Hover, c.hover) << c.x;
    EXPECT_EQ(w.PaintDirty != 0, c.repaint) << c.x;
    EXPECT_EQ(closeCentre() != plain, std::string(c.hover) == "close") << c.x;
  }
}

}  // namespace
}  // namespace velton
