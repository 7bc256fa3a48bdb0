// Music fullscreen: the header's layout and painting, and the switch both
// ways in a running player on the headless desktop.
#include <gtest/gtest.h>

#include "app/player_fixture.h"
#include "app/window_proc.h"
#include "input/keys.h"
#include "render/fullscreen_music.h"
#include "render/music_screen.h"
#include "render/paint_buffer.h"
#include "render_probe.h"

namespace velton {
namespace {

// The four checks are non-fatal, so one failing case reports each coordinate that is off. The
// width takes no part in the comparison; it only labels the message.
void expectBox(const Box& got, Box want, const char* what, double width) {
  EXPECT_DOUBLE_EQ(got.X, want.X) << what << " at " << width;
  EXPECT_DOUBLE_EQ(got.Y, want.Y) << what << " at " << width;
  EXPECT_DOUBLE_EQ(got.W, want.W) << what << " at " << width;
  EXPECT_DOUBLE_EQ(got.H, want.H) << what << " at " << width;
}

// The boxes hang from the right edge: the exit ends 10 units inside the width and the mode pill
// ends 12 before the exit. At 130 the icon button starts at 130 - 10 - 34 = 86, so the mode pill
// would have to end at 74, but it starts no further left than 90, 12 past the cat pill. That gives
// 74 - 90 = -16.
TEST(MusicHeaderLayoutTest, TheBoxesFollowTheWidth) {
  struct Case {
    double width;
    Box title, cat, mode, exit;
  } cases[] = {
      // Wide: the title, the cat pill at 122, a 254-wide mode pill ending
      // 12 before the 132-wide exit pill.
      {1000, {13, 8, 103, 30}, {122, 8, 68, 30}, {592, 8, 254, 30}, {858, 8, 132, 30}},
      // Under 640 there is no title and the cat pill moves to the left edge.
      {600, {}, {10, 8, 68, 30}, {192, 8, 254, 30}, {458, 8, 132, 30}},
      // Under 480 the exit is a 34-wide icon button.
      {470, {}, {10, 8, 68, 30}, {160, 8, 254, 30}, {426, 8, 34, 30}},
      // Too narrow for the mode pill: its width goes negative.
      {130, {}, {10, 8, 68, 30}, {90, 8, -16, 30}, {86, 8, 34, 30}},
  };
  for (const Case& c : cases) {
    const MusicHeaderLayout l = musicFullscreenHeaderLayout(0, 0, c.width);
    expectBox(l.Title, c.title, "title", c.width);
    expectBox(l.Cat, c.cat, "cat", c.width);
    expectBox(l.Mode, c.mode, "mode", c.width);
    expectBox(l.Exit, c.exit, "exit", c.width);
  }
  // The layout moves with its origin.
  const MusicHeaderLayout moved = musicFullscreenHeaderLayout(100, 50, 1000);
  // 858 + 100 = 958 and 8 + 50 = 58: the origin shifts the box and leaves its size alone. The last
  // argument is only the width named in a failure message.
  expectBox(moved.Exit, Box{958, 58, 132, 30}, "exit", 1000);
}

struct MusicHeaderPaintTest : PublishedAppTest {};

// The width of 130 is the one where the layout gives the mode pill -16 units, so "vis:mode" must
// be missing there while the other two controls stay.
TEST_F(MusicHeaderPaintTest, TheHeaderRegistersItsControlsAndSkipsAMissingModePill) {
  struct Case {
    double width;
    std::vector<std::string> ids;
    std::string exitTip;
  } cases[] = {
      {1000, {"vis:cat", "vis:mode", "fullscreen"}, "全画面を終了 [Esc]"},
      {470, {"vis:cat", "vis:mode", "fullscreen"}, "全画面を終了 [Esc]"},
      {130, {"vis:cat", "fullscreen"}, "全画面を終了 [Esc]"},
  };
  for (const Case& c : cases) {
    // Wider than the widest header of 1000, so that a pixel to the right of it can be checked in
    // each case.
    Canvas canvas(1100, 60, 1);
    // Each case starts with an empty list, so that the ids collected below come from this header
    // alone.
    w.Hits.clear();
    MusicFullscreenHeader(canvas.p, app, w, Box{0, 0, c.width, 48});
    canvas.finish();
    std::vector<std::string> ids;
    for (const Hit& h : w.Hits)
      ids.push_back(h.ID);
    // The order counts as well as the names: the next check relies on the exit being registered
    // last.
    EXPECT_EQ(ids, c.ids) << c.width;
    EXPECT_EQ(w.Hits.back().Tip, c.exitTip) << c.width;
    // The header's ground and its bottom line span the width, no further.
    EXPECT_EQ(canvas.at(static_cast<int>(c.width) - 1, 2), PaletteColour(palette::well));
    // The header is 48 high, so its last row is 47.
    EXPECT_EQ(canvas.at(static_cast<int>(c.width) - 1, 47), PaletteColour(palette::stroke));
    EXPECT_EQ(canvas.at(static_cast<int>(c.width) + 1, 2), 0xFFFFFFFFu);
  }
}

// The switch in a running player, on a 1366 x 768 desktop.
struct MusicFullscreenTest : PlayerFixture {
  // The desktop is set before the player starts, so the window is made on it. The work area begins
  // 32 below the top, which lets the tests tell a maximised window (top at 32) from a fullscreen
  // one (top at 0).
  void SetUp() override {
    withoutEngine();
    headless::SetScreen({1366, 768, 1});
    headless::SetWorkArea(Rect{0, 32, 1366, 768});
    ASSERT_TRUE(start());
    headless::RunPending();
  }
  Window& music() { return *app().MusicWindow; }
  // The headless desktop's own view of the window. Tests compare it with the player's Fullscreen
  // flag, since the two could disagree.
  const headless::WindowRecord& record() { return *headless::Find(music().Hwnd); }
  Rect rect() { return platform::WindowRect(music().Hwnd); }
  // Run for its effect on the window: a paint registers the hits that click() needs. The picture
  // is dropped.
  void paint() {
    int width = 0, height = 0;
    headless::Paint(music().Hwnd, width, height);
  }
  // Sends press and release at one point through the window procedure, so a click takes the
  // player's own route and acts only on hits that are registered at that moment.
  void click(double x, double y) {
    for (EventType t : {EventType::MouseDown, EventType::MouseUp}) {
      Event e;
      e.type = t;
      e.point = PointF{x, y};
      windowProc(app(), music(), e);
    }
  }
  static void expectRect(Rect got, Rect want) {
    EXPECT_EQ(got.Left, want.Left);
    EXPECT_EQ(got.Top, want.Top);
    EXPECT_EQ(got.Right, want.Right);
    EXPECT_EQ(got.Bottom, want.Bottom);
  }
};

TEST_F(MusicFullscreenTest, TheButtonCoversTheMonitorAndEscapeRestoresTheExactRectangle) {
  Window& w = music();
  platform::SetWindowRect(w.Hwnd, Rect{101, 77, 1101, 677});
  paint();
  const Rect before = rect();
  Box button;
  for (const Hit& h : w.Hits) {
    if (h.ID == "fullscreen") button = h.Area;
  }
  // If no hit carried the id, the box is still empty and the click below would land in the wrong
  // place.
  ASSERT_GT(button.W, 0);
  click(button.X + button.W / 2, button.Y + button.H / 2);
  EXPECT_TRUE(w.Fullscreen);
  EXPECT_TRUE(record().Fullscreen);
  // The whole monitor, over the panel's strip that the work area leaves out.
  expectRect(rect(), Rect{0, 0, 1366, 768});
  // The switch drops the windowed screen's hits and boxes at once, before the next paint, so that
  // nothing of the old layout can still be clicked.
  EXPECT_TRUE(w.Hits.empty());
  EXPECT_EQ(w.ArtBox.W, 0);
  EXPECT_EQ(w.WaveBox.W, 0);
  paint();
  // The header's exit pill, 132 wide at the right edge of 1366 units.
  bool exit = false;
  // 1366 - 142 = 1224, and 1224 + 132 = 1356 leaves the header's margin of 10.
  for (const Hit& h : w.Hits)
    exit = exit || (h.ID == "fullscreen" && h.Area.X == 1366 - 142 && h.Area.W == 132);
  EXPECT_TRUE(exit);
  Event esc;
  esc.type = EventType::KeyDown;
  esc.key = vk::Esc;
  windowProc(app(), w, esc);
  EXPECT_FALSE(w.Fullscreen);
  EXPECT_FALSE(record().Fullscreen);
  expectRect(rect(), before);
  EXPECT_FALSE(record().Maximized);
}

TEST_F(MusicFullscreenTest, AMaximisedWindowComesBackMaximisedWithItsNormalRectangleKept) {
  Window& w = music();
  platform::SetWindowRect(w.Hwnd, Rect{200, 100, 1200, 700});
  platform::MaximizeWindow(w.Hwnd);
  expectRect(rect(), Rect{0, 32, 1366, 768});
  FullscreenToggle(app(), w);
  EXPECT_TRUE(w.Fullscreen);
  expectRect(rect(), Rect{0, 0, 1366, 768});
  FullscreenToggle(app(), w);
  EXPECT_FALSE(w.Fullscreen);
  EXPECT_TRUE(record().Maximized);
  expectRect(rect(), Rect{0, 32, 1366, 768});
  // Being maximised again hides the normal rectangle, so the window is restored once more to show
  // that the trip through fullscreen did not overwrite it.
  platform::RestoreWindow(w.Hwnd);
  expectRect(rect(), Rect{200, 100, 1200, 700});
}

TEST_F(MusicFullscreenTest, TheFullscreenShortcutLeavesButItsRepeatDoesNot) {
  Window& w = music();
  FullscreenToggle(app(), w);
  ASSERT_TRUE(w.Fullscreen);
  const Shortcut* full = nullptr;
  // The key is looked up in the preferences, so the test does not depend on which one is assigned.
  // The loop variable must stay a reference, because the pointer outlives the loop.
  for (const Shortcut& s : app().Prefs.Keys) {
    if (s.Action == "fullscreen") full = &s;
  }
  ASSERT_NE(full, nullptr);
  // The last argument marks an auto-repeat. It is still reported as handled, but a key held down
  // must not switch back and forth.
  EXPECT_TRUE(KeyDown(app(), w, full->Key, full->Mods, true));
  EXPECT_TRUE(w.Fullscreen);
  EXPECT_TRUE(KeyDown(app(), w, full->Key, full->Mods, false));
  EXPECT_FALSE(w.Fullscreen);
}

TEST_F(MusicFullscreenTest, ARequestDuringASwitchIsIgnored) {
  Window& w = music();
  // Set by hand to stand for a switch under way, as when a request arrives from inside another
  // one. The second half shows that the refused request left nothing behind and that a finished
  // switch clears the flag.
  w.MusicScreen.changing = true;
  const Rect before = rect();
  FullscreenToggle(app(), w);
  EXPECT_FALSE(w.Fullscreen);
  expectRect(rect(), before);
  w.MusicScreen.changing = false;
  FullscreenToggle(app(), w);
  EXPECT_TRUE(w.Fullscreen);
  EXPECT_FALSE(w.MusicScreen.changing);
}

TEST_F(MusicFullscreenTest, AClickBeforeTheNextFullPaintHitsNothing) {
  Window& w = music();
  paint();
  FullscreenToggle(app(), w);
  // Where the header's exit pill will be: nothing is there until it is painted.
  const MusicHeaderLayout l = musicFullscreenHeaderLayout(0, 0, 1366);
  // The point is (1229, 13). The same click is sent before and after the paint, so the paint alone
  // makes the difference.
  click(l.Exit.X + 5, l.Exit.Y + 5);
  EXPECT_TRUE(w.Fullscreen);
  paint();
  click(l.Exit.X + 5, l.Exit.Y + 5);
  EXPECT_FALSE(w.Fullscreen);
  EXPECT_TRUE(w.Hits.empty());
}

TEST_F(MusicFullscreenTest, FailuresAreReportedAndLeaveTheWindowAsItWas) {
  Window& w = music();
  platform::SetWindowRect(w.Hwnd, Rect{101, 77, 1101, 677});
  const Rect before = rect();
  struct Case {
    headless::WindowRefusals refusals;
    bool noMonitor;
    const char* status;
  } cases[] = {
      {{}, true, "全画面用のモニターを取得できません"},
      {{true, false, false}, false, "ウインドウの位置を保存できません"},
      {{false, true, false}, false, "全画面表示へ切り替えできません"},
  };
  // The cases share one window, so each also relies on the one before having left it windowed and
  // not marked as changing.
  for (const Case& c : cases) {
    headless::RefuseWindowCalls(c.refusals);
    headless::SetScreen(c.noMonitor ? platform::ScreenInfo{0, 0, 1}
                                    : platform::ScreenInfo{1366, 768, 1});
    // Cleared so that the message of the previous case cannot satisfy this one.
    w.Status.clear();
    FullscreenToggle(app(), w);
    EXPECT_EQ(w.Status, c.status);
    EXPECT_FALSE(w.Fullscreen) << c.status;
    EXPECT_FALSE(record().Fullscreen) << c.status;
    EXPECT_FALSE(w.MusicScreen.changing) << c.status;
    expectRect(rect(), before);
  }
  // When the placement cannot be put back, the rectangle and state read on
  // the way in serve.
  headless::RefuseWindowCalls({});
  headless::SetScreen({1366, 768, 1});
  platform::MaximizeWindow(w.Hwnd);
  FullscreenToggle(app(), w);
  ASSERT_TRUE(w.Fullscreen);
  // Refused only after fullscreen was entered, so the failure falls on the way out. The window
  // must still leave fullscreen and be maximised as before.
  headless::RefuseWindowCalls({false, false, true});
  FullscreenToggle(app(), w);
  EXPECT_FALSE(w.Fullscreen);
  EXPECT_TRUE(record().Maximized);
}

TEST_F(MusicFullscreenTest, AScaleChangeCoversTheMonitorAgain) {
  Window& w = music();
  FullscreenToggle(app(), w);
  ASSERT_TRUE(w.Fullscreen);
  // The same desktop at twice the density: 2 x 1366 = 2732 and 2 x 768 = 1536. The window still
  // has its old size until the event is handled.
  headless::SetScreen({2732, 1536, 2});
  Event e;
  e.type = EventType::DpiChanged;
  e.scale = 2;
  windowProc(app(), w, e);
  EXPECT_EQ(w.Scale, 2);
  expectRect(rect(), Rect{0, 0, 2732, 1536});
  // Every bit must be set, so that the next paint redraws the whole window and not just a region.
  EXPECT_EQ(w.PaintDirty & kDirtyAll, kDirtyAll);
}

TEST_F(MusicFullscreenTest, TheScreenIsTheHeaderOverTheVisualizersDarkBox) {
  Window& w = music();
  w.Queue.Add({"/m/a.mp3"});
  w.Queue.Current = 0;
  FullscreenToggle(app(), w);
  int width = 0, height = 0;
  const auto px = headless::Paint(w.Hwnd, width, height);
  ASSERT_EQ(width, 1366);
  // The point (100, 700) lies far below the 48-unit header. The next one, (700, 2), is inside the
  // header but above its pills, which start at 8.
  EXPECT_EQ(px[static_cast<size_t>(700) * width + 100], kVisualDark);
  EXPECT_EQ(px[static_cast<size_t>(2) * width + 700], PaletteColour(palette::well));
  EXPECT_EQ(w.ArtBox.W, 0);
  EXPECT_FALSE(w.RecordTimer);
}

}  // namespace
}  // namespace velton
